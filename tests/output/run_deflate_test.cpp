#include "output/run_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace kartix {
namespace {

using Bytes = std::vector<unsigned char>;

// Raw deflate data inflated by zlib; `complete` is whether it closed the data.
Bytes Inflate(const Bytes& data, bool& complete) {
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
  Bytes out(1 << 16);
  Bytes result;
  z.next_in = const_cast<unsigned char*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  int status = Z_OK;
  do {
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    status = inflate(&z, Z_SYNC_FLUSH);
    result.insert(result.end(), out.data(), z.next_out);
  } while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
  EXPECT_TRUE(status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR) << status;
  EXPECT_EQ(z.avail_in, 0u);
  complete = status == Z_STREAM_END;
  inflateEnd(&z);
  return result;
}

Bytes Deflate(const Bytes& bytes, bool last, std::size_t piece = 0) {
  RunDeflater deflater;
  const std::size_t step = piece ? piece : std::max<std::size_t>(bytes.size(), 1);
  for (std::size_t at = 0; at < bytes.size(); at += step)
    deflater.Add(bytes.data() + at, std::min(step, bytes.size() - at));
  return deflater.Finish(last);
}

// Rows like an Up-filtered map's: zeros, with here and there a few edge bytes.
Bytes MapLikeRows(int rows, int width, std::mt19937& rng) {
  Bytes b;
  for (int y = 0; y < rows; ++y) {
    b.push_back(2);
    for (int x = 0; x < 3 * width; ++x) b.push_back(rng() % 97 == 0 ? static_cast<unsigned char>(rng()) : 0);
  }
  return b;
}

// 17 byte values, the counts of each above the sum of the two before (1, 2,
// 4, 7, 12, ...), laid out so that no byte stands beside its equal: the
// deflater finds no run and every byte is a literal.
Bytes DeepCodeBlock() {
  std::vector<std::uint32_t> left = {1, 2};
  while (left.size() < 17) left.push_back(left[left.size() - 1] + left[left.size() - 2] + 1);
  Bytes out;
  std::size_t previous = left.size();
  for (;;) {
    // The value with most left, other than the one just laid.
    std::size_t pick = left.size();
    for (std::size_t s = 0; s < left.size(); ++s)
      if (s != previous && left[s] > 0 && (pick == left.size() || left[s] > left[pick])) pick = s;
    if (pick == left.size()) return out;
    out.push_back(static_cast<unsigned char>(10 + 3 * pick));
    --left[pick];
    previous = pick;
  }
}

TEST(RunDeflate, ZlibInflatesWhatWasAddedWhateverItHolds) {
  std::mt19937 rng(5);
  std::vector<std::pair<std::string, Bytes>> cases = {{"nothing", {}},
                                                      {"one byte", {7}},
                                                      {"a short run", Bytes(3, 'a')},
                                                      {"a run of 258 after its first byte", Bytes(259, 0)},
                                                      {"runs of 260 and 261", Bytes(260, 1)},
                                                      {"100000 zeros", Bytes(100000, 0)}};
  cases.back().second.push_back(9);
  Bytes noise(70000);  // every byte a literal, over several blocks
  for (unsigned char& b : noise) b = static_cast<unsigned char>(rng());
  cases.push_back({"noise", noise});
  cases.push_back({"map rows", MapLikeRows(300, 600, rng)});
  // Counts each above the sum of the two before, within one block and all
  // literals: their Huffman code is 17 deep, so the block's codes are cut
  // to deflate's 15.
  const Bytes deep = DeepCodeBlock();
  std::vector<std::uint32_t> deep_counts(257, 0);
  for (const unsigned char b : deep) ++deep_counts[b];
  deep_counts[256] = 1;  // the end of the block
  ASSERT_LT(deep.size(), 16384u);
  const std::vector<std::uint8_t> unlimited = RunDeflater::CodeLengths(deep_counts, 32);
  ASSERT_GT(*std::ranges::max_element(unlimited), 15);
  cases.push_back({"a code deeper than 15 bits", deep});
  // Counts that grow like Fibonacci's numbers, spread over several blocks.
  Bytes skewed;
  for (int s = 0, a = 1, b = 1; s < 24; ++s, b += a, a = b - a)
    skewed.insert(skewed.end(), a, static_cast<unsigned char>(s * 7));
  std::shuffle(skewed.begin(), skewed.end(), rng);
  cases.push_back({"skewed", skewed});
  Bytes alternating;
  for (int i = 0; i < 5000; ++i) alternating.push_back(i % 2 ? 0 : static_cast<unsigned char>(i % 5));
  cases.push_back({"alternating", alternating});

  for (const auto& [name, bytes] : cases) {
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{1801}}) {
      SCOPED_TRACE(name + " in pieces of " + std::to_string(piece));
      bool complete = false;
      EXPECT_EQ(Inflate(Deflate(bytes, true, piece), complete), bytes);
      EXPECT_TRUE(complete);
      // Not the last: it ends on a byte boundary with an empty stored block,
      // and a last stream after it continues the data.
      const Bytes first = Deflate(bytes, false, piece);
      ASSERT_GE(first.size(), 4u);
      EXPECT_EQ(Bytes(first.end() - 4, first.end()), (Bytes{0x00, 0x00, 0xFF, 0xFF}));
      EXPECT_EQ(Inflate(first, complete), bytes);
      EXPECT_FALSE(complete);
      Bytes both = first;
      const Bytes second = Deflate(noise, true, piece ? piece : 0);
      both.insert(both.end(), second.begin(), second.end());
      Bytes expected = bytes;
      expected.insert(expected.end(), noise.begin(), noise.end());
      EXPECT_EQ(Inflate(both, complete), expected);
      EXPECT_TRUE(complete);
    }
  }
}

