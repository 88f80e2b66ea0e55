/*
 * Reads 32-bit integers from field text in two ways. LeadingDecimal takes what a C-style scan
 * would and never fails. WholeInteger accepts only a field that is entirely a number. Both build
 * the value in 64 bits, so overflow is caught before the 32-bit result is made.
 */
#include "text/integer_fields.h"

#include <cstdint>

namespace kartix {

namespace {

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  // A digit at or above the base, such as 'a' in decimal, counts as no digit.
  return v < base ? v : -1;
}

}  // namespace

std::int32_t LeadingDecimal(std::string_view f) {
  std::size_t i = 0;
  while (i < f.size() && (f[i] == ' ' || f[i] == '\t')) ++i;
  bool negative = false;
  if (i < f.size() && (f[i] == '-' || f[i] == '+')) negative = f[i++] == '-';
  long long v = 0;
  for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) {
    v = v * 10 + (f[i] - '0');
    // Capped at 2^31 so that a negative value lands exactly on INT32_MIN, while a positive one is
    // cut to INT32_MAX below.
    if (v > 2147483648LL) v = 2147483648LL;  // saturates
  }
  if (negative) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  return static_cast<std::int32_t>(v);
}

std::optional<std::int32_t> WholeInteger(std::string_view f) {
  std::size_t i = 0;
  bool negative = false;
  if (i < f.size() && (f[i] == '-' || f[i] == '+')) negative = f[i++] == '-';
  int base = 10;
  if (f.substr(i, 2) == "0x" || f.substr(i, 2) == "0X") {
    base = 16;
    i += 2;
  } else if (i < f.size() && (f[i] == 'x' || f[i] == 'X' || f[i] == '$')) {
    base = 16;
    i += 1;
  }
  if (i >= f.size()) return std::nullopt;
  unsigned long long v = 0;
  for (; i < f.size(); ++i) {
    const int d = DigitValue(f[i], base);
    if (d < 0) return std::nullopt;
    v = v * base + d;
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  // Decimal keeps to the signed range; hexadecimal fills all 32 bits.
  if (base == 10 && v > (negative ? 2147483648ull : 2147483647ull)) return std::nullopt;
  // Negating in unsigned arithmetic wraps, so "-1" gives 0xFFFFFFFF; "$FFFFFFFF" gives the same
  // bits and also reads as -1.
  const std::uint32_t bits = static_cast<std::uint32_t>(negative ? 0 - v : v);
  return static_cast<std::int32_t>(bits);
}

}  // namespace kartix
