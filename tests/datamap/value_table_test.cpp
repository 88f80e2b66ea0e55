/*
 * Checks ReadValueTable, which turns CSV or TSV bytes into rows of area and value. The key column
 * is matched to prefectures or municipalities through FixtureResolver, and the value column is
 * read as numbers. A whole-table failure leaves the table empty and fills only failure. Row faults
 * are each reported with their line, and any fault also leaves no table. The tests also cover
 * picking columns by name or by position, settling the level by the majority of keys, and reading
 * wards as merged cities or as separate wards.
 */
#include "datamap/value_table.h"

#include <gtest/gtest.h>

#include "engine/prefectures.h"
#include "municipal/fixture_names.h"
#include "text/shift_jis.h"

namespace kartix {
namespace {

// Each test defaults to separate wards and matches names against FixtureResolver. Expectations
// such as the two 府中市 depend on that fixture.
ValueTableOptions Options(WardMode wards = WardMode::kSeparate) {
  ValueTableOptions o;
  o.municipal = &FixtureResolver();
  o.wards = wards;
  return o;
}

// Each row as "line area value", the value "なし" for no data.
std::vector<std::string> Described(const ValueTable& t) {
  // std::to_string prints a double with six decimals, which is why the expected rows end in
  // ".000000".
  std::vector<std::string> rows;
  for (const ValueRow& r : t.rows)
    rows.push_back(std::to_string(r.line) + " " + MapAreaName(r.area, &FixtureResolver()) + " " +
                   (r.value ? std::to_string(*r.value) : "なし"));
  return rows;
}

TEST(ValueTable, APrefectureTableByNameAndPosition) {
  const std::string csv =
      "都道府県,人口,面積\n"
      "東京都,\"14,047,594\",2194\n"
      "大阪,8837685,\"1,905\"\n"
      "JP-01,5224614,83424\n"
      "沖縄県,-,2282\n";
  // With default options the first column is the key and the second is the value. The key "大阪"
  // resolves to 大阪府 and "JP-01" resolves to 北海道. The "-" cell is no data, so Values() leaves it
  // out while NoDataRows() counts it.
  ValueTableResult r = ReadValueTable(csv, Options());
  ASSERT_TRUE(r.table) << r.failure << (r.row_faults.empty() ? "" : r.row_faults[0]);
  EXPECT_EQ(r.table->level, AreaLevel::kPrefecture);
  EXPECT_EQ(Described(*r.table), (std::vector<std::string>{"2 東京都 14047594.000000", "3 大阪府 8837685.000000",
                                                           "4 北海道 5224614.000000", "5 沖縄県 なし"}));
  EXPECT_EQ(r.table->key_header, "都道府県");
  EXPECT_EQ(r.table->value_header, "人口");
  EXPECT_EQ(r.table->Values(), (std::vector<double>{14047594, 8837685, 5224614}));
  EXPECT_EQ(r.table->NoDataRows(), 1);
  // The key keeps the text as typed, while area holds the resolved prefecture.
  EXPECT_EQ(r.table->rows[1].key, "大阪");

  ValueTableOptions by_name = Options();
  // The header is found despite the surrounding spaces, and a full-width "３" picks the third
  // column by position.
  by_name.value = ColumnChoice::FromText(" 面積 ");
  r = ReadValueTable(csv, by_name);
  ASSERT_TRUE(r.table);
  // Here 沖縄県 has a value, 2282, so all four rows give numbers.
  EXPECT_EQ(r.table->Values(), (std::vector<double>{2194, 1905, 83424, 2282}));
  ValueTableOptions by_position = Options();
  by_position.value = ColumnChoice::FromText("３");
  r = ReadValueTable(csv, by_position);
  ASSERT_TRUE(r.table);
  EXPECT_EQ(r.table->value_header, "面積");
}

TEST(ValueTable, EveryFaultIsToldWithItsLine) {
  const std::string csv =
      "地域,値\n"
      "東京都,1\n"
      "Tokio,2\n"
      "大阪府,3\n"
      ",4\n"
      "東京,5\n"
      "京都,\"12,3a\"\n"
      "府中市,8\n"
      "東京都府中市,9\n"
      "\"奈良\n県\",10\n"  // a line break inside quotes: the next row is on line 12
      "北海道,x\n"
      "青森県,1,234\n"   // a thousands separator without quotes splits the number
      "岩手県,5,,\t\n";  // empty cells beyond the header are nothing

  // All faults are collected, in line order, rather than stopping at the first one. The table is
  // withheld while failure stays empty.
  const ValueTableResult r = ReadValueTable(csv, Options());
  EXPECT_FALSE(r.table);
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(
      r.row_faults,
      (std::vector<std::string>{
          "3 行目: 'Tokio' に当たる都道府県・市区町村がありません（都道府県か市区町村の名前かコードを書いてください）",
          "5 行目: 地域の欄が空です（'地域' の列に都道府県か市区町村を書いてください）",
          "6 行目: '東京' は 2 行目と同じ地域です",
          "7 行目: '12,3a' は数値ではありません（1,234.5 のような数か、値がなければ空欄・-・NA・…）",
          "8 行目: '府中市' は 東京都府中市・広島県府中市 のどれか決まりません（都道府県名から書いてください）",
          "9 行目: '東京都府中市' は市区町村です（ほかの行から都道府県の表として読んでいます）",
          "10 行目: '奈良 県' "
          "に当たる都道府県・市区町村がありません（都道府県か市区町村の名前かコードを書いてください）",
          "12 行目: 'x' は数値ではありません（1,234.5 のような数か、値がなければ空欄・-・NA・…）",
          "13 行目: 見出しの 2 列より先に書かれた欄があります（1,234 のような数は \"1,234\" と引用符で囲むか 1234 "
          "と書き，ほかの列には見出しを付けてください）",
      }));
  // A header line ending in a comma heads no column there.
  const ValueTableResult trailing = ReadValueTable("地域,値,\n宮城県,1,234\n秋田県,2,\n", Options());
  ASSERT_EQ(trailing.row_faults.size(), 1u);
  EXPECT_TRUE(trailing.row_faults[0].starts_with("2 行目: 見出しの 2 列より先")) << trailing.row_faults[0];
}

// The table is encoded to Shift-JIS first, so the reader must detect both the encoding and the tab
// separator from the bytes.
TEST(ValueTable, AMunicipalTableInShiftJisWithWardsMergedOrNot) {
  std::string unencodable;
  const std::optional<std::string> tsv = Utf8ToShiftJis(
      "市区町村\t人口\r\n"
      "横浜市\t3,700,000\r\n"
      "13206\t260,000\r\n"
      "広島県府中市\t37,000\r\n"
      "北海道古宇郡泊村\t1,600\r\n",
      unencodable);
  // Every character must have been encodable, or the test stops here.
  ASSERT_TRUE(tsv);
  // With merged wards, 横浜市 is taken as a whole city and area.city is set. The code 13206 resolves
  // to 東京都府中市. The prefecture prefix settles which 府中市 is meant.
  ValueTableResult r = ReadValueTable(*tsv, Options(WardMode::kMerged));
  ASSERT_TRUE(r.table) << r.failure << (r.row_faults.empty() ? "" : r.row_faults[0]);
  EXPECT_EQ(r.table->level, AreaLevel::kMunicipality);
  EXPECT_EQ(r.table->encoding, TextEncoding::kShiftJis);
  EXPECT_EQ(r.table->separator, '\t');
  EXPECT_EQ(Described(*r.table),
            (std::vector<std::string>{"2 神奈川県横浜市 3700000.000000", "3 東京都府中市 260000.000000",
                                      "4 広島県府中市 37000.000000", "5 北海道古宇郡泊村 1600.000000"}));
  EXPECT_TRUE(r.table->rows[0].area.city);

  // With separate wards, the city 横浜市 is refused because the map is drawn by ward. The other rows
  // raise no fault.
  r = ReadValueTable(*tsv, Options(WardMode::kSeparate));
  EXPECT_EQ(r.row_faults, (std::vector<std::string>{"2 行目: '横浜市' は区に分かれた市です（区ごとの地図なので "
                                                    "横浜市鶴見区 のように区で書いてください）"}));
  // The city by name and by code is the same area.
  r = ReadValueTable("市,値\n横浜市,1\n14100,2\n", Options(WardMode::kMerged));
  EXPECT_EQ(r.row_faults, (std::vector<std::string>{"3 行目: '14100' は 2 行目と同じ地域です"}));
}

TEST(ValueTable, TheLevelOfMostKeysDecides) {
  // A statistics table that kept the prefecture's total above its municipalities.
  ValueTableResult r = ReadValueTable("地域,値\n13000,100\n13101,1\n13102,2\n13206,3\n", Options());
  EXPECT_EQ(r.row_faults,
            (std::vector<std::string>{"2 行目: '13000' は都道府県です（ほかの行から市区町村の表として読んでいます）"}));
  // As many of each: the first key's level.
  r = ReadValueTable("地域,値\n東京都府中市,1\n大阪府,2\n", Options());
  EXPECT_EQ(
      r.row_faults,
      (std::vector<std::string>{"3 行目: '大阪府' は都道府県です（ほかの行から市区町村の表として読んでいます）"}));
}

TEST(ValueTable, FailuresOfTheWhole) {
  // Builds options that pick the key and value columns by the given texts.
  const auto with = [](std::string key, std::string value) {
    ValueTableOptions o = Options();
    o.key = ColumnChoice::FromText(key);
    o.value = ColumnChoice::FromText(value);
    return o;
  };
  const struct {
    std::string bytes;
    ValueTableOptions options;
    std::string failure;
  } cases[] = {
      {"", Options(), "表が空です"},
      {"県,人口\n", Options(), "見出しの下に行がありません"},
      {"県\n東京\n", Options(), "2 列目がありません（見出しは 1 列です）"},
      {"県;人口\n東京;1\n", Options(), "2 列目がありません（見出しは 1 列です）"},
      {"県,人口\n東京,1\n", with("県", "世帯"), "見出し '世帯' の列がありません"},
      {"県,値,値\n東京,1,2\n", with("県", "値"), "見出し '値' の列が二つあります（列の番号で選んでください）"},
      {"県,人口\n東京,1\n", with("2", "人口"), "地域と値に同じ 2 列目が選ばれています"},
      {"県,人口\n東京,1\n", with("1", "3"), "3 列目がありません（見出しは 2 列です）"},
      {"県,人口\n東京,1\n", with("1", "0"), "見出し '0' の列がありません"},
      {"県,人口\n東京,-\n大阪,\n", Options(), "値の列 '人口' に数値がありません"},
      {"県,人口\n\"東京,1\n", Options(), "2 行目で始まる \" が閉じていません（\" で囲んだ欄は \" で閉じてください）"},
  };
  for (const auto& c : cases) {
    const ValueTableResult r = ReadValueTable(c.bytes, c.options);
    EXPECT_EQ(r.failure, c.failure) << c.bytes;
    EXPECT_FALSE(r.table) << c.bytes;
    EXPECT_TRUE(r.row_faults.empty()) << c.bytes;
  }
  // A header named like a number is chosen by its name first.
  const ValueTableResult r = ReadValueTable("県,2020,2021\n東京,1,2\n", with("1", "2020"));
  ASSERT_TRUE(r.table);
  EXPECT_EQ(r.table->Values(), std::vector<double>{1});
}

TEST(ValueTable, AFileThatCannotBeReadIsNamed) {
  // A file that cannot be opened fails with its path in the message.
  const ValueTableResult r = ReadValueTableFile("/nonexistent/table.csv", Options());
  EXPECT_EQ(r.failure, "表 /nonexistent/table.csv を読み込めません（ファイルがありません）");
  EXPECT_FALSE(r.table);
}

}  // namespace
}  // namespace kartix
