// A label file in Shift-JIS or UTF-8: read all or nothing, every cell read
// is UTF-8, and text that Shift-JIS can hold is saved and read back the
// same from its first save on.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "overlays/label_files.h"
#include "text/shift_jis.h"

using namespace kartix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<LabelRecord> rows(1);
  rows[0].text = "東京";
  if (!ParseLabelBytes(bytes, rows, true).empty()) {
    if (rows.size() != 1 || rows[0].text != "東京") std::abort();  // a refused file changes nothing
  } else {
    if (rows.empty() || rows[0].text != "東京") std::abort();  // appended after the rows there
    for (const LabelRecord& r : rows)
      for (const std::string* cell : {&r.mark, &r.x, &r.y, &r.text, &r.size})
        if (!IsUtf8(*cell)) std::abort();
  }
  if (IsUtf8(bytes)) {
    std::string unencodable;
    if (const auto sjis = Utf8ToShiftJis(bytes, unencodable)) {
      // The code page writes a few characters (£, ¢, ¬, −, ...) as their
      // full-width forms; after one save the text stays as it is.
      const auto back = ShiftJisToUtf8(*sjis);
      if (!back) std::abort();
      const auto again = Utf8ToShiftJis(*back, unencodable);
      if (!again || *again != *sjis) std::abort();
    }
  }
  return 0;
}
