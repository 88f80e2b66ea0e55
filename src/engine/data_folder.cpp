/*
 * Finds the map data folder by looking for islands.bin in data/ of the current folder, then beside
 * and above the executable, then in the source tree.
 */
#include "engine/data_folder.h"

#include <system_error>

namespace kartix {

std::filesystem::path FindDataFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path here = fs::path("data");
  if (fs::exists(here / "islands.bin", ec)) return here;
  // When /proc/self/exe cannot be read, ec is set and the executable's folders are skipped.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path dir = exe.parent_path();
    for (const fs::path& candidate :
         {dir / "data", dir.parent_path() / "data", dir.parent_path() / "share" / "kartix" / "data"})
      if (fs::exists(candidate / "islands.bin", ec)) return candidate;
  }
#ifdef KARTIX_SOURCE_DIR
  // A program run from its build folder uses the data of its sources.
  const fs::path source = fs::path(KARTIX_SOURCE_DIR) / "data";
  if (fs::exists(source / "islands.bin", ec)) return source;
#endif
  // When no folder holds islands.bin, data/ of the current folder is returned anyway.
  return here;
}

}  // namespace kartix
