#include "overlays/labels.h"

#include <gtest/gtest.h>

#include "engine/fixture_store.h"
#include "engine/test_face.h"
#include "navigation/pointer_dispatch.h"
#include "render/label_layer.h"
#include "scratch_folder.h"
#include "scripted_ports.h"
#include "session/label_display.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

namespace fs = std::filesystem;

constexpr Colour kWater = 0x00FFFF00, kNavy = 0x00800000;

TEST(LabelPoints, SizeRules) {
  const struct {
    int s;
    float factor;
    bool fixed;
    float scale;
    int points;
  } cases[] = {
      {8, 1.0f, false, 2.0f, 16},  // follows the picture
      {8, 1.0f, true, 2.0f, 8},    // 固定
      {6, 0.8f, false, 1.0f, 6},   // never below 6
      {10, 0.9f, false, 1.0f, 8},  // 0.9 as a float is a little less than 0.9
      {8, 1.5f, false, 0.2f, 6},  {20, 2.0f, false, 5.0f, 200},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LabelPoints(c.s, c.factor, c.fixed, c.scale), c.points) << c.s << " " << c.factor;
}

class LabelsTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    PrepareSession(s_, 2, OpenTestFace());
    s_.doc.store = MapStore{};  // only water: the labels alone on it
    s_.doc.options.data_credit = false;
    s_.startup_folder = dir_;
    ApplyMapSize(s_, 1, 1);
    RedrawMap(s_);
  }
  LabelRecord At(PixelPoint p, const std::string& text, const std::string& size = "8") const {
    const MapPoint m = PixelMapping(s_.doc.view, s_.doc.size).ToMap(p.x, p.y);
    return {"○", std::to_string(m.x), std::to_string(m.y), text, size};
  }
  // Pixels in a box that are neither water nor white.
  int Ink(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Colour c = s_.canvas.GetPixel(x, y);
        n += c != kWater && c != kWhite;
      }
    return n;
  }
  Session s_;
  ScriptedPorts ports_;
};

TEST_F(LabelsTest, LabelsDrawInOrderOnBoxesAndSkipAnEmptyMark) {
  LabelOverlay& l = s_.doc.overlays.labels;
  l.rows = {At({100, 100}, "東京"), At({300, 100}, "大阪"), At({100, 300}, "名古屋")};
  l.rows[1].mark.clear();
  ShowLabels(s_);
  EXPECT_GT(Ink(100, 100, 140, 120), 20);
  EXPECT_EQ(Ink(300, 100, 340, 120), 0);            // no mark: not drawn
  EXPECT_EQ(s_.canvas.GetPixel(101, 101), kWater);  // the box takes the water beneath
  l.white_back = true;
  RedrawMap(s_);
  EXPECT_EQ(s_.canvas.GetPixel(101, 101), kWhite);
  // A box over the label colour itself is white.
  l.white_back = false;
  s_.doc.options.water = kNavy;
  RedrawMap(s_);
  EXPECT_EQ(s_.canvas.GetPixel(101, 101), kWhite);
  HideLabels(s_);
  EXPECT_EQ(s_.canvas.GetPixel(101, 101), kNavy);
}

TEST_F(LabelsTest, ACellThatIsNoIntegerSkipsOnlyItsLabelAndIsToldOnce) {
  s_.doc.overlays.labels.rows = {At({100, 100}, "一"), At({100, 300}, "二", "大"), At({300, 300}, "三")};
  // A distance circle on the water: drawn after the labels.
  s_.doc.overlays.circles.active = true;
  const MapPoint centre = PixelMapping(s_.doc.view, s_.doc.size).ToMap(450, 450);
  s_.doc.overlays.circles.sets.push_back({.centre_x = centre.x, .centre_y = centre.y, .interval_km = 50});
  ShowLabels(s_);
  EXPECT_GT(Ink(100, 100, 120, 120), 10);  // before the bad row: drawn
  EXPECT_EQ(Ink(100, 300, 120, 320), 0);   // the bad row: not
  EXPECT_GT(Ink(300, 300, 320, 320), 10);  // after it: drawn
  EXPECT_GT(Ink(440, 440, 460, 460), 4);   // the circle's centre cross
  ASSERT_TRUE(s_.label_fault);
  EXPECT_EQ(s_.label_fault->Message(), "'大' は整数ではありません");
  EXPECT_EQ(s_.label_fault->row, 1);
  // Told: the next redraws with the same cell tell nothing more.
  s_.label_fault.reset();
  RedrawMap(s_);
  EXPECT_FALSE(s_.label_fault);
  // Another bad cell is told; a table without one forgets what was told.
  s_.doc.overlays.labels.rows[1].size = "中";
  RedrawMap(s_);
  ASSERT_TRUE(s_.label_fault);
  EXPECT_EQ(s_.label_fault->cell, "中");
  s_.label_fault.reset();
  s_.doc.overlays.labels.rows[1].size = "8";
  RedrawMap(s_);
  s_.doc.overlays.labels.rows[1].size = "中";
  RedrawMap(s_);
  EXPECT_TRUE(s_.label_fault);
  // Full-width digits typed into the place and size are kept in ASCII; the
  // text stays as typed.
  SetLabelCell(s_, 1, 4, "１２");
  SetLabelCell(s_, 1, 3, "２番");
  EXPECT_EQ(s_.doc.overlays.labels.rows[1].size, "12");
  EXPECT_EQ(s_.doc.overlays.labels.rows[1].text, "２番");
  SetLabelCell(s_, 1, 1, "１　２");  // a blank is no digit: kept for the file check to tell
  EXPECT_EQ(s_.doc.overlays.labels.rows[1].x, "１　２");
}

