/*
 * Tests the municipal map loaded from the real data folder: counts of names, choosing
 * municipalities by name, code or list, border ranks, points placed in their municipality,
 * listings by prefecture, and refusals of damaged data files. RealMap loads the folder once on its
 * first call; a load error is recorded as a test failure without stopping, and every test after
 * that shares the one map. Each damaged-file case copies the four data files into its own
 * subfolder of the scratch folder before damaging them, so one case's damage cannot reach the
 * next.
 */
#include "municipal/municipal_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/prefectures.h"
#include "municipal/municipal_choice.h"
#include "scratch_folder.h"

namespace kartix {
namespace {

// The macro is a string literal, so the two literals join into one path at compile time.
const std::filesystem::path kData = KARTIX_SOURCE_DIR "/data";

const MunicipalMap& RealMap() {
  static const MunicipalMap map = [] {
    MunicipalMap m;
    const std::string error = LoadMunicipalMap(kData, m);
    EXPECT_EQ(error, "");
    return m;
  }();
  return map;
}

// Degrees to map units: x = (lon − 100) · 100000 and y = lat · 150000, cut toward zero; 139.7671,
// 35.6812 gives (3976710, 5352180).
MapPoint At(double lon, double lat) {
  return {static_cast<std::int32_t>((lon - 100) * 100000), static_cast<std::int32_t>(lat * 150000)};
}

// The message is written only when a pointer is given; the codes come back either way.
std::vector<int> Chosen(const std::string& list, std::string* error = nullptr) {
  std::vector<int> codes;
  const std::string why = ChooseMunicipalities(RealMap(), list, codes);
  if (error) *error = why;
  return codes;
}

TEST(MunicipalMap, TheNamedCasesOfTheData) {
  const MunicipalMap& map = RealMap();
  const MunicipalNames& names = map.names;
  EXPECT_EQ(names.entries.size(), 1906u);
  EXPECT_EQ(names.cities.size(), 20u);
  int unassigned = 0;
  std::vector<std::string> without_land;
  for (int i = 0; i < static_cast<int>(names.entries.size()); ++i) {
    // A code of 0 marks an entry with no code, the 所属未定地 of a prefecture.
    unassigned += names.entries[i].code == 0;
    if (names.entries[i].count == 0) without_land.push_back(FullName(names, i));
  }
  EXPECT_EQ(unassigned, 4);
  // Two 所属未定地 have no land of GSHHG's: 千葉県's has no area in the 1 %
  // data, 愛知県's lies in the harbour of Nagoya, sea in GSHHG.
  EXPECT_EQ(without_land, (std::vector<std::string>{"千葉県所属未定地", "愛知県所属未定地"}));

  // 横浜市 as 18 wards, or merged as one.
  std::vector<int> wards;
  // 14101 to 14118 inclusive is the 18 wards' codes.
  for (int code = 14101; code <= 14118; ++code) wards.push_back(code);
  EXPECT_EQ(Chosen("横浜市"), wards);
  EXPECT_EQ(Chosen("神奈川県横浜市鶴見区"), std::vector<int>{14101});
  // 府中市 twice: the name alone names no one.
  std::string error;
  EXPECT_TRUE(Chosen("府中市", &error).empty());
  EXPECT_NE(error.find("東京都府中市"), std::string::npos) << error;
  EXPECT_NE(error.find("広島県府中市"), std::string::npos) << error;
  EXPECT_EQ(Chosen("東京都府中市,広島県府中市"), (std::vector<int>{13206, 34208}));
  EXPECT_EQ(Chosen("13206"), std::vector<int>{13206});
  // 所属未定地 by its prefecture; the six villages of the northern islands.
  EXPECT_EQ(Chosen("千葉県所属未定地"), std::vector<int>{12000});
  // The whole list is refused because 泊村 without its 郡 matches two entries; with their 郡, the next
  // line chooses all six.
  EXPECT_EQ(Chosen("色丹村,泊村,留夜別村,留別村,紗那村,蘂取村", &error).size(), 0u);  // 泊村 is twice in 北海道
  EXPECT_EQ(Chosen("色丹郡色丹村,国後郡泊村,留夜別村,留別村,紗那村,蘂取村").size(), 6u);

  // Each border line has its rank; all three ranks are there.
  ASSERT_EQ(map.ranks.size(), static_cast<std::size_t>(map.borders.Count()));
  int ranks[3] = {};
  // The counts are indexed by the rank's integer value, which must lie in 0 to 2.
  for (const BorderRank r : map.ranks) ++ranks[static_cast<int>(r)];
  EXPECT_GT(ranks[0], 0);
  // Rank 1 has more lines than rank 0.
  EXPECT_GT(ranks[1], ranks[0]);
  EXPECT_GT(ranks[2], 0);
}

TEST(MunicipalMap, PlacesLieInTheirMunicipality) {
  const MunicipalMap& map = RealMap();
  const struct {
    double lon, lat;
    int code;
  } places[] = {
      {139.7671, 35.6812, 13101},  // 東京駅: 千代田区
      {139.4777, 35.6690, 13206},  // 府中市役所
      {133.2353, 34.5683, 34208},  // 広島県府中市
      {139.6317, 35.4575, 14103},  // 横浜 みなとみらい: 西区
      {138.3839, 38.0183, 15224},  // 佐渡島: 佐渡市
      {129.8737, 32.7503, 42201},  // 長崎市
      {146.7600, 43.7900, 1695},   // 色丹島: 色丹村
      {135.5023, 34.6937, 27127},  // 大阪市役所: 北区
  };
  for (const auto& p : places) {
    // At turns degrees into a map point; the entry index found is mapped to its code by EntryCode.
    // Codes are written without a leading zero, as 1695 for 色丹村.
    const std::optional<int> entry = MunicipalityAt(map, At(p.lon, p.lat));
    ASSERT_TRUE(entry) << p.code;
    EXPECT_EQ(EntryCode(map.names.entries[*entry]), p.code) << FullName(map.names, *entry);
  }
  // The sea and the middle of 琵琶湖 belong to no municipality's land.
  EXPECT_FALSE(MunicipalityAt(map, At(140.5, 34.5)));
  EXPECT_FALSE(MunicipalityAt(map, At(136.08, 35.25)));
}

TEST(MunicipalMap, ListsAPrefecture) {
  std::string lines;
  ASSERT_TRUE(ListMunicipalities(RealMap(), "神奈川県", lines));
  EXPECT_EQ(lines.substr(0, lines.find('\n')), "14101\t神奈川県\t横浜市鶴見区");
  EXPECT_NE(lines.find("14382\t神奈川県\t箱根町\n"), std::string::npos);
  EXPECT_FALSE(ListMunicipalities(RealMap(), "神奈川", lines) && lines.empty());
  EXPECT_FALSE(ListMunicipalities(RealMap(), "ナントカ県", lines));
}

// ScratchFolderTest provides the folder dir_ for the damaged copies.
class MunicipalFiles : public ScratchFolderTest {};

TEST_F(MunicipalFiles, BrokenFilesAreToldAndNothingIsKept) {
  const auto copy = [](const std::filesystem::path& to) {
    for (const char* f : {"municip.bin", "municip.txt", "mborder.bin", "mborder.txt"})
      std::filesystem::copy_file(kData / f, to / f);
  };
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
    const char* told;
  } cases[] = {
      {"missing rings", [](const auto& d) { std::filesystem::remove(d / "municip.bin"); }, "municip.bin を読めません"},
      {"a rank too many", [](const auto& d) { std::ofstream(d / "mborder.txt", std::ios::app) << "1\n"; },
       "mborder.txt の行数"},
      {"a bad rank", [](const auto& d) { std::ofstream(d / "mborder.txt", std::ios::app) << "7\n"; }, "0, 1, 2"},
      {"rings cut short",
       [](const auto& d) {
         // Halving the size cuts the rings file mid-record.
         std::filesystem::resize_file(d / "municip.bin", std::filesystem::file_size(d / "municip.bin") / 2);
       },
       "municip.bin が壊れています"},
      {"names beyond the rings", [](const auto& d) { std::ofstream(d / "municip.bin", std::ios::trunc); },
       "にありません"},
  };
  // Each case gets a subfolder named after it, so the copies always start from the undamaged data.
  for (const auto& c : cases) {
    const std::filesystem::path folder = dir_ / c.name;
    std::filesystem::create_directory(folder);
    copy(folder);
    c.damage(folder);
    MunicipalMap map;
    // The map gets three boxes before loading; the check after it shows a failed load leaves them
    // untouched rather than keeping part of the data.
    map.boxes.resize(3);
    const std::string error = LoadMunicipalMap(folder, map);
    EXPECT_NE(error.find(c.told), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(map.boxes.size(), 3u) << c.name;
  }
}

}  // namespace
}  // namespace kartix
