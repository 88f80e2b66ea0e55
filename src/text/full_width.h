// Cells typed in Japanese spreadsheets: full-width digits, letters and signs
// (０-９, Ａ, －, ，), and blanks that are ASCII or the full-width space.
#pragma once

#include <string>
#include <string_view>

namespace kartix {

// The text with every full-width ASCII form (U+FF01–U+FF5E) as its ASCII
// character and the full-width space (U+3000) as a blank; the rest as it is.
std::string NarrowFullWidth(std::string_view utf8);

// The text without the blanks (spaces, tabs, the full-width space) at its
// ends.
std::string_view TrimBlanks(std::string_view utf8);

// The text without any blank: names of places hold none, while tables
// often space the prefecture from the city ("東京都 府中市").
std::string WithoutBlanks(std::string_view utf8);

}  // namespace kartix
