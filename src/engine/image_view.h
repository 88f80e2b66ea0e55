// A rectangle of pixels handed to whoever takes the picture out: the image
// writers and the clipboard.
#pragma once

#include <cstddef>

#include "engine/raster.h"

namespace kartix {

// Rows of `stride` pixels from `pixels`.
struct ImageView {
  const Pixel* pixels = nullptr;
  int width = 0, height = 0;
  std::size_t stride = 0;
  const Pixel* Row(int y) const { return pixels + static_cast<std::size_t>(y) * stride; }
};

// The top left width x height pixels of a raster.
inline ImageView ViewOf(const Raster& raster, int width, int height) {
  const int rows = height < raster.Height() ? height : raster.Height();
  return {raster.Width() > 0 ? raster.Rows(0, rows) : nullptr, width < raster.Width() ? width : raster.Width(), rows,
          static_cast<std::size_t>(raster.Width())};
}

}  // namespace kartix
