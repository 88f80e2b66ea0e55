/*
 * Holds the prefecture index of every polygon in the three shipped polygon files as constant
 * tables, in the files' polygon order. Each accessor returns a read-only span over its static
 * array, so callers neither copy nor own the data and the span stays valid for the program's
 * lifetime.
 */
#include "engine/prefecture_lists.h"

#include <iterator>

namespace kartix {

namespace {

// Each entry is an index in the order of prefectures.h, where 99 marks a polygon of no single
// prefecture.
constexpr int kIslands[] = {99, 0,  0,  0,  14, 29, 33, 33, 31, 35, 38, 38, 38, 37, 42, 42, 42, 42, 42, 99, 42, 42,
                            42, 43, 45, 45, 45, 45, 45, 45, 45, 46, 46, 46, 46, 46, 46, 46, 46, 99, 99, 99, 99};

constexpr int kSmallIslands[] = {5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  4,  12, 12, 13, 13, 13, 14, 21, 21, 21,
                                 24, 24, 24, 24, 24, 24, 24, 24, 24, 29, 29, 29, 29, 29, 28, 28, 28, 33, 33, 33,
                                 35, 30, 30, 30, 30, 30, 35, 30, 30, 30, 30, 30, 31, 31, 31, 31, 31, 31, 31, 31,
                                 31, 31, 31, 31, 31, 31, 34, 34, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46};

// The prefectures in the order of their JIS codes; 和歌山県 (28) has three
// pieces and 沖縄県 none on the main islands.
constexpr int kPrefectureAreas[] = {0,  1,  3,  5,  2,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 17,
                                    18, 19, 16, 15, 20, 22, 21, 24, 23, 25, 26, 29, 27, 28, 32, 33,
                                    30, 31, 34, 36, 35, 38, 37, 39, 41, 42, 43, 40, 44, 45, 28, 28};

// The sizes are checked at compile time against the counts the header gives, so a data file
// gaining or losing a polygon needs its table changed too.
static_assert(std::size(kIslands) == 43);
static_assert(std::size(kSmallIslands) == 80);
static_assert(std::size(kPrefectureAreas) == 48);

}  // namespace

std::span<const int> BuiltInIslandPrefectures() { return kIslands; }
std::span<const int> BuiltInSmallIslandPrefectures() { return kSmallIslands; }
std::span<const int> BuiltInPrefectureAreaPrefectures() { return kPrefectureAreas; }

}  // namespace kartix
