// Manual breaks as the user types them: numbers by commas, "1000,2500.5,-3".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kartix {

// The finite numbers of `text`, by commas, each with or without blanks
// around it and in full-width digits as a Japanese keyboard types them;
// false, with `out` unchanged, for anything else (a thousands separator
// would be read as two numbers, so there is none). Whether they ascend is
// the classes' to tell.
bool ReadBreaks(std::string_view text, std::vector<double>& out);

// The breaks as ReadBreaks reads them back: "1000,2500.5,-3".
std::string BreaksText(const std::vector<double>& breaks);

}  // namespace kartix
