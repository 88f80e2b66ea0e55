#include "engine/map_canvas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/line_scan.h"
#include "engine/test_face.h"

namespace kartix {
namespace {

constexpr Colour kRed = 0x000000FF, kBlue = 0x00FF0000, kGreen = 0x0000FF00;

// The canvas as text: '.' for white, 'R', 'B', 'G', 'k' for the test colours, '?' else.
std::vector<std::string> Picture(const MapCanvas& c) {
  std::vector<std::string> rows;
  for (int y = 0; y < c.Height(); ++y) {
    std::string row;
    for (int x = 0; x < c.Width(); ++x) {
      const Colour p = c.GetPixel(x, y);
      row += p == kWhite ? '.' : p == kRed ? 'R' : p == kBlue ? 'B' : p == kGreen ? 'G' : p == kBlack ? 'k' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

MapCanvas White(int w, int h) {
  MapCanvas c(w, h, nullptr);
  c.Pixels().Fill(kWhite);
  return c;
}

TEST(MapCanvas, FillRectExcludesRightAndBottomAndClips) {
  MapCanvas c = White(5, 4);
  c.SetBrushColour(kRed);
  c.FillRect({1, 1, 3, 3});
  c.SetBrushColour(kBlue);
  c.FillRect({3, -10, 99, 1});
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"...BB", ".RR..", ".RR..", "....."}));
  c.SetBrushStyle(BrushStyle::kClear);
  c.FillRect({0, 0, 5, 4});
  EXPECT_EQ(Picture(c)[3], ".....");
}

TEST(MapCanvas, LineToMovesThePositionAndLeavesOutTheEndPixel) {
  MapCanvas c = White(5, 3);
  c.SetPenColour(kRed);
  c.MoveTo(0, 1);
  c.LineTo(3, 1);
  EXPECT_EQ(c.Position(), (PixelPoint{3, 1}));
  c.LineTo(3, 3);
  EXPECT_EQ(Picture(c), (std::vector<std::string>{".....", "RRRR.", "...R."}));
}

// Solid lines take a quicker path when both ends lie in the clip: every
// line, inside or reaching out, has exactly the pixels ScanLine gives in the
// clip, a polyline those of its lines, and a fill afterwards clears them all.
TEST(MapCanvas, PolylinesHaveTheScanLinePixelsInTheirClip) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-20, 90);
  for (int round = 0; round < 300; ++round) {
    MapCanvas c = White(70, 50);
    c.SetPenColour(kRed);
    std::vector<PixelPoint> points(1 + round % 6);
    for (PixelPoint& p : points) p = {coordinate(random), coordinate(random)};
    // Now and then a point at the far end of the int range, where the
    // mapping puts points far off the picture.
    if (round % 5 == 4) points.back().y = round % 10 == 4 ? INT32_MAX : INT32_MIN;
    const Rect clip = round % 2 ? Rect{0, 0, 70, 50} : Rect{5, 8, 60, 41};
    c.Polyline(points, clip);
    std::vector<std::string> expected(50, std::string(70, '.'));
    for (std::size_t i = 1; i < points.size(); ++i)
      ScanLineIn(points[i - 1], points[i], clip.left, clip.top, clip.right, clip.bottom,
                 [&](int x, int y, std::int64_t) { expected[y][x] = 'R'; });
    ASSERT_EQ(Picture(c), expected) << round;
    EXPECT_EQ(c.Position(), points.back());
    c.Pixels().Fill(kWhite);
    ASSERT_EQ(Picture(c), std::vector<std::string>(50, std::string(70, '.'))) << round;
  }
}

// Lines one at a time, as LineTo draws them, to the raster's edges: among
// them vertical ones (the graticule's meridians), which take a path of
// their own, up and down, from inside and from far beyond the raster.
TEST(MapCanvas, LinesHaveTheScanLinePixelsOnTheRaster) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> coordinate(-20, 90);
  std::vector<std::pair<PixelPoint, PixelPoint>> lines = {
      {{3, INT32_MIN}, {3, INT32_MAX}}, {{69, INT32_MAX}, {69, INT32_MIN}}, {{0, 49}, {0, 48}}, {{5, 10}, {5, 10}}};
  for (int i = 0; i < 400; ++i) {
    PixelPoint a{coordinate(random), coordinate(random)}, b{coordinate(random), coordinate(random)};
    if (i % 2) b.x = a.x;
    lines.push_back({a, b});
  }
  for (const auto& [a, b] : lines) {
    MapCanvas c = White(70, 50);
    c.SetPenColour(kRed);
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
    std::vector<std::string> expected(50, std::string(70, '.'));
    ScanLine(a, b, 70, 50, [&](int x, int y, std::int64_t) { expected[y][x] = 'R'; });
    ASSERT_EQ(Picture(c), expected) << a.x << "," << a.y << " " << b.x << "," << b.y;
  }
}

