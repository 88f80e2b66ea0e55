// Numbers as the legend writes them: "1,234,567.8", "−25".
#pragma once

#include <string>
#include <vector>

namespace kartix {

// Most decimals a legend shows: past this, neighbouring numbers may read the
// same.
inline constexpr int kMostDecimals = 10;

// Thousands separators, `decimals` digits after the point (rounded), and the
// minus sign − (U+2212) before a negative number; never "−0".
std::string FormatNumber(double value, int decimals);

// The fewest decimals (at most kMostDecimals) with which each number of
// `ascending` reads differently from the next.
int DistinctDecimals(const std::vector<double>& ascending);

// The shortest text that reads back as the same double ("1.5", "200"), for
// messages.
std::string ShortestNumber(double value);

}  // namespace kartix
