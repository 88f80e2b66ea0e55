#include "text/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/shift_jis.h"

namespace kartix {

namespace {

std::string ReadCause(int errno_value) {
  switch (errno_value) {
    case ENOENT:
    case ENOTDIR:
      return "ファイルがありません";
    case EACCES:
    case EPERM:
      return "読み取りの権限がありません";
    case EISDIR:
      return "ふつうのファイルではありません";
    case ELOOP:
      return "リンクが循環しています";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます";
    case EIO:
      return "読み込みの途中で入出力エラーが起きました";
    default:
      return std::strerror(errno_value);
  }
}

// Closes the file on every way out.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string ReadTextFile(const std::filesystem::path& path, std::uintmax_t largest, std::string& text) {
  // Not blocking: a FIFO is opened without waiting for a writer, then refused.
  const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return ReadCause(errno);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return ReadCause(errno);
  if (!S_ISREG(st.st_mode)) return "ふつうのファイルではありません";
  if (static_cast<std::uintmax_t>(st.st_size) > largest) return "大きすぎます";
  // Read to the end rather than trusting the size: files of the system
  // (/proc) say 0, and a file may change while it is read. A read that
  // fails part way is a failure, never a shorter file.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadCause(errno);
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > largest) return "大きすぎます";
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  text = std::move(bytes);
  return {};
}

std::size_t TextPieces::CharacterBytes(std::size_t at) const {
  const unsigned char c = static_cast<unsigned char>(text_[at]);
  std::size_t n = 1;
  if (encoding_ == TextEncoding::kShiftJis && IsShiftJisLeadByte(c)) n = 2;
  if (encoding_ == TextEncoding::kUtf8) n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, text_.size() - at);
}

std::optional<TextPiece> TextPieces::Next() {
  const std::size_t start = at_, line = line_;
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == '\n' || c == '\r') {
      const std::size_t end = at_;
      at_ += c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
      ++line_;
      return TextPiece{text_.substr(start, end - start), line};
    }
    const std::size_t n = CharacterBytes(at_);
    // Full: the line goes on in the next piece, never inside a character.
    if (at_ - start + n > kLinePieceBytes) break;
    at_ += n;
    // Exactly full: the line end that follows makes an empty piece.
    if (at_ - start == kLinePieceBytes) break;
  }
  if (at_ == start) return std::nullopt;
  return TextPiece{text_.substr(start, at_ - start), line};
}

}  // namespace kartix
