// Characters of UTF-8 text, counted and cut whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace kartix {

inline bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

inline std::size_t CharacterCount(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += StartsCharacter(c);
  return n;
}

// The first `count` characters, each whole.
inline std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t end = 0, characters = 0;
  for (; end < utf8.size(); ++end)
    if (StartsCharacter(utf8[end]) && characters++ == count) break;
  return utf8.substr(0, end);
}

}  // namespace kartix
