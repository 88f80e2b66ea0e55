// What the data-map window lists: the table's columns, the areas with their
// values, and the colour schemes with their suitability for colour-blind
// readers.
#pragma once

#include <string>
#include <vector>

#include "datamap/palettes.h"
#include "municipal/municipal_map.h"
#include "render/data_map_overlay.h"

namespace kartix {

// The marks of the schemes: published as safe for colour-blind readers at
// that many classes, or as possibly so.
inline constexpr const char* kColourBlindSafeMark = "◎";
inline constexpr const char* kColourBlindMaybeMark = "△";

// "1: 都道府県", one per header cell.
std::vector<std::string> ColumnItems(const std::vector<std::string>& header);

// "東京 → 東京都　14,047,594", one per row of the map's table, its value
// with every decimal it has, or データなし; a municipality by its full name
// ("府中 → 東京都府中市") when the municipal map is at hand.
std::vector<std::string> AreaLines(const DataMapOverlay& map, const MunicipalMap* municipal = nullptr);

// The prefectures the table gives a value.
int PrefecturesWithValues(const DataMapOverlay& map);

// "◎ Blues（連続）"; a scheme with fewer colours than classes says how many
// it has: "Set2（質的，8 階級まで）".
std::string PaletteItem(const PaletteScheme& scheme, int classes);

}  // namespace kartix
