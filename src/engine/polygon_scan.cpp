#include "engine/polygon_scan.h"

#include <algorithm>
#include <climits>

#include "engine/int_math.h"

namespace kartix {

namespace {

// The first pixel whose centre lies at or right of the edge's crossing with
// the centre line of row y. The edge runs downward from (x0, y0), dy > 0;
// everything is exact integer arithmetic on doubled coordinates.
std::int32_t FirstPixelRightOf(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy, std::int64_t y) {
  const Wide c = CeilDivWide(Wide{2 * y + 1 - 2 * y0} * dx, dy);
  return static_cast<std::int32_t>(ClampWide(CeilDivWide(c + 2 * x0 - 1, 2), INT_MIN / 2, INT_MAX / 2));
}

}  // namespace

void PolygonScanner::CollectCrossings(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends,
                                      int height) {
  // Rows whose centre an edge crosses: ya <= y + 0.5 < yb, i.e. y in [ya, yb).
  int lo = INT_MAX, hi = INT_MIN;
  for (const PixelPoint& p : points) {
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
  }
  first_row_ = std::max(lo, 0);
  const int last_row = std::min(hi, height);  // exclusive
  rows_ = std::max(last_row - first_row_, 0);
  row_start_.assign(static_cast<std::size_t>(rows_) + 2, 0);
  if (rows_ == 0) return;

  // The edges crossing a visible row centre, top end first.
  edges_.clear();
  std::size_t begin = 0;
  for (const std::size_t end : ring_ends) {
    for (std::size_t i = begin; i < end; ++i) {
      PixelPoint a = points[i], b = points[i + 1 == end ? begin : i + 1];
      if (a.y == b.y) continue;
      if (a.y > b.y) std::swap(a, b);
      const int r0 = std::max(a.y, first_row_), r1 = std::min(b.y, last_row);
      if (r0 >= r1) continue;
      edges_.push_back({a, b, r0, r1});
      for (int y = r0; y < r1; ++y) ++row_start_[y - first_row_ + 2];
    }
    begin = end;
  }
  // Counting sort of the crossings into their rows.
  for (int r = 2; r < rows_ + 2; ++r) row_start_[r] += row_start_[r - 1];
  crossings_.resize(row_start_[rows_ + 1]);
  for (const Edge& e : edges_) {
    const std::int64_t dx = e.b.x - std::int64_t{e.a.x}, dy = e.b.y - std::int64_t{e.a.y};
    for (int y = e.r0; y < e.r1; ++y)
      crossings_[row_start_[y - first_row_ + 1]++] = FirstPixelRightOf(e.a.x, e.a.y, dx, dy, y);
  }
  for (int r = 0; r < rows_; ++r) {
    std::int32_t* b = crossings_.data() + row_start_[r];
    std::int32_t* e = crossings_.data() + row_start_[r + 1];
    if (e - b == 2) {
      if (b[0] > b[1]) std::swap(b[0], b[1]);
    } else {
      std::sort(b, e);
    }
  }
}

}  // namespace kartix
