// Cuts one line of a paint or label file into its fields. It works on bytes:
// no lead or trail byte of a Shift-JIS (or UTF-8) character equals a
// separator, so Japanese text passes through whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kartix {

// Callers never need more fields than this; further ones are dropped.
inline constexpr std::size_t kMaxFields = 10;

// A comma, a blank, a tab or a line feed ends a field. Blanks, tabs and line
// feeds between fields are skipped; a comma between fields (at the start,
// after another comma, or after a blank that ended a field) gives an empty
// field. A carriage return is part of a field; a NUL byte ends the text.
std::vector<std::string> SplitFields(std::string_view line);

}  // namespace kartix
