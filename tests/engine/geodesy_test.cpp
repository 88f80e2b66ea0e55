#include "engine/geodesy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "session/session.h"

#include "engine/test_face.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

TEST(Geodesy, GreatCircleDistances) {
  EXPECT_EQ(GreatCircleDistance(35.5f, 139.7f, 35.5f, 139.7f), 0.0L);
  // One degree along the equator on a sphere of 6371 km.
  EXPECT_NEAR(static_cast<double>(GreatCircleDistance(0, 135, 0, 136)), 111.195, 0.01);
  // Tokyo to Osaka, about 400 km.
  EXPECT_NEAR(static_cast<double>(GreatCircleDistance(35.68f, 139.77f, 34.69f, 135.50f)), 403, 3);
}

TEST(Geodesy, DegreesAndMinutesTruncate) {
  EXPECT_EQ(DegreesMinutes(37.9333f), " 37゜55´");
  EXPECT_EQ(DegreesMinutes(138.5f), "138゜30´");
  EXPECT_EQ(DegreesMinutes(5.0166f), "  5゜00´");
}

TEST(Geodesy, LatitudeFactorOfTheStandardRangeAfterStartUp) {
  ViewWindow v;
  InitialLatitudeFactor(v);
  EXPECT_NEAR(v.latitude_factor, 0.8312f, 0.00005f);
  RefineLatitudeFactor(v);
  EXPECT_NEAR(v.latitude_factor, 0.8471f, 0.00005f);
  RefineLatitudeFactor(v);
  EXPECT_NEAR(v.latitude_factor, 0.8453f, 0.00005f);
  for (int i = 0; i < 5; ++i) RefineLatitudeFactor(v);
  EXPECT_NEAR(v.latitude_factor, 0.8454f, 0.00005f);
}

TEST(PixelMapping, CornersAndTruncationTowardZero) {
  ViewWindow v;
  InitialLatitudeFactor(v);
  const PictureSize s;
  const PixelMapping m(v, s);
  EXPECT_EQ(m.ToPixel({v.west, v.south}), (PixelPoint{0, 600}));
  // A fraction of a pixel (3500 map units) left of the picture is still column 0, not -1.
  EXPECT_EQ(m.ToPixel({v.west - 1000, v.south}).x, 0);
  EXPECT_EQ(m.ToPixel({v.west - 3500, v.south}).x, -1);
  EXPECT_EQ(m.ToMap(0, 600), (MapPoint{v.west, v.south}));
  EXPECT_EQ(m.ToMap(300, 300).x, 3850000);
  // Far outside the picture the conversion saturates instead of wrapping.
  ViewWindow tiny = v;
  tiny.width = tiny.height = 1;
  EXPECT_EQ(PixelMapping(tiny, s).ToPixel({2147483647, 0}).x, 2147483647);
}

