#include "engine/line_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

namespace kartix {
namespace {

using Pixels = std::vector<std::tuple<int, int, std::int64_t>>;

Pixels Line(PixelPoint a, PixelPoint b, int w, int h) {
  Pixels out;
  ScanLine(a, b, w, h, [&](int x, int y, std::int64_t i) { out.emplace_back(x, y, i); });
  return out;
}

TEST(LineScan, ExcludesTheEndPixelAndRoundsToTheNearestRow) {
  EXPECT_EQ(Line({0, 0}, {4, 0}, 10, 10), (Pixels{{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}}));
  EXPECT_EQ(Line({0, 0}, {4, 2}, 10, 10), (Pixels{{0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {3, 2, 3}}));
  EXPECT_EQ(Line({3, 5}, {3, 2}, 10, 10), (Pixels{{3, 5, 0}, {3, 4, 1}, {3, 3, 2}}));
  EXPECT_TRUE(Line({2, 2}, {2, 2}, 10, 10).empty());
  EXPECT_EQ(LineLength({0, 0}, {-7, 3}), 7);
}

// Clipping must not change which pixels are drawn or their place in the line.
TEST(LineScan, ClippedLinesAreTheVisiblePartOfTheWholeLine) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-60, 90);
  for (int trial = 0; trial < 3000; ++trial) {
    const PixelPoint a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
    const int w = 1 + rng() % 30, h = 1 + rng() % 30;
    Pixels expected;
    // The same line on a raster big enough to hold it, shifted by 100 pixels.
    for (auto [x, y, i] : Line({a.x + 100, a.y + 100}, {b.x + 100, b.y + 100}, 400, 400))
      if (x - 100 >= 0 && x - 100 < w && y - 100 >= 0 && y - 100 < h) expected.emplace_back(x - 100, y - 100, i);
    ASSERT_EQ(Line(a, b, w, h), expected) << a.x << "," << a.y << " -> " << b.x << "," << b.y << " on " << w << "x" << h;
  }
}

TEST(LineScan, AHugeLineCostsOnlyItsVisiblePart) {
  const Pixels p = Line({-1000000000, 1}, {1000000000, 1}, 5, 3);
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(std::get<0>(p.front()), 0);
  EXPECT_EQ(std::get<2>(p.front()), 1000000000);
}

}  // namespace
}  // namespace kartix
