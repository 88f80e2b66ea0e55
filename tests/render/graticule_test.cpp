/*
 * Tests for the graticule: each picture is drawn on a canvas filled with water and the meridians
 * are then found as grey columns. The tests check that odd degrees are drawn only when every
 * degree is asked for, that meridians on the left edge or near the right edge are skipped, and
 * that small pictures label fewer meridians.
 */
#include "render/graticule.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/geodesy.h"
#include "engine/test_face.h"

namespace kartix {
namespace {

constexpr Colour kWater = 0x00FFFF00, kGrey = 0x00808080;

struct Picture {
  ViewWindow view;
  PictureSize size;
  MapCanvas canvas;
};

Picture Draw(Range range, int side, float scale, bool every_degree) {
  Picture p{ViewWindow{}, PictureSize{}, MapCanvas(side, side, TestFace())};
  SetRange(p.view, range);
  InitialLatitudeFactor(p.view);
  p.size.scale = scale;
  p.size.width = p.size.height = side;
  // Filling with water first means every pixel that differs was drawn by DrawGraticule.
  p.canvas.Pixels().Fill(kWater);
  DrawGraticule(p.canvas, PixelMapping(p.view, p.size), p.size, kWater, every_degree);
  return p;
}

// Columns holding a long vertical grey line: the meridians drawn.
std::set<int> MeridianColumns(const Picture& p) {
  std::set<int> out;
  for (int x = 0; x < p.size.width; ++x) {
    int grey = 0;
    // A column counts only when more than half its pixels are grey, over 300 of 600 rows, so label
    // text and parallels crossing it are not enough.
    for (int y = 0; y < p.size.height; ++y) grey += p.canvas.GetPixel(x, y) == kGrey;
    if (grey > p.size.height / 2) out.insert(x);
  }
  return out;
}

TEST(Graticule, EvenDegreesOnlyUnlessEveryDegree) {
  const Picture two = Draw(kStandardRange, 600, 1.0f, false);
  const Picture one = Draw(kStandardRange, 600, 1.0f, true);
  const PixelMapping m(two.view, two.size);
  std::set<int> even, all;
  for (int lon = 120; lon <= 154; ++lon) {
    // Degrees east become map units as (lon - 100) * 100000, so 130°E is 3000000.
    const int px = m.ToPixel({(lon - 100) * 100000, 3300000}).x;
    // Only columns strictly between 0 and 580 are expected, matching the edges tested below.
    if (!(0 < px && px < 600 - 20)) continue;
    all.insert(px);
    if (lon % 2 == 0) even.insert(px);
  }
  EXPECT_EQ(MeridianColumns(two), even);
  EXPECT_EQ(MeridianColumns(one), all);
  EXPECT_EQ(all.size(), 20u);  // 129°E to 148°E; 128°E lies on the left edge
}

TEST(Graticule, AMeridianNearTheRightEdgeOrOnTheLeftEdgeIsNotDrawn) {
  // 130°E exactly on the left edge (px = 0), 135°E 5 pixels from the right edge.
  const Picture p = Draw({3000000, 4950000, 500000 * 600 / 595}, 600, 1.0f, true);
  const std::set<int> cols = MeridianColumns(p);
  EXPECT_EQ(cols.count(0), 0u);
  for (int x : cols) EXPECT_LT(x, 580);
  EXPECT_FALSE(cols.empty());
}

TEST(Graticule, SmallPicturesLabelOnlyEveryFourthMeridian) {
  // 240 pixels for 5 degrees: meridians 130, 132 and 134 stand far apart.
  for (int side : {240, 300}) {
    const float scale = side / 600.0f;
    const Picture p = Draw({2950000, 4950000, 500000}, side, scale, false);
    const PixelMapping m(p.view, p.size);
    auto labelled = [&](int lon) {
      const int px = m.ToPixel({(lon - 100) * 100000, 3300000}).x;
      int ink = 0;
      // Counts ink in the bottom 12 rows, from 4 pixels left to 20 right of the meridian; pixels
      // that are neither water nor grey belong to a label.
      for (int y = side - 12; y < side; ++y)
        for (int x = px - 4; x < px + 20; ++x) {
          const Colour c = p.canvas.GetPixel(x, y);
          ink += c != kWater && c != kGrey;
        }
      return ink > 5;
    };
    EXPECT_EQ(labelled(130), side >= 300) << side;
    EXPECT_TRUE(labelled(132)) << side;
    EXPECT_EQ(labelled(134), side >= 300) << side;
  }
}

}  // namespace
}  // namespace kartix
