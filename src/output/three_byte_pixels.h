// Four pixels' 32-bit lanes, their top bytes 0, written as twelve bytes: the
// rows of PNG and BMP files hold three bytes a pixel, the raster four.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

namespace kartix {

// Two pixels' six bytes together in each 64-bit half, stored one after the
// other; each store writes two bytes of 0 beyond its six, so `out` needs
// two bytes of room after the twelve.
inline void StoreThreeByteFour(__m128i lanes, unsigned char* out) {
  const __m128i low_half = _mm_set1_epi64x(0xFFFFFFFF), high_half = _mm_slli_epi64(low_half, 32);
  const __m128i packed =
      _mm_or_si128(_mm_and_si128(lanes, low_half), _mm_srli_epi64(_mm_and_si128(lanes, high_half), 8));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 6), _mm_unpackhi_epi64(packed, packed));
}

}  // namespace kartix
#endif

namespace kartix {

// The room StoreThreeByteFour needs after a row's last step.
constexpr int kThreeByteSlack = 2;

}  // namespace kartix
