/*
 * Turns typed text into a column choice and finds that column in a header, by name first and by
 * position when no cell carries the name.
 */
#include "datamap/columns.h"

#include "text/full_width.h"

namespace kartix {

ColumnChoice ColumnChoice::FromText(std::string_view text) {
  ColumnChoice choice;
  const std::string narrow = NarrowFullWidth(TrimBlanks(text));
  choice.name = TrimBlanks(text);
  // Only narrowed digits count, six at most so stoi stays within int; the name keeps the text as
  // typed.
  if (!narrow.empty() && narrow.size() <= 6 && narrow.find_first_not_of("0123456789") == std::string::npos)
    choice.position = std::stoi(narrow);
  return choice;
}

std::string FindColumn(const std::vector<std::string>& header, const ColumnChoice& choice, int& column) {
  const int columns = static_cast<int>(header.size());
  if (!choice.name.empty()) {
    int found = -1;
    for (int c = 0; c < columns; ++c) {
      if (TrimBlanks(header[c]) != choice.name) continue;
      if (found >= 0) return "見出し '" + choice.name + "' の列が二つあります（列の番号で選んでください）";
      found = c;
    }
    if (found >= 0) {
      column = found;
      return {};
    }
    // A choice of digits falls through to its position.
    if (choice.position == 0) return "見出し '" + choice.name + "' の列がありません";
  }
  if (choice.position < 1 || choice.position > columns)
    return std::to_string(choice.position) + " 列目がありません（見出しは " + std::to_string(columns) + " 列です）";
  column = choice.position - 1;
  return {};
}

}  // namespace kartix
