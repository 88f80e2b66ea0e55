#include "navigation/range_selection.h"

#include <gtest/gtest.h>

#include "engine/fixture_store.h"
#include "engine/test_face.h"
#include "navigation/view_navigation.h"
#include "scripted_ports.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

class RangeSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareSession(s_, 4, OpenTestFace());
    s_.doc.store = FixtureStore();
    FillMapSizeGroup(s_);
    SetMapSize(s_, 0, ports_.progress);
  }
  // 範囲指定, then a press, one move and the release, as the window does it.
  void Select(PixelPoint from, PixelPoint to) {
    ArmRangeSelection(s_);
    PointerPress(s_, ports_.ports, from.x, from.y);
    PointerMove(s_, ports_.ports, to.x, to.y);
    PointerRelease(s_, ports_.ports, to.x, to.y);
  }
  static RangeHistoryEntry Range(const ViewWindow& v) {
    return {v.west, v.south, v.height, v.width, v.latitude_factor};
  }
  // The edges; the factor is restored too, then the redraw refines it.
  static void ExpectSameRange(const ViewWindow& v, const RangeHistoryEntry& e) {
    EXPECT_EQ(v.west, e.west);
    EXPECT_EQ(v.south, e.south);
    EXPECT_EQ(v.width, e.width);
    EXPECT_EQ(v.height, e.height);
  }
  Session s_;
  ScriptedPorts ports_;
};

TEST(RangeSnapping, WidthsSnapToTheNextWholeStep) {
  struct Case {
    float km, snapped;
  };
  const Case cases[] = {{190, 200}, {200, 220}, {200.5f, 250}, {500, 550}, {999, 1000}, {1200, 1400}};
  for (const Case& c : cases) {
    const SnappedSide s = SnapSide(100, c.km);
    EXPECT_EQ(s.km, c.snapped) << c.km;
    EXPECT_EQ(s.side, static_cast<int>(100 * (static_cast<long double>(c.snapped) / c.km))) << c.km;
  }
}

TEST_F(RangeSelectionTest, TheSideIsTheLargerDragWhicheverWay) {
  ArmRangeSelection(s_);
  PointerPress(s_, ports_.ports, 100, 100);
  PointerMove(s_, ports_.ports, 300, 150);
  const int across = s_.range.side;
  const std::string km = s_.side_length_text;
  PointerMove(s_, ports_.ports, 150, 300);
  EXPECT_EQ(s_.range.side, across);
  EXPECT_EQ(s_.side_length_text, km);
  // 200 pixels across the parallel 200 pixels down the standard range (the
  // 1837 km of its middle parallel narrow northward) measure between 500
  // and 600 km: the step is 100 km and the square grows to 600 km.
  EXPECT_EQ(km, "600.00 km");
  EXPECT_GT(across, 200);
  EXPECT_LT(across, 240);
}

TEST_F(RangeSelectionTest, ReleaseMakesTheSquareTheRangeAndDisarms) {
  RedrawMap(s_);
  const RangeHistoryEntry before = Range(s_.doc.view);
  const MapPoint corner = PixelMapping(s_.doc.view, s_.doc.size).ToMap(100, 100);
  Select({100, 100}, {300, 150});
  const int side = s_.range.side;
  EXPECT_FALSE(s_.range.armed);
  EXPECT_FALSE(s_.range.dragging);
  EXPECT_TRUE(CanStepBack(s_));
  EXPECT_EQ(s_.canvas.PenState().mode, PenMode::kCopy);
  // The square's width is the view's width; its west edge stays.
  const MapPoint far =
      PixelMapping(ViewWindow{before.west, before.south, before.width, before.height, before.latitude_factor},
                   s_.doc.size)
          .ToMap(100 + side, 100);
  EXPECT_EQ(s_.doc.view.west, corner.x);
  EXPECT_EQ(s_.doc.view.width, far.x - corner.x);
  EXPECT_EQ(s_.doc.view.height, s_.doc.view.width);
  StepBackRange(s_);
  ExpectSameRange(s_.doc.view, before);
  EXPECT_FALSE(CanStepBack(s_));
}

