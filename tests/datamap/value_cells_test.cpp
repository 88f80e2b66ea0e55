/*
 * Checks how ReadValueCell sorts one table cell into a number, no data or not a number, and which
 * number it reads. Numbers may carry sign characters, full-width digits, surrounding spaces,
 * exponents and thousands separators, but only in groups of three. Marks such as "-", "NA" and
 * "…", and blank cells, count as no data. Text that only partly looks numeric is not a number, as
 * is a value too large for a double.
 */
#include "datamap/value_cells.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kartix {
namespace {

TEST(ValueCells, NumbersNoDataAndTheRest) {
  using Kind = CellValue::Kind;
  // Each case gives the cell, its expected kind and, for numbers only, the value read. The number
  // given for the other kinds is a zero placeholder that the loop never compares.
  const struct {
    std::string cell;
    Kind kind;
    double number;
  } cases[] = {
      {"1234", Kind::kNumber, 1234},
      {"1,234,567", Kind::kNumber, 1234567},
      {"1,234.5", Kind::kNumber, 1234.5},
      {"-12.25", Kind::kNumber, -12.25},
      {"+7", Kind::kNumber, 7},
      {"\u22123.5", Kind::kNumber, -3.5},            // − MINUS SIGN
      {"－１，２３４．５", Kind::kNumber, -1234.5},  // full-width
      {"＋８", Kind::kNumber, 8},
      {"  42\u3000", Kind::kNumber, 42},
      {".5", Kind::kNumber, 0.5},
      {"5.", Kind::kNumber, 5},
      {"0", Kind::kNumber, 0},
      {"-0", Kind::kNumber, 0},
      {"1.2E+05", Kind::kNumber, 120000},
      {"2.5e-3", Kind::kNumber, 0.0025},
      {"", Kind::kNoData, 0},
      {"   ", Kind::kNoData, 0},
      {"-", Kind::kNoData, 0},
      {"－", Kind::kNoData, 0},
      {"NA", Kind::kNoData, 0},
      {"…", Kind::kNoData, 0},
      {"12,3a", Kind::kNotNumber, 0},
      {"1,23", Kind::kNotNumber, 0},  // thousands come in threes
      {"12,3456", Kind::kNotNumber, 0},
      {"1234,567", Kind::kNotNumber, 0},
      {",123", Kind::kNotNumber, 0},
      {"1,234,", Kind::kNotNumber, 0},
      {"1.2.3", Kind::kNotNumber, 0},
      {"--1", Kind::kNotNumber, 0},
      {"- 1", Kind::kNotNumber, 0},
      {"1-", Kind::kNotNumber, 0},
      {".", Kind::kNotNumber, 0},
      {"+", Kind::kNotNumber, 0},
      {"1e", Kind::kNotNumber, 0},
      {"1e999", Kind::kNotNumber, 0},  // beyond double
      {"inf", Kind::kNotNumber, 0},
      {"nan", Kind::kNotNumber, 0},
      {"0x10", Kind::kNotNumber, 0},
      {"12%", Kind::kNotNumber, 0},
      {"na", Kind::kNotNumber, 0},
      {"１２３円", Kind::kNotNumber, 0},
  };
  for (const auto& c : cases) {
    const CellValue v = ReadValueCell(c.cell);
    EXPECT_EQ(v.kind, c.kind) << c.cell;
    // The number is checked only for numeric cells, because the loop asserts nothing about the
    // number field of the other kinds.
    if (c.kind == Kind::kNumber) {
      EXPECT_DOUBLE_EQ(v.number, c.number) << c.cell;
    }
  }
  // EXPECT_DOUBLE_EQ treats 0 and -0 as equal, so the case list cannot show that "-0" is read as
  // positive zero. The sign bit is checked here instead.
  EXPECT_FALSE(std::signbit(ReadValueCell("-0").number));
}

}  // namespace
}  // namespace kartix
