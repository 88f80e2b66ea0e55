// The prefecture index of each polygon of the shipped islands, small-islands
// and prefecture-areas files, in file order. They describe the data files
// in data/ and are part of the program.
#pragma once

#include <span>

namespace kartix {

std::span<const int> BuiltInIslandPrefectures();          // 43 values
std::span<const int> BuiltInSmallIslandPrefectures();     // 80 values
std::span<const int> BuiltInPrefectureAreaPrefectures();  // 48 values

}  // namespace kartix
