#include "engine/data_folder.h"

#include <system_error>

namespace kartix {

std::filesystem::path FindDataFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path here = fs::path("data");
  if (fs::exists(here / "islands.bin", ec)) return here;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path dir = exe.parent_path();
    for (const fs::path& candidate :
         {dir / "data", dir.parent_path() / "data", dir.parent_path() / "share" / "kartix" / "data"})
      if (fs::exists(candidate / "islands.bin", ec)) return candidate;
  }
  return here;
}

}  // namespace kartix
