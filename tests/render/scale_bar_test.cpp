#include "render/scale_bar.h"

#include <gtest/gtest.h>

#include "engine/geodesy.h"
#include "engine/test_face.h"

namespace kartix {
namespace {

TEST(ScaleBar, StepTableByWholeDegreesOfWidth) {
  const struct {
    int width, step, segments;
  } cases[] = {{99999, 5, 4},     {100000, 10, 5},   {199999, 10, 5},   {200000, 20, 5},
               {399999, 20, 5},   {400000, 50, 4},   {999999, 50, 4},   {1000000, 100, 5},
               {1999999, 100, 5}, {2000000, 200, 5}, {2100000, 200, 5}, {4000000, 200, 5}};
  for (auto c : cases) {
    const ScaleBarStep s = ScaleBarStepFor(c.width);
    EXPECT_EQ(s.step_km, c.step) << c.width;
    EXPECT_EQ(s.segments, c.segments) << c.width;
    EXPECT_EQ(s.of_100_km * 100, s.step_km) << c.width;
  }
}

struct Drawn {
  MapCanvas canvas;
  PixelPoint at;
  int length = 0;
};

Drawn Draw(int view_width, float scale, int side) {
  ViewWindow v;
  v.width = v.height = view_width;
  InitialLatitudeFactor(v);
  PictureSize size;
  size.scale = scale;
  size.width = size.height = side;
  Drawn d{MapCanvas(side, side, TestFace()), {static_cast<int>(240 * scale), static_cast<int>(570 * scale)}};
  d.canvas.Pixels().Fill(0x00FFFF00);
  d.length = DrawScaleBar(d.canvas, v, size, 0x00FFFF00, d.at);
  return d;
}

TEST(ScaleBar, StandardRangeBarIsFiveSegmentsOf200Km) {
  ViewWindow v;
  InitialLatitudeFactor(v);
  // 600 pixels for 21 degrees of longitude at the centre latitude the start
  // takes, 36°40' N, where a degree is 2π × 6371 / 360 × cos 36.667° =
  // 89.192 km: 32.034 pixels per 100 km.
  EXPECT_NEAR(PixelsPer100Km(v, PictureSize{}), 32.034, 0.001);
  Drawn d = Draw(2100000, 1.0f, 600);
  EXPECT_EQ(d.length, 320);  // 1000 km
  // Segments alternate black and white, 7 pixels high above the baseline.
  const int seg = 64;  // 200 km
  EXPECT_EQ(d.canvas.GetPixel(240 + seg / 2, 566), kBlack);
  EXPECT_EQ(d.canvas.GetPixel(240 + seg + seg / 2, 566), kWhite);
  EXPECT_EQ(d.canvas.GetPixel(240 + seg + seg / 2, 564), kWhite);
  EXPECT_EQ(d.canvas.GetPixel(240 + seg + seg / 2, 563), kBlack);  // top of the outline
  EXPECT_EQ(d.canvas.GetPixel(240 + seg + seg / 2, 562), 0x00FFFF00u);
  EXPECT_EQ(d.canvas.GetPixel(240 + seg + seg / 2, 570), 0x00FFFF00u);  // baseline row excluded
  // Labels stand above the bar.
  int text = 0;
  for (int y = 540; y < 562; ++y)
    for (int x = 230; x < 240 + d.length + 30; ++x) text += d.canvas.GetPixel(x, y) != 0x00FFFF00u;
  EXPECT_GT(text, 100);
}

TEST(ScaleBar, HalfSizePictureUsesSizeEightAndLabels17PixelsUp) {
  Drawn d = Draw(99999, 0.5f, 300);
  EXPECT_EQ(d.at.y, 285);
  // Segments run from trunc(285 - 3.5) = 281 to the baseline.
  const int x = d.at.x + 2;
  EXPECT_EQ(d.canvas.GetPixel(x, 281), kBlack);
  EXPECT_EQ(d.canvas.GetPixel(x, 280), 0x00FFFF00u);
  // The labels' boxes start at 285 - 17 = 268.
  bool box_at_268 = false;
  for (int xx = 0; xx < 300; ++xx) box_at_268 |= d.canvas.GetPixel(xx, 268) != 0x00FFFF00u;
  EXPECT_TRUE(box_at_268);
  bool above = false;
  for (int xx = 0; xx < 300; ++xx) above |= d.canvas.GetPixel(xx, 267) != 0x00FFFF00u;
  EXPECT_FALSE(above);
}

TEST(ScaleBar, ALabelOverBlackTakesTheWaterColour) {
  ViewWindow v;
  InitialLatitudeFactor(v);
  PictureSize size;
  MapCanvas c(600, 600, TestFace());
  c.Pixels().Fill(kBlack);
  DrawScaleBar(c, v, size, 0x00FFFF00, {240, 570});
  // The first label's box, left of the bar, is water coloured on the black picture.
  EXPECT_EQ(c.GetPixel(240 - 8, 570 - 20 + 1), 0x00FFFF00u);
}

}  // namespace
}  // namespace kartix
