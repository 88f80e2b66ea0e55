/*
 * Reads a colour written in hexadecimal, with 0x or 0X optionally before it, into a Colour.
 */
#include "cli/colour_option.h"

#include <charconv>

namespace kartix {

bool ParseColour(std::string s, Colour& out) {
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = s.substr(2);
  unsigned long v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v, 16);
  // Empty text, any stray character or a value over 24 bits fails and leaves out unchanged.
  if (ec != std::errc() || p != end || s.empty() || v > 0xFFFFFF) return false;
  out = static_cast<Colour>(v);
  return true;
}

}  // namespace kartix
