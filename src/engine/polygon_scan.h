// Scan conversion of a closed polygon by the even-odd rule. A pixel is inside
// when its centre is, so left and top boundaries are included and right and
// bottom ones excluded. The scanner decides which pixels; the caller decides
// what happens to them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/pixel_point.h"

namespace kartix {

class PolygonScanner {
 public:
  // Calls span(y, x_begin, x_end) for each run of inside pixels, clipped to
  // [0, width) x [0, height); runs are ascending in y, then in x.
  template <typename SpanFn>
  void Scan(std::span<const PixelPoint> points, int width, int height, SpanFn&& span) {
    const std::size_t end = points.size();
    Scan(points, {&end, 1}, width, height, span);
  }
  // The same for several rings filled together: ring k is points
  // [ring_ends[k - 1], ring_ends[k]), so a ring inside another is a hole.
  template <typename SpanFn>
  void Scan(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, int width, int height,
            SpanFn&& span);

 private:
  // Crossings per row, bucketed: row_start_[y - y0] .. row_start_[y - y0 + 1].
  void CollectCrossings(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, int height);

  struct Edge {
    PixelPoint a, b;  // a above b
    int r0, r1;       // visible rows it crosses
  };
  int first_row_ = 0, rows_ = 0;
  std::vector<Edge> edges_;
  std::vector<std::uint32_t> row_start_;
  std::vector<std::int32_t> crossings_;
};

template <typename SpanFn>
void PolygonScanner::Scan(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, int width,
                          int height, SpanFn&& span) {
  if (points.size() < 3 || width <= 0 || height <= 0) return;
  CollectCrossings(points, ring_ends, height);
  for (int r = 0; r < rows_; ++r) {
    std::int32_t* begin = crossings_.data() + row_start_[r];
    std::int32_t* end = crossings_.data() + row_start_[r + 1];
    const int y = first_row_ + r;
    for (std::int32_t* c = begin; c + 1 < end; c += 2) {
      const int x0 = c[0] < 0 ? 0 : c[0];
      const int x1 = c[1] > width ? width : c[1];
      if (x0 < x1) span(y, x0, x1);
    }
  }
}

}  // namespace kartix
