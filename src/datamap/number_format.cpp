/*
 * Writes numbers for the legend and for messages: fixed decimals with grouped thousands, or the
 * shortest form that reads back the same.
 */
#include "datamap/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kartix {

namespace {

constexpr std::string_view kMinusSign = "\u2212";

}  // namespace

std::string FormatNumber(double value, int decimals) {
  // The largest double has 309 digits before the point.
  char text[320 + kMostDecimals];
  // Digits of the magnitude only; the sign is added at the end, so a value that rounds to zero,
  // such as −0.001 at two decimals, reads 0.00.
  const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed,
                                     std::clamp(decimals, 0, kMostDecimals));
  const std::string digits(text, written.ptr);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  std::string out;
  for (std::size_t i = 0; i < point; ++i) {
    // A comma goes before each group of three counted back from the point: 1234567.9 has its point
    // at 7, so commas go before digits 1 and 4, giving 1,234,567.9.
    if (i > 0 && (point - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  out += digits.substr(point);
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  return value < 0 && !zero ? std::string(kMinusSign) + out : out;
}

int DistinctDecimals(const std::vector<double>& ascending) {
  // For 1.24 and 1.26, 0 decimals give 1 and 1, and 1 decimal gives 1.2 and 1.3, so the answer is
  // 1; fewer than two numbers give 0.
  for (int decimals = 0;; ++decimals) {
    bool distinct = true;
    for (std::size_t i = 1; i < ascending.size() && distinct; ++i)
      distinct = FormatNumber(ascending[i - 1], decimals) != FormatNumber(ascending[i], decimals);
    if (distinct || decimals == kMostDecimals) return decimals;
  }
}

std::string ShortestNumber(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace kartix
