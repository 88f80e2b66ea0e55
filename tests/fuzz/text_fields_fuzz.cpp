// The readers' text handling: lines in pieces that never cut a character,
// each with its line, fields without their separators, integers that read
// back as written, and messages that carry no control character.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/integer_fields.h"
#include "text/printable.h"
#include "text/shift_jis.h"
#include "text/split_fields.h"
#include "text/text_lines.h"

using namespace kartix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool shift_jis = ShiftJisToUtf8(text).has_value();
  const bool utf8 = IsUtf8(text);
  for (const TextEncoding encoding : {TextEncoding::kAscii, TextEncoding::kShiftJis, TextEncoding::kUtf8}) {
    TextPieces pieces(text, encoding);
    std::size_t line = 1;
    while (const auto next = pieces.Next()) {
      const std::string_view piece = next->text;
      if (piece.size() > kLinePieceBytes) std::abort();
      // Lines count up one at a time from the first.
      if (next->line != line && next->line != line + 1) std::abort();
      line = next->line;
      if (encoding == TextEncoding::kShiftJis && shift_jis && !ShiftJisToUtf8(piece)) std::abort();
      if (encoding == TextEncoding::kUtf8 && utf8 && !IsUtf8(piece)) std::abort();
      const auto fields = SplitFields(piece);
      if (fields.size() > kMaxFields) std::abort();
      for (const char c : Printable(piece))
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
      for (const std::string& field : fields) {
        if (field.find_first_of(std::string_view(",\t \n\0", 5)) != std::string::npos) std::abort();
        LeadingDecimal(field);
        if (const auto value = WholeInteger(field); value && WholeInteger(std::to_string(*value)) != value)
          std::abort();
      }
    }
  }
  return 0;
}
