// The four-at-a-time blend must give every pixel the rounded mix a pixel at
// a time gives: every coverage over many colours, rows of every length
// around the steps of four, starting anywhere.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/coverage_blend.h"

namespace kartix {
namespace {

Pixel Reference(Pixel beneath, Pixel font, unsigned a) {
  if (a == 0) return beneath;
  if (a == 255) return font;
  Pixel out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned f = (font >> shift) & 0xFF, b = (beneath >> shift) & 0xFF;
    out |= ((f * a + b * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

TEST(CoverageBlend, EveryPixelAsTheRoundedMix) {
  std::mt19937 random(23);
  auto any_pixel = [&] { return static_cast<Pixel>(random()); };  // any alpha beneath: coverage 0 keeps it
  for (const Pixel font : {0xFF000000u, 0xFFFFFFFFu, 0xFF123456u, 0xFFFF00FFu, any_pixel()}) {
    // Every coverage, each over many colours.
    for (int round = 0; round < 64; ++round) {
      std::vector<unsigned char> coverage(256);
      std::vector<Pixel> row(256), expected(256);
      for (int a = 0; a < 256; ++a) {
        coverage[a] = static_cast<unsigned char>(a);
        row[a] = round == 0 ? 0xFFFFFFFFu : round == 1 ? 0xFF000000u : any_pixel();
        expected[a] = Reference(row[a], font, static_cast<unsigned>(a));
      }
      BlendCoverageRow(row.data(), coverage.data(), row.size(), font);
      ASSERT_EQ(row, expected) << "font " << std::hex << font << " round " << std::dec << round;
    }
    // Short rows from odd starts, the glyph's edges: all clear, all full and
    // mixed groups of four.
    for (std::size_t start = 0; start < 4; ++start)
      for (std::size_t n = 0; n <= 13; ++n) {
        std::vector<unsigned char> coverage(start + n);
        std::vector<Pixel> row(start + n + 1, 0xAB000000u), expected;
        const int kind = static_cast<int>(random() % 4);
        for (std::size_t i = start; i < start + n; ++i) {
          const unsigned a = kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? random() % 2 * 255 : random() % 256;
          coverage[i] = static_cast<unsigned char>(a);
          row[i] = any_pixel();
        }
        expected = row;
        for (std::size_t i = start; i < start + n; ++i) expected[i] = Reference(row[i], font, coverage[i]);
        BlendCoverageRow(row.data() + start, coverage.data() + start, n, font);
        ASSERT_EQ(row, expected) << "start " << start << " length " << n << " kind " << kind;
      }
  }
}

}  // namespace
}  // namespace kartix
