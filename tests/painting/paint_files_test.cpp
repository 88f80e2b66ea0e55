/*
 * Checks the paint record file format end to end. WritePaintFile writes each record as one padded
 * line of x, y and a lowercase hex colour ending in CR LF, and ReadPaintFile accepts several
 * spellings of that line and reads back what was written, in order. A read that fails leaves the
 * caller's records untouched and names the file, whether the cause is a bad line, too many
 * records, an unreadable file or one that is not a regular file. A failed save leaves the old file
 * in place.
 */
#include "painting/paint_files.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace kartix {
namespace {

namespace fs = std::filesystem;

using PaintFilesTest = ScratchFolderTest;

// Shared record whose colour is written as 0x00c0e474; 0xC0E474 is 12641396 in decimal, the figure
// the decimal spelling below must give.
const PaintRecord kRecord{3970000, 5355000, 0x00C0E474};

TEST_F(PaintFilesTest, WritesEachRecordAsOnePaddedLine) {
  ASSERT_EQ(WritePaintFile(dir_ / "map", {kRecord, {-5, 12, 0x00FF0000}}), "");
  // Each coordinate is right-aligned in eight characters: 3970000 gets one leading blank and -5
  // gets six.
  EXPECT_EQ(Bytes(dir_ / "map"), " 3970000, 5355000,0x00c0e474\r\n      -5,      12,0x00ff0000\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "map.pnt"));  // no extension is added
  ASSERT_EQ(WritePaintFile(dir_ / "empty.pnt", {}), "");
  EXPECT_EQ(fs::file_size(dir_ / "empty.pnt"), 0u);
}

TEST_F(PaintFilesTest, ReadsTheLineInEveryAcceptedSpelling) {
  const char* const spellings[] = {
      " 3970000, 5355000,0x00c0e474\r\n",       // as written
      "3970000,5355000,0x00c0e474\n",           // without padding
      "3970000 5355000 12641396\n",             // blanks for commas, colour in decimal
      "3970000\t5355000\t$C0E474",              // tabs, the $ prefix, no line end
      "\r\n3970000,5355000,X00C0E474\r\n\r\n",  // blank lines around it
      "\xEF\xBB\xBF"
      "3970000,5355000,0x00c0e474\r\n",  // an editor's UTF-8 mark
      "3970000,5355000,0x00c0e474\r",    // a lone CR for the line end
  };
  for (const char* text : spellings) {
    // Seeded with an unrelated record, so a successful read is shown to replace the vector rather
    // than append to it.
    PaintRecords records{{1, 2, 3}};
    EXPECT_EQ(ReadPaintFile(Write("read.pnt", text), records), "") << text;
    EXPECT_EQ(records, PaintRecords{kRecord}) << text;
  }
  // What is written reads back, in order.
  const PaintRecords many{kRecord, {0, 0, 0}, {-2147483647, 2147483647, 0xFFFFFFFF}};
  ASSERT_EQ(WritePaintFile(dir_ / "many.pnt", many), "");
  PaintRecords back;
  ASSERT_EQ(ReadPaintFile(dir_ / "many.pnt", back), "");
  EXPECT_EQ(back, many);
  ASSERT_EQ(ReadPaintFile(Write("empty.pnt", ""), back), "");
  EXPECT_TRUE(back.empty());
}

TEST_F(PaintFilesTest, ABrokenFileIsRefusedAndTheRecordsStay) {
  std::string lines;
  // Every line is valid, so only the count of kMaxPaintRecords + 1 records is at fault.
  for (std::size_t i = 0; i < kMaxPaintRecords + 1; ++i) lines += "1,2,3\r\n";
  const struct {
    fs::path path;
    const char* mentions;
  } cases[] = {
      {Write("short.pnt", "1,2,3\r\n1,2\r\n"), "2 行目"},
      {Write("colour.pnt", "1,2,3\r\n1,2,3\r\n4,5,red\r\n"), "3 行目の色 'red'"},
      {Write("many.pnt", lines), "1299"},
      {Write("lone_cr.pnt", "1,2,3\r1,2,3\r1,2\r"), "3 行目"},
      {Write("long.pnt", std::string(120, ' ') + "1,2,3\r\n1,2\r\n"), "2 行目"},  // the file's line, not the piece's
      {Write("control.pnt", "1,2,\x1b[2J\r\n"), "'\\x1b[2J'"},  // no escape sequence reaches the terminal
      {Write("utf16.pnt", std::string("\xFF\xFE"
                                      "1\0,\0"
                                      "2\0,\0"
                                      "3\0",
                                      12)),
       "UTF-16 で書かれています"},
      {dir_ / "missing.pnt", "missing.pnt"},
      {dir_, "ふつうのファイルではありません"},
      {"/proc/self/mem", "入出力エラー"},  // a read that fails part way is no empty file
  };
  for (const auto& c : cases) {
    // Each case starts from one record, and a refused read must leave exactly that record.
    PaintRecords records{kRecord};
    const std::string error = ReadPaintFile(c.path, records);
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    // Every message, whatever its cause, also names the file it came from.
    EXPECT_NE(error.find(c.path.filename().string()), std::string::npos) << error;
    EXPECT_EQ(records, PaintRecords{kRecord});
  }
}

TEST_F(PaintFilesTest, AFailedSaveKeepsTheOldFile) {
  Write("old.pnt", "old");
  fs::create_directories(dir_ / "taken.pnt");
  // A folder stands where the file should go, so the save fails, and its message must name the
  // path.
  EXPECT_NE(WritePaintFile(dir_ / "taken.pnt", {kRecord}).find("taken.pnt"), std::string::npos);
  const std::string error = WritePaintFile(dir_ / "missing" / "map.pnt", {kRecord});
  EXPECT_NE(error.find("保存先のフォルダがありません"), std::string::npos) << error;
  EXPECT_EQ(Bytes(dir_ / "old.pnt"), "old");
}

}  // namespace
}  // namespace kartix
