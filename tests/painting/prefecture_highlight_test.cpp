// The prefecture highlights on a small hand-made map, where each polygon's
// prefecture is known, and on the real map, where each prefecture's
// highlighted area is compared with its area in the source data.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/fixture_store.h"
#include "engine/geodesy.h"
#include "engine/map_loader.h"
#include "engine/prefecture_lists.h"
#include "engine/test_face.h"
#include "painting/prefecture_settings.h"
#include "scripted_ports.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

constexpr Colour kWater = 0x00FFFF00, kLand = 0x00FFFFFF, kYellow = 0x0000FFFF;

// FixtureStore's islands (island 0 at 100..500 holding the enclosed waters
// 13 and 19) with the built-in islands list, and polygons of 長崎県 (42)
// and 北海道 (0) in the other tables.
MapStore HighlightStore() {
  MapStore s = FixtureStore();
  s.island_prefectures.assign(BuiltInIslandPrefectures().begin(), BuiltInIslandPrefectures().end());
  AddSquare(s.prefectures, 120, 120, 200, 200);  // 長崎県
  AddSquare(s.prefectures, 300, 120, 380, 200);  // 北海道
  s.prefecture_area_prefectures = {kNagasaki, kHokkaido};
  s.others = PolygonTable{};
  AddSquare(s.others, 20, 20, 60, 60);      // 長崎県
  AddSquare(s.others, 210, 430, 230, 450);  // 長崎県, an island in its enclosed water
  AddSquare(s.others, 420, 300, 460, 340);  // no prefecture
  s.other_prefectures = {kNagasaki, kNagasaki, kNoPrefecture};
  s.small_island_prefectures = {kNagasaki};
  return s;
}

class HighlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareSession(s_, 2, OpenTestFace());
    s_.doc.store = HighlightStore();
    ApplyMapSize(s_, 1, 1);
    RedrawMap(s_);  // the run's first redraw, which never highlights
  }
  void Highlight(std::vector<int> selection, bool area_only = false) {
    s_.doc.overlays.highlights.selection = std::move(selection);
    s_.doc.overlays.highlights.area_only = area_only;
    RedrawMap(s_);
  }
  Colour At(int x, int y) const { return s_.canvas.GetPixel(x, y); }
  // Pixels of the name's corner that are neither water nor land.
  int NamePixels() const {
    int n = 0;
    for (int y = 570; y < 600; ++y)
      for (int x = 0; x < 80; ++x) n += At(x, y) != kWater && At(x, y) != kLand;
    return n;
  }
  Session s_;
};

TEST_F(HighlightTest, EveryPolygonOfThePrefectureAndNothingElse) {
  Highlight({kNagasaki});
  EXPECT_EQ(At(160, 160), kYellow);  // its prefecture area
  EXPECT_EQ(At(340, 160), kLand);    // 北海道's
  EXPECT_EQ(At(40, 40), kYellow);    // its others polygon
  EXPECT_EQ(At(440, 320), kLand);    // an others polygon of no prefecture
  EXPECT_EQ(At(40, 540), kYellow);   // its small island
  EXPECT_EQ(At(300, 300), kLand);    // island 0 carries 99
  EXPECT_EQ(At(540, 40), kLand);     // the northern islands are 北海道's
  // Its enclosed water area is water again, with its island shown above it.
  EXPECT_EQ(At(205, 425), kWater);
  EXPECT_EQ(At(220, 440), kYellow);
  EXPECT_GT(NamePixels(), 20);  // "長崎県" at the lower left
  Highlight({kHokkaido});
  EXPECT_EQ(At(340, 160), kYellow);
  EXPECT_EQ(At(540, 40), kYellow);
  EXPECT_EQ(At(160, 160), kLand);
}

TEST_F(HighlightTest, SmallIslandsOnlyWithTheOptionAndNoNameForTwo) {
  s_.doc.options.small_islands = false;
  Highlight({kHokkaido, kNagasaki});
  EXPECT_EQ(At(40, 540), kWater);
  EXPECT_EQ(At(160, 160), kYellow);
  EXPECT_EQ(At(340, 160), kYellow);
  EXPECT_EQ(NamePixels(), 0);
  Highlight({});
  EXPECT_EQ(At(160, 160), kLand);
  EXPECT_EQ(NamePixels(), 0);
}

TEST_F(HighlightTest, KochiRepaintsItsWaterArea) {
  Highlight({kKochi});  // islands entry 13 carries 37: filled, then water again
  EXPECT_EQ(At(140, 440), kWater);
  EXPECT_EQ(At(120, 440), kBlack);  // outlined in the border colour
}

TEST_F(HighlightTest, AreaOnlyDrawsTheChosenAloneOrNothing) {
  Highlight({kNagasaki}, true);
  EXPECT_EQ(At(160, 160), kYellow);
  EXPECT_EQ(At(300, 300), kWater);  // no other land
  EXPECT_EQ(At(100, 300), kWater);  // no coastline
  Highlight({}, true);
  for (int y = 20; y < 560; y += 7)  // below the data credit
    for (int x = 0; x < 600; x += 7) ASSERT_EQ(At(x, y), kWater) << x << "," << y;
  // With dotted borders the second pass draws every coastline over the
  // chosen prefectures, and only when some are chosen.
  s_.doc.options.borders = s_.doc.options.dotted = true;
  Highlight({}, true);
  EXPECT_EQ(At(100, 300), kWater);
  Highlight({kNagasaki}, true);
  EXPECT_EQ(At(100, 300), kBlack);
  EXPECT_EQ(At(300, 300), kWater);
}