TEST_F(LabelsTest, PlacingGoesOnToTheLaterToolsAndMovingTakesTheChosenRow) {
  ArmLabelPlacement(s_);
  EXPECT_TRUE(s_.doc.overlays.labels.shown);
  const int redraws = s_.redraws.redraw_count;
  PointerPress(s_, ports_.ports, 200, 200);
  PointerRelease(s_, ports_.ports, 200, 200);
  ASSERT_EQ(s_.doc.overlays.labels.rows.size(), 1u);
  EXPECT_EQ(s_.doc.overlays.labels.rows[0].text, "ラベル記入");
  EXPECT_EQ(s_.doc.overlays.labels.rows[0].size, "8");
  EXPECT_EQ(s_.label_window.current_column, kLabelTextColumn);
  EXPECT_EQ(s_.label_window.status, "ラベルを記入");
  EXPECT_EQ(s_.redraws.redraw_count, redraws);     // shown at the next redraw
  EXPECT_EQ(s_.pointer.distance_text, "0.00 km");  // the press measured too
  EXPECT_FALSE(s_.label_window.placing);
  ArmLabelMove(s_, 5);  // not a label: nothing
  EXPECT_FALSE(s_.label_window.moving);
  ArmLabelMove(s_, 0);
  EXPECT_EQ(s_.label_window.status, "移動先をクリックしてください");
  const LabelRecord moved = At({400, 450}, "ラベル記入");
  PointerPress(s_, ports_.ports, 400, 450);
  PointerRelease(s_, ports_.ports, 400, 450);
  EXPECT_EQ(s_.doc.overlays.labels.rows[0].x, moved.x);
  EXPECT_EQ(s_.doc.overlays.labels.rows[0].y, moved.y);
  EXPECT_EQ(s_.label_window.status, "移動しました");
}

TEST_F(LabelsTest, AFullTableTakesNoMoreLabels) {
  s_.doc.overlays.labels.rows.assign(kMaxLabels, At({100, 100}, "東京"));
  ArmLabelPlacement(s_);
  PointerPress(s_, ports_.ports, 200, 200);
  EXPECT_EQ(s_.doc.overlays.labels.rows.size(), kMaxLabels);
  ASSERT_EQ(ports_.dialogs.asked.size(), 1u);
  EXPECT_NE(ports_.dialogs.asked[0].find("10000 個まで"), std::string::npos) << ports_.dialogs.asked[0];
  EXPECT_FALSE(s_.label_window.placing);
  s_.doc.overlays.labels.rows.pop_back();  // one fewer: the press places it
  ArmLabelPlacement(s_);
  PointerPress(s_, ports_.ports, 200, 200);
  EXPECT_EQ(s_.doc.overlays.labels.rows.size(), kMaxLabels);
}

TEST_F(LabelsTest, DeletingAsksWithTheTextAsItIs) {
  const std::string tricky = "%s %n %d " + std::string(200, 'x');
  s_.doc.overlays.labels.rows = {At({100, 100}, tricky)};
  ports_.dialogs.answers = {Answer::kCancel, Answer::kOk};
  DeleteLabel(s_, 0, ports_.dialogs);
  EXPECT_EQ(s_.doc.overlays.labels.rows.size(), 1u);
  DeleteLabel(s_, 0, ports_.dialogs);
  EXPECT_EQ(ports_.dialogs.asked.front(), "ラベル '" + tricky + "' を削除しますか？");
  EXPECT_TRUE(s_.doc.overlays.labels.rows.empty());
  DeleteLabel(s_, 0, ports_.dialogs);  // not a label: not even asked
  EXPECT_EQ(ports_.dialogs.asked.size(), 2u);
}

TEST_F(LabelsTest, SaveClearReadAndReRead) {
  s_.doc.overlays.labels.rows = {At({100, 100}, "東京"), At({200, 200}, "大阪")};
  const fs::path file = s_.startup_folder / "Label" / "map.lbl";
  ports_.dialogs.files = {file.string()};
  SaveLabels(s_, ports_.ports);
  EXPECT_EQ(ports_.dialogs.folders.back(), (s_.startup_folder / "Label").string());
  ASSERT_TRUE(fs::exists(file));
  ports_.dialogs.answers = {Answer::kOk};
  ClearLabels(s_, ports_.dialogs);
  EXPECT_TRUE(s_.doc.overlays.labels.rows.empty());
  ports_.dialogs.files = {file.string()};
  ReadLabels(s_, ports_.ports);
  EXPECT_EQ(s_.doc.overlays.labels.rows.size(), 2u);
  EXPECT_TRUE(s_.label_window.append_enabled);
  // 再読込 with 追加読込 appends the file again.
  s_.label_window.append = true;
  ports_.dialogs.answers = {Answer::kOk};
  ReReadLabels(s_, ports_.ports);
  EXPECT_EQ(s_.doc.overlays.labels.rows.size(), 4u);
  // 再読込 with nothing read or saved before says so and changes nothing.
  Session fresh;
  PrepareSession(fresh, 2, OpenTestFace());
  fresh.doc.overlays.labels.rows = {At({1, 1}, "a")};
  ports_.dialogs.answers = {Answer::kOk};
  ReReadLabels(fresh, ports_.ports);
  EXPECT_NE(ports_.dialogs.asked.back().find("再読込できません"), std::string::npos);
  EXPECT_EQ(fresh.doc.overlays.labels.rows.size(), 1u);
}

}  // namespace
}  // namespace kartix
