#include "engine/view_window.h"

#include <climits>

namespace kartix {

std::int32_t TruncToInt(long double v) {
  if (!(v > static_cast<long double>(INT32_MIN))) return v != v ? 0 : INT32_MIN;
  if (v >= static_cast<long double>(INT32_MAX)) return INT32_MAX;
  return static_cast<std::int32_t>(v);
}

PixelMapping::PixelMapping(const ViewWindow& view, const PictureSize& size)
    : view_(view),
      size_(size),
      kx_(static_cast<long double>(size.width) / view.width),
      ky_(static_cast<long double>(size.height) / view.height),
      factor_(view.latitude_factor),
      left_(size.left),
      bottom_(static_cast<long double>(size.top) + size.height),
      kx_d_(static_cast<double>(size.width) / view.width),
      ky_d_(static_cast<double>(size.height) / view.height),
      factor_d_(view.latitude_factor),
      left_d_(size.left),
      bottom_d_(static_cast<double>(size.top) + size.height),
      west_(view.west),
      south_(view.south) {}

std::size_t PixelMapping::ToPixels(std::span<const MapPoint> in, PixelPoint* out, int w, int h, bool& touches) const {
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  std::size_t n = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const PixelPoint p = ToPixel(in[i]);
    // Written always, kept only when it moves on: no branch to mispredict.
    out[n] = p;
    n += n == 0 || out[n - 1] != p;
    x0 = p.x < x0 ? p.x : x0;
    x1 = p.x > x1 ? p.x : x1;
    y0 = p.y < y0 ? p.y : y0;
    y1 = p.y > y1 ? p.y : y1;
  }
  touches = x1 >= 0 && y1 >= 0 && x0 < w && y0 < h;
  return n;
}

bool operator==(const PixelMapping& a, const PixelMapping& b) {
  const ViewWindow &v = a.view_, &w = b.view_;
  const PictureSize &s = a.size_, &t = b.size_;
  return v.west == w.west && v.south == w.south && v.width == w.width && v.height == w.height &&
         v.latitude_factor == w.latitude_factor && s.left == t.left && s.top == t.top && s.width == t.width &&
         s.height == t.height;
}

MapPoint PixelMapping::ToMap(int px, int py) const {
  const long double x =
      static_cast<long double>(static_cast<std::int64_t>(px) - size_.left) * view_.width / size_.width + view_.west;
  const long double y = static_cast<long double>(static_cast<std::int64_t>(size_.top) + size_.height - py) *
                            view_.height / size_.height / factor_ +
                        view_.south;
  return {TruncToInt(x), TruncToInt(y)};
}

}  // namespace kartix
