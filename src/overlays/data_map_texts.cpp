/*
 * Builds the texts the data-map window lists: numbered column items from a table header, one line
 * per table row with its key, area and value, the number of prefectures holding a value, and a
 * colour scheme's list entry with a mark for colour-blind readers. The functions share no state.
 * AreaLines names an area by its prefecture unless the overlay is municipal and a municipal map is
 * passed; then it looks up the municipality's code in the map's entries and cities.
 */
#include "overlays/data_map_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "datamap/legend.h"
#include "datamap/number_format.h"
#include "engine/prefectures.h"

namespace kartix {

namespace {

// The decimals a value has, up to the most a number is written with.
int Decimals(double value) {
  // The decimals are counted in the shortest text of the value: 2.5 gives "2.5", one decimal.
  // Exponent form cannot be counted that way, so a whole value gets 0 and any other value the
  // most.
  const std::string text = ShortestNumber(value);
  if (text.find('e') != std::string::npos) return value == std::trunc(value) ? 0 : kMostDecimals;
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : std::min(static_cast<int>(text.size() - point - 1), kMostDecimals);
}

std::string_view KindName(PaletteKind kind) {
  switch (kind) {
    case PaletteKind::kSequential:
      return "連続";
    case PaletteKind::kDiverging:
      return "発散";
    case PaletteKind::kQualitative:
      return "質的";
  }
  // Reached only for a kind outside the three listed, which then shows an empty name.
  return "";
}

}  // namespace

std::vector<std::string> ColumnItems(const std::vector<std::string>& header) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < header.size(); ++i) items.push_back(std::to_string(i + 1) + ": " + header[i]);
  return items;
}

std::vector<std::string> AreaLines(const DataMapOverlay& map, const MunicipalMap* municipal) {
  std::vector<std::string> lines;
  for (const DataMapValue& v : map.values) {
    std::string area(PrefectureName(v.prefecture));
    if (map.municipal && municipal) {
      if (const auto at = municipal->entry_of_code.find(v.municipality); at != municipal->entry_of_code.end())
        area = FullName(municipal->names, at->second);
      // Checked after the entry, so a code that also names a city shows the city's full name.
      if (const int c = CityWithCode(municipal->names, v.municipality); c >= 0)
        area = CityFullName(municipal->names, c);
    }
    lines.push_back(v.key + " → " + area + "　" +
                    (v.value ? FormatNumber(*v.value, Decimals(*v.value)) : std::string(kNoDataLegend)));
  }
  return lines;
}

int PrefecturesWithValues(const DataMapOverlay& map) {
  // One flag per prefecture, so a prefecture with several valued rows counts once; rows without a
  // value or with a prefecture index out of range are skipped.
  std::array<bool, kPrefectureCount> valued{};
  for (const DataMapValue& v : map.values)
    if (v.value && v.prefecture >= 0 && v.prefecture < kPrefectureCount) valued[v.prefecture] = true;
  return static_cast<int>(std::count(valued.begin(), valued.end(), true));
}

std::string PaletteItem(const PaletteScheme& scheme, int classes) {
  std::string mark = "　 ";
  // A scheme with fewer colours than classes gets no mark, only the blank of a full-width space.
  if (classes <= scheme.most) {
    const Suitability s = ColourBlindSuitability(scheme, classes);
    if (s == Suitability::kYes) mark = std::string(kColourBlindSafeMark) + " ";
    if (s == Suitability::kMaybe) mark = std::string(kColourBlindMaybeMark) + " ";
  }
  std::string item = mark + std::string(scheme.name) + "（" + std::string(KindName(scheme.kind));
  if (classes > scheme.most) item += "，" + std::to_string(scheme.most) + " 階級まで";
  return item + "）";
}

}  // namespace kartix
