// Reading the text files of the program (paint files, label files): the
// whole file, and its lines as the program reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kartix {

// The lines are read in pieces of at most this many bytes: a longer line
// counts as several lines.
inline constexpr std::size_t kLinePieceBytes = 99;

// The mark some editors put at the start of a UTF-8 file.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Whether the bytes begin with UTF-16's byte-order mark (little or big
// endian), as Windows' editors save "Unicode" text.
inline bool StartsAsUtf16(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// The file's bytes, read to its end; "" or the cause of the failure (no such
// file, not a regular file, larger than `largest` bytes, a read that failed
// part way). `text` is changed only when the whole file was read.
std::string ReadTextFile(const std::filesystem::path& path, std::uintmax_t largest, std::string& text);

// How the bytes of a text make characters, so that a piece never ends
// inside one.
enum class TextEncoding { kAscii, kShiftJis, kUtf8 };

// A piece of a line and the line of the text it belongs to, from 1.
struct TextPiece {
  std::string_view text;
  std::size_t line;
};

// The lines of a text one piece at a time, each ending before its line end
// (LF, CR LF or a lone CR), each longer line cut into pieces of at most
// kLinePieceBytes bytes counting its line feed. A last line without a line
// end counts too. The pieces point into the text, which must outlive them:
// a file of many lines is never copied line by line.
class TextPieces {
 public:
  explicit TextPieces(std::string_view text, TextEncoding encoding = TextEncoding::kAscii)
      : text_(text), encoding_(encoding) {}
  // The next piece, or nullopt after the last.
  std::optional<TextPiece> Next();

 private:
  std::size_t CharacterBytes(std::size_t at) const;

  std::string_view text_;
  TextEncoding encoding_;
  std::size_t at_ = 0;    // the first byte not yet in a piece
  std::size_t line_ = 1;  // the line that byte is on
};

}  // namespace kartix
