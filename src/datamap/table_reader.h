// The rows of a table as a spreadsheet saves or copies it: a CSV file or
// tab-separated text, in UTF-8 (with or without its byte-order mark) or in
// Shift-JIS as Excel writes it in Japan, with any line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/text_lines.h"

namespace kartix {

struct TableRow {
  int line = 0;                    // the line of the file where the row starts, from 1
  std::vector<std::string> cells;  // UTF-8
};

struct TableText {
  std::vector<TableRow> rows;  // rows with nothing but blanks left out
  TextEncoding encoding = TextEncoding::kUtf8;
  char separator = ',';
};

// A table of areas has a row for each at most (47 prefectures, about 1,900
// municipalities), and some columns, a series of years or months perhaps:
// a text of many more is no such table, and is refused before its cells
// take memory and its faults fill pages.
inline constexpr std::size_t kMostTableRows = 20000;
inline constexpr std::size_t kMostTableColumns = 10000;
inline constexpr std::size_t kMostTableCells = 1000000;

// Cells as spreadsheets quote them: a cell in double quotes may hold the
// separator, line breaks and doubled quotes ("" for "). The separator is a
// tab when the first line has one outside quotes, else a comma. "" or why
// the bytes are no table; `table` is changed only on success.
std::string ReadTableText(std::string_view bytes, TableText& table);

}  // namespace kartix
