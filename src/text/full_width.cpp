/*
 * Normalises Japanese-typed UTF-8 in one pass per function: full-width ASCII forms become ASCII,
 * and the ideographic space becomes or counts as a blank. Any byte that is not recognised is
 * copied as it is, so malformed UTF-8 passes through rather than failing.
 */
#include "text/full_width.h"

namespace kartix {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// Full-width ！ (U+FF01) … ～ (U+FF5E) stand for ASCII ! … ~.
constexpr int kFullWidthOffset = 0xFF01 - '!';

bool IsTrailByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsAsciiBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string NarrowFullWidth(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xEF && IsTrailByte(s[i + 1]) &&
        IsTrailByte(s[i + 2])) {
      // The lead EF supplies 0xF000 and each trail byte adds six bits; for example, EF BC 90 gives
      // 0xF000|0xF00|0x10 = 0xFF10.
      const int code =
          0xF000 | (static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6 | (static_cast<unsigned char>(s[i + 2]) & 0x3F);
      if (code >= 0xFF01 && code <= 0xFF5E) {
        out += static_cast<char>(code - kFullWidthOffset);
        i += 3;
        continue;
      }
    }
    if (s.substr(i).starts_with(kIdeographicSpace)) {
      out += ' ';
      i += kIdeographicSpace.size();
      continue;
    }
    out += s[i++];
  }
  return out;
}

std::string_view TrimBlanks(std::string_view s) {
  // Each pass strips one ASCII blank or one whole full-width space, so any mix of both at either
  // end is removed.
  for (;;) {
    if (!s.empty() && IsAsciiBlank(s.front()))
      s.remove_prefix(1);
    else if (s.starts_with(kIdeographicSpace))
      s.remove_prefix(kIdeographicSpace.size());
    else
      break;
  }
  for (;;) {
    if (!s.empty() && IsAsciiBlank(s.back()))
      s.remove_suffix(1);
    else if (s.ends_with(kIdeographicSpace))
      s.remove_suffix(kIdeographicSpace.size());
    else
      break;
  }
  return s;
}

std::string WithoutBlanks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (IsAsciiBlank(s[i])) {
      ++i;
    } else if (s.substr(i).starts_with(kIdeographicSpace)) {
      i += kIdeographicSpace.size();
    } else {
      out += s[i++];
    }
  }
  return out;
}

}  // namespace kartix
