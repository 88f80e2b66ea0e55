#include "engine/raster.h"

#include <algorithm>

#include "engine/pixel_fill.h"
#include "engine/row_halves.h"

namespace kartix {

Raster::Raster(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_),
      filled_with_(ToPixel(fill)),
      bands_((height_ + kBandRows - 1) / kBandRows, kBlank) {}

// Plain stores, not streaming ones that pass the caches by: the land,
// lines and texts drawn next write into the rows just filled, and find them
// in the cache (a redraw at 3000 pixels takes two fifths less time so).
void Raster::FillRows(int top, int bottom, Pixel value) const {
  FillPixels(pixels_.data() + static_cast<std::size_t>(top) * width_,
             pixels_.data() + static_cast<std::size_t>(bottom) * width_, value);
}

void Raster::FillBlank(int band) const {
  FillRows(band * kBandRows, std::min((band + 1) * kBandRows, height_), filled_with_);
}

void Raster::StartWriting(int band) {
  if (bands_[band] == kBlank) FillBlank(band);
  bands_[band] = kWritten;
}

void Raster::Fill(Colour c) {
  const Pixel value = ToPixel(c);
  if (value != filled_with_)
    for (Band& b : bands_)
      if (b == kHolds) b = kWritten;
  filled_with_ = value;
  // The bands from the first written to the last, on two cores where they
  // are many: one core alone does not write memory as fast as it takes.
  const auto first = std::find(bands_.begin(), bands_.end(), kWritten);
  if (first == bands_.end()) return;
  const auto last = std::find(bands_.rbegin(), bands_.rend(), kWritten).base();
  InRowHalves(width_, static_cast<int>(first - bands_.begin()) * kBandRows,
              std::min(static_cast<int>(last - bands_.begin()) * kBandRows, height_),
              [&](int, int top, int bottom) { FillWritten(top / kBandRows, (bottom + kBandRows - 1) / kBandRows); });
}

// Runs of written bands, each filled in one go; blank ones stay blank.
void Raster::FillWritten(int first_band, int end_band) {
  for (int band = first_band; band < end_band;) {
    if (bands_[band] != kWritten) {
      ++band;
      continue;
    }
    int end = band;
    while (end < end_band && bands_[end] == kWritten) bands_[end++] = kHolds;
    FillRows(band * kBandRows, std::min(end * kBandRows, height_), filled_with_);
    band = end;
  }
}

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
