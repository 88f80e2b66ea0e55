// Writing one colour over a run of pixels. Runs are the bulk of a redraw:
// the sea, the land row by row, painted regions. The compiler, at the
// optimisation the program is built with, writes such a loop a pixel at a
// time; four at once make a land run several times quicker.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/colour.h"

namespace kartix {

inline void FillPixels(Pixel* begin, Pixel* end, Pixel value) {
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(value));
  for (; end - begin >= 4; begin += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(begin), four);
#endif
  for (; begin < end; ++begin) *begin = value;
}

}  // namespace kartix
