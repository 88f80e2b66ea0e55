#include "painting/prefecture_settings.h"

#include <gtest/gtest.h>

#include "engine/fixture_store.h"
#include "engine/test_face.h"
#include "scripted_ports.h"
#include "session/display_controls.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

class PrefectureSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareSession(s_, 2, OpenTestFace());
    s_.doc.store = FixtureStore();
    ApplyMapSize(s_, 1, 1);
    RedrawMap(s_);
  }
  const PrefectureHighlight& H() const { return s_.doc.overlays.highlights; }
  Session s_;
  ScriptedDialogs dialogs_;
};

TEST_F(PrefectureSettingsTest, OkTakesTheBoxesInIndexOrderAndTheGroupsColours) {
  PrefectureWindowState& w = s_.prefecture_window;
  w.checked[42] = w.checked[0] = w.checked[12] = true;
  const struct {
    int fill_item, border_item;
    Colour fill, border;
  } cases[] = {
      {0, 2, 0x0000FFFF, 0x00000000},  // 黄, 黒: the start
      {1, 0, 0x00FFFFFF, 0x000000FF},  // 白, 赤
      {2, 1, 0x00008000, 0x00FF0000},  // 緑, 青
      {2, 4, 0x00008000, 0x00008000},  // なし: the outline is the fill
      {0, 4, 0x0000FFFF, 0x0000FFFF},  // and follows a new fill
  };
  for (const auto& c : cases) {
    w.fill_item = c.fill_item;
    w.border_item = c.border_item;
    const int redraws = s_.redraws.redraw_count;
    ApplyPrefectureSettings(s_);
    EXPECT_EQ(H().selection, (std::vector<int>{0, 12, 42}));
    EXPECT_EQ(H().fill, c.fill) << c.fill_item << "," << c.border_item;
    EXPECT_EQ(H().border, c.border) << c.fill_item << "," << c.border_item;
    EXPECT_EQ(s_.redraws.redraw_count, redraws + 1);
  }
  w.checked.fill(false);
  ApplyPrefectureSettings(s_);
  EXPECT_TRUE(H().selection.empty());
}

TEST_F(PrefectureSettingsTest, OtherColourActsAtOnceAndACancelKeepsTheColourInForce) {
  dialogs_.colours = {0x00112233, std::nullopt, 0x00445566};
  ChooseHighlightItem(s_, kOtherItem, dialogs_);
  EXPECT_EQ(H().fill, 0x00112233u);               // before OK
  ChooseHighlightItem(s_, 1, dialogs_);           // 白, not applied yet
  ChooseHighlightItem(s_, kOtherItem, dialogs_);  // cancelled
  EXPECT_EQ(H().fill, 0x00112233u);
  ApplyPrefectureSettings(s_);  // その他 selected: the dialog's colour stays
  EXPECT_EQ(H().fill, 0x00112233u);
  // The border group shares the dialog, which opens on its last colour.
  ChooseBorderItem(s_, kOtherItem, dialogs_);
  EXPECT_EQ(H().border, 0x00445566u);
  EXPECT_EQ(dialogs_.colour_starts, (std::vector<Colour>{kBlack, 0x00112233, 0x00112233}));
}

TEST_F(PrefectureSettingsTest, AreaOnlyBoxCloseAndReset) {
  SetOption(s_, Option::kBorders, true);
  ASSERT_TRUE(s_.controls.dotted_enabled);
  SetAreaOnlyBox(s_, true);  // without OK: only the main window's boxes change
  EXPECT_FALSE(s_.controls.borders_enabled);
  EXPECT_FALSE(s_.controls.dotted_enabled);
  EXPECT_FALSE(H().area_only);
  s_.prefecture_window.checked[42] = true;
  ApplyPrefectureSettings(s_);
  EXPECT_TRUE(H().area_only);
  // 閉じる unchecks the box but the map stays area only.
  ClosePrefectureSettings(s_);
  EXPECT_FALSE(s_.prefecture_window.area_only);
  EXPECT_TRUE(s_.controls.borders_enabled);
  EXPECT_FALSE(s_.controls.dotted_enabled);  // until 都府県界--- is clicked again
  EXPECT_TRUE(H().area_only);
  ApplyPrefectureSettings(s_);  // reopened, OK: the whole map again
  EXPECT_FALSE(H().area_only);
  // リセット empties the selection without a redraw; the next redraw shows it.
  const int redraws = s_.redraws.redraw_count;
  ResetPrefectureSettings(s_);
  EXPECT_EQ(s_.redraws.redraw_count, redraws);
  EXPECT_TRUE(H().selection.empty());
  EXPECT_FALSE(s_.prefecture_window.checked[42]);
}

}  // namespace
}  // namespace kartix
