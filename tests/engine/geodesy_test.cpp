#include "engine/geodesy.h"

#include <gtest/gtest.h>

#include <random>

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

// The fast conversion must give exactly the long double formula's pixels,
// including points on whole-pixel boundaries, which are common.
TEST(PixelMapping, MatchesTheLongDoubleFormulaEverywhere) {
  std::mt19937 rng(11);
  for (int trial = 0; trial < 200; ++trial) {
    ViewWindow v;
    v.west = 2000000 + rng() % 2000000;
    v.south = 3300000 + rng() % 3000000;
    v.width = v.height = 20000 + rng() % 4000000;
    v.latitude_factor = 0.75f + (rng() % 1000) / 5000.0f;
    PictureSize s;
    s.width = s.height = (trial % 2) ? 3000 : 120 + rng() % 2000;
    const PixelMapping m(v, s);
    for (int i = 0; i < 2000; ++i) {
      // Half the points on exact multiples of the pixel pitch.
      const std::int64_t step = v.width / s.width;
      MapPoint p{static_cast<std::int32_t>(v.west - 5000000 + static_cast<std::int64_t>(rng() % 10000000)),
                 static_cast<std::int32_t>(v.south - 5000000 + static_cast<std::int64_t>(rng() % 10000000))};
      if (i % 2 && step > 0) p.x = static_cast<std::int32_t>(v.west + step * (static_cast<int>(rng() % 6000) - 3000));
      const long double px =
          static_cast<long double>(s.width) / v.width * (static_cast<std::int64_t>(p.x) - v.west) + s.left;
      const long double py = s.top + s.height -
                             static_cast<long double>(s.height) / v.height *
                                 (static_cast<std::int64_t>(p.y) - v.south) * v.latitude_factor;
      ASSERT_EQ(m.ToPixel(p), (PixelPoint{TruncToInt(px), TruncToInt(py)})) << trial << " " << p.x << "," << p.y;
    }
  }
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
