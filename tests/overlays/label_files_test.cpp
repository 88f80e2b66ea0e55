#include "overlays/label_files.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace kartix {
namespace {

namespace fs = std::filesystem;

using LabelFilesTest = ScratchFolderTest;

TEST_F(LabelFilesTest, SavedInShiftJisAndReadBackAsTheTableWas) {
  const std::vector<LabelRecord> table = {
      {"○", "3969000", "5353500", "東京", "8"},
      {"", "3550000", "5325000", "大阪　府庁", "10"},  // an empty mark, a full-width space
      {"①", "", "", "～髙﨑㈱", ""},                   // empty cells
  };
  ASSERT_EQ(WriteLabelFile(dir_ / "map", table), "");
  EXPECT_FALSE(fs::exists(dir_ / "map.lbl"));  // no extension added
  const std::string bytes = Bytes(dir_ / "map");
  EXPECT_EQ(bytes.substr(0, 2), "\x81\x9B");  // ○ in Shift-JIS
  EXPECT_NE(bytes.find(",3969000,5353500,\x93\x8c\x8b\x9e,8\r\n"), std::string::npos);
  std::vector<LabelRecord> back{{"x", "1", "2", "old", "8"}};
  ASSERT_EQ(ReadLabelFile(dir_ / "map", back, false), "");
  EXPECT_EQ(back, table);
  // 追加読込 appends after the present labels.
  ASSERT_EQ(ReadLabelFile(dir_ / "map", back, true), "");
  EXPECT_EQ(back.size(), 6u);
  EXPECT_EQ(back[3], table[0]);
}

// What the file cannot hold as it is written is refused, naming the row
// and the cell: saved, it would read back as other labels.
TEST_F(LabelFilesTest, ARowThatWouldNotReadBackIsRefused) {
  const LabelRecord good{"○", "1", "2", "東京", "8"};
  const std::string longest(98 - 9, 'x');  // with "○,1,2," and ",8" (9 bytes): 98 bytes, one piece
  const struct {
    LabelRecord row;
    const char* mentions;
  } cases[] = {
      {{"○", "1", "2", "New York", "8"}, "2 行目の「ラベル」に半角の空白"},
      {{"○", "1", "2", "New York,USA", "8"}, "「ラベル」"},
      {{"○", "1", "2", "東京\t都", "8"}, "「ラベル」"},
      {{"○", " 1", "2", "東京", "8"}, "「経度座標」"},
      {{"○", "1", "2", "東京", "8\r\n"}, "「サイズ」"},
      {{"○", "1", "2", longest + "x", "8"}, "2 行目が長すぎます（Shift-JIS で 99 バイト"},
      {{"○", "1", "2", std::string(50, 'x') + "あいうえおかきくけこさしすせそたちつてと", "8"}, "2 行目が長すぎます"},
  };
  Write("old.lbl", "old");
  for (const auto& c : cases) {
    const std::string error = WriteLabelFile(dir_ / "old.lbl", {good, c.row});
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(Bytes(dir_ / "old.lbl"), "old");
  }
  // The longest line that is read whole, and a full-width space, read back.
  const std::vector<LabelRecord> table{good, {"○", "1", "2", longest, "8"}, {"○", "1", "2", "大阪　府庁", "8"}};
  ASSERT_EQ(WriteLabelFile(dir_ / "fits.lbl", table), "");
  std::vector<LabelRecord> back;
  ASSERT_EQ(ReadLabelFile(dir_ / "fits.lbl", back, false), "");
  EXPECT_EQ(back, table);
}

TEST_F(LabelFilesTest, LinesOfEveryShape) {
  const struct {
    std::string bytes;
    std::vector<LabelRecord> rows;
  } cases[] = {
      {"", {}},
      {"\r\n", {{}}},                                                             // an empty line is an empty row
      {"a,1\r\n", {{"a", "1", "", "", ""}}},                                      // missing cells are empty
      {"a,1,2,t,8,extra,more", {{"a", "1", "2", "t", "8"}}},                      // beyond five, dropped
      {"\xEF\xBB\xBF○,1,2,東京,8\n", {{"○", "1", "2", "東京", "8"}}},             // UTF-8 with its mark
      {"○,1,2,東京,8\n", {{"○", "1", "2", "東京", "8"}}},                         // and without
      {"a,1,2,t,8\rb,3\r", {{"a", "1", "2", "t", "8"}, {"b", "3", "", "", ""}}},  // lone CRs end lines
      {"", {}},                                                                   // (the long line is below)
  };
  for (std::size_t i = 0; i + 1 < std::size(cases); ++i) {
    std::vector<LabelRecord> rows{{"old", "", "", "", ""}};
    ASSERT_EQ(ReadLabelFile(Write("case.lbl", cases[i].bytes), rows, false), "") << i;
    EXPECT_EQ(rows, cases[i].rows) << i;
  }
  // 6 bytes of cells, then 50 Shift-JIS characters of two bytes (あ): the
  // first piece ends after 46 of them (98 bytes), the rest is a row of its own.
  std::string long_line = "a,1,2,";
  for (int i = 0; i < 50; ++i) long_line += "\x82\xa0";
  std::vector<LabelRecord> rows;
  ASSERT_EQ(ReadLabelFile(Write("long.lbl", long_line + "\r\n"), rows, false), "");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text.size(), 46u * 3);  // 46 あ in UTF-8
  EXPECT_EQ(rows[1].mark, "ああああ");
}

