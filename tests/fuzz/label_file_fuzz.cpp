// A label file in Shift-JIS or UTF-8: read all or nothing, at most the
// labels the table holds, every cell read is UTF-8, a save that is not
// refused reads back as the same rows, and text that Shift-JIS can hold is
// saved and read back the same from its first save on.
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
    if (rows.size() > kMaxLabels) std::abort();
    for (const LabelRecord& r : rows)
      for (const std::string* cell : {&r.mark, &r.x, &r.y, &r.text, &r.size})
        if (!IsUtf8(*cell)) std::abort();
    // Saved, the rows read back one for one; after that first save (which
    // may write a few characters as their full-width forms) exactly. (東京
    // in the first row keeps the saved bytes from passing for UTF-8.)
    std::string saved;
    if (LabelFileBytes(rows, saved).empty()) {
      std::vector<LabelRecord> back;
      if (!ParseLabelBytes(saved, back, false).empty() || back.size() != rows.size()) std::abort();
      std::string again;
      if (!LabelFileBytes(back, again).empty() || again != saved) std::abort();
    }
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
