// Text from a file as a message shows it: a control character written raw to
// a terminal moves the cursor, clears the screen or starts an escape
// sequence, so it is spelt out instead.
#pragma once

#include <string>
#include <string_view>

namespace kartix {

// The text with control characters (C0, DEL and C1) and bytes that are not
// UTF-8 written as escapes: \r, \n, \t, \xNN for a byte, \u0085 for a C1
// character. Everything else, Japanese text included, stays as it is.
std::string Printable(std::string_view text);

}  // namespace kartix
