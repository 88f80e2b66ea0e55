#include "navigation/pointer_dispatch.h"

#include <gtest/gtest.h>

#include "navigation/distance_tool.h"
#include "navigation/range_selection.h"
#include "overlays/circles.h"

#include "engine/test_face.h"
#include "navigation/view_navigation.h"
#include "scripted_ports.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareSession(s_, 4, OpenTestFace());
    FillMapSizeGroup(s_);
    ScriptedProgress progress;
    SetMapSize(s_, 0, progress);
  }
  bool SamePicture(const Raster& r) const {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 600; ++x)
        if (r.At(x, y) != s_.canvas.Pixels().At(x, y)) return false;
    return true;
  }
  Session s_;
  ScriptedPorts scripted_;
  const Ports& ports_ = scripted_.ports;
};

TEST_F(PointerTest, ReadoutTextsOfAKnownPoint) {
  // Pixel (300, y) whose map point is x = 3550000 needs a view placed so.
  s_.doc.view.west = 3550000 - 2100000 / 2;
  RedrawMap(s_);
  int y = 0;
  while (PixelMapping(s_.doc.view, s_.doc.size).ToMap(300, y).y > 5325000) ++y;
  PointerMove(s_, ports_, 300, y);
  EXPECT_EQ(s_.pointer.map_x_text, "3550000");
  EXPECT_EQ(s_.pointer.longitude_text, "経度 135°30’");
  EXPECT_EQ(PointerDegrees("緯度", 35.5f, true), "緯度  35°30’");
  EXPECT_EQ(PointerDegrees("緯度", 35.5f, false), "緯度 35°30’");
}

TEST_F(PointerTest, DistanceDragDrawsARubberBandAndLeavesNoLine) {
  RedrawMap(s_);
  const Raster before = s_.canvas.Pixels();
  PointerPress(s_, ports_, 100, 300);
  EXPECT_EQ(s_.pointer.distance_text, "0 km");
  EXPECT_EQ(s_.pointer.latitude_text.rfind("緯度 ", 0), 0u);
  PointerMove(s_, ports_, 200, 300);
  EXPECT_NE(s_.canvas.GetPixel(150, 300), before.ColourAt(150, 300));
  PointerMove(s_, ports_, 400, 300);
  const double km = std::stod(s_.pointer.distance_text);
  // 300 pixels of a 600-pixel picture about 1837 km wide.
  EXPECT_NEAR(km, 1837.45 / 2, 25);
  PointerRelease(s_, ports_, 450, 300);  // away from the last move: still no stray line
  EXPECT_TRUE(SamePicture(before));
  EXPECT_FALSE(s_.pointer.distance_drag);
  EXPECT_GT(std::stod(s_.pointer.distance_text), km);
  EXPECT_EQ(s_.navigation.last_pointer, (PixelPoint{-100, -100}));
  // Press and release on one spot: 0 km, then 0.00 km.
  PointerPress(s_, ports_, 10, 10);
  PointerRelease(s_, ports_, 10, 10);
  EXPECT_EQ(s_.pointer.distance_text, "0.00 km");
}

TEST_F(PointerTest, ScaleBarDragMovesTheBarAndRedrawsOnRelease) {
  s_.doc.options.scale_bar = true;
  RedrawMap(s_);
  const int length = s_.scale_bar_length;
  ASSERT_GT(length, 100);
  const int redraws = s_.redraws.redraw_count;
  // The hit box is strict and 25 pixels high above the baseline.
  PointerPress(s_, ports_, 240, 560);
  EXPECT_FALSE(s_.pointer.scale_bar_drag);
  PointerRelease(s_, ports_, 240, 560);
  PointerPress(s_, ports_, 250, 546);
  EXPECT_TRUE(s_.pointer.scale_bar_drag);
  EXPECT_TRUE(s_.pointer.distance_drag);  // the press goes on through the dispatch
  EXPECT_EQ(s_.constants.Text(Constant::kScaleBarX), "250");
  PointerMove(s_, ports_, 100, 100);
  PointerRelease(s_, ports_, 120, 130);
  EXPECT_EQ(s_.doc.scale_bar.x, 120);
  EXPECT_EQ(s_.doc.scale_bar.y, 130);
  EXPECT_EQ(s_.constants.Text(Constant::kScaleBarY), "130");
  EXPECT_FALSE(s_.pointer.distance_drag);
  EXPECT_EQ(s_.redraws.redraw_count, redraws + 1);
  EXPECT_EQ(s_.pointer.distance_text, "0 km");
  EXPECT_EQ(s_.canvas.GetPixel(125, 126), kBlack);  // the bar at its new place
}

