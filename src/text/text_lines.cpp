#include "text/text_lines.h"

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "text/shift_jis.h"

namespace kartix {

std::string ReadTextFile(const std::filesystem::path& path, std::uintmax_t largest, std::string& text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return "ファイルがありません";
  if (!fs::is_regular_file(status)) return "ふつうのファイルではありません";
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return "大きさがわかりません";
  if (size > largest) return "大きすぎます";
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::strerror(errno);
  text.assign(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return {};
}

namespace {

// The bytes of the character that starts at i.
std::size_t CharacterBytes(std::string_view text, std::size_t i, TextEncoding encoding) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  std::size_t n = 1;
  if (encoding == TextEncoding::kShiftJis && IsShiftJisLeadByte(c)) n = 2;
  if (encoding == TextEncoding::kUtf8) n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, text.size() - i);
}

}  // namespace

std::vector<std::string> TextLines(std::string_view text, TextEncoding encoding) {
  std::vector<std::string> lines;
  std::string piece;
  bool open = false;  // a piece has begun
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF reads as LF
    if (text[i] == '\n') {
      lines.push_back(piece);
      piece.clear();
      open = false;
      ++i;
      continue;
    }
    const std::size_t n = CharacterBytes(text, i, encoding);
    // Full: the line goes on in the next piece, never inside a character.
    if (piece.size() + n > kLinePieceBytes) {
      lines.push_back(piece);
      piece.clear();
    }
    piece.append(text.substr(i, n));
    open = piece.size() < kLinePieceBytes;
    if (!open) {
      lines.push_back(piece);
      piece.clear();
    }
    i += n;
  }
  if (open) lines.push_back(piece);
  return lines;
}

}  // namespace kartix
