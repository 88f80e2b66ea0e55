// Which columns of a table hold the keys and the values: chosen by the
// header's name for them or by position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kartix {

struct ColumnChoice {
  std::string name;  // a header cell, compared without blanks at its ends
  int position = 0;  // from 1; used when no header cell is named `name`

  static ColumnChoice At(int position) { return {{}, position}; }
  // What a user typed: a header's name, or digits for a position. A header
  // named "2020" wins over the 2020th column.
  static ColumnChoice FromText(std::string_view text);
};

// The key and value columns unless chosen otherwise.
inline const ColumnChoice kDefaultKeyColumn = ColumnChoice::At(1);
inline const ColumnChoice kDefaultValueColumn = ColumnChoice::At(2);

// The column (from 0) of the header that the choice names, or "" and why
// there is none.
std::string FindColumn(const std::vector<std::string>& header, const ColumnChoice& choice, int& column);

}  // namespace kartix
