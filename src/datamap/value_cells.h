// A value cell of a statistics table: a number as spreadsheets write it, or
// one of the marks tables put where there is no data.
#pragma once

#include <string_view>

namespace kartix {

struct CellValue {
  enum class Kind { kNumber, kNoData, kNotNumber };
  Kind kind = Kind::kNotNumber;
  double number = 0;  // finite, for kNumber
};

// A sign (+, -, −, or their full-width forms), digits with or without
// thousands separators in groups of three (1,234,567), decimals, and an
// exponent as a spreadsheet writes large numbers (1.2E+10); full-width digits
// and blanks around are allowed. An empty cell, "-", "NA" or "…" is no data.
CellValue ReadValueCell(std::string_view cell);

}  // namespace kartix
