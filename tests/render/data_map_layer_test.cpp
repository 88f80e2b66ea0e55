#include "render/data_map_layer.h"

#include <gtest/gtest.h>

#include "engine/test_face.h"

namespace kartix {
namespace {

DataMapOverlay ThreePrefectures() {
  DataMapOverlay m;
  m.shown = true;
  m.values = {{"北海道", 0, 10}, {"東京都", 12, 30}, {"大阪府", 26, 20}, {"沖縄県", 46, std::nullopt}};
  m.method = ClassMethod::kEqual;
  m.classes = 2;
  return m;
}

// Each prefecture takes its class's colour; every other one, and one whose
// row has no value, the no-data colour, hatched when asked.
TEST(DataMapStyle, EachPrefectureTakesItsClassColour) {
  DataMapOverlay m = ThreePrefectures();
  m.hatch_no_data = true;
  DataMapStyle style;
  ASSERT_EQ(StyleDataMap(m, style), "");
  const std::vector<Colour> blues = PaletteColours(*FindPalette("Blues"), 2);
  ASSERT_EQ(style.class_colours, blues);
  EXPECT_EQ(style.fills[0].colour, blues[0]);   // 10 ≤ 20, the break
  EXPECT_EQ(style.fills[26].colour, blues[0]);  // 20, on the break
  EXPECT_EQ(style.fills[12].colour, blues[1]);
  EXPECT_FALSE(style.fills[12].hatched);
  for (int s : {1, 45, 46}) {
    EXPECT_EQ(style.fills[s].colour, kNoDataColour) << s;
    EXPECT_TRUE(style.fills[s].hatched) << s;
  }
  EXPECT_EQ(style.no_data_areas, kPrefectureCount - 3);
  m.reversed = true;
  ASSERT_EQ(StyleDataMap(m, style), "");
  EXPECT_EQ(style.fills[12].colour, blues[0]);
}

TEST(DataMapStyle, WhatCannotBeClassedIsToldAndChangesNothing) {
  const struct {
    std::function<void(DataMapOverlay&)> change;
    std::string message;
  } cases[] = {
      {[](DataMapOverlay& m) { m.palette = "Rainbow"; }, "配色 'Rainbow' はありません"},
      {[](DataMapOverlay& m) { m.palette = "Pastel2", m.classes = 9, m.method = ClassMethod::kEqual; },
       "配色 Pastel2 は 8 階級までです"},
      {[](DataMapOverlay& m) {
         for (auto& v : m.values) v.value.reset();
       },
       ""},
      {[](DataMapOverlay& m) {
         m.method = ClassMethod::kManual, m.manual_breaks = {5, 1};
       },
       ""},
  };
  for (const auto& c : cases) {
    DataMapOverlay m = ThreePrefectures();
    c.change(m);
    DataMapStyle style;
    style.no_data_areas = -1;
    const std::string error = StyleDataMap(m, style);
    EXPECT_NE(error, "") << c.message;
    if (!c.message.empty()) {
      EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(style.no_data_areas, -1);
  }
}

// The legend goes to the corner with the least land under it, the lower
// right among equals; a chosen corner stays, an upper one below the credit.
TEST(Legend, StandsWhereItCoversTheLeastLand) {
  constexpr Colour kWater = 0x00FFFF00, kLand = 0x00FFFFFF;
  MapCanvas canvas(600, 600, TestFace(), kWater);
  PictureSize frame;
  const DataMapOverlay m = ThreePrefectures();
  DataMapStyle style;
  ASSERT_EQ(StyleDataMap(m, style), "");
  const Rect open_sea = LegendBox(canvas, m, style, frame, kWater, 20);
  EXPECT_EQ(open_sea.right, 590);
  EXPECT_EQ(open_sea.bottom, 590);
  canvas.SetBrushColour(kLand);
  canvas.FillRect({300, 300, 600, 600});  // land at the lower right
  canvas.FillRect({0, 400, 200, 600});    // and a little at the lower left
  const Rect box = LegendBox(canvas, m, style, frame, kWater, 20);
  EXPECT_EQ(box.right, 590);
  EXPECT_GE(box.top, 20);
  EXPECT_LT(box.bottom, 300);
  DataMapOverlay chosen = m;
  chosen.legend = LegendPlace::kUpperLeft;
  const Rect upper_left = LegendBox(canvas, chosen, style, frame, kWater, 40);
  EXPECT_EQ(upper_left.left, 10);
  EXPECT_GT(upper_left.top, 40);
}

}  // namespace
}  // namespace kartix
