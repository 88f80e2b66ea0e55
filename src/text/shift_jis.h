// Shift-JIS as Japanese Windows writes it (code page 932, with the NEC and
// IBM extensions: ～, －, ①, ㈱, 髙, 﨑 …), to and from the UTF-8 the
// program keeps its text in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kartix {

// The text in UTF-8, or nullopt when the bytes are not code page 932.
std::optional<std::string> ShiftJisToUtf8(std::string_view bytes);

// The text in code page 932; when a character has no place there, nullopt
// and that character (in UTF-8) in `unencodable`.
std::optional<std::string> Utf8ToShiftJis(std::string_view utf8, std::string& unencodable);

// Whether the bytes are well-formed UTF-8: no overlong forms, surrogates or
// code points beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

// Whether the byte starts a two-byte character of code page 932.
inline bool IsShiftJisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace kartix
