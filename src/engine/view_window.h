// Which part of the map the picture shows, the picture's size in pixels, and
// the conversions between map units and pixels. Every float-to-integer step
// truncates toward zero; intermediates are long double, stored values float.
#pragma once

#include <cstdint>
#include <span>

#include "engine/map_store.h"
#include "engine/pixel_point.h"

namespace kartix {

struct ViewWindow {
  std::int32_t west = 2800000;    // map x of the picture's left edge
  std::int32_t south = 4450000;   // map y of its bottom edge
  std::int32_t width = 2100000;   // map x units across
  std::int32_t height = 2100000;  // equal to width; divided by the latitude factor on the y axis
  float latitude_factor = 1.0f;   // ground length of a y unit over that of an x unit
  float km_per_degree = 0.0f;     // km per degree of longitude at the factor's latitude
};

// The limits the spinners, the wheel and the zoom keep to.
inline constexpr int kMinEdge = 50000;
inline constexpr int kMaxWest = 5000000;
inline constexpr int kMaxSouth = 7500000;
inline constexpr int kMinWidth = 50000;
inline constexpr int kMaxWidth = 4000000;

// The two preset ranges: Japan without Okinawa, and the whole area.
struct Range {
  std::int32_t west, south, width;
};
constexpr Range kStandardRange{2800000, 4450000, 2100000};
constexpr Range kWholeArea{2000000, 3300000, 3000000};

// Every operation that sets the width sets the height to the same value.
inline void SetRange(ViewWindow& v, Range r) {
  v.west = r.west;
  v.south = r.south;
  v.width = v.height = r.width;
}

// The side of the picture at size factor 1 and no reduction, in pixels; the
// raster is this times M square.
inline constexpr int kBaseSide = 600;

// The picture's size: side = trunc(600 x scale) with scale = n / d.
struct PictureSize {
  int max_magnification = 4;    // M, 2..5: the raster is 600 x M pixels square
  int size_factor = 1;          // n: 1, 2 or M
  int reduction = 1;            // d: 1, 2 or 5
  float scale = 1.0f;           // PictureScale
  float previous_scale = 1.0f;  // PictureScale before the last size change
  // The pixel frame: the picture at the top left of the raster.
  int left = 0, top = 0, width = kBaseSide, height = kBaseSide;
};

// Long double to int32, truncating toward zero and saturating far outside.
std::int32_t TruncToInt(long double v);

// The conversions between map units and pixels for one view and picture size.
class PixelMapping {
 public:
  PixelMapping(const ViewWindow& view, const PictureSize& size);

  PixelPoint ToPixel(MapPoint p) const {
    return {PixelX(static_cast<std::int64_t>(p.x) - west_), PixelY(static_cast<std::int64_t>(p.y) - south_)};
  }
  MapPoint ToMap(int px, int py) const;
  const PictureSize& Frame() const { return size_; }

  // Two mappings that place every point on the same pixel: the same view
  // (with its latitude factor) and the same picture frame.
  friend bool operator==(const PixelMapping& a, const PixelMapping& b);

  // ToPixel for many points, leaving out each that lands on the pixel of
  // the point before it; returns how many were written to `out` (room for
  // all), and in `touches` whether their bounding box meets [0, w) x [0, h).
  std::size_t ToPixels(std::span<const MapPoint> in, PixelPoint* out, int w, int h, bool& touches) const;

 private:
  // The long double results, computed through double where that cannot
  // change the truncated value: the double result lies within 1e-9 pixel of
  // the exact one, so only values that close to a whole pixel take the
  // slow path.
  int PixelX(std::int64_t dx) const {
    const double v = kx_d_ * static_cast<double>(dx) + left_d_;
    return Safe(v) ? static_cast<int>(v) : TruncToInt(kx_ * dx + left_);
  }
  int PixelY(std::int64_t dy) const {
    const double v = bottom_d_ - ky_d_ * static_cast<double>(dy) * factor_d_;
    return Safe(v) ? static_cast<int>(v) : TruncToInt(bottom_ - ky_ * dy * factor_);
  }
  // In range first: a value beyond it (or not a number, for a view of no
  // width) is never converted here.
  static constexpr double kMargin = 1e-6;
  static bool Safe(double v) {
    if (!(v > -1e8 && v < 1e8)) return false;
    const double f = v - static_cast<double>(static_cast<long long>(v));  // fraction toward zero
    return (f > kMargin || f < -kMargin) && f < 1 - kMargin && f > -1 + kMargin;
  }

  ViewWindow view_;
  PictureSize size_;
  long double kx_, ky_, factor_, left_, bottom_;
  double kx_d_, ky_d_, factor_d_, left_d_, bottom_d_;
  std::int64_t west_, south_;
};

}  // namespace kartix
