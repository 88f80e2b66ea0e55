// Finding the files installed with the program: the map data and the help
// page, beside the start-up folder or beside the executable.
#pragma once

#include <filesystem>

namespace kartix {

// The first of these that holds `relative`: the current folder, the
// executable's folder and its parent, the installed share/kartix, and for a
// program run from its build folder the folder of its sources. When none
// holds it, the name under the current folder.
std::filesystem::path FindInstalledFile(const std::filesystem::path& relative);

// The map data folder: data/ that holds islands.bin, found as above.
std::filesystem::path FindDataFolder();

}  // namespace kartix
