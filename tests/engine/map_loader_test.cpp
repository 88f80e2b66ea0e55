/*
 * Tests the map loader: decoding of little-endian polygon record files, reading of prefecture
 * index text, fitting of prefecture lists to table sizes, and loading of a whole map folder into a
 * MapStore. Byte files are built with Int32Bytes, written into a scratch folder, and loaded. The
 * resulting store and LoadReport are then checked, covering truncated, trailing, negative and
 * oversized counts and files that are not regular files.
 */
#include "engine/map_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>

#include <sys/stat.h>

#include "scratch_folder.h"

namespace kartix {
namespace {

// Little-endian bytes of 32-bit values.
std::vector<unsigned char> Int32Bytes(std::initializer_list<std::int32_t> values) {
  // Each value becomes four bytes, lowest first, so 3 gives 03 00 00 00 and -1, through the
  // unsigned cast, gives FF FF FF FF.
  std::vector<unsigned char> out;
  for (std::int32_t v : values)
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint32_t>(v) >> (8 * i) & 0xFF);
  return out;
}

struct RecordCase {
  const char* name;
  std::vector<unsigned char> bytes;
  // One entry per polygon expected in the table, in file order.
  std::vector<std::size_t> sizes;  // point counts of the polygons read
  bool error;
};

// A record is an int32 point count followed by that many x, y int32 pairs, so {1, 9, 9, 2, 1, 1,
// 2, 2} holds a one-point and a two-point polygon.
TEST(ParsePolygonRecords, RecordsAndTheirFaults) {
  // A full triangle record followed by three stray bytes that cannot start another count.
  auto trailing = Int32Bytes({3, 1, 2, 3, 4, 5, 6});
  trailing.insert(trailing.end(), {0xAA, 0xBB, 0xCC});
  const RecordCase cases[] = {
      {"empty file", {}, {}, false},
      {"one triangle", Int32Bytes({3, 1, 2, 3, 4, 5, 6}), {3}, false},
      {"two records", Int32Bytes({1, 9, 9, 2, 1, 1, 2, 2}), {1, 2}, false},
      // A file cut short is a failure; what came before the cut stays.
      {"cut inside a record", Int32Bytes({1, 9, 9, 10, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}), {1}, true},
      {"cut inside a point", Int32Bytes({1, 9, 9, 2, 7, 8, 9}), {1}, true},
      {"bytes after the last record", trailing, {3}, true},
      {"a lone count", Int32Bytes({4}), {}, true},
      {"two bytes", {0x01, 0x00}, {}, true},
      {"count of zero", Int32Bytes({1, 5, 5, 0, 1, 1}), {1}, true},
      {"negative count", Int32Bytes({-3, 1, 1}), {}, true},
      {"count far beyond the file", Int32Bytes({1, 5, 5, 0x7FFFFFFF, 1, 2}), {1}, true},
  };
  for (const RecordCase& c : cases) {
    PolygonTable table;
    const std::string error = ParsePolygonRecords(c.bytes, table);
    // An empty message means success, and every faulty case must produce one.
    EXPECT_EQ(!error.empty(), c.error) << c.name << ": " << error;
    ASSERT_EQ(table.Count(), static_cast<int>(c.sizes.size())) << c.name;
    for (int i = 0; i < table.Count(); ++i) EXPECT_EQ(table.Polygon(i).size(), c.sizes[i]) << c.name;
    // Written back, the records read are the file's bytes up to the fault.
    std::vector<unsigned char> back;
    for (int i = 0; i < table.Count(); ++i) {
      const auto n = Int32Bytes({static_cast<std::int32_t>(table.Polygon(i).size())});
      back.insert(back.end(), n.begin(), n.end());
      for (const MapPoint p : table.Polygon(i)) {
        const auto xy = Int32Bytes({p.x, p.y});
        back.insert(back.end(), xy.begin(), xy.end());
      }
    }
    // Re-encoding the polygons that were kept must give a prefix of the input, proving parsing
    // stopped cleanly at the first fault.
    ASSERT_LE(back.size(), c.bytes.size()) << c.name;
    EXPECT_TRUE(std::equal(back.begin(), back.end(), c.bytes.begin())) << c.name;
  }
}

TEST(ParsePrefectureIndexLines, LikeTheProgramReadsTextLines) {
  // "12abc" gives 12, an empty line gives 0, "+7\r" gives 7, "x5" gives 0, and a last line without
  // a newline still counts.
  EXPECT_EQ(ParsePrefectureIndexLines("12abc\n  -3\n\n+7\r\nx5\n46"), (std::vector<int>{12, -3, 0, 7, 0, 46}));
  EXPECT_TRUE(ParsePrefectureIndexLines("").empty());
  // A long line is read in pieces of at most 99 bytes, each a value.
  const std::string long_line = "5" + std::string(98, ' ') + "17" + std::string(60, 'z') + "\n3\n";
  // The first piece is "5" plus 98 spaces, which is 99 bytes and reads as 5; the rest of that
  // line, "17" and the z's, reads as 17.
  EXPECT_EQ(ParsePrefectureIndexLines(long_line), (std::vector<int>{5, 17, 3}));
  // A number too large for int reads as the int maximum.
  EXPECT_EQ(ParsePrefectureIndexLines("99999999999999999999\n"), (std::vector<int>{2147483647}));
}

TEST(FitPrefectureList, CoversTheTableAndMarksTheRest) {
  const int list[] = {4, 5, 6};
  // Two slots take the first two entries, and five slots pad the list with the given fill value,
  // 99 here.
  EXPECT_EQ(FitPrefectureList(list, 2, 99), (std::vector<int>{4, 5}));
  EXPECT_EQ(FitPrefectureList(list, 5, 99), (std::vector<int>{4, 5, 6, 99, 99}));
}

class LoadMapStoreTest : public ScratchFolderTest {
 protected:
  // Turns the bytes into a string for the scratch folder's own Write.
  void Write(std::string_view name, const std::vector<unsigned char>& bytes) {
    ScratchFolderTest::Write(std::string(name), std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(LoadMapStoreTest, ReadsEveryFileAndFitsThePrefectureLists) {
  const auto triangle = Int32Bytes({3, 0, 0, 10, 0, 0, 10});
  std::vector<unsigned char> many;
  for (int i = 0; i < 45; ++i) many.insert(many.end(), triangle.begin(), triangle.end());
  Write("islands.bin", many);
  // Each of these files holds one triangle, so its prefecture list has one entry.
  for (auto name : {"prefec.bin", "sislands.bin", "hoppou.bin", "border.bin", "lake.bin"}) Write(name, triangle);
  Write("others.bin", many);
  // Lines end in CRLF, and the second line is empty.
  Write("others.txt", {'4', '2', '\r', '\n', '\r', '\n', '7', '\r', '\n'});

  MapStore store;
  const LoadReport report = LoadMapStore(dir_, store);
  EXPECT_TRUE(report.Ok());
  EXPECT_EQ(store.islands.Count(), 45);
  const std::vector<MapPoint> last(store.islands.Polygon(44).begin(), store.islands.Polygon(44).end());
  EXPECT_EQ(last, (std::vector<MapPoint>{{0, 0}, {10, 0}, {0, 10}}));
  EXPECT_EQ(store.island_prefectures[1], 0);
  EXPECT_EQ(store.island_prefectures[42], 99);
  // Islands past the built-in list get 99, the same value that index 42 already holds.
  EXPECT_EQ(store.island_prefectures[44], 99);  // beyond the built-in list
  EXPECT_EQ(store.prefecture_area_prefectures, (std::vector<int>{0}));
  EXPECT_EQ(store.small_island_prefectures, (std::vector<int>{5}));
  ASSERT_EQ(store.other_prefectures.size(), 45u);
  EXPECT_EQ(store.other_prefectures[0], 42);
  // The other_prefectures list is fitted to the 45 polygons of others.bin and padded with 0, not
  // 99.
  EXPECT_EQ(store.other_prefectures[1], 0);  // an empty line
  EXPECT_EQ(store.other_prefectures[2], 7);
  EXPECT_EQ(store.other_prefectures[3], 0);  // no line at all
}

TEST_F(LoadMapStoreTest, NamesEachMissingOrBrokenFile) {
  // The trailing -1 is a lone negative count, so the file is damaged after its first triangle.
  Write("islands.bin", Int32Bytes({3, 0, 0, 10, 0, 0, 10, -1}));
  MapStore store;
  const LoadReport report = LoadMapStore(dir_, store);
  ASSERT_EQ(report.unreadable.size(), 7u);  // seven missing files
  // Missing files are reported in a fixed order, from prefec.bin first to others.txt last.
  EXPECT_NE(report.unreadable[0].find("prefec.bin"), std::string::npos);
  EXPECT_NE(report.unreadable[6].find("others.txt"), std::string::npos);
  ASSERT_EQ(report.damaged.size(), 1u);  // and the broken islands file
  EXPECT_NE(report.damaged[0].find("islands.bin"), std::string::npos);
  EXPECT_EQ(store.islands.Count(), 1);  // what came before the broken record
}

TEST_F(LoadMapStoreTest, OnlyRegularFilesAreRead) {
  for (const char* name : {"prefec.bin", "sislands.bin", "hoppou.bin", "border.bin", "lake.bin", "others.bin"})
    Write(name, Int32Bytes({}));
  Write("others.txt", std::vector<unsigned char>{});
  // mkfifo puts a named pipe where islands.bin is expected.
  ASSERT_EQ(::mkfifo((dir_ / "islands.bin").c_str(), 0600), 0);  // a pipe would wait forever
  std::filesystem::create_symlink("/dev/zero", dir_ / "lake.bin.zero");
  std::filesystem::remove(dir_ / "lake.bin");
  // The symlink is made under a spare name and then renamed, so lake.bin ends up leading to a
  // device instead of a regular file.
  std::filesystem::rename(dir_ / "lake.bin.zero", dir_ / "lake.bin");  // and /dev/zero never ends
  MapStore store;
  const LoadReport report = LoadMapStore(dir_, store);
  ASSERT_EQ(report.unreadable.size(), 2u);
  // The exact wording of the message for a file that is not a regular file is checked.
  EXPECT_NE(report.unreadable[0].find("islands.bin を読めません（ふつうのファイルではありません）"), std::string::npos)
      << report.unreadable[0];
  EXPECT_NE(report.unreadable[1].find("lake.bin"), std::string::npos);
  // A missing folder yields just one problem, which names the folder.
  const LoadReport none = LoadMapStore(dir_ / "missing", store);
  EXPECT_EQ(none.Problems(),
            std::vector<std::string>{"地図データのフォルダ " + (dir_ / "missing").string() + " がありません"});
}

}  // namespace
}  // namespace kartix
