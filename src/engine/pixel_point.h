#pragma once

namespace kartix {

// A position on the raster in whole pixels; (0, 0) is the top left pixel.
struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(PixelPoint, PixelPoint) = default;
};

}  // namespace kartix
