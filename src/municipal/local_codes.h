// Local government codes (全国地方公共団体コード): five digits, the first two
// the prefecture's code (13101 千代田区; 13000 東京都 itself), often written
// with a sixth, a check digit (131016).
#pragma once

#include <string>
#include <string_view>

namespace kartix {

// The check digit of a five-digit code: its digits weighted 6, 5, 4, 3, 2,
// the sum's remainder r modulo 11, and the ones digit of 11 − r.
int CheckDigit(int code);

// "131016" for 13101.
std::string SixDigitCode(int code);

// "01101" for 1101.
std::string FiveDigitCode(int code);

// A key read as a code, from ASCII digits only.
struct LocalCode {
  enum class Kind {
    kNotACode,         // not four to six digits
    kCode,             // `code` holds the five-digit code
    kWrongCheckDigit,  // six digits whose last is not the check digit of the first five
  };
  Kind kind = Kind::kNotACode;
  int code = 0;
};

// Five digits, six with the check digit, or four: a spreadsheet that took
// 01101 for a number saves it as 1101.
LocalCode ReadLocalCode(std::string_view digits);

}  // namespace kartix
