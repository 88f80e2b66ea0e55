// The 47 prefectures, in the order of their index: the number that the
// polygons of the map data carry (99 for a polygon of no single prefecture).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kartix {

inline constexpr int kPrefectureCount = 47;

// Prefectures with a part of their own in the picture.
inline constexpr int kHokkaido = 0;   // the northern islands are drawn with it
inline constexpr int kKochi = 37;     // its enclosed water area is islands entry 13
inline constexpr int kNagasaki = 42;  // its enclosed water area is islands entry 19

// The name as the map writes it: "北海道", "青森県", … "沖縄県".
std::string_view PrefectureName(int index);

// The name without its last character (県, 都 or 府), as the settings window
// labels its boxes; 北海道 keeps all three.
std::string PrefectureShortName(int index);

// The index of a name as PrefectureName writes it.
std::optional<int> PrefectureIndex(std::string_view name);

// The prefecture's code (JIS X 0401): 1 北海道 … 13 東京都 … 47 沖縄県, the
// number that statistics tables and municipal codes carry. The map's
// index order is a different one.
int PrefectureCode(int index);

// The index of the prefecture with that code, or nullopt outside 1..47.
std::optional<int> PrefectureWithCode(int code);

}  // namespace kartix
