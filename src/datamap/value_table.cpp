/*
 * Reads a statistics table into areas and values: ReadTableText gives the rows, FindColumn the key
 * and value columns, and each data row becomes a Reading with its matched area and parsed value.
 * The table's level is then taken from most of the matched keys, and a second pass collects a
 * fault for every row problem. Any fault, or no number at all, leaves result.table unset.
 * ReadValueTableFile reads the bytes from a file first and names the file in any failure.
 */
#include "datamap/value_table.h"

#include <algorithm>
#include <map>

#include "datamap/table_reader.h"
#include "datamap/value_cells.h"
#include "text/full_width.h"

namespace kartix {

namespace {

// A cell quoted in a message is cut after this many characters.
constexpr int kShownCharacters = 40;

// The cell as a message quotes it: line breaks and other control
// characters as blanks, and a long one cut.
std::string Shown(std::string_view cell) {
  std::string out;
  int characters = 0;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(cell[i]);
    // Only bytes that start a UTF-8 character are counted, so the cut at the 41st character never
    // splits one; control bytes become blanks.
    if ((c & 0xC0) != 0x80 && ++characters > kShownCharacters) return out + "…";
    out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
  }
  return out;
}

std::string LevelName(AreaLevel level) { return level == AreaLevel::kPrefecture ? "都道府県" : "市区町村"; }

// A data row as read, before the table's level is known.
struct Reading {
  int line = 0;
  std::string key;
  std::string value_cell;
  KeyMatch match;
  CellValue value;
  // Cells with something in them beyond the header's columns: a number
  // written 1,234 in a comma-separated table splits into two.
  bool beyond_header = false;
};

// The level of most matched keys; on a tie, the first one's.
AreaLevel MostKeysLevel(const std::vector<Reading>& readings) {
  // On a tie, including no matched key at all, the first matched key's level wins, or prefecture
  // when none matched.
  int counts[2] = {0, 0};
  std::optional<AreaLevel> first;
  for (const Reading& r : readings) {
    if (!r.match.area) continue;
    if (!first) first = r.match.area->level;
    ++counts[static_cast<int>(r.match.area->level)];
  }
  if (counts[0] != counts[1]) return counts[0] > counts[1] ? AreaLevel::kPrefecture : AreaLevel::kMunicipality;
  return first.value_or(AreaLevel::kPrefecture);
}

}  // namespace

std::vector<double> ValueTable::Values() const {
  std::vector<double> values;
  for (const ValueRow& r : rows)
    if (r.value) values.push_back(*r.value);
  return values;
}

int ValueTable::NoDataRows() const {
  int n = 0;
  for (const ValueRow& r : rows) n += !r.value;
  return n;
}

