#include "render/data_map_overlay.h"

namespace kartix {

namespace {

constexpr std::pair<LegendPlace, std::string_view> kPlaceNames[] = {{LegendPlace::kAuto, "auto"},
                                                                    {LegendPlace::kLowerRight, "lower-right"},
                                                                    {LegendPlace::kLowerLeft, "lower-left"},
                                                                    {LegendPlace::kUpperRight, "upper-right"},
                                                                    {LegendPlace::kUpperLeft, "upper-left"},
                                                                    {LegendPlace::kNone, "none"}};

}  // namespace

std::string_view LegendPlaceName(LegendPlace place) {
  for (const auto& [p, name] : kPlaceNames)
    if (p == place) return name;
  return "auto";
}

std::optional<LegendPlace> LegendPlaceNamed(std::string_view name) {
  for (const auto& [p, n] : kPlaceNames)
    if (n == name) return p;
  return std::nullopt;
}

std::string SetDataMapTable(DataMapOverlay& map, const ValueTable& table, const std::string& source) {
  if (table.level != AreaLevel::kPrefecture)
    return "この表のキーは市区町村です．Kartix の統計地図は都道府県の表を描きます";
  std::vector<DataMapValue> values;
  for (const ValueRow& row : table.rows) values.push_back({row.key, row.area.index, row.value});
  map.values = std::move(values);
  map.source = source;
  map.key_column = table.key_header;
  map.value_column = table.value_header;
  return "";
}

}  // namespace kartix
