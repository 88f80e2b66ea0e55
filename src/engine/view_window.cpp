#include "engine/view_window.h"

#include <climits>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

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
  auto extend = [&](PixelPoint p) {
    x0 = p.x < x0 ? p.x : x0;
    x1 = p.x > x1 ? p.x : x1;
    y0 = p.y < y0 ? p.y : y0;
    y1 = p.y > y1 ? p.y : y1;
  };
  std::size_t n = 0;
#if defined(__SSE2__) && defined(__x86_64__)
  // Both coordinates of a point in one register, with PixelX's and PixelY's
  // roundings: x = (kx dx) 1 + left, y = (ky dy)(-factor) + bottom, where a
  // product with 1 and a change of sign are exact. The map units' differences
  // are whole numbers below 2^33, exact as doubles. A point whose value is
  // out of range or too near a whole pixel takes ToPixel's slow path.
  const __m128d scale = _mm_set_pd(ky_d_, kx_d_);
  const __m128d sign = _mm_set_pd(-factor_d_, 1.0);
  const __m128d base = _mm_set_pd(bottom_d_, left_d_);
  const __m128d origin = _mm_set_pd(static_cast<double>(south_), static_cast<double>(west_));
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  const __m128d limit = _mm_set1_pd(1e8), margin = _mm_set1_pd(kMargin), near_one = _mm_set1_pd(1 - kMargin);
  // The fast path's bounds are kept on the values before truncation, which
  // keeps their order: the truncated bounds are those of the pixels.
  __m128d low = _mm_set1_pd(1e8), high = _mm_set1_pd(-1e8);
  bool fast = false;
  std::int64_t last = 0;  // the pixel before, equal to the last one kept when it was left out
  for (const MapPoint& m : in) {
    const __m128i raw = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&m));
    const __m128d v = _mm_add_pd(_mm_mul_pd(_mm_mul_pd(scale, _mm_sub_pd(_mm_cvtepi32_pd(raw), origin)), sign), base);
    __m128i whole = _mm_cvttpd_epi32(v);
    const __m128d fraction = _mm_and_pd(_mm_sub_pd(v, _mm_cvtepi32_pd(whole)), magnitude);
    const __m128d safe = _mm_and_pd(_mm_cmplt_pd(_mm_and_pd(v, magnitude), limit),
                                    _mm_and_pd(_mm_cmpgt_pd(fraction, margin), _mm_cmplt_pd(fraction, near_one)));
    if (_mm_movemask_pd(safe) == 3) [[likely]] {
      low = _mm_min_pd(low, v);
      high = _mm_max_pd(high, v);
      fast = true;
    } else {
      const PixelPoint p = ToPixel(m);
      extend(p);
      whole = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p));
    }
    // Written always, kept only when it moves on: no branch to mispredict,
    // and no wait for the pixel just written to be read back.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n), whole);
    const std::int64_t pixel = _mm_cvtsi128_si64(whole);
    n += (n == 0) | (pixel != last);
    last = pixel;
  }
  if (fast) {
    alignas(16) PixelPoint bounds[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(bounds),
                    _mm_unpacklo_epi64(_mm_cvttpd_epi32(low), _mm_cvttpd_epi32(high)));
    extend(bounds[0]);
    extend(bounds[1]);
  }
#else
  for (const MapPoint& m : in) {
    const PixelPoint p = ToPixel(m);
    out[n] = p;
    n += n == 0 || out[n - 1] != p;
    extend(p);
  }
#endif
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
