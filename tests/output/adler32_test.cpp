#include "output/adler32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <vector>

namespace kartix {
namespace {

// The same value as zlib's for lengths around the 16-byte steps and the
// reductions between blocks, from unaligned starts, for random bytes and
// for all 0xFF (the largest sums a block can hold).
TEST(Adler32, MatchesZlib) {
  std::mt19937 random(7);
  std::vector<unsigned char> noise(3 << 20), full(3 << 20, 0xFF);
  for (unsigned char& c : noise) c = static_cast<unsigned char>(random());
  const std::size_t lengths[] = {0, 1, 15, 16, 17, 31, 5552, 16383, 16384, 16385, 100000, (3 << 20) - 3};
  for (const auto* bytes : {&noise, &full})
    for (const std::size_t offset : {0, 1, 3})
      for (const std::size_t length : lengths) {
        const unsigned char* p = bytes->data() + offset;
        const std::size_t n = std::min(length, bytes->size() - offset);
        EXPECT_EQ(Adler32(1, p, n), adler32(1, p, static_cast<uInt>(n)))
            << "length " << n << " from " << offset << (bytes == &full ? " of 0xFF" : "");
      }
}

// Continued piece by piece, as the writer adds row after row.
TEST(Adler32, ContinuesAcrossPieces) {
  std::mt19937 random(11);
  std::vector<unsigned char> bytes(200000);
  for (unsigned char& c : bytes) c = static_cast<unsigned char>(random() % 3 == 0 ? random() : 0);
  std::uint32_t ours = 1;
  for (std::size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 3 % 9001 + 1)
    ours = Adler32(ours, bytes.data() + at, std::min(piece, bytes.size() - at));
  EXPECT_EQ(ours, adler32(1, bytes.data(), static_cast<uInt>(bytes.size())));
}

}  // namespace
}  // namespace kartix
