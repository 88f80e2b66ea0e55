#include "engine/flood_fill.h"

#include <vector>

namespace kartix {

namespace {

struct Seed {
  int y;       // row to scan
  int x0, x1;  // the parent span's columns, x1 excluded
  int dir;     // +1 below the parent row, -1 above it
};

}  // namespace

long FloodFill(Raster& raster, int x, int y, Colour new_colour) {
  if (!raster.Contains(x, y)) return 0;
  const Pixel target = raster.At(x, y);
  const Pixel fill = ToPixel(new_colour);
  if (target == fill) return 0;

  const int w = raster.Width(), h = raster.Height();
  long changed = 0;
  std::vector<Seed> stack;

  // Fills the run through (sx, row) and returns its bounds, writing each
  // pixel as it is found: one pass over the row instead of two.
  auto fill_run = [&](int sx, int row, int& left, int& right) {
    Pixel* p = raster.Row(row);
    p[sx] = fill;
    left = sx;
    while (left > 0 && p[left - 1] == target) p[--left] = fill;
    right = sx + 1;
    while (right < w && p[right] == target) p[right++] = fill;
    changed += right - left;
  };
  auto push_neighbours = [&](int row, int left, int right) {
    if (row + 1 < h) stack.push_back({row + 1, left, right, +1});
    if (row > 0) stack.push_back({row - 1, left, right, -1});
  };

  int left, right;
  fill_run(x, y, left, right);
  push_neighbours(y, left, right);
  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    const Pixel* p = raster.Row(s.y);
    for (int i = s.x0; i < s.x1; ++i) {
      if (p[i] != target) continue;
      fill_run(i, s.y, left, right);
      // Continue away from the parent; look back only where the run overhangs it.
      const int next = s.y + s.dir;
      if (next >= 0 && next < h) stack.push_back({next, left, right, s.dir});
      const int back = s.y - s.dir;
      if (left < s.x0) stack.push_back({back, left, s.x0, -s.dir});
      if (right > s.x1) stack.push_back({back, s.x1, right, -s.dir});
      i = right;
    }
  }
  return changed;
}

}  // namespace kartix
