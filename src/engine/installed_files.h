// Finding the files installed with the program: the map data and the help
// page, beside the start-up folder or beside the executable.
#pragma once

#include <filesystem>

namespace kartix {

// The first of these that holds `relative`: the current folder, the
// executable's folder and its parent, and share/kartix beside that (where
// the package installs them, and where the build links the source tree's
// data and help). When none holds it, the name under the current folder.
std::filesystem::path FindInstalledFile(const std::filesystem::path& relative);

// The map data folder: data/ that holds islands.bin, found as above.
std::filesystem::path FindDataFolder();

// The current folder, or an empty path when it has none: a program started
// from a folder that was deleted meanwhile.
std::filesystem::path WorkingFolder();

// What a program says when it has no working folder.
inline constexpr const char* kNoWorkingFolder =
    "作業フォルダがありません（削除されたフォルダから起動されました．ほかのフォルダに移ってから起動してください）";

}  // namespace kartix
