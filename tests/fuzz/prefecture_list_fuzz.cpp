// others.txt: one prefecture index per line, fitted to the table it names.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/map_loader.h"

using namespace kartix;

// Reads any bytes as index lines, then fits the list to four counts: none, one, the list's own
// length and 1000; each fitted list must have exactly the count asked for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<int> list = ParsePrefectureIndexLines(text);
  // Lines hold at most one index each, and size bytes split into at most size + 1 lines, so a
  // longer list aborts.
  if (list.size() > size + 1) std::abort();
  for (const int count : {0, 1, static_cast<int>(list.size()), 1000}) {
    const std::vector<int> fitted = FitPrefectureList(list, count, kNoPrefecture);
    if (fitted.size() != static_cast<std::size_t>(count)) std::abort();
  }
  return 0;
}
