#pragma once

#include <filesystem>

namespace kartix {

// The map data folder: data/ below the current folder when it holds the map,
// else the one installed with the program (found from the executable).
std::filesystem::path FindDataFolder();

}  // namespace kartix
