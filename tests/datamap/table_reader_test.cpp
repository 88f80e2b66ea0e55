#include "datamap/table_reader.h"

#include <gtest/gtest.h>

namespace kartix {
namespace {

using Rows = std::vector<std::pair<int, std::vector<std::string>>>;  // line, cells

Rows RowsOf(const TableText& t) {
  Rows rows;
  for (const TableRow& r : t.rows) rows.push_back({r.line, r.cells});
  return rows;
}

TEST(TableReader, TablesAsSpreadsheetsWriteThem) {
  const struct {
    std::string bytes;
    Rows rows;
    char separator;
    TextEncoding encoding;
  } cases[] = {
      {"県,人口\n東京,100\n", {{1, {"県", "人口"}}, {2, {"東京", "100"}}}, ',', TextEncoding::kUtf8},
      // The byte-order mark, CR LF, a last line without its end.
      {"\xEF\xBB\xBF県,人口\r\n東京,100", {{1, {"県", "人口"}}, {2, {"東京", "100"}}}, ',', TextEncoding::kUtf8},
      // Shift-JIS as Excel saves it: 県,人口 / 東京,100.
      {"\x8c\xa7,\x90\x6c\x8c\xfb\r\n\x93\x8c\x8b\x9e,100\r\n",
       {{1, {"県", "人口"}}, {2, {"東京", "100"}}},
       ',',
       TextEncoding::kShiftJis},
      // Pasted from a spreadsheet: tabs, and commas inside the cells.
      {"県\t人口\n東京\t1,234\n", {{1, {"県", "人口"}}, {2, {"東京", "1,234"}}}, '\t', TextEncoding::kUtf8},
      // CR alone ends lines too; blank lines are left out but counted.
      {"a,b\r\rc,d\r", {{1, {"a", "b"}}, {3, {"c", "d"}}}, ',', TextEncoding::kUtf8},
      {"a,b\n,\n \t, \nc,d\n", {{1, {"a", "b"}}, {4, {"c", "d"}}}, ',', TextEncoding::kUtf8},
      // Quotes: the separator, doubled quotes and line breaks inside; the
      // row after a quoted line break starts on a later line.
      {"a,b\n\"1,2\",\"say \"\"hi\"\"\"\n\"x\r\ny\",z\nlast,\"\"\n",
       {{1, {"a", "b"}}, {2, {"1,2", "say \"hi\""}}, {3, {"x\ny", "z"}}, {5, {"last", ""}}},
       ',',
       TextEncoding::kUtf8},
      // A quote inside an unquoted cell is only a character.
      {"a,b\n5\"2,x\n", {{1, {"a", "b"}}, {2, {"5\"2", "x"}}}, ',', TextEncoding::kUtf8},
      // A tab inside quotes on the first line does not make it tab-separated.
      {"\"a\tb\",c\n", {{1, {"a\tb", "c"}}}, ',', TextEncoding::kUtf8},
      // Short and long rows are kept as they are; a trailing separator gives an empty cell.
      {"a,b,c\n1\n1,2,3,4,\n",
       {{1, {"a", "b", "c"}}, {2, {"1"}}, {3, {"1", "2", "3", "4", ""}}},
       ',',
       TextEncoding::kUtf8},
  };
  for (const auto& c : cases) {
    TableText t;
    ASSERT_EQ(ReadTableText(c.bytes, t), "") << c.bytes;
    EXPECT_EQ(RowsOf(t), c.rows) << c.bytes;
    EXPECT_EQ(t.separator, c.separator) << c.bytes;
    EXPECT_EQ(t.encoding, c.encoding) << c.bytes;
  }
}

TEST(TableReader, BadBytesAreRefusedAndChangeNothing) {
  const struct {
    std::string bytes;
    std::string why;
  } cases[] = {
      {"", "表が空です"},
      {"\n\r\n,,\n", "表が空です"},
      {"a,b\n\"open,1\n2,3\n", "2 行目で始まる \" が閉じていません（\" で囲んだ欄は \" で閉じてください）"},
      {"a,b\n\"x\"y,1\n", "2 行目: \" で閉じた欄のあとに区切りがありません（欄の中の \" は \"\" と書いてください）"},
      {"a,b\n\"x\ny\"z,1\n", "3 行目: \" で閉じた欄のあとに区切りがありません（欄の中の \" は \"\" と書いてください）"},
      {std::string("\xFF\xFE"
                   "a\0,\0b\0",
                   8),
       "UTF-16 の表は読めません（UTF-8 か Shift-JIS の CSV で保存してください）"},
      {"\xEF\xBB\xBF\x93\x8c\x8b\x9e,1\n", "文字コードが UTF-8 ではありません（UTF-8 の印で始まっています）"},
      {"a,b\n\xFF\xFF,1\n", "文字コードが UTF-8 でも Shift-JIS でもありません"},
      // No table of areas is this large: refused before its cells are kept.
      {"a,b\n" + std::string(kMostTableColumns, ',') + "1\n", "2 行目: 欄が多すぎます（10000 列まで）"},
      {[] {
         std::string rows;
         for (int i = 0; i < 200; ++i) rows += std::string(kMostTableCells / 200, ',') + "\n";
         return rows;
       }(),
       "200 行目: 表が大きすぎます（欄は全部で 1000000 まで）"},
      {"a,b\n\n" +
           [] {
             std::string rows;
             for (std::size_t i = 0; i < kMostTableRows; ++i) rows += "x,1\n";
             return rows;
           }(),
       "行が多すぎます（見出しと 19999 行まで）"},
  };
  TableText largest;
  EXPECT_EQ(ReadTableText("a" + std::string(kMostTableColumns - 1, ',') + "\n", largest), "");
  EXPECT_EQ(largest.rows[0].cells.size(), kMostTableColumns);
  for (const auto& c : cases) {
    TableText t;
    t.rows.push_back({7, {"kept"}});
    EXPECT_EQ(ReadTableText(c.bytes, t), c.why) << c.bytes;
    EXPECT_EQ(RowsOf(t), (Rows{{7, {"kept"}}})) << c.bytes;
  }
}

}  // namespace
}  // namespace kartix
