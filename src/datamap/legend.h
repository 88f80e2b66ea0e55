// The texts of a data map's legend: one row per class with its range and
// how many areas it holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datamap/classes.h"

namespace kartix {

struct LegendRow {
  std::string text;  // "≦ 1,000", "1,000 – 2,000", "> 2,000"
  int count = 0;     // values in the class
};

// The row of the areas without a value, drawn in the no-data colour.
inline constexpr std::string_view kNoDataLegend = "データなし";

// A row per class: the first "≦ b(1)", then "b(i−1) – b(i)", the last
// "> b(n−1)", every break with the same, fewest decimals that keep
// neighbouring breaks apart. A single class shows the values' range
// ("3 – 15"), or the value itself when all are equal.
std::vector<LegendRow> LegendRows(const Classes& classes);

}  // namespace kartix
