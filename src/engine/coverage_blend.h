// A glyph's coverage blended over a row of pixels: each of blue, green and
// red becomes (font * a + beneath * (255 - a) + 127) / 255 for coverage a,
// with an opaque result; coverage 0 leaves the pixel as it was and 255 puts
// the font colour itself. The large texts of a 3000-pixel map are tens of
// thousands of such pixels a redraw, so they are blended four at a time.
#pragma once

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/colour.h"

namespace kartix {

inline Pixel BlendCoverage(Pixel beneath, Pixel font, unsigned a) {
  if (a == 0) return beneath;
  if (a == 255) return font;
  auto mix = [&](int shift) {
    const unsigned f = (font >> shift) & 0xFF, b = (beneath >> shift) & 0xFF;
    return ((f * a + b * (255 - a) + 127) / 255) << shift;
  };
  return 0xFF000000u | mix(0) | mix(8) | mix(16);
}

inline void BlendCoverageRow(Pixel* row, const unsigned char* coverage, std::size_t n, Pixel font) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i fonts = _mm_set1_epi32(static_cast<int>(font)), full = _mm_set1_epi16(255);
  const __m128i font16 = _mm_unpacklo_epi8(fonts, zero);  // two pixels' channels, 16 bits each
  const __m128i half = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
  // (f a + b (255 - a) + 127) / 255 with 16-bit lanes: the sum is at most
  // 65152, and x / 255 is (x + 1 + (x >> 8)) >> 8 for every such x.
  auto blend_two = [&](__m128i beneath16, __m128i a16) {
    const __m128i x = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(font16, a16), _mm_mullo_epi16(beneath16, _mm_sub_epi16(full, a16))), half);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    int cover4;
    std::memcpy(&cover4, coverage + i, 4);
    if (cover4 == 0) continue;
    Pixel* p = row + i;
    if (cover4 == -1) {  // inside the glyph: the font colour itself
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), fonts);
      continue;
    }
    const __m128i beneath = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i a8 = _mm_cvtsi32_si128(cover4);
    const __m128i a16 = _mm_unpacklo_epi8(a8, zero);    // a0 a1 a2 a3, 16 bits each
    const __m128i a32 = _mm_unpacklo_epi16(a16, zero);  // the same, 32 bits each
    const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
    const __m128i low = blend_two(_mm_unpacklo_epi8(beneath, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high = blend_two(_mm_unpackhi_epi8(beneath, zero), _mm_unpackhi_epi32(pairs, pairs));
    const __m128i blended = _mm_or_si128(_mm_packus_epi16(low, high), opaque);
    const __m128i none = _mm_cmpeq_epi32(a32, zero), whole = _mm_cmpeq_epi32(a32, _mm_set1_epi32(255));
    const __m128i mixed = _mm_andnot_si128(_mm_or_si128(none, whole), blended);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                     _mm_or_si128(mixed, _mm_or_si128(_mm_and_si128(none, beneath), _mm_and_si128(whole, fonts))));
  }
#endif
  for (; i < n; ++i)
    if (coverage[i] != 0) row[i] = BlendCoverage(row[i], font, coverage[i]);
}

}  // namespace kartix
