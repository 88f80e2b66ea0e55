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
    ASSERT_EQ(Line(a, b, w, h), expected)
        << a.x << "," << a.y << " -> " << b.x << "," << b.y << " on " << w << "x" << h;
  }
}

TEST(LineScan, AHugeLineCostsOnlyItsVisiblePart) {
  const Pixels p = Line({-1000000000, 1}, {1000000000, 1}, 5, 3);
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(std::get<0>(p.front()), 0);
  EXPECT_EQ(std::get<2>(p.front()), 1000000000);
}

// Lines between any int32 points: each visible pixel where the exact line
// puts it (the minor coordinate rounded to nearest, halves away from the
// start), worked out in 128 bits.
TEST(LineScan, EndsAnywhereInTheInt32RangeGiveTheExactPixels) {
  std::mt19937 rng(2026);
  std::uniform_int_distribution<std::int64_t> far(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int> near(-20, 40);
  for (int trial = 0; trial < 3000; ++trial) {
    // One end far away, the other near or far, so the line crosses the raster often.
    const PixelPoint a{static_cast<int>(far(rng)), static_cast<int>(far(rng))};
    const PixelPoint b =
        trial % 2 ? PixelPoint{near(rng), near(rng)}
                  : PixelPoint{static_cast<int>(-std::int64_t{a.x} / 3), static_cast<int>(-std::int64_t{a.y} / 3)};
    const __int128 ddx = std::int64_t{b.x} - a.x, ddy = std::int64_t{b.y} - a.y;
    const bool x_major = (ddx < 0 ? -ddx : ddx) >= (ddy < 0 ? -ddy : ddy);
    const __int128 dmaj = x_major ? (ddx < 0 ? -ddx : ddx) : (ddy < 0 ? -ddy : ddy);
    const __int128 dmin = x_major ? (ddy < 0 ? -ddy : ddy) : (ddx < 0 ? -ddx : ddx);
    for (auto [x, y, i] : Line(a, b, 30, 30)) {
      const __int128 major = x_major ? std::int64_t{x} - a.x : std::int64_t{y} - a.y;
      const __int128 minor = x_major ? std::int64_t{y} - a.y : std::int64_t{x} - a.x;
      const __int128 m = (2 * i * dmin + dmaj) / (2 * dmaj);
      ASSERT_EQ(major < 0 ? -major : major, i) << trial;
      ASSERT_EQ(minor < 0 ? -minor : minor, m) << trial;
    }
  }
  // A line through the whole raster between far corners draws it all.
  EXPECT_EQ(Line({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, 10, 10).size(), 10u);
}

}  // namespace
}  // namespace kartix