TEST(MapCanvas, DottedPenContinuesAlongAPolylineAndRestartsAtMoveTo) {
  MapCanvas c = White(7, 3);
  c.SetPenColour(kBlack);
  c.SetPenStyle(PenStyle::kDotted);
  c.MoveTo(0, 0);
  c.LineTo(3, 0);  // on, off, on
  c.LineTo(6, 0);  // off, on, off: the pattern goes on
  c.MoveTo(0, 2);
  c.LineTo(2, 2);
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"k.k.k..", ".......", "k......"}));
}

TEST(MapCanvas, XorPenTwiceRestoresThePicture) {
  MapCanvas c = White(8, 8);
  c.SetBrushColour(kGreen);
  c.FillRect({2, 2, 6, 6});
  const auto before = Picture(c);
  c.SetPenMode(PenMode::kXor);
  c.SetPenColour(kWhite);
  c.SetBrushStyle(BrushStyle::kClear);
  for (int pass = 0; pass < 2; ++pass) {
    c.MoveTo(0, 0);
    c.LineTo(7, 5);
    c.LineTo(1, 7);
    c.Rectangle({1, 1, 7, 7});
    if (pass == 0) {
      EXPECT_NE(Picture(c), before);
    }
  }
  EXPECT_EQ(Picture(c), before);
  EXPECT_EQ(c.GetPixel(3, 3), kGreen);
}

TEST(MapCanvas, PolygonFillsThenOutlinesAndAClearBrushOnlyOutlines) {
  MapCanvas c = White(6, 5);
  c.SetPenColour(kBlack);
  c.SetBrushColour(kRed);
  const PixelPoint square[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  c.Polygon(square);
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"kkkkk.", "kRRRk.", "kRRRk.", "kkkkk.", "......"}));
  MapCanvas d = White(6, 5);
  d.SetBrushStyle(BrushStyle::kClear);
  d.SetPenColour(kBlack);
  d.Polygon(square);
  EXPECT_EQ(Picture(d)[1], "k...k.");
}

// Redraws drop points that repeat the pixel before them; the picture must not
// change for any pen.
TEST(MapCanvas, RepeatedPointsLeaveThePolygonAsItWas) {
  const std::vector<PixelPoint> shape = {{1, 1}, {9, 2}, {10, 8}, {5, 6}, {2, 9}};
  const std::vector<PixelPoint> repeated = {{1, 1},  {1, 1}, {9, 2}, {10, 8}, {10, 8},
                                            {10, 8}, {5, 6}, {2, 9}, {2, 9},  {1, 1}};
  const PenStyle styles[] = {PenStyle::kSolid, PenStyle::kDotted};
  const PenMode modes[] = {PenMode::kCopy, PenMode::kXor};
  for (PenStyle style : styles)
    for (PenMode mode : modes) {
      std::vector<std::string> pictures[2];
      for (int k = 0; k < 2; ++k) {
        MapCanvas c = White(12, 11);
        c.SetPenColour(kBlue);
        c.SetBrushColour(kRed);
        c.SetPenStyle(style);
        c.SetPenMode(mode);
        c.Polygon(k == 0 ? shape : repeated);
        pictures[k] = Picture(c);
      }
      EXPECT_EQ(pictures[0], pictures[1]) << static_cast<int>(style) << " " << static_cast<int>(mode);
    }
}

TEST(MapCanvas, RectangleOutlinesItsBorderPixelsAndFillsInside) {
  MapCanvas c = White(6, 5);
  c.SetPenColour(kBlack);
  c.SetBrushColour(kRed);
  c.Rectangle({1, 1, 5, 4});
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"......", ".kkkk.", ".kRRk.", ".kkkk.", "......"}));
}

