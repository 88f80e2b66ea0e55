/*
 * Checks FloodFill against a plain breadth-first fill on random rasters with walls in two colours,
 * comparing every pixel after each trial. It also checks that filling a 3000 by 3000 raster
 * returns its full pixel count and that a start off the raster fills nothing.
 */
#include "engine/flood_fill.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>

namespace kartix {
namespace {

// The obvious twin: a breadth-first fill pixel by pixel.
void NaiveFill(Raster& r, int x, int y, Colour c) {
  const Pixel target = r.At(x, y), fill = ToPixel(c);
  // If the fill colour equals the target, filled pixels would still match and be queued again
  // without end, so the fill stops here.
  if (target == fill) return;
  std::queue<std::pair<int, int>> q;
  q.push({x, y});
  // Each pixel is recoloured when it is queued, not when it is taken out, so it can never be
  // queued twice.
  r.At(x, y) = fill;
  while (!q.empty()) {
    auto [px, py] = q.front();
    q.pop();
    const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& s : d) {
      const int nx = px + s[0], ny = py + s[1];
      if (r.Contains(nx, ny) && r.At(nx, ny) == target) {
        r.At(nx, ny) = fill;
        q.push({nx, ny});
      }
    }
  }
}

TEST(FloodFill, MatchesANaiveFillOnRandomShapes) {
  std::mt19937 rng(42);
  for (int trial = 0; trial < 300; ++trial) {
    const int w = 1 + rng() % 60, h = 1 + rng() % 60;
    Raster a(w, h, kWhite);
    // Random walls in three colours, dense enough to make mazes.
    const int density = 20 + rng() % 40;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (static_cast<int>(rng() % 100) < density) a.At(x, y) = ToPixel(rng() % 2 ? kBlack : 0x0000FF);
    Raster b = a;
    const int x = rng() % w, y = rng() % h;
    // One trial in three fills with the colour already at the start, so the no-change case is
    // checked too.
    const Colour c = rng() % 3 == 0 ? a.ColourAt(x, y) : 0x00123456;
    FloodFill(a, x, y, c);
    NaiveFill(b, x, y, c);
    for (int yy = 0; yy < h; ++yy)
      for (int xx = 0; xx < w; ++xx) ASSERT_EQ(a.At(xx, yy), b.At(xx, yy)) << "trial " << trial;
  }
}

TEST(FloodFill, FillsAWholeLargeRasterWithoutRecursion) {
  Raster r(3000, 3000, kWhite);
  // The returned count is every pixel: 3000 × 3000 = 9,000,000.
  EXPECT_EQ(FloodFill(r, 1500, 1500, kBlack), 9000000L);
  EXPECT_EQ(FloodFill(r, -1, 0, kWhite), 0L);
}

}  // namespace
}  // namespace kartix
