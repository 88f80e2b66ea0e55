/*
 * Tests for how legend text is written. FormatNumber writes a value with thousands separators, a
 * true minus sign and a fixed number of decimals. DistinctDecimals picks how many decimals a set
 * of breaks needs. LegendRows turns a Classes into one labelled row per class, using those two to
 * format the bounds.
 */
#include "datamap/legend.h"

#include <gtest/gtest.h>

#include "datamap/number_format.h"

namespace kartix {
namespace {

TEST(NumberFormat, SeparatorsSignsAndDecimals) {
  // Negatives use U+2212 rather than a hyphen, and a value that rounds to zero drops its sign.
  // Ties round to even on the double's exact value. Large values are written out in full digits.
  const struct {
    double value;
    int decimals;
    std::string text;
  } cases[] = {
      {0, 0, "0"},
      {999, 0, "999"},
      {1000, 0, "1,000"},
      {1234567.891, 2, "1,234,567.89"},
      {-1234.5, 1, "\u22121,234.5"},
      {-0.04, 1, "0.0"},  // rounds to zero: no sign
      {2.5, 0, "2"},      // to even, as the double holds it
      {1e21, 0, "1,000,000,000,000,000,000,000"},
      {0.1, 3, "0.100"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberFormat, FewestDecimalsThatKeepNeighboursApart) {
  const struct {
    std::vector<double> breaks;
    int decimals;
  } cases[] = {
      {{1000, 2000, 3000}, 0},
      {{2.8, 4.6, 6.4}, 0},  // 3, 5, 6 read apart
      {{0.5, 1, 1.5}, 0},    // 0, 1, 2: halves round to even
      {{0.5, 1, 1.4}, 1},
      {{1.01, 1.04}, 2},
      {{1.25, 1.35}, 1},
      {{5}, 0},
      {{}, 0},
      {{1, 1 + 1e-13}, kMostDecimals},  // never more than the most
  };
  for (const auto& c : cases) EXPECT_EQ(DistinctDecimals(c.breaks), c.decimals) << ::testing::PrintToString(c.breaks);
}

std::vector<std::string> Texts(const std::vector<LegendRow>& rows) {
  std::vector<std::string> texts;
  for (const LegendRow& r : rows) texts.push_back(r.text + " (" + std::to_string(r.count) + ")");
  return texts;
}

// The first row reads "≦ b0", middle rows read "b(i−1) – b(i)", and the last reads "> last break".
// A class with a count of zero still gets its row.
TEST(Legend, RowsOfClasses) {
  Classes c;
  c.breaks = {1000, 2000, 3000};
  c.counts = {4, 0, 7, 2};
  EXPECT_EQ(Texts(LegendRows(c)),
            (std::vector<std::string>{"≦ 1,000 (4)", "1,000 – 2,000 (0)", "2,000 – 3,000 (7)", "> 3,000 (2)"}));

  // At 0 decimals both breaks round to −3, so 1 decimal is used, and −2.75 rounds half to even as
  // −2.8.
  c.breaks = {-2.75, -2.6};
  c.counts = {1, 1, 1};
  EXPECT_EQ(Texts(LegendRows(c)),
            (std::vector<std::string>{"≦ \u22122.8 (1)", "\u22122.8 – \u22122.6 (1)", "> \u22122.6 (1)"}));
  c.breaks = {12345.678};
  c.counts = {3, 5};
  EXPECT_EQ(Texts(LegendRows(c)), (std::vector<std::string>{"≦ 12,346 (3)", "> 12,346 (5)"}));
}

// A single class has no breaks, so its row shows the value range, or just one value when min
// equals max. A Classes with no counts gives no rows.
TEST(Legend, OneClassShowsTheValuesItself) {
  Classes c;
  c.counts = {5};
  c.min = 3;
  c.max = 15.5;
  EXPECT_EQ(Texts(LegendRows(c)), std::vector<std::string>{"3 – 16 (5)"});
  c.min = c.max = 2.25;
  EXPECT_EQ(Texts(LegendRows(c)), std::vector<std::string>{"2.25 (5)"});
  c.min = c.max = 1.0 / 3;
  EXPECT_EQ(Texts(LegendRows(c)), std::vector<std::string>{"0.333 (5)"});
  EXPECT_TRUE(LegendRows(Classes{}).empty());
}

}  // namespace
}  // namespace kartix
