// Which pixels a 1-pixel line covers. Pixel i of the line (0 <= i < length)
// lies i steps along the major axis from the start; its minor coordinate is
// the exact line position rounded to nearest, halves away from the start.
// The end pixel is not part of the line. Pixels outside [0, width) x
// [0, height) are skipped without being visited, so a line of any length
// costs only its visible part.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/int_math.h"
#include "engine/pixel_point.h"

namespace kartix {

// Number of pixels the line from a to b covers (its end excluded).
inline std::int64_t LineLength(PixelPoint a, PixelPoint b) {
  const std::int64_t dx = std::llabs(std::int64_t{b.x} - a.x), dy = std::llabs(std::int64_t{b.y} - a.y);
  return dx > dy ? dx : dy;
}

// Calls pixel(x, y, i) for the pixels of the line inside the box
// [x0, x1) x [y0, y1), i ascending. Any int32 end points are fine.
template <typename PixelFn>
void ScanLineIn(PixelPoint a, PixelPoint b, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                PixelFn&& pixel) {
  const std::int64_t ddx = std::int64_t{b.x} - a.x, ddy = std::int64_t{b.y} - a.y;
  const bool x_major = std::llabs(ddx) >= std::llabs(ddy);
  const std::int64_t dmaj = x_major ? std::llabs(ddx) : std::llabs(ddy);
  const std::int64_t dmin = x_major ? std::llabs(ddy) : std::llabs(ddx);
  if (dmaj == 0) return;
  if (dmaj == 1) {  // most coastline edges are a pixel or less at any size
    if (a.x >= x0 && a.x < x1 && a.y >= y0 && a.y < y1) pixel(a.x, a.y, std::int64_t{0});
    return;
  }
  // Every pixel lies in the box of the two ends: a line wholly on one side
  // of the box has none in it (most of a large ring beyond the picture).
  if ((a.x < x0 && b.x < x0) || (a.x >= x1 && b.x >= x1) || (a.y < y0 && b.y < y0) || (a.y >= y1 && b.y >= y1)) return;
  const int smaj = (x_major ? ddx : ddy) > 0 ? 1 : -1;
  const int smin = (x_major ? ddy : ddx) > 0 ? 1 : -1;
  const std::int64_t a0 = x_major ? a.x : a.y, b0 = x_major ? a.y : a.x;
  const std::int64_t amin = x_major ? x0 : y0, amax = x_major ? x1 : y1;
  const std::int64_t bmin = x_major ? y0 : x0, bmax = x_major ? y1 : x1;
  if (amin >= amax || bmin >= bmax) return;

  // Steps i with the major coordinate in the box, and m(i) =
  // floor((2 i dmin + dmaj) / (2 dmaj)) keeping b0 + smin m(i) in it; a line
  // with both ends in the box needs no clipping.
  std::int64_t lo = 0, hi = dmaj - 1;
  const bool inside = a.x >= x0 && a.x < x1 && a.y >= y0 && a.y < y1 && b.x >= x0 && b.x < x1 && b.y >= y0 && b.y < y1;
  if (!inside) {
    if (smaj > 0) {
      lo = std::max(lo, amin - a0);
      hi = std::min(hi, amax - 1 - a0);
    } else {
      lo = std::max(lo, a0 - (amax - 1));
      hi = std::min(hi, a0 - amin);
    }
    const std::int64_t mlo = smin > 0 ? bmin - b0 : b0 - (bmax - 1);
    const std::int64_t mhi = smin > 0 ? bmax - 1 - b0 : b0 - bmin;
    if (mhi < 0 || mlo > mhi) return;
    if (dmin == 0) {
      if (mlo > 0) return;
    } else {
      constexpr std::int64_t kFar = std::int64_t{1} << 62;
      if (mlo > 0) lo = std::max(lo, ClampWide(CeilDivWide(Wide{2 * mlo - 1} * dmaj, 2 * dmin), -kFar, kFar));
      hi = std::min(hi, ClampWide(CeilDivWide(Wide{2 * mhi + 1} * dmaj, 2 * dmin) - 1, -kFar, kFar));
    }
  }
  if (lo > hi) return;

  const std::int64_t den = 2 * dmaj;
  std::int64_t m = 0, rem = dmaj;  // at step 0, without a wide division
  if (lo > 0) {
    const Wide num = Wide{2 * lo} * dmin + dmaj;
    m = static_cast<std::int64_t>(num / den);
    rem = static_cast<std::int64_t>(num % den);
  }
  std::int64_t major = a0 + smaj * lo;
  for (std::int64_t i = lo; i <= hi; ++i) {
    const std::int64_t minor = b0 + smin * m;
    if (x_major)
      pixel(static_cast<int>(major), static_cast<int>(minor), i);
    else
      pixel(static_cast<int>(minor), static_cast<int>(major), i);
    major += smaj;
    rem += 2 * dmin;
    if (rem >= den) {
      rem -= den;
      ++m;
    }
  }
}

// The pixels of the line on the raster [0, width) x [0, height).
template <typename PixelFn>
void ScanLine(PixelPoint a, PixelPoint b, int width, int height, PixelFn&& pixel) {
  ScanLineIn(a, b, 0, 0, width, height, pixel);
}

}  // namespace kartix
