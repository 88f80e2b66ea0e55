#include "datamap/breaks_text.h"

#include <charconv>
#include <cmath>

#include "text/full_width.h"

namespace kartix {

bool ReadBreaks(std::string_view text, std::vector<double>& out) {
  const std::string narrow = NarrowFullWidth(text);
  std::vector<double> breaks;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = narrow.find(',', start);
    const std::string_view item = TrimBlanks(
        std::string_view(narrow).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // from_chars takes no plus sign; a typed "+5" is 5 all the same.
    const std::string_view digits = !item.empty() && item[0] == '+' ? item.substr(1) : item;
    double v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() || !std::isfinite(v)) return false;
    breaks.push_back(v);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  out = std::move(breaks);
  return true;
}

std::string BreaksText(const std::vector<double>& breaks) {
  std::string text;
  for (const double b : breaks) {
    // The shortest digits that read back as the same number, never in
    // exponent form: "2000000", not "2e+06". The largest double has 309.
    char digits[330];
    const auto written = std::to_chars(digits, digits + sizeof digits, b, std::chars_format::fixed);
    text += (text.empty() ? "" : ",") + std::string(digits, written.ptr);
  }
  return text;
}

}  // namespace kartix
