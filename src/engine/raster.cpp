#include "engine/raster.h"

#include <algorithm>

namespace kartix {

Raster::Raster(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, ToPixel(fill)) {}

void Raster::Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), ToPixel(c)); }

void CopyRect(Raster& dst, Rect d, const Raster& src, Rect s) {
  const int dw = d.Width(), dh = d.Height();
  if (dw <= 0 || dh <= 0) return;
  const long long sw = s.Width(), sh = s.Height();
  for (int j = 0; j < dh; ++j) {
    const int dy = d.top + j;
    const int sy = s.top + static_cast<int>(j * sh / dh);
    if (!dst.Contains(0, dy) || !src.Contains(0, sy)) continue;
    for (int i = 0; i < dw; ++i) {
      const int dx = d.left + i;
      const int sx = s.left + static_cast<int>(i * sw / dw);
      if (dst.Contains(dx, dy) && src.Contains(sx, sy)) dst.At(dx, dy) = src.At(sx, sy);
    }
  }
}

}  // namespace kartix