// ToPixels as ToPixel point by point: each point that lands on the pixel of
// the point before left out, and whether the pixels' bounds meet the picture.
void ExpectBatchAsOneByOne(const PixelMapping& m, const std::vector<MapPoint>& points, int w, int h) {
  std::vector<PixelPoint> expected;
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  for (const MapPoint p : points) {
    const PixelPoint q = m.ToPixel(p);
    if (expected.empty() || expected.back() != q) expected.push_back(q);
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  std::vector<PixelPoint> got(points.size());
  bool touches = true;
  got.resize(m.ToPixels(points, got.data(), w, h, touches));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(touches, x1 >= 0 && y1 >= 0 && x0 < w && y0 < h);
}

// The fast conversions must give exactly the long double formula's pixels,
// including points on whole-pixel boundaries, which are common.
TEST(PixelMapping, MatchesTheLongDoubleFormulaEverywhere) {
  std::mt19937 rng(11);
  for (int trial = 0; trial < 200; ++trial) {
    ViewWindow v;
    v.west = 2000000 + rng() % 2000000;
    v.south = 3300000 + rng() % 3000000;
    v.width = v.height = 20000 + rng() % 4000000;
    v.latitude_factor = trial % 7 ? 0.75f + (rng() % 1000) / 5000.0f : 1.0f;
    PictureSize s;
    s.width = s.height = (trial % 2) ? 3000 : 120 + rng() % 2000;
    const PixelMapping m(v, s);
    std::vector<MapPoint> points;
    // Far from the picture, near it, or inside it; a few points in a row on
    // one pixel.
    const std::int64_t spread = trial % 3 == 0 ? 5000000 : trial % 3 == 1 ? v.width : v.width / 2;
    for (int i = 0; i < 2000; ++i) {
      // Half the points on exact multiples of the pixel pitch.
      const std::int64_t step = v.width / s.width;
      MapPoint p{
          static_cast<std::int32_t>(v.west + v.width / 2 - spread + static_cast<std::int64_t>(rng() % (2 * spread))),
          static_cast<std::int32_t>(v.south + v.width / 2 - spread + static_cast<std::int64_t>(rng() % (2 * spread)))};
      if (i % 2 && step > 0) p.x = static_cast<std::int32_t>(v.west + step * (static_cast<int>(rng() % 6000) - 3000));
      if (i % 3 == 0 && v.latitude_factor == 1.0f && step > 0)
        p.y = static_cast<std::int32_t>(v.south + step * (static_cast<int>(rng() % 6000) - 3000));
      if (i % 5 == 0 && !points.empty()) p = {points.back().x + static_cast<std::int32_t>(rng() % 3), points.back().y};
      const long double px =
          static_cast<long double>(s.width) / v.width * (static_cast<std::int64_t>(p.x) - v.west) + s.left;
      const long double py = s.top + s.height -
                             static_cast<long double>(s.height) / v.height *
                                 (static_cast<std::int64_t>(p.y) - v.south) * v.latitude_factor;
      ASSERT_EQ(m.ToPixel(p), (PixelPoint{TruncToInt(px), TruncToInt(py)})) << trial << " " << p.x << "," << p.y;
      points.push_back(p);
    }
    ExpectBatchAsOneByOne(m, points, s.width, s.height);
    // Short runs, as most polygons are, and none.
    ExpectBatchAsOneByOne(m, {points.begin(), points.begin() + trial % 4}, s.width, s.height);
  }
  // Where the double result falls just short of the whole pixel that the
  // long double one reaches, or reaches one that it falls short of, on
  // either axis; and a first point on pixel
  // (0, 0), which is kept like any first point.
  struct Near {
    int picture, width;
    MapPoint offset;  // from the view's west and south
    PixelPoint pixel;
  };
  for (const Near& c : {Near{581, 588626, {588626, 0}, {581, 581}}, Near{2715, 1183704, {0, 789136}, {0, 905}},
                        Near{2743, 595231, {427707, 0}, {1970, 2743}}, Near{2520, 77742, {0, -571342}, {0, 21039}},
                        Near{600, 2100000, {0, 2100000}, {0, 0}}}) {
    ViewWindow v;
    v.width = v.height = c.width;
    PictureSize s;
    s.width = s.height = c.picture;
    const PixelMapping m(v, s);
    const MapPoint p{v.west + c.offset.x, v.south + c.offset.y};
    EXPECT_EQ(m.ToPixel(p), c.pixel) << c.picture;
    ExpectBatchAsOneByOne(m, {p, p, {p.x + c.width / 2, p.y}}, c.picture, c.picture);
  }
  // A view of one map unit puts points far out, where pixels saturate.
  ViewWindow tiny;
  tiny.width = tiny.height = 1;
  ExpectBatchAsOneByOne(PixelMapping(tiny, PictureSize{}),
                        {{INT32_MAX, 0}, {INT32_MIN, INT32_MAX}, {tiny.west, tiny.south}, {tiny.west, tiny.south}}, 600,
                        600);
}

TEST(Readouts, StandardRangeAfterStartUp) {
  Session state;
  PrepareSession(state, 4, OpenTestFace());
  ApplyMapSize(state, 1, 1);
  RedrawMap(state);
  const MapConstants& c = state.constants;
  EXPECT_EQ(c.Text(Constant::kCentreLatitude), " 37゜55´");
  EXPECT_EQ(c.Text(Constant::kAspect), "0.8471");
  RedrawMap(state);
  const std::pair<Constant, const char*> expected[] = {{Constant::kMapSize, "1.00"},
                                                       {Constant::kAspect, "0.8453"},
                                                       {Constant::kCentreLongitude, "138゜30´"},
                                                       {Constant::kCentreLatitude, " 37゜56´"},
                                                       {Constant::kPixelWidth, "600"},
                                                       {Constant::kPixelHeight, "600"},
                                                       {Constant::kOriginX, "2800000"},
                                                       {Constant::kOriginY, "4450000"},
                                                       {Constant::kCentreX, "3850000"},
                                                       {Constant::kMapWidth, "2100000"},
                                                       {Constant::kScaleBarX, "240"},
                                                       {Constant::kScaleBarY, "570"},
                                                       {Constant::kScaleBarLength, "0"}};
  for (auto [row, text] : expected) EXPECT_EQ(c.Text(row), text) << static_cast<int>(row);
  EXPECT_EQ(c.Rows()[2].caption, "中央経度");
  EXPECT_EQ(c.Rows()[18].caption, "尺度幅");
  EXPECT_EQ(state.side_length_text, c.Text(Constant::kMiddleDistance));
  EXPECT_EQ(state.width_text, "2100000");
  // The picture is square on the ground: its side and width agree to a few km.
  const double top = std::stod(c.Text(Constant::kTopDistance)), side = std::stod(c.Text(Constant::kSideDistance));
  EXPECT_GT(top, 1500);
  EXPECT_GT(std::stod(c.Text(Constant::kBottomDistance)), top);  // further south, a degree is longer
  EXPECT_NEAR(std::stod(c.Text(Constant::kMiddleDistance)), side, 25);
}

}  // namespace
}  // namespace kartix
