#include "engine/polygon_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kartix {
namespace {

// The obvious twin: a pixel is inside when a ray from its centre crosses the
// outline an odd number of times.
bool CentreInside(const std::vector<PixelPoint>& poly, int x, int y) {
  const double cx = x + 0.5, cy = y + 0.5;
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const PixelPoint a = poly[i], b = poly[j];
    if ((a.y > cy) != (b.y > cy)) {
      const double xc = a.x + (cy - a.y) * static_cast<double>(b.x - a.x) / (b.y - a.y);
      if (cx < xc) inside = !inside;
    }
  }
  return inside;
}

std::vector<std::string> Scan(const std::vector<PixelPoint>& poly, int w, int h) {
  std::vector<std::string> rows(h, std::string(w, '.'));
  PolygonScanner scanner;
  scanner.Scan(poly, w, h, [&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
      EXPECT_EQ(rows[y][x], '.') << "pixel visited twice at " << x << "," << y;
      rows[y][x] = '#';
    }
  });
  return rows;
}

TEST(PolygonScan, SquareIncludesLeftAndTopEdgesOnly) {
  EXPECT_EQ(Scan({{1, 1}, {4, 1}, {4, 3}, {1, 3}}, 6, 5),
            (std::vector<std::string>{"......", ".###..", ".###..", "......", "......"}));
}

TEST(PolygonScan, EvenOddLeavesTheOverlapOfABowTieEmpty) {
  // Two overlapping squares as one ring: the shared part is crossed twice.
  const std::vector<PixelPoint> poly = {{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 2}, {6, 2}, {6, 6}, {0, 6}, {0, 0}};
  const auto rows = Scan(poly, 7, 7);
  EXPECT_EQ(rows[1], "####...");
  EXPECT_EQ(rows[3], "##..##.");
  EXPECT_EQ(rows[5], "######.");
}

TEST(PolygonScan, ClipsToTheRasterAndIgnoresDegenerateInput) {
  EXPECT_EQ(Scan({{-5, -5}, {2, -5}, {2, 2}, {-5, 2}}, 3, 3), (std::vector<std::string>{"##.", "##.", "..."}));
  EXPECT_EQ(Scan({{0, 0}, {3, 3}}, 3, 3), (std::vector<std::string>{"...", "...", "..."}));
  EXPECT_EQ(Scan({{0, 1}, {3, 1}, {2, 1}}, 3, 3), (std::vector<std::string>{"...", "...", "..."}));
}

TEST(PolygonScan, MatchesPerPixelCentreTestOnRandomPolygons) {
  std::mt19937 rng(20261211);
  for (int trial = 0; trial < 400; ++trial) {
    const int w = 1 + rng() % 40, h = 1 + rng() % 40;
    const int n = 3 + rng() % 12;
    std::uniform_int_distribution<int> coord(-15, 55);
    std::vector<PixelPoint> poly(n);
    for (auto& p : poly) p = {coord(rng), coord(rng)};
    const auto rows = Scan(poly, w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(rows[y][x] == '#', CentreInside(poly, x, y)) << "trial " << trial << " pixel " << x << "," << y;
  }
}

// Rings filled together: a pixel is inside when an odd number of the rings
// hold its centre, so a ring inside another is a hole.
TEST(PolygonScan, RingsFilledTogetherMatchTheirCentreTests) {
  std::mt19937 rng(20261213);
  for (int trial = 0; trial < 300; ++trial) {
    const int w = 1 + rng() % 40, h = 1 + rng() % 40;
    std::uniform_int_distribution<int> coord(-15, 55);
    std::vector<std::vector<PixelPoint>> rings(1 + rng() % 4);
    std::vector<PixelPoint> points;
    std::vector<std::size_t> ends;
    for (auto& ring : rings) {
      ring.resize(3 + rng() % 8);
      for (auto& p : ring) p = {coord(rng), coord(rng)};
      points.insert(points.end(), ring.begin(), ring.end());
      ends.push_back(points.size());
    }
    std::vector<std::string> rows(h, std::string(w, '.'));
    PolygonScanner scanner;
    scanner.Scan(points, ends, w, h, [&](int y, int x0, int x1) {
      for (int x = x0; x < x1; ++x) rows[y][x] = '#';
    });
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool inside = false;
        for (const auto& ring : rings) inside ^= CentreInside(ring, x, y);
        ASSERT_EQ(rows[y][x] == '#', inside) << "trial " << trial << " pixel " << x << "," << y;
      }
  }
}

// The same centre test in exact 128-bit arithmetic, for coordinates of any
// size: the crossing lies right of the centre when (cx - ax)(by - ay) <
// (cy - ay)(bx - ax), doubled to keep the half pixel whole.
bool CentreInsideExact(const std::vector<PixelPoint>& poly, int x, int y) {
  const __int128 cx = 2 * std::int64_t{x} + 1, cy = 2 * std::int64_t{y} + 1;
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    PixelPoint a = poly[i], b = poly[j];
    if ((2 * std::int64_t{a.y} > cy) == (2 * std::int64_t{b.y} > cy)) continue;
    if (a.y > b.y) std::swap(a, b);
    const __int128 lhs = (cx - 2 * __int128{a.x}) * (__int128{b.y} - a.y);
    const __int128 rhs = (cy - 2 * __int128{a.y}) * (__int128{b.x} - a.x);
    if (lhs < rhs) inside = !inside;
  }
  return inside;
}

TEST(PolygonScan, CornersAnywhereInTheInt32RangeFillExactly) {
  // A triangle with corners far beyond the raster covers it all.
  EXPECT_EQ(Scan({{-2000000000, -2000000000}, {2000000000, -1000000000}, {0, 2000000000}}, 4, 3),
            (std::vector<std::string>{"####", "####", "####"}));
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> far(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int> near(-10, 30);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<PixelPoint> poly(3 + rng() % 5);
    for (auto& p : poly) p = rng() % 2 ? PixelPoint{far(rng), far(rng)} : PixelPoint{near(rng), near(rng)};
    const auto rows = Scan(poly, 20, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(rows[y][x] == '#', CentreInsideExact(poly, x, y)) << "trial " << trial << " pixel " << x << "," << y;
  }
}

TEST(PolygonScan, FarAwayPointsDoNotOverflow) {
  const std::vector<PixelPoint> poly = {
      {-2000000000, -2000000000}, {2000000000, -2000000000}, {2000000000, 2000000000}, {-2000000000, 2000000000}};
  EXPECT_EQ(Scan(poly, 2, 2), (std::vector<std::string>{"##", "##"}));
}

}  // namespace
}  // namespace kartix