TEST_F(LabelFilesTest, RefusalsLeaveTheTableAndTheFileAsTheyWere) {
  const std::vector<LabelRecord> table{{"○", "1", "2", "東京", "8"}};
  Write("old.lbl", "old");
  // A character Shift-JIS has no place for: refused, naming it and its row.
  const std::string error = WriteLabelFile(dir_ / "old.lbl", {table[0], {"○", "1", "2", "𠮷野家", "8"}});
  EXPECT_NE(error.find("2 行目"), std::string::npos) << error;
  EXPECT_NE(error.find("𠮷"), std::string::npos) << error;
  EXPECT_EQ(Bytes(dir_ / "old.lbl"), "old");
  std::vector<LabelRecord> rows = table;
  for (const fs::path& bad :
       {dir_ / "missing.lbl", Write("binary.lbl", std::string("\x81\x81\xff\xfe", 4)), fs::path("/proc/self/mem")}) {
    const std::string why = ReadLabelFile(bad, rows, false);
    EXPECT_NE(why.find(bad.filename().string()), std::string::npos) << why;
    EXPECT_EQ(rows, table);
  }
}

// The table holds kMaxLabels labels, from a file or appended; a file of
// more, however short its lines, is refused without holding them all.
TEST_F(LabelFilesTest, AtMostTheLabelsTheTableHolds) {
  std::string full;
  for (std::size_t i = 0; i < kMaxLabels; ++i) full += "○,1,2,t,8\r\n";
  std::vector<LabelRecord> rows;
  ASSERT_EQ(ParseLabelBytes(full, rows, false), "");
  EXPECT_EQ(rows.size(), kMaxLabels);
  const std::vector<LabelRecord> one{{"○", "1", "2", "東京", "8"}};
  const struct {
    std::string bytes;
    bool append;
  } too_many[] = {
      {full + "\r\n", false}, {full, true}, {std::string((8 << 20) - 1, '\n'), false},  // 8 MB of empty lines
  };
  for (const auto& c : too_many) {
    rows = one;
    const std::string why = ParseLabelBytes(c.bytes, rows, c.append);
    EXPECT_EQ(why, "ラベルが 10000 個を超えています");
    EXPECT_EQ(rows, one);
  }
}

}  // namespace
}  // namespace kartix
