// A paint file: read all or nothing, and what is read writes back as lines
// that read the same records again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "painting/paint_files.h"

using namespace kartix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PaintRecords records{{1, 2, 3}};
  const PaintRecords before = records;
  if (!ParsePaintText(text, records).empty()) {
    if (records != before) std::abort();  // a refused file changes nothing
    return 0;
  }
  if (records.size() > kMaxPaintRecords) std::abort();
  std::string written;
  for (const PaintRecord& r : records) written += PaintLine(r) + "\r\n";
  PaintRecords again;
  if (!ParsePaintText(written, again).empty() || again != records) std::abort();
  return 0;
}