// The files stay the size zlib's run-length strategy makes them.
TEST(RunDeflate, MapRowsDeflateAsSmallAsZlibsRunLengthStrategy) {
  std::mt19937 rng(8);
  const Bytes rows = MapLikeRows(500, 1000, rng);
  z_stream z{};
  ASSERT_EQ(deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE), Z_OK);
  Bytes zlib(deflateBound(&z, rows.size()));
  z.next_in = const_cast<unsigned char*>(rows.data());
  z.avail_in = static_cast<uInt>(rows.size());
  z.next_out = zlib.data();
  z.avail_out = static_cast<uInt>(zlib.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  const double zlib_size = static_cast<double>(z.total_out);
  deflateEnd(&z);
  EXPECT_LT(static_cast<double>(Deflate(rows, true).size()), 1.02 * zlib_size);
}

TEST(RunDeflate, CodeLengthsKeepToTheLimitAndMakeACompleteCode) {
  std::vector<std::uint32_t> fibonacci(30);
  fibonacci[0] = fibonacci[1] = 1;
  for (std::size_t i = 2; i < fibonacci.size(); ++i) fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
  std::vector<std::uint32_t> with_gaps(286, 0);
  for (std::size_t i = 0; i < fibonacci.size(); ++i) with_gaps[i * 9] = fibonacci[i];
  for (const auto& counts : {fibonacci, with_gaps, std::vector<std::uint32_t>(19, 1)}) {
    for (const int limit : {7, 15}) {
      const std::vector<std::uint8_t> lengths = RunDeflater::CodeLengths(counts, limit);
      double kraft = 0;
      for (std::size_t s = 0; s < counts.size(); ++s) {
        EXPECT_EQ(lengths[s] == 0, counts[s] == 0) << s;
        EXPECT_LE(lengths[s], limit);
        if (lengths[s]) kraft += std::ldexp(1.0, -lengths[s]);
      }
      EXPECT_DOUBLE_EQ(kraft, 1.0) << limit;
    }
  }
  EXPECT_EQ(RunDeflater::CodeLengths({0, 5, 0}, 15), (std::vector<std::uint8_t>{0, 1, 0}));
  EXPECT_EQ(RunDeflater::CodeLengths({0, 0}, 15), (std::vector<std::uint8_t>{0, 0}));
  // 19 symbols have no complete code of 4 bits at most.
  EXPECT_THROW(RunDeflater::CodeLengths(std::vector<std::uint32_t>(19, 1), 4), std::invalid_argument);
}

}  // namespace
}  // namespace kartix