TEST(MapCanvas, WidePenDrawsARoundEndedStrokeOfItsWidth) {
  MapCanvas c = White(9, 7);
  c.SetPenColour(kBlack);
  c.SetPenWidth(3);
  c.MoveTo(2, 3);
  c.LineTo(6, 3);
  EXPECT_EQ(Picture(c), (std::vector<std::string>{".........", ".........", ".kkkkkkk.", ".kkkkkkk.", ".kkkkkkk.",
                                                  ".........", "........."}));
  MapCanvas d = White(6, 6);
  d.SetPenColour(kBlack);
  d.SetPenWidth(2);
  d.MoveTo(1, 3);
  d.LineTo(4, 3);
  EXPECT_EQ(Picture(d)[2], "kkkkk.");
  EXPECT_EQ(Picture(d)[3], "kkkkk.");
  EXPECT_EQ(Picture(d)[4], "......");
}

TEST(MapCanvas, LinesAndTextFromTheFarEndsOfTheInt32RangeDrawTheirVisiblePart) {
  MapCanvas c = White(9, 7);
  c.SetPenColour(kBlack);
  c.SetPenWidth(3);
  c.MoveTo(INT32_MIN, 3);
  c.LineTo(INT32_MAX, 3);  // a wide pen across the whole range
  EXPECT_EQ(Picture(c)[1], ".........");
  EXPECT_EQ(Picture(c)[2], "kkkkkkkkk");
  EXPECT_EQ(Picture(c)[4], "kkkkkkkkk");
  c.SetPenWidth(1);
  c.SetPenColour(kRed);
  c.MoveTo(INT32_MAX, INT32_MAX);
  c.LineTo(INT32_MIN, INT32_MIN);  // the diagonal through the raster
  EXPECT_EQ(Picture(c)[0][0], 'R');
  EXPECT_EQ(Picture(c)[6][6], 'R');
  c.SetPenWidth(1000000);  // held to the widest pen
  EXPECT_EQ(c.PenState().width, MapCanvas::kWidestPen);
  MapCanvas t(20, 20, TestFace());
  t.Pixels().Fill(kWhite);
  for (int x : {INT32_MAX, INT32_MIN, INT32_MAX - 5}) t.TextOut(x, x, "東京");  // nothing, and no overflow
  EXPECT_EQ(Picture(t)[10], std::string(20, '.'));
  MapCanvas r = White(9, 7);
  r.SetPenWidth(1);
  r.SetBrushColour(kRed);
  r.Rectangle({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});  // all inside, border far off
  EXPECT_EQ(Picture(r)[3], "RRRRRRRRR");
}

// Kept areas written together, on two cores where they are many pixels,
// against each written in turn: overlapping runs and places across every
// row, so a half that wrote its areas out of order or wrote beyond its rows
// leaves other pixels. A few small areas take the one-core path.
TEST(MapCanvas, KeptWritesTogetherWriteWhatEachInTurnWrites) {
  std::mt19937 random(7);
  const int side = 1200;
  for (const auto& [areas, longest_run] : {std::pair{3, 20}, std::pair{40, side}}) {
    std::vector<std::vector<FillRun>> runs(areas);
    std::vector<std::vector<std::uint32_t>> places(areas);
    std::vector<KeptWrite> writes;
    for (int a = 0; a < areas; ++a) {
      const int top = static_cast<int>(random() % side), bottom = top + 1 + static_cast<int>(random() % (side - top));
      for (int y = top; y < bottom; ++y) {
        const int x0 = static_cast<int>(random() % side);
        const int x1 = std::min(side, x0 + static_cast<int>(random() % (longest_run + 1)));
        if (random() % 4) runs[a].push_back({y, x0, x1});
        places[a].push_back(static_cast<std::uint32_t>(y * side + random() % side));
      }
      writes.push_back({runs[a], places[a], top, bottom, static_cast<Pixel>(0xFF000000u | random()),
                        static_cast<Pixel>(0xFF000000u | random())});
    }
    MapCanvas together(side, side, nullptr, kWhite);
    together.Replay(writes);
    std::vector<Pixel> expected(static_cast<std::size_t>(side) * side, ToPixel(kWhite));
    for (const KeptWrite& w : writes) {
      for (const FillRun& r : w.runs)
        std::fill(expected.begin() + r.y * side + r.x0, expected.begin() + r.y * side + r.x1, w.brush);
      for (const std::uint32_t at : w.places) expected[at] = w.pen;
    }
    for (int y = 0; y < side; ++y)
      ASSERT_TRUE(std::equal(expected.begin() + y * side, expected.begin() + (y + 1) * side, together.Pixels().Row(y)))
          << areas << " areas, row " << y;
  }
}

