#include "output/adler32.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kartix {

namespace {

constexpr std::uint32_t kModulus = 65521;

// Byte by byte, for what is left over, and where there is no SSE2.
void AddBytes(std::uint64_t& a, std::uint64_t& b, const unsigned char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    a += p[i];
    b += a;
  }
}

#if defined(__SSE2__)
std::uint32_t Sum(__m128i v) {
  alignas(16) std::uint32_t lanes[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
  return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}

// Up to this many 16-byte steps between reductions: a lane of `before`
// then holds at most 8 * 255 * 1024 * 1023 / 2, below 2^31.
constexpr std::size_t kStepsPerBlock = 1024;

// A block of `steps` times 16 bytes. Each step adds to b sixteen times the
// sum a had before it, and each of its bytes times its place from the end
// (16 for the first, 1 for the last); a then takes the bytes' sum.
void AddBlock(std::uint64_t& a, std::uint64_t& b, const unsigned char* p, std::size_t steps) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i first_weights = _mm_set_epi16(9, 10, 11, 12, 13, 14, 15, 16);
  const __m128i last_weights = _mm_set_epi16(1, 2, 3, 4, 5, 6, 7, 8);
  __m128i sums = zero;      // the bytes' sum so far in this block
  __m128i before = zero;    // the sums before each step, added up
  __m128i weighted = zero;  // each step's bytes times their places
  for (std::size_t s = 0; s < steps; ++s, p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    before = _mm_add_epi32(before, sums);
    sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), first_weights));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), last_weights));
  }
  b += 16 * steps * a + 16 * static_cast<std::uint64_t>(Sum(before)) + Sum(weighted);
  a += Sum(sums);
}
#endif

}  // namespace

std::uint32_t Adler32(std::uint32_t adler, const unsigned char* data, std::size_t length) {
  std::uint64_t a = adler & 0xFFFF, b = adler >> 16;
#if defined(__SSE2__)
  while (length >= 16) {
    const std::size_t steps = length / 16 < kStepsPerBlock ? length / 16 : kStepsPerBlock;
    AddBlock(a, b, data, steps);
    a %= kModulus;
    b %= kModulus;
    data += 16 * steps;
    length -= 16 * steps;
  }
#endif
  // Blocks small enough that b cannot pass 2^64 before the reduction.
  while (length > 0) {
    const std::size_t n = length < (std::size_t{1} << 20) ? length : std::size_t{1} << 20;
    AddBytes(a, b, data, n);
    a %= kModulus;
    b %= kModulus;
    data += n;
    length -= n;
  }
  return static_cast<std::uint32_t>(b << 16 | a);
}

}  // namespace kartix
