#include "text/shift_jis.h"

#include <iconv.h>

#include <cerrno>

namespace kartix {

namespace {

// One conversion through iconv; stops at the first byte sequence it cannot
// convert and reports its offset.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // The converted text, or nullopt with the offset of the failing input.
  std::optional<std::string> Convert(std::string_view in, std::size_t& failed_at) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    if (iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) {
      failed_at = static_cast<std::size_t>(src - in.data());
      return std::nullopt;
    }
    out.resize(out.size() - dst_left);
    return out;
  }

 private:
  iconv_t cd_;
};

// The UTF-8 character that starts at `at`.
std::string_view CharacterAt(std::string_view s, std::size_t at) {
  std::size_t end = at + 1;
  while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
  return s.substr(at, end - at);
}

}  // namespace

std::optional<std::string> ShiftJisToUtf8(std::string_view bytes) {
  std::size_t failed_at = 0;
  return Converter("UTF-8", "CP932").Convert(bytes, failed_at);
}

std::optional<std::string> Utf8ToShiftJis(std::string_view utf8, std::string& unencodable) {
  std::size_t failed_at = 0;
  std::optional<std::string> out = Converter("CP932", "UTF-8").Convert(utf8, failed_at);
  if (!out) unencodable = std::string(CharacterAt(utf8, failed_at));
  return out;
}

bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length and the range of the second byte, which
    // keeps out overlong forms (E0 80.., F0 80..), the surrogates (ED A0..)
    // and code points beyond U+10FFFF (F4 90..).
    std::size_t more;
    unsigned char low = 0x80, high = 0xBF;
    if (c < 0x80)
      more = 0;
    else if (c >= 0xC2 && c <= 0xDF)
      more = 1;
    else if (c == 0xE0)
      more = 2, low = 0xA0;
    else if (c == 0xED)
      more = 2, high = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF)
      more = 2;
    else if (c == 0xF0)
      more = 3, low = 0x90;
    else if (c == 0xF4)
      more = 3, high = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3)
      more = 3;
    else
      return false;
    if (s.size() - i <= more) return false;
    for (std::size_t k = 1; k <= more; ++k) {
      const unsigned char b = static_cast<unsigned char>(s[i + k]);
      if (k == 1 ? b < low || b > high : (b & 0xC0) != 0x80) return false;
    }
    i += 1 + more;
  }
  return true;
}

}  // namespace kartix
