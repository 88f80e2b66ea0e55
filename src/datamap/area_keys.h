// The area a table's key names, a prefecture or a municipality. The level
// follows from the key: a prefecture by its code (1, 01, 13, JP-13, 13000,
// 130001) or name with or without 都, 府 or 県 (東京, 東京都, 京都, 北海道); a
// municipality through the municipal resolver.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "municipal/municipal_resolver.h"

namespace kartix {

enum class AreaLevel { kPrefecture, kMunicipality };

struct MapArea {
  AreaLevel level = AreaLevel::kPrefecture;
  // A prefecture's index (engine/prefectures.h), or the municipal area's.
  int index = 0;
  bool city = false;  // a designated city as a whole
  auto operator<=>(const MapArea&) const = default;
};

struct KeyMatch {
  std::optional<MapArea> area;
  std::string why;  // without an area: what follows "'key' " in the message
};

// The prefecture a key names, if it names one.
std::optional<int> PrefectureOfKey(std::string_view key);

// The area, or why there is none. Without a resolver (no municipal table)
// only prefectures are found.
KeyMatch MatchAreaKey(std::string_view key, const MunicipalResolver* municipal, WardMode mode);

// "東京都", "東京都府中市".
std::string MapAreaName(const MapArea& area, const MunicipalResolver* municipal);

}  // namespace kartix
