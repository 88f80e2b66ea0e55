#include "painting/municipal_settings.h"

#include <gtest/gtest.h>

#include "engine/fixture_store.h"
#include "engine/map_loader.h"
#include "engine/test_face.h"
#include "scripted_ports.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

class MunicipalSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareSession(s_, 2, OpenTestFace());
    ASSERT_TRUE(LoadMapStore(KARTIX_DATA, s_.doc.store).Ok());
    ApplyMapSize(s_, 1, 1);
    RedrawMap(s_);
  }
  std::vector<std::string> Names(int prefecture, const std::string& search) {
    std::vector<std::string> names;
    for (const MunicipalRow& r :
         MunicipalRows(*s_.doc.overlays.municipal.map, s_.doc.overlays.municipal, prefecture, search))
      names.push_back(r.name + (r.chosen ? " ✓" : ""));
    return names;
  }
  Session s_;
  ScriptedPorts ports_;
};

TEST_F(MunicipalSettingsTest, RowsFollowThePrefectureTheSearchAndTheWards) {
  ASSERT_TRUE(MunicipalMapFor(s_, ports_.ports));
  EXPECT_EQ(Names(13, "鶴見").size(), 1u);  // 神奈川県: 横浜市鶴見区
  EXPECT_EQ(Names(13, "鶴見").front(), "横浜市鶴見区");
  EXPECT_EQ(Names(kAllPrefectures, "府中"),
            (std::vector<std::string>{"東京都府中市", "広島県府中市", "広島県安芸郡府中町"}));
  // Merged, a city is one row, chosen with all its wards.
  SetMergeWards(s_, true);
  EXPECT_EQ(Names(13, "横浜").size(), 1u);
  SetMunicipalityChosen(s_, {true, 0}, true);  // the first city: 札幌市
  EXPECT_EQ(s_.doc.overlays.municipal.selection.size(), 10u);
  EXPECT_EQ(Names(0, "札幌").front(), "札幌市 ✓");
  SetMergeWards(s_, false);
  EXPECT_EQ(Names(0, "札幌").size(), 10u);
  EXPECT_EQ(Names(0, "札幌").front(), "札幌市中央区 ✓");
  ClearMunicipalities(s_);
  EXPECT_TRUE(s_.doc.overlays.municipal.selection.empty());
}

// The window opens on the prefecture the map is centred on, until the user
// chooses one; a centre at sea leaves the list as it was.
TEST_F(MunicipalSettingsTest, TheListOpensOnThePrefectureAtTheCentre) {
  const MunicipalMap& map = *MunicipalMapFor(s_, ports_.ports);
  const auto centre_on = [&](double longitude, double latitude) {
    // A y unit 0.8 of an x unit on the ground: the view is 200000 / 0.8 y units high.
    SetRange(s_.doc.view, {static_cast<std::int32_t>((longitude - 100) * 100000 - 100000),
                           static_cast<std::int32_t>(latitude * 150000 - 125000), 200000});
    s_.doc.view.latitude_factor = 0.8f;
  };
  centre_on(130.42, 33.59);  // 福岡市
  ListPrefectureAtCentre(s_, map);
  EXPECT_EQ(s_.municipal_window.prefecture, 39);
  centre_on(135.0, 31.0);  // the sea south of Shikoku
  ListPrefectureAtCentre(s_, map);
  EXPECT_EQ(s_.municipal_window.prefecture, 39);
  ChooseMunicipalPrefecture(s_, 0);
  centre_on(130.42, 33.59);
  ListPrefectureAtCentre(s_, map);
  EXPECT_EQ(s_.municipal_window.prefecture, 0);
}

TEST_F(MunicipalSettingsTest, MissingFilesAreToldOnceAndTheMapStays) {
  s_.doc.store.folder = "/nonexistent-kartix-data";
  EXPECT_EQ(MunicipalMapFor(s_, ports_.ports), nullptr);
  EXPECT_EQ(MunicipalMapFor(s_, ports_.ports), nullptr);
  ASSERT_EQ(ports_.dialogs.asked.size(), 1u);
  EXPECT_NE(ports_.dialogs.asked[0].find("municip.bin を読めません"), std::string::npos) << ports_.dialogs.asked[0];
  EXPECT_NE(s_.municipal_window.status.find("municip.bin"), std::string::npos);
  // Borders asked for draw nothing of their own; the rest of the map draws.
  SetMunicipalBorders(s_, true);
  PickMunicipalityAt(s_, ports_.ports, {300, 300});
  EXPECT_TRUE(s_.doc.overlays.municipal.selection.empty());
}

}  // namespace
}  // namespace kartix
