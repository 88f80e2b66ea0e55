/*
 * Reads a cell's text as a number. After narrowing full-width forms and trimming, it checks the
 * sign, the grouped integer digits, the decimals and the exponent by hand, and lets from_chars
 * read only the plain form it builds.
 */
#include "datamap/value_cells.h"

#include <charconv>
#include <cmath>
#include <string>

#include "text/full_width.h"

namespace kartix {

namespace {

constexpr std::string_view kMinusSign = "\u2212";  // −, as typeset tables write it

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with commas only between groups of three ("1,234" but not "1,23"
// or "12,3"), appended to `out` without the commas.
bool ReadIntegerPart(std::string_view s, std::size_t& i, std::string& out) {
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) out += s[i++];
  const std::size_t first_group = i - start;
  if (i < s.size() && s[i] == ',') {
    // The group before the first comma holds one to three digits, and every comma is followed by
    // exactly three: 12,345 passes, while 1,23 and 12,3456 fail.
    if (first_group == 0 || first_group > 3) return false;
    while (i < s.size() && s[i] == ',') {
      ++i;
      for (int k = 0; k < 3; ++k, ++i)
        if (i >= s.size() || !IsDigit(s[i])) return false;
      out.append(s.substr(i - 3, 3));
    }
    if (i < s.size() && IsDigit(s[i])) return false;  // a group of four after a comma
  }
  // No digits and no comma also pass here, so ".5" reaches the decimals.
  return true;
}

}  // namespace

CellValue ReadValueCell(std::string_view cell) {
  std::string text(TrimBlanks(NarrowFullWidth(cell)));
  if (text.empty() || text == "-" || text == "NA" || text == "…") return {CellValue::Kind::kNoData, 0};
  if (text.starts_with(kMinusSign)) text.replace(0, kMinusSign.size(), "-");
  std::string plain;  // the number as from_chars reads it
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    // A plus is dropped, as from_chars takes no leading plus.
    if (text[i] == '-') plain += '-';
    ++i;
  }
  const std::size_t before_digits = plain.size();
  if (!ReadIntegerPart(text, i, plain)) return {};
  bool digits = plain.size() > before_digits;
  if (i < text.size() && text[i] == '.') {
    plain += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i, digits = true) plain += text[i];
  }
  // A sign or a point alone, or nothing before an exponent, is no number.
  if (!digits) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    const std::size_t exponent = i;
    while (i < text.size() && IsDigit(text[i])) plain += text[i++];
    if (i == exponent) return {};
  }
  if (i != text.size()) return {};
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // Digits that overflow a double give an error here and become kNotNumber, the default of the
  // empty CellValue returned.
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return {};
  return {CellValue::Kind::kNumber, value == 0 ? 0.0 : value};  // no −0 to format
}

}  // namespace kartix
