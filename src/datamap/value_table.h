// A table of values by area, from the bytes of a CSV file or of text pasted
// from a spreadsheet to the areas and their values, or to every fault that
// keeps it from the map. The map is drawn only from a table without faults.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datamap/area_keys.h"
#include "datamap/columns.h"
#include "municipal/municipal_resolver.h"
#include "text/text_lines.h"

namespace kartix {

// The largest table read: tables of every municipality with many columns
// stay far below this.
inline constexpr std::uintmax_t kLargestTableFile = 64 << 20;

struct ValueTableOptions {
  ColumnChoice key = kDefaultKeyColumn;
  ColumnChoice value = kDefaultValueColumn;
  WardMode wards = WardMode::kSeparate;
  const MunicipalResolver* municipal = nullptr;  // none: prefecture keys only
};

struct ValueRow {
  int line = 0;     // of the file, the header's line being 1
  std::string key;  // as the table has it, without blanks at its ends
  MapArea area;
  std::optional<double> value;  // nullopt: no data
};

struct ValueTable {
  AreaLevel level = AreaLevel::kPrefecture;  // of every row
  std::vector<ValueRow> rows;                // in the order of the table
  std::string key_header;
  std::string value_header;
  TextEncoding encoding = TextEncoding::kUtf8;
  char separator = ',';

  // The numbers of the rows that have one, for the classes.
  std::vector<double> Values() const;
  int NoDataRows() const;
};

// One of three outcomes: a table; a failure of the whole (not a table, no
// such column, no number at all); or faults of rows, each "12 行目: …", in
// the order of the lines, every one of them.
struct ValueTableResult {
  std::optional<ValueTable> table;
  std::string failure;
  std::vector<std::string> row_faults;
};

ValueTableResult ReadValueTable(std::string_view bytes, const ValueTableOptions& options);

// The file read whole; a failure names the file.
ValueTableResult ReadValueTableFile(const std::filesystem::path& path, const ValueTableOptions& options);

}  // namespace kartix