ValueTableResult ReadValueTable(std::string_view bytes, const ValueTableOptions& options) {
  ValueTableResult result;
  TableText text;
  if (result.failure = ReadTableText(bytes, text); !result.failure.empty()) return result;
  // ReadTableText fails on an empty table, so row 0, the header, exists.
  const std::vector<std::string>& header = text.rows[0].cells;
  int key_column = 0;
  int value_column = 0;
  if (result.failure = FindColumn(header, options.key, key_column); !result.failure.empty()) return result;
  if (result.failure = FindColumn(header, options.value, value_column); !result.failure.empty()) return result;
  // Both choices naming the same column is refused.
  if (key_column == value_column) {
    result.failure = "地域と値に同じ " + std::to_string(key_column + 1) + " 列目が選ばれています";
    return result;
  }
  if (text.rows.size() == 1) {
    result.failure = "見出しの下に行がありません";
    return result;
  }
  const std::string key_header(TrimBlanks(header[key_column]));
  // The header's columns end at its last heading: a header line that ends
  // in commas has no columns there.
  std::size_t headed = header.size();
  while (headed > 0 && TrimBlanks(header[headed - 1]).empty()) --headed;
  headed = std::max<std::size_t>(headed, std::max(key_column, value_column) + 1);

  std::vector<Reading> readings;
  for (std::size_t n = 1; n < text.rows.size(); ++n) {
    const TableRow& row = text.rows[n];
    Reading r;
    r.line = row.line;
    if (key_column < static_cast<int>(row.cells.size())) r.key = TrimBlanks(row.cells[key_column]);
    // A short row lacks the cells at its end: no data there.
    if (value_column < static_cast<int>(row.cells.size())) r.value_cell = row.cells[value_column];
    // Empty keys are not matched; they are reported in the second pass.
    if (!r.key.empty()) r.match = MatchAreaKey(r.key, options.municipal, options.wards);
    // An empty value cell, including a short row's, reads as no data.
    r.value = ReadValueCell(r.value_cell);
    for (std::size_t c = headed; c < row.cells.size() && !r.beyond_header; ++c)
      r.beyond_header = !TrimBlanks(row.cells[c]).empty();
    readings.push_back(std::move(r));
  }

  ValueTable table;
  table.level = MostKeysLevel(readings);
  std::map<MapArea, int> first_line;  // each area's first row
  // The key checks exclude one another, so a row gets at most one key fault, while the value and
  // beyond-header faults are added independently.
  for (const Reading& r : readings) {
    const std::string at = std::to_string(r.line) + " 行目: ";
    const std::string key = "'" + Shown(r.key) + "' ";
    if (r.key.empty()) {
      result.row_faults.push_back(at + "地域の欄が空です（'" + Shown(key_header) +
                                  "' の列に都道府県か市区町村を書いてください）");
    } else if (!r.match.area) {
      result.row_faults.push_back(at + key + r.match.why);
    } else if (r.match.area->level != table.level) {
      result.row_faults.push_back(at + key + "は" + LevelName(r.match.area->level) + "です（ほかの行から" +
                                  LevelName(table.level) + "の表として読んでいます）");
    } else if (const auto [seen, added] = first_line.try_emplace(*r.match.area, r.line); !added) {
      result.row_faults.push_back(at + key + "は " + std::to_string(seen->second) + " 行目と同じ地域です");
    }
    if (r.value.kind == CellValue::Kind::kNotNumber)
      result.row_faults.push_back(at + "'" + Shown(TrimBlanks(r.value_cell)) +
                                  "' は数値ではありません（1,234.5 のような数か、値がなければ空欄・-・NA・…）");
    if (r.beyond_header)
      result.row_faults.push_back(at + "見出しの " + std::to_string(headed) +
                                  " 列より先に書かれた欄があります（1,234 のような数は \"1,234\" と引用符で囲むか 1234 "
                                  "と書き，ほかの列には見出しを付けてください）");
    // Rows with faults are still added, but any fault discards the whole table below.
    if (r.match.area)
      table.rows.push_back({r.line, r.key, *r.match.area,
                            r.value.kind == CellValue::Kind::kNumber ? std::optional(r.value.number) : std::nullopt});
  }
  // Headers, encoding and separator are set only once every row has passed.
  if (!result.row_faults.empty()) return result;
  table.key_header = key_header;
  table.value_header = TrimBlanks(header[value_column]);
  table.encoding = text.encoding;
  table.separator = text.separator;
  // A table whose value cells are all no data is refused.
  if (table.Values().empty()) {
    result.failure = "値の列 '" + Shown(table.value_header) + "' に数値がありません";
    return result;
  }
  result.table = std::move(table);
  return result;
}

ValueTableResult ReadValueTableFile(const std::filesystem::path& path, const ValueTableOptions& options) {
  std::string bytes;
  ValueTableResult result;
  result.failure = ReadTextFile(path, kLargestTableFile, bytes);
  // A read failure skips the parse; either failure is wrapped with the file's path.
  if (result.failure.empty()) result = ReadValueTable(bytes, options);
  if (!result.failure.empty()) result.failure = "表 " + path.string() + " を読み込めません（" + result.failure + "）";
  return result;
}

}  // namespace kartix
