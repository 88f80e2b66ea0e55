#include "text/text_lines.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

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

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string piece;
  bool open = false;  // a piece has begun
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF reads as LF
    open = true;
    if (c == '\n') {
      lines.push_back(piece);
      piece.clear();
      open = false;
      continue;
    }
    piece += c;
    if (piece.size() == kLinePieceBytes) {  // full: the line goes on in the next piece
      lines.push_back(piece);
      piece.clear();
      open = false;
    }
  }
  if (open) lines.push_back(piece);
  return lines;
}

}  // namespace kartix
