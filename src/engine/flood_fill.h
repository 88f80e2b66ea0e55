// Surface flood fill: the 4-connected area of pixels that have exactly the
// colour of the start pixel becomes the new colour. Scanline spans on an
// explicit stack, so a 3000 x 3000 area costs no recursion.
#pragma once

#include <vector>

#include "engine/raster.h"

namespace kartix {

// Fills from (x, y); returns the number of pixels changed. Nothing happens
// when the start lies off the raster or already has the new colour.
long FloodFill(Raster& raster, int x, int y, Colour new_colour);

// The same fill with a pixel value of any kind (also one no colour makes),
// telling each run it fills: on_run(y, x0, x1), x1 excluded.
template <typename OnRun>
long FillPixels(Raster& raster, int x, int y, Pixel fill, OnRun&& on_run);

namespace flood_fill_detail {
struct Seed {
  int y;       // row to scan
  int x0, x1;  // the parent span's columns, x1 excluded
  int dir;     // +1 below the parent row, -1 above it
};
}  // namespace flood_fill_detail

template <typename OnRun>
long FillPixels(Raster& raster, int x, int y, Pixel fill, OnRun&& on_run) {
  using flood_fill_detail::Seed;
  if (!raster.Contains(x, y)) return 0;
  const Pixel target = raster.At(x, y);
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
    on_run(row, left, right);
  };

  int left, right;
  fill_run(x, y, left, right);
  if (y + 1 < h) stack.push_back({y + 1, left, right, +1});
  if (y > 0) stack.push_back({y - 1, left, right, -1});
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
