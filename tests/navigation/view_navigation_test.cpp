/*
 * Tests moving, zooming, the spinners, the wheel, the range presets and centre setting on a
 * session that holds no map data. Each test starts from a fresh fixture session at the first map
 * size. The tests then check the view's west, south, width and height. The redraw counter shows
 * which inputs raise a redraw and which stop silently.
 */
#include "navigation/view_navigation.h"

#include <gtest/gtest.h>

#include "engine/test_face.h"
#include "scripted_ports.h"
#include "session/display_controls.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

// The size group is filled before its first entry is chosen, so every test starts from the same
// view and canvas size.
class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareSession(s_, 4, OpenTestFace());  // no map data: navigation needs none
    FillMapSizeGroup(s_);
    SetMapSize(s_, 0, progress_);
  }
  Session s_;
  ScriptedProgress progress_;
};

// The cases show that only the limit in the direction of travel is enforced. West from 60000 lands
// on 50000, and from 50000 it stays there. East from 4995000 stops at 5000000 instead of reaching
// 5005000. North from 40000, below the south limit, simply adds the 10000 step.
TEST_F(NavigationTest, MovesClampOnlyInTheirDirection) {
  const struct {
    Move move;
    int west, south, expect_west, expect_south;
  } cases[] = {
      {Move::kWest, 60000, 4450000, 50000, 4450000},
      {Move::kWest, 50000, 4450000, 50000, 4450000},
      {Move::kEast, 4995000, 4450000, 5000000, 4450000},
      {Move::kEast, 6000000, 0, 5000000, 0},
      {Move::kSouth, 0, 55000, 0, 50000},
      {Move::kNorth, 0, 7495000, 0, 7500000},
      {Move::kNorth, 0, 40000, 0, 50000},  // below the limit, moving up adds the step
  };
  for (const auto& c : cases) {
    s_.doc.view.west = c.west;
    s_.doc.view.south = c.south;
    const int redraws = s_.redraws.redraw_count;
    MoveView(s_, c.move);
    EXPECT_EQ(s_.doc.view.west, c.expect_west);
    EXPECT_EQ(s_.doc.view.south, c.expect_south);
    EXPECT_EQ(s_.redraws.redraw_count, redraws + 1);  // also at a limit
  }
}

// A zoom step is 50000 on each side: 2100000 zooms in to 2050000. At the smallest size, 100000
// goes to 50000 and the message comes with that last step. A further zoom in keeps the size and
// the west edge. Zooming out from 3990000 is clamped at 4000000 and reports the other message.
TEST_F(NavigationTest, ZoomKeepsTheCentreAndSaysWhenItCannotGoOn) {
  const ViewWindow before = s_.doc.view;
  EXPECT_EQ(ZoomView(s_, true), "");
  EXPECT_EQ(s_.doc.view.width, 2050000);
  EXPECT_EQ(s_.doc.view.height, 2050000);
  EXPECT_EQ(s_.width_text, "2050000");
  EXPECT_EQ(ZoomView(s_, false), "");
  EXPECT_EQ(s_.doc.view.west, before.west);
  s_.doc.view.width = s_.doc.view.height = 100000;
  EXPECT_EQ(ZoomView(s_, true), "これ以上拡大できません");
  EXPECT_EQ(s_.doc.view.width, 50000);
  const int west = s_.doc.view.west;
  EXPECT_EQ(ZoomView(s_, true), "これ以上拡大できません");  // again, recentred
  EXPECT_EQ(s_.doc.view.west, west);
  s_.doc.view.width = s_.doc.view.height = 3990000;
  EXPECT_EQ(ZoomView(s_, false), "これ以上縮小できません");
  EXPECT_EQ(s_.doc.view.width, 4000000);
}

// After 2100 clicks the east-west spinner is pinned at its end, and one more click raises no
// redraw. The wheel still moves the view, clamped at 50000. So does the opposite arrow, which
// accounts for the two extra redraws.
TEST_F(NavigationTest, SpinnersStopAtTheirEndsButTheWheelGoesOn) {
  const int west = s_.doc.view.west;
  SpinnerClick(s_, SpinnerControl::kEastWest, +1);  // right arrow: the view moves west
  EXPECT_EQ(s_.doc.view.west, west - 10000);
  for (int i = 0; i < 2100; ++i) SpinnerClick(s_, SpinnerControl::kEastWest, +1);
  const int stuck = s_.doc.view.west;
  const int redraws = s_.redraws.redraw_count;
  SpinnerClick(s_, SpinnerControl::kEastWest, +1);
  EXPECT_EQ(s_.redraws.redraw_count, redraws);  // no event at the end
  WheelTurn(s_, false, true, -120);             // CTRL + wheel back: west
  EXPECT_EQ(s_.doc.view.west, std::max(stuck - 10000, 50000));
  SpinnerClick(s_, SpinnerControl::kEastWest, -1);  // the left arrow moves again
  EXPECT_EQ(s_.redraws.redraw_count, redraws + 2);
  const int south = s_.doc.view.south;
  SpinnerClick(s_, SpinnerControl::kNorthSouth, +1);  // up arrow: the view moves south
  EXPECT_EQ(s_.doc.view.south, south - 10000);
  SpinnerClick(s_, SpinnerControl::kZoom, +1);  // 拡大
  EXPECT_EQ(s_.doc.view.width, 2050000);
}

