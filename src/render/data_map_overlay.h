// A data map (統計地図): the prefectures or the municipalities coloured by
// the classes of a table of values, with a legend. The document keeps the table's values, so that
// it draws without the file they came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datamap/classes.h"
#include "datamap/palettes.h"
#include "datamap/value_table.h"
#include "engine/colour.h"

namespace kartix {

// Where the legend stands. kAuto takes the lower right corner unless
// another corner covers less land: a legend over the map hides least there.
enum class LegendPlace { kAuto, kLowerRight, kLowerLeft, kUpperRight, kUpperLeft, kNone };

// "auto", "lower-right", … "none", and back.
std::string_view LegendPlaceName(LegendPlace place);
std::optional<LegendPlace> LegendPlaceNamed(std::string_view name);

// One row of the table: the key as written, the prefecture it names (or
// the municipality's prefecture), and its value (none: no data).
struct DataMapValue {
  std::string key;
  int prefecture = 0;
  std::optional<double> value;
  // A table of municipalities: the municipality's EntryCode, or a merged
  // designated city's own code (14100).
  int municipality = 0;
  friend bool operator==(const DataMapValue&, const DataMapValue&) = default;
};

struct DataMapOverlay {
  bool shown = false;
  bool municipal = false;                // the table's keys name municipalities
  std::string source;                    // the file the values came from, for the window
  std::string key_column, value_column;  // as the table's header names them
  std::vector<DataMapValue> values;
  ClassMethod method = ClassMethod::kQuantile;
  int classes = kDefaultClasses;
  std::vector<double> manual_breaks;  // classes − 1 of them, for kManual
  std::string palette{kDefaultPalette};
  bool reversed = false;
  Colour no_data = kNoDataColour;
  bool hatch_no_data = false;  // so that a black-and-white print tells it from the classes
  LegendPlace legend = LegendPlace::kAuto;
  std::string title;  // by default the value column's header
  std::string unit;
  bool counts = false;  // the number of areas after each legend row
  friend bool operator==(const DataMapOverlay&, const DataMapOverlay&) = default;
};

// The table's rows as the data map's values, its headers as the columns
// and, unless one was given, the title; "" or why the table cannot colour
// this map. A table of municipalities needs the names it was read with.
// `map` is changed only on success.
std::string SetDataMapTable(DataMapOverlay& map, const ValueTable& table, const std::string& source,
                            const MunicipalNames* names = nullptr);

// The most rows a data map keeps: one per municipality of the largest table.
inline constexpr std::size_t kMaxDataMapValues = 2000;

}  // namespace kartix