TEST_F(RangeSelectionTest, TwoSelectionsAndTwoStepsBackReturnToTheFirstRange) {
  RedrawMap(s_);
  const RangeHistoryEntry first = Range(s_.doc.view);
  Select({100, 100}, {300, 300});
  const RangeHistoryEntry second = Range(s_.doc.view);
  Select({50, 50}, {400, 400});
  StepBackRange(s_);
  ExpectSameRange(s_.doc.view, second);
  EXPECT_TRUE(CanStepBack(s_));
  StepBackRange(s_);
  ExpectSameRange(s_.doc.view, first);
  EXPECT_FALSE(CanStepBack(s_));
}

TEST_F(RangeSelectionTest, ADragUpAndLeftSelectsNothing) {
  RedrawMap(s_);
  const RangeHistoryEntry before = Range(s_.doc.view);
  const int redraws = s_.redraws.redraw_count;
  Select({300, 300}, {200, 250});
  ExpectSameRange(s_.doc.view, before);
  EXPECT_FALSE(CanStepBack(s_));
  EXPECT_FALSE(s_.range.armed);
  EXPECT_EQ(s_.redraws.redraw_count, redraws + 1);
  // Nothing was drawn on the map and left there.
  const Raster picture = s_.canvas.Pixels();
  RedrawMap(s_);
  EXPECT_TRUE(std::equal(picture.Rows(0, 600), picture.Rows(0, 600) + 600 * 600, s_.canvas.Pixels().Rows(0, 600)));
}

TEST_F(RangeSelectionTest, CentreSettingStaysArmedAndCancelDisarms) {
  ArmCentreSetting(s_);
  Select({100, 100}, {300, 300});
  EXPECT_TRUE(s_.navigation.centre_mode);
  ArmRangeSelection(s_);
  CancelRangeSelection(s_);
  EXPECT_FALSE(s_.range.armed);
  const ViewWindow v = s_.doc.view;
  PointerPress(s_, ports_.ports, 100, 100);  // now the centre is set
  EXPECT_FALSE(s_.navigation.centre_mode);
  EXPECT_NE(s_.doc.view.west, v.west);
}

TEST_F(RangeSelectionTest, CopyPutsTheSnappedSquareOnTheClipboard) {
  s_.range.copy_crop = true;
  Select({100, 100}, {300, 150});
  EXPECT_EQ(ports_.clipboard.pictures, 1);
  EXPECT_GT(ports_.clipboard.width, 200);
  EXPECT_EQ(ports_.clipboard.width, ports_.clipboard.height);
  EXPECT_FALSE(s_.controls.clipboard_holds_map);  // not the map the exit question asks about
  // A press and release without a move has no square: the clipboard stays.
  Select({100, 100}, {100, 100});
  EXPECT_EQ(ports_.clipboard.pictures, 1);
  // A square running off the raster is cut where the raster ends.
  Select({2300, 2350}, {2500, 2400});
  EXPECT_EQ(ports_.clipboard.pictures, 2);
  EXPECT_EQ(ports_.clipboard.width, 100);
  EXPECT_EQ(ports_.clipboard.height, 50);
}

TEST_F(RangeSelectionTest, TheHistoryKeepsTheNewestThousandRanges) {
  s_.doc.store = MapStore{};  // only the ranges matter here
  RedrawMap(s_);
  RangeHistoryEntry second{};
  for (std::size_t i = 0; i < kRangeHistoryCapacity + 1; ++i) {
    if (i == 1) second = Range(s_.doc.view);
    // Alternately in and out, so that the range stays sound.
    if (i % 2 == 0)
      Select({100, 100}, {400, 400});
    else
      Select({0, 0}, {599, 599});
  }
  ASSERT_EQ(s_.range.history.size(), kRangeHistoryCapacity);
  const RangeHistoryEntry oldest = s_.range.history.front();
  EXPECT_EQ(oldest.west, second.west);
  EXPECT_EQ(oldest.width, second.width);
}

}  // namespace
}  // namespace kartix
