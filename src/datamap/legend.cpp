#include "datamap/legend.h"

#include "datamap/number_format.h"

namespace kartix {

namespace {

// ≦, the form of the JIS set: the map's Japanese font has no ≤ (U+2264).
constexpr std::string_view kAtMost = "≦ ";
constexpr std::string_view kAbove = "> ";
constexpr std::string_view kRangeDash = " – ";  // an en dash between blanks

// Decimals for a lone value: enough to write it as it is, up to three.
constexpr int kLoneValueDecimals = 3;

int LoneValueDecimals(double value) {
  const std::string text = FormatNumber(value, kLoneValueDecimals);
  const std::size_t last = text.find_last_not_of('0');
  return text[last] == '.' ? 0 : kLoneValueDecimals - static_cast<int>(text.size() - 1 - last);
}

}  // namespace

std::vector<LegendRow> LegendRows(const Classes& classes) {
  std::vector<LegendRow> rows;
  const int n = classes.size();
  if (n == 0) return rows;
  if (n == 1) {
    std::string text;
    if (classes.min == classes.max) {
      text = FormatNumber(classes.min, LoneValueDecimals(classes.min));
    } else {
      const int d = DistinctDecimals({classes.min, classes.max});
      text = FormatNumber(classes.min, d) + std::string(kRangeDash) + FormatNumber(classes.max, d);
    }
    rows.push_back({text, classes.counts[0]});
    return rows;
  }
  const int d = DistinctDecimals(classes.breaks);
  std::vector<std::string> b;
  for (const double v : classes.breaks) b.push_back(FormatNumber(v, d));
  rows.push_back({std::string(kAtMost) + b[0], classes.counts[0]});
  for (int i = 1; i + 1 < n; ++i) rows.push_back({b[i - 1] + std::string(kRangeDash) + b[i], classes.counts[i]});
  rows.push_back({std::string(kAbove) + b[n - 2], classes.counts[n - 1]});
  return rows;
}

}  // namespace kartix
