/*
 * Tests the local code helpers and the parser of the municipal names table. SixDigitCode and
 * ReadLocalCode cover the six-digit form with its check digit and which strings read as codes at
 * all. The fixture test checks entries, full names, and the designated cities with the entry
 * indexes of their wards. The refusal cases give ParseMunicipalNames bad text over a copy of the
 * fixture names and expect a message naming the fault and its line, with the table left at its
 * size.
 */
#include "municipal/municipal_names.h"

#include <gtest/gtest.h>

#include "municipal/fixture_names.h"
#include "municipal/local_codes.h"

namespace kartix {
namespace {

TEST(LocalCodes, CheckDigits) {
  const struct {
    int code;
    std::string six;
  } cases[] = {
      {13101, "131016"}, {1100, "011002"},
      {14100, "141003"}, {1101, "011011"},  // remainder 0: 11 − 0 = 11, ones digit 1
      {1009, "010090"},                     // remainder 1: 11 − 1 = 10, ones digit 0
      {13000, "130001"},
  };
  // Codes below 10000 come out with their leading zero, as 1100 gives 011002.
  for (const auto& c : cases) EXPECT_EQ(SixDigitCode(c.code), c.six) << c.code;
}

// Five digits, six with the check digit, and four without the leading zero all read as codes; a
// wrong sixth digit still gives the code, but with kWrongCheckDigit.
TEST(LocalCodes, KeysReadAsCodes) {
  using Kind = LocalCode::Kind;
  const struct {
    std::string digits;
    Kind kind;
    int code;
  } cases[] = {
      {"13101", Kind::kCode, 13101}, {"131016", Kind::kCode, 13101},  {"131017", Kind::kWrongCheckDigit, 13101},
      {"01100", Kind::kCode, 1100},  {"011002", Kind::kCode, 1100},   {"1101", Kind::kCode, 1101},
      {"13", Kind::kNotACode, 0},    {"1310160", Kind::kNotACode, 0}, {"13a01", Kind::kNotACode, 0},
      {"", Kind::kNotACode, 0},
  };
  for (const auto& c : cases) {
    const LocalCode read = ReadLocalCode(c.digits);
    EXPECT_EQ(read.kind, c.kind) << c.digits;
    // Only strings that read as codes are checked for their code.
    if (c.kind != Kind::kNotACode) {
      EXPECT_EQ(read.code, c.code) << c.digits;
    }
  }
}

TEST(MunicipalNames, TheFixtureWithItsDesignatedCities) {
  const MunicipalNames& names = FixtureNames();
  ASSERT_EQ(names.entries.size(), 24u);
  // Index 8 is the fixture's 所属未定地, the one entry with code 0.
  const MunicipalEntry& unassigned = names.entries[8];
  EXPECT_EQ(unassigned.code, 0);
  EXPECT_EQ(unassigned.name, "所属未定地");
  EXPECT_EQ(unassigned.first, 13);
  EXPECT_EQ(FullName(names, 5), "北海道古宇郡泊村");
  EXPECT_EQ(FullName(names, 13), "東京都府中市");

  const struct {
    std::string name;
    int code;
    std::vector<int> wards;
  } cities[] = {
      {"北海道札幌市", 1100, {0, 1, 2}},
      {"神奈川県横浜市", 14100, {14, 15, 16}},
      {"神奈川県川崎市", 14130, {17, 18}},    // wards from 14131
      {"大阪府大阪市", 27100, {19, 20, 21}},  // wards from 27102
  };
  ASSERT_EQ(names.cities.size(), std::size(cities));
  for (std::size_t i = 0; i < std::size(cities); ++i) {
    EXPECT_EQ(CityFullName(names, static_cast<int>(i)), cities[i].name);
    EXPECT_EQ(names.cities[i].code, cities[i].code) << cities[i].name;
    EXPECT_EQ(names.cities[i].wards, cities[i].wards) << cities[i].name;
    // Every ward's entry points back at its city's index in names.cities.
    for (const int w : cities[i].wards) EXPECT_EQ(names.entries[w].city, static_cast<int>(i));
  }
  // Tokyo's special wards and the towns of a 郡 belong to no city.
  EXPECT_EQ(names.entries[10].city, -1);
  EXPECT_EQ(names.entries[6].city, -1);
}

TEST(MunicipalNames, BadLinesAreRefusedWithTheirLine) {
  const std::string header = "code\tprefecture\tcounty_or_city\tname\tfirst\tcount\n";
  const std::string good = "13101\t東京都\t\t千代田区\t0\t1\n";
  const struct {
    std::string text;
    std::string expected;  // part of the message
  } cases[] = {
      {"", "1 行目が見出し"},
      {"code\tname\n" + good, "1 行目が見出し"},
      {header + good + "13102\t東京都\t中央区\t0\t1\n", "3 行目: 欄が 5 つあります"},
      {header + "13102\t東京\t\t中央区\t0\t1\n", "2 行目: 都道府県 '東京' がありません"},
      {header + "1310\t東京都\t\t中央区\t0\t1\n", "2 行目: コード '1310' は 5 桁の数字ではありません"},
      {header + "00000\t東京都\t\t中央区\t0\t1\n", "コード '00000' は 5 桁"},
      {header + "14101\t東京都\t\t中央区\t0\t1\n", "2 行目: コード 14101 は 東京都 のコードではありません"},
      {header + "13102\t東京都\t\t\t0\t1\n", "2 行目: 名前が空です"},
      {header + "13102\t東京都\t\t中央区\t-1\t1\n", "2 行目: first と count は 0 以上の整数です"},
      {header + "13102\t東京都\t\t中央区\t0\t1x\n", "2 行目: first と count"},
      {header + good + good, "3 行目: コード 13101 が二度あります"},
      {header + "\t神奈川県\t横浜市\t鶴見区\t0\t1\n", "2 行目: 区にコードがありません"},
      {header + "14101\t神奈川県\t横浜市\t鶴見区\t0\t1\n14100\t神奈川県\t\t横浜市\t1\t1\n",
       "横浜市 のコード 14100 がほかの市区町村のものです"},
      {header + "13101\t\x93\x8c\x8b\x9e\x93\x73\t\t千代田区\t0\t1\n", "UTF-8 ではありません"},
  };
  for (const auto& c : cases) {
    // Each case starts from a copy of the fixture, so an unchanged entry count shows a refusal
    // adds nothing.
    MunicipalNames names = FixtureNames();
    const std::string why = ParseMunicipalNames(c.text, names);
    EXPECT_NE(why.find(c.expected), std::string::npos) << why;
    EXPECT_EQ(names.entries.size(), FixtureNames().entries.size()) << "changed on a refusal: " << c.expected;
  }
  // CR LF line ends and empty lines read as the same table.
  MunicipalNames names;
  // A header ending in CR LF followed by an empty line still parses, with the one good line as the
  // only entry.
  ASSERT_EQ(ParseMunicipalNames("code\tprefecture\tcounty_or_city\tname\tfirst\tcount\r\n\r\n" + good, names), "");
  EXPECT_EQ(names.entries.size(), 1u);
}

TEST(MunicipalNames, AFileThatCannotBeReadIsNamed) {
  MunicipalNames names;
  const std::string why = ReadMunicipalNames("/nonexistent/municip.txt", names);
  // An unreadable file is refused with a message naming its path and the reason.
  EXPECT_EQ(why, "市区町村の表 /nonexistent/municip.txt を読み込めません（ファイルがありません）");
}

}  // namespace
}  // namespace kartix