TEST(MapCanvas, GetPixelOffTheRasterIsNoColour) {
  MapCanvas c = White(2, 2);
  EXPECT_EQ(c.GetPixel(-1, 0), kNoColour);
  EXPECT_EQ(c.GetPixel(0, 2), kNoColour);
  EXPECT_EQ(c.GetPixel(1, 1), kWhite);
}

TEST(MapCanvas, FloodFillStopsAtAnOutlineThatTouchesOnlyAtCorners) {
  MapCanvas c = White(5, 5);
  c.SetPenColour(kBlack);
  const PixelPoint diamond[] = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};
  c.SetBrushStyle(BrushStyle::kClear);
  c.Polygon(diamond);
  c.SetBrushColour(kRed);
  c.FloodFillSurface(2, 2, kWhite);
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"..k..", ".kRk.", "kRRRk", ".kRk.", "..k.."}));
  c.SetBrushColour(kBlue);
  c.FloodFillSurface(2, 2, kWhite);  // the colour there is no longer white: nothing happens
  EXPECT_EQ(c.GetPixel(2, 2), kRed);
}

TEST(MapCanvas, TextFillsItsCellWithASolidBrushAndDrawsGlyphs) {
  MapCanvas c(80, 30, TestFace());
  c.Pixels().Fill(kWhite);
  c.SetFontSize(10);
  c.SetFontColour(kBlack);
  c.SetBrushColour(kGreen);
  const int w = c.TextWidth("白地図");
  EXPECT_GT(w, 30);
  c.TextOut(2, 3, "白地図");
  EXPECT_EQ(c.GetPixel(1, 3), kWhite);
  EXPECT_EQ(c.GetPixel(2, 3), kGreen);  // top left of the cell
  EXPECT_EQ(c.GetPixel(2 + w, 3), kWhite);
  int dark = 0;
  for (int y = 3; y < 20; ++y)
    for (int x = 2; x < 2 + w; ++x) dark += c.GetPixel(x, y) == kBlack;
  EXPECT_GT(dark, 20);
  // With a clear brush only the glyphs change the picture.
  MapCanvas d(80, 30, TestFace());
  d.Pixels().Fill(kWhite);
  d.SetFontSize(10);
  d.SetBrushStyle(BrushStyle::kClear);
  d.TextOut(2, 3, "白");
  EXPECT_EQ(d.GetPixel(2, 3), kWhite);
}

// A label file may ask for any size: a cell beyond the largest picture is
// held to it (a size of 20000 once took 1.6 GB for two characters), and the
// glyphs of a poster size are drawn the same whether kept or not.
TEST(MapCanvas, HugeTextIsHeldToTheLargestSizeAndDrawsAlike) {
  MapCanvas c(200, 200, TestFace());
  c.SetFontSize(2000000000);
  EXPECT_EQ(c.FontSize(), MapCanvas::kLargestText);
  c.SetFontSize(-5);
  EXPECT_EQ(c.FontSize(), 1);
  auto draw = [](int points) {
    MapCanvas t(120, 120, TestFace());
    t.Pixels().Fill(kWhite);
    t.SetBrushStyle(BrushStyle::kClear);
    t.SetFontSize(points);
    t.TextOut(-40, -40, "東京");
    return std::vector<Pixel>(t.Pixels().Rows(0, 120), t.Pixels().Rows(0, 120) + 120 * 120);
  };
  const int large = TextFace::kLargestKeptPoints + 1;
  EXPECT_EQ(draw(large), draw(large));  // drawn again from nothing
  EXPECT_NE(draw(large), draw(TextFace::kLargestKeptPoints));
  EXPECT_EQ(TestFace()->Measure(large, U"東京"), 2 * TestFace()->Advance(large, U'東'));
}

}  // namespace
}  // namespace kartix
