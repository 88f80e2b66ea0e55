/*
 * Finds installed files by probing candidate folders in a fixed order and taking the first that
 * holds the name; the data folder is located through a file it must contain.
 */
#include "engine/installed_files.h"

#include <system_error>
#include <vector>

namespace kartix {

std::filesystem::path FindInstalledFile(const std::filesystem::path& relative) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A failed current_path leaves an empty path here, which the loop skips.
  std::vector<fs::path> folders{fs::current_path(ec)};
  // Where this Linux link cannot be read, only the current folder is searched.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path dir = exe.parent_path();
    folders.insert(folders.end(), {dir, dir.parent_path(), dir.parent_path() / "share" / "kartix"});
  }
  for (const fs::path& folder : folders)
    if (!folder.empty() && fs::exists(folder / relative, ec)) return folder / relative;
  // Relative, so a later open resolves it against the current folder.
  return relative;
}

std::filesystem::path WorkingFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  // The error_code overload reports a deleted folder instead of throwing.
  return ec ? std::filesystem::path() : folder;
}

std::filesystem::path FindDataFolder() { return FindInstalledFile("data/islands.bin").parent_path(); }

}  // namespace kartix