TEST_F(PointerTest, BeforeTheBarIsDrawnNoPressHitsIt) {
  RedrawMap(s_);
  PointerPress(s_, ports_, 250, 560);
  EXPECT_FALSE(s_.pointer.scale_bar_drag);
}

TEST_F(PointerTest, DoubleClickCentresOnTheDoubleClickedPoint) {
  RedrawMap(s_);
  // As the window sees it: press, release, double click, press, release,
  // with no move between; the first release forgets the pointer position.
  const MapPoint target = PixelMapping(s_.doc.view, s_.doc.size).ToMap(100, 100);
  PointerPress(s_, ports_, 100, 100);
  PointerRelease(s_, ports_, 100, 100);
  PointerDoubleClick(s_, ports_, 100, 100);
  PointerRelease(s_, ports_, 100, 100);
  EXPECT_EQ(s_.doc.view.west, target.x - s_.doc.view.width / 2);
  EXPECT_FALSE(s_.navigation.centre_mode);
  // A press while armed sets the centre instead of measuring.
  ArmCentreSetting(s_);
  PointerPress(s_, ports_, 300, 300);
  EXPECT_FALSE(s_.pointer.distance_drag);
}

// Every tool armed at once, and a press on the scale bar again and again:
// each press goes down the tools in the one order (scale-bar grab, circle
// centre, label move, range selection, paint, label placement, centre
// setting, distance) until one keeps it; that one is then put away.
TEST_F(PointerTest, APressGoesDownTheToolsInTheOneOrder) {
  s_.doc.options.scale_bar = true;
  RedrawMap(s_);
  s_.doc.overlays.labels.rows = {{"○", "3000000", "5000000", "名", "8"}};
  StartCentrePicking(s_);
  ArmRangeSelection(s_);
  s_.paint.mode = true;
  s_.label_window.placing = true;
  ArmCentreSetting(s_);
  const auto took = [&](auto&& press_effect) {
    const std::size_t circles = s_.doc.overlays.circles.sets.size(), paints = s_.doc.overlays.paint.size(),
                      labels = s_.doc.overlays.labels.rows.size();
    const std::string label_x = s_.doc.overlays.labels.rows[0].x = "0";
    const std::int32_t west = s_.doc.view.west;
    s_.label_window.moving = true;  // label move never keeps a press: armed for each
    s_.label_window.row_to_move = 0;
    // Inside the bar's box, wherever the last release put the bar.
    const PixelPoint bar{s_.doc.scale_bar.x + 10, s_.doc.scale_bar.y - 14};
    PointerPress(s_, ports_, bar.x, bar.y);
    const std::string effects =
        std::string(s_.pointer.scale_bar_drag ? "grab " : "") +
        (s_.doc.overlays.circles.sets.size() > circles ? "circle " : "") +
        (s_.doc.overlays.labels.rows[0].x != label_x ? "move " : "") + (s_.range.dragging ? "range " : "") +
        (s_.doc.overlays.paint.size() > paints ? "paint " : "") +
        (s_.doc.overlays.labels.rows.size() > labels ? "place " : "") + (s_.doc.view.west != west ? "centre " : "") +
        (s_.pointer.distance_drag ? "distance" : "");
    PointerRelease(s_, ports_, bar.x, bar.y);
    press_effect();
    return effects;
  };
  EXPECT_EQ(took([&] { s_.circle_window.picking = false; }), "grab circle ");
  EXPECT_EQ(took([&] { CancelRangeSelection(s_); }), "grab move range ");
  EXPECT_EQ(took([&] { s_.paint.mode = false; }), "grab move paint ");
  EXPECT_EQ(took([&] { s_.label_window.placing = false; }), "grab move place centre ");
  EXPECT_EQ(took([] {}), "grab move distance");
}

}  // namespace
}  // namespace kartix