// With a wheel delta of 120, each turn moves the view by 10000 or zooms by 50000. The last turn
// undoes the zoom out, which shows a zero delta takes the zoom-in branch.
TEST_F(NavigationTest, WheelWithModifiers) {
  const ViewWindow v = s_.doc.view;
  WheelTurn(s_, true, true, 120);  // SHIFT wins over CTRL: south
  EXPECT_EQ(s_.doc.view.south, v.south - 10000);
  EXPECT_EQ(s_.doc.view.west, v.west);
  WheelTurn(s_, false, true, 120);  // CTRL forward: east
  EXPECT_EQ(s_.doc.view.west, v.west + 10000);
  WheelTurn(s_, false, false, 120);  // forward zooms out
  EXPECT_EQ(s_.doc.view.width, v.width + 50000);
  WheelTurn(s_, false, false, 0);  // zero counts as back: zoom in
  EXPECT_EQ(s_.doc.view.width, v.width);
}

// The first toggle shows the whole area at width 3000000. It also returns to the 600 map and
// clears the four-islands option. The second toggle goes to the range at west 2800000 and arms the
// toggle for the whole area again. ShowWholeArea is idempotent. SetStandardRange changes only the
// range.
TEST_F(NavigationTest, PresetsAndTheWholeAreaButton) {
  SetMapSize(s_, 1, progress_);
  SetOption(s_, Option::kFourIslandsOnly, true);
  ToggleWholeArea(s_, progress_);
  EXPECT_EQ(s_.doc.view.width, 3000000);
  EXPECT_EQ(s_.doc.size.width, 600);  // back to the 600 map
  EXPECT_FALSE(s_.doc.options.four_islands_only);
  EXPECT_FALSE(s_.navigation.whole_area_next);
  ToggleWholeArea(s_, progress_);
  EXPECT_EQ(s_.doc.view.west, 2800000);
  EXPECT_TRUE(s_.navigation.whole_area_next);
  ShowWholeArea(s_, progress_);
  ShowWholeArea(s_, progress_);
  EXPECT_EQ(s_.doc.view.width, 3000000);  // twice the whole area
  SetMapSize(s_, 1, progress_);
  SetStandardRange(s_);
  EXPECT_EQ(s_.doc.view.width, 2100000);
  EXPECT_EQ(s_.doc.size.width, 1200);  // 標準範囲 leaves the map size alone
}

// The press point is mapped to map units before the move. The new west is that point less half the
// width, and leaving centre mode also moves the stored pointer off the canvas.
TEST_F(NavigationTest, CentreSettingMovesTheViewToThePress) {
  RedrawMap(s_);
  ArmCentreSetting(s_);
  EXPECT_TRUE(s_.navigation.centre_mode);
  const MapPoint target = PixelMapping(s_.doc.view, s_.doc.size).ToMap(100, 200);
  SetCentreAt(s_, 100, 200);
  EXPECT_FALSE(s_.navigation.centre_mode);
  EXPECT_EQ(s_.doc.view.west, target.x - s_.doc.view.width / 2);
  EXPECT_EQ(s_.doc.view.width, 2100000);
  EXPECT_EQ(s_.navigation.last_pointer, (PixelPoint{-100, -100}));
  // The new centre is close to the pressed point (the factor moved on).
  const PixelPoint centre = PixelMapping(s_.doc.view, s_.doc.size).ToPixel(target);
  EXPECT_NEAR(centre.x, 300, 1);
  EXPECT_NEAR(centre.y, 300, 12);
}

// Pixel (110, 100) lies on the first crosshair's horizontal arm and far from the second. It
// returns to its old colour only if drawing the second crosshair first XORs the first one away.
TEST_F(NavigationTest, CrosshairIsDrawnAndErasedByXor) {
  RedrawMap(s_);
  const Raster before = s_.canvas.Pixels();
  ArmCentreSetting(s_);
  DrawCrosshairAt(s_, 100, 100);
  EXPECT_NE(s_.canvas.GetPixel(110, 100), before.ColourAt(110, 100));
  DrawCrosshairAt(s_, 200, 200);
  EXPECT_EQ(s_.canvas.GetPixel(110, 100), before.ColourAt(110, 100));  // the first one is gone
  EXPECT_EQ(s_.navigation.last_pointer, (PixelPoint{200, 200}));
}

}  // namespace
}  // namespace kartix
