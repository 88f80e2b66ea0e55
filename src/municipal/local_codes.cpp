/*
 * Computes check digits of local codes, formats codes with and without them, and reads typed keys
 * as codes.
 */
#include "municipal/local_codes.h"

#include <cstdio>

namespace kartix {

// Example for 13101: the digits from the ones upward are 1, 0, 1, 3, 1, weighted 2 to 6, giving
// 27. 27 mod 11 is 5, and 11 − 5 gives 6, so 131016. A remainder of 0 gives 11, hence 1; a
// remainder of 1 gives 10, hence 0.
int CheckDigit(int code) {
  static constexpr int kWeights[] = {2, 3, 4, 5, 6};  // ones digit first
  int sum = 0;
  for (const int weight : kWeights) {
    sum += code % 10 * weight;
    code /= 10;
  }
  return (11 - sum % 11) % 10;
}

std::string SixDigitCode(int code) { return FiveDigitCode(code) + static_cast<char>('0' + CheckDigit(code)); }

std::string FiveDigitCode(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", code);
  return text;
}

LocalCode ReadLocalCode(std::string_view digits) {
  if (digits.size() < 4 || digits.size() > 6) return {};
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return {};
    value = value * 10 + (c - '0');
  }
  // Four or five digits are the code itself: 1101 reads as 1101, printed as 01101.
  if (digits.size() < 6) return {LocalCode::Kind::kCode, value};
  const int code = value / 10;
  // 131016 splits into 13101 and 6. The code is returned even when the check digit is wrong.
  return {value % 10 == CheckDigit(code) ? LocalCode::Kind::kCode : LocalCode::Kind::kWrongCheckDigit, code};
}

}  // namespace kartix
