// Where a value stands in a JSON text, so that a refusal can name its line
// and column as an editor shows them.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kartix {

// A step into a JSON value: a member's name or an element's index.
using JsonStep = std::variant<std::string, std::size_t>;
using JsonPath = std::vector<JsonStep>;

struct TextPosition {
  int line = 1, column = 1;  // counted from 1; a column counts characters
};

// The position of the byte at `offset`.
TextPosition PositionAt(std::string_view text, std::size_t offset);

// The position where the value at `path` begins in a well-formed JSON text;
// the start of the text when the path leads nowhere. Of a member given
// twice, the last counts, as when the text is read.
TextPosition PositionOf(std::string_view text, const JsonPath& path);

// "paint[3].colour": the path as the refusals name it.
std::string PathName(const JsonPath& path);

}  // namespace kartix
