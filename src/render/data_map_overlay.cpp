/*
 * Converts legend places to and from their names and loads a value table into a data map.
 * SetDataMapTable turns each row into a DataMapValue, keyed by prefecture index for prefecture
 * tables and by entry or designated-city code for municipal ones, and only then writes the
 * overlay.
 */
#include "render/data_map_overlay.h"

#include "municipal/municipal_map.h"

namespace kartix {

namespace {

constexpr std::pair<LegendPlace, std::string_view> kPlaceNames[] = {{LegendPlace::kAuto, "auto"},
                                                                    {LegendPlace::kLowerRight, "lower-right"},
                                                                    {LegendPlace::kLowerLeft, "lower-left"},
                                                                    {LegendPlace::kUpperRight, "upper-right"},
                                                                    {LegendPlace::kUpperLeft, "upper-left"},
                                                                    {LegendPlace::kNone, "none"}};

}  // namespace

// A place missing from the table reads as "auto".
std::string_view LegendPlaceName(LegendPlace place) {
  for (const auto& [p, name] : kPlaceNames)
    if (p == place) return name;
  return "auto";
}

// An exact, case-sensitive match; an unknown name gives nullopt.
std::optional<LegendPlace> LegendPlaceNamed(std::string_view name) {
  for (const auto& [p, n] : kPlaceNames)
    if (n == name) return p;
  return std::nullopt;
}

std::string SetDataMapTable(DataMapOverlay& map, const ValueTable& table, const std::string& source,
                            const MunicipalNames* names) {
  // Any level other than prefecture is municipal, and its rows are looked up in the names.
  const bool municipal = table.level != AreaLevel::kPrefecture;
  if (municipal && !names) return "この表のキーは市区町村です．市区町村の地図データが読めないので描けません";
  std::vector<DataMapValue> values;
  for (const ValueRow& row : table.rows) {
    if (!municipal) {
      // Prefecture rows keep municipality 0.
      values.push_back({row.key, row.area.index, row.value});
    } else if (row.area.city) {
      const DesignatedCity& c = names->cities[row.area.index];
      values.push_back({row.key, c.prefecture, row.value, c.code});
    } else {
      const MunicipalEntry& e = names->entries[row.area.index];
      values.push_back({row.key, e.prefecture, row.value, EntryCode(e)});
    }
  }
  // Every field is set after the loop, so a failure leaves `map` unchanged.
  map.municipal = municipal;
  map.values = std::move(values);
  map.source = source;
  map.key_column = table.key_header;
  map.value_column = table.value_header;
  return "";
}

}  // namespace kartix