TEST_F(HighlightTest, TheFirstRedrawNeverHighlights) {
  Session fresh;
  PrepareSession(fresh, 2, OpenTestFace());
  fresh.doc.store = HighlightStore();
  ApplyMapSize(fresh, 1, 1);
  fresh.doc.overlays.highlights.selection = {kNagasaki};
  RedrawMap(fresh);
  EXPECT_EQ(fresh.canvas.GetPixel(160, 160), kLand);
  RedrawMap(fresh);
  EXPECT_EQ(fresh.canvas.GetPixel(160, 160), kYellow);
}

TEST_F(HighlightTest, NameSizeFollowsThePictureWithAFloor) {
  s_.doc.options.small_islands = false;  // nothing else in the corner
  ApplyMapSize(s_, 1, 5);                // 120 pixels: 8 points at x = 8
  Highlight({kNagasaki});
  int leftmost = 120;
  for (int y = 90; y < 120; ++y)
    for (int x = 0; x < 60; ++x)
      if (At(x, y) != kWater && At(x, y) != kLand && At(x, y) != kYellow) leftmost = std::min(leftmost, x);
  EXPECT_GE(leftmost, 8);
  EXPECT_LE(leftmost, 10);
}

// The area of each prefecture in the N03 source data (2021, the file the
// map was built from), in km², on the sphere of 6371 km.
constexpr double kSourceAreaKm2[kPrefectureCount] = {
    83253, 9630, 11624, 15255, 9321,  7268, 13777, 6094, 6406, 6361, 3797, 5158, 2188, 2417, 12572, 13552,
    4471,  4254, 4183,  4189,  10620, 5172, 7770,  4017, 5776, 4610, 1907, 3692, 4720, 8399, 7113,  8475,
    3506,  6704, 6106,  1870,  4146,  7102, 5666,  4986, 6339, 2442, 4119, 7407, 7737, 9181, 2273};

// The map box of every polygon that may carry a prefecture.
void Extend(const PolygonTable& t, const std::vector<int>* list, int s, MapPoint& lo, MapPoint& hi) {
  for (int i = 0; i < t.Count(); ++i) {
    if (list && (i >= static_cast<int>(list->size()) || (*list)[i] != s)) continue;
    for (const MapPoint p : t.Polygon(i)) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
}

TEST(PrefectureAreas, EachHighlightCoversItsPrefecture) {
  Session s;
  PrepareSession(s, 4, OpenTestFace());
  ASSERT_TRUE(LoadMapStore(KARTIX_DATA, s.doc.store).Ok());
  ApplyMapSize(s, 4, 1);  // 2400 pixels
  RedrawMap(s);
  constexpr Colour kFill = 0x00123456, kOutline = 0x00654321;
  s.doc.overlays.highlights = {{}, kFill, kOutline, true};
  for (int p = 0; p < kPrefectureCount; ++p) {
    MapPoint lo{INT32_MAX, INT32_MAX}, hi{INT32_MIN, INT32_MIN};
    const MapStore& m = s.doc.store;
    Extend(m.prefectures, &m.prefecture_area_prefectures, p, lo, hi);
    Extend(m.islands, &m.island_prefectures, p, lo, hi);
    Extend(m.small_islands, &m.small_island_prefectures, p, lo, hi);
    Extend(m.others, &m.other_prefectures, p, lo, hi);
    if (p == kHokkaido) Extend(m.northern, nullptr, p, lo, hi);
    // A view around them with room to spare, clear of the name's corner.
    float km_per_degree;
    const float factor = static_cast<float>(LatitudeFactor(LatitudeOf((lo.y + hi.y) / 2), km_per_degree));
    const std::int32_t width = static_cast<std::int32_t>(std::max<double>(hi.x - lo.x, (hi.y - lo.y) * factor) * 1.4);
    s.doc.view.width = s.doc.view.height = width;
    s.doc.view.west = (lo.x + hi.x) / 2 - width / 2;
    s.doc.view.south = static_cast<std::int32_t>((lo.y + hi.y) / 2 - width / 2 / factor);
    s.doc.view.latitude_factor = factor;
    s.doc.overlays.highlights.selection = {p};
    RedrawMap(s);
    // Each highlighted pixel's ground area, row by row; an outline pixel
    // lies half inside the polygon.
    const PixelMapping mapping(s.doc.view, s.doc.size);
    double km2 = 0;
    for (int y = 0; y < 2400; ++y) {
      const MapPoint top = mapping.ToMap(0, y), bottom = mapping.ToMap(0, y + 1);
      const double lat = LatitudeOf(top.y) * M_PI / 180;
      const double row_km = (top.y - bottom.y) / 150000.0 * 111.195;
      const double pixel_km = s.doc.view.width / 2400.0 / 100000.0 * 111.195 * std::cos(lat);
      double n = 0;
      for (int x = 0; x < 2400; ++x) {
        const Colour c = s.canvas.Pixels().ColourAt(x, y);
        n += c == kFill ? 1 : c == kOutline ? 0.5 : 0;
      }
      km2 += n * row_km * pixel_km;
    }
    // Within 5 %: 長崎県 and 沖縄県 come closest to it (islets the source's
    // coarse coast misses), most are within 1 %.
    EXPECT_NEAR(km2 / kSourceAreaKm2[p], 1.0, 0.05) << p << " " << PrefectureName(p) << ": " << km2;
  }
}

}  // namespace
}  // namespace kartix
