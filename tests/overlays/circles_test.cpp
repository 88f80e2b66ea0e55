#include "overlays/circles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/geodesy.h"
#include "engine/test_face.h"
#include "navigation/pointer_dispatch.h"
#include "render/circle_layer.h"
#include "scripted_ports.h"
#include "session/map_size.h"
#include "session/redraw.h"

namespace kartix {
namespace {

constexpr Colour kWater = 0x00FFFF00, kRed = 0x000000FF;
constexpr MapPoint kTokyo{3969000, 5353500};

// The ring's vertices worked out afresh: a probe at 1200 map units per km in
// each of 200 directions, its radius scaled once by the great-circle
// distance the probe lies at; every stored value a float, every conversion
// to an integer a truncation.
std::vector<PixelPoint> ReferenceRing(MapPoint c, float r, const ViewWindow& v, const PictureSize& size) {
  const long double pi = 3.14159265358979323846264338327950288L;
  const float step = static_cast<float>(2 * pi / 200);
  const long double r0 = static_cast<std::int32_t>(r * 1200.0L);
  const float lon0 = static_cast<float>(c.x * 0.00001L + 100), lat0 = static_cast<float>(c.y / 150000.0L);
  std::vector<PixelPoint> ring;
  for (int i = 0; i <= 200; ++i) {
    const long double t = i * static_cast<long double>(step);
    const std::int32_t px = static_cast<std::int32_t>(c.x + r0 * std::cos(t));
    const std::int32_t py = static_cast<std::int32_t>(c.y + r0 * std::sin(t));
    const float d = static_cast<float>(
        GreatCircleDistance(static_cast<float>(py / 150000.0L), static_cast<float>(px * 0.00001L + 100), lat0, lon0));
    const long double radius = static_cast<std::int32_t>(r0 * r / d);
    const MapPoint vertex{static_cast<std::int32_t>(c.x + radius * std::cos(t)),
                          static_cast<std::int32_t>(c.y + radius * std::sin(t))};
    ring.push_back(PixelMapping(v, size).ToPixel(vertex));
  }
  return ring;
}

TEST(DistanceRings, EveryVertexAsTheReferenceHasIt) {
  ViewWindow tokyo_50km;
  tokyo_50km.west = kTokyo.x - 25000;
  tokyo_50km.width = tokyo_50km.height = 50000;
  InitialLatitudeFactor(tokyo_50km);
  tokyo_50km.south = kTokyo.y - static_cast<std::int32_t>(25000 / tokyo_50km.latitude_factor);
  ViewWindow standard;
  InitialLatitudeFactor(standard);
  for (const ViewWindow& v : {standard, tokyo_50km})
    for (int side : {600, 2400}) {
      PictureSize size;
      size.scale = side / 600.0f;
      size.width = size.height = side;
      const DistanceCircleSet set{kTokyo.x, kTokyo.y, 100};
      for (float r : {100.0f, 20.0f}) {
        const Ring ring = RingAround(set, r, PixelMapping(v, size), size);
        EXPECT_EQ(ring.vertices, ReferenceRing(kTokyo, r, v, size)) << v.width << " " << side << " " << r;
      }
    }
  // 100 km on the ground: 200 km across, at Tokyo's latitude a little less
  // than 200 / 1837 of the standard picture (measured at 38°N).
  PictureSize size;
  const Ring ring = RingAround({kTokyo.x, kTokyo.y, 100}, 100, PixelMapping(standard, size), size);
  const int across = ring.vertices[0].x - ring.vertices[100].x;
  EXPECT_NEAR(across, 600 * 200 / 1837.45 * std::cos(37.9 * M_PI / 180) / std::cos(35.7 * M_PI / 180), 1);
}

// Rings are kept by centre and radius: a kept ring is the one computed
// afresh, and asking again finds it rather than computing a new one.
TEST(DistanceRings, KeptRingsAreTheComputedOnes) {
  RingCache cache;
  for (float r : {100.0f, 20.0f, 0.5f, 100.0f}) {
    const RingVertices& kept = cache.Ring(kTokyo, r);
    EXPECT_EQ(kept, ComputeRing(kTokyo, r)) << r;
    EXPECT_EQ(&cache.Ring(kTokyo, r), &kept) << r;
  }
  EXPECT_EQ(cache.Size(), 3u);
}

bool SamePixels(const MapCanvas& a, const MapCanvas& b) {
  for (int y = 0; y < a.Height(); ++y)
    if (!std::equal(a.Pixels().Row(y), a.Pixels().Row(y) + a.Width(), b.Pixels().Row(y))) return false;
  return true;
}

// A ring's pixels kept for a mapping are the ones converted afresh, whichever
// mappings asked in between (two are kept, a third takes the place of the
// one used longest ago); its pieces draw what the whole ring draws, and so
// do the places recorded from drawing them.
TEST(DistanceRings, KeptPixelsAreTheConvertedOnes) {
  ViewWindow a;
  InitialLatitudeFactor(a);
  ViewWindow b = a, c = a;
  b.latitude_factor *= 1.0001f;  // the other refinement of a view's factor
  c.west += 50000;
  PictureSize size;
  const Rect picture{0, 0, size.width, size.height};
  constexpr int kSide = 700;  // a raster beyond the picture
  RingCache cache;
  int stores = 0, recordings = 0;
  for (const ViewWindow* v : {&a, &b, &a, &b, &a, &c, &b, &a, &c}) {
    const PixelMapping mapping(*v, size);
    for (const MapPoint centre : {kTokyo, MapPoint{2850000, 4500000}, MapPoint{4700000, 6400000}})
      for (const float r : {50.0f, 300.0f, 1200.0f, 5000.0f}) {
        const RingPixels kept = cache.Pixels(centre, r, mapping, kSide, kSide);
        std::vector<PixelPoint> fresh(kRingDirections + 1);
        bool touches = false;
        fresh.resize(mapping.ToPixels(ComputeRing(centre, r), fresh.data(), size.width, size.height, touches));
        const std::vector<PixelPoint> vertices(kept.vertices.begin(), kept.vertices.end());
        ASSERT_EQ(vertices, fresh) << v->west << " " << r;
        EXPECT_EQ(kept.touches, touches);
        EXPECT_EQ(kept.visible, std::any_of(fresh.begin(), fresh.end(), [&](PixelPoint q) {
                    return q.x >= 1 && q.x < size.width && q.y >= 1 && q.y < size.height;
                  }));
        MapCanvas whole(kSide, kSide, nullptr, kWater), drawn(kSide, kSide, nullptr, kWater);
        whole.SetPenColour(kRed);
        drawn.SetPenColour(kRed);
        whole.Polyline(fresh, picture);
        if (kept.stroke.kept) {
          drawn.Store(kept.stroke.places, kept.stroke.top, kept.stroke.bottom);
          ++stores;
        } else if (kept.stroke.wanted) {
          std::vector<std::uint32_t>& places = cache.StrokeBuffer();
          places.clear();
          for (const RingPiece& piece : kept.pieces)
            EXPECT_TRUE(drawn.Polyline(kept.vertices.subspan(piece.first, piece.count), picture, places));
          cache.KeepStroke();
          ++recordings;
        } else {
          for (const RingPiece& piece : kept.pieces)
            drawn.Polyline(kept.vertices.subspan(piece.first, piece.count), picture);
        }
        EXPECT_TRUE(SamePixels(whole, drawn)) << v->west << " " << r << (kept.stroke.kept ? " stored" : " drawn");
      }
  }
  EXPECT_EQ(cache.Size(), 12u);
  // A mapping's second drawing of a ring records its places and the third
  // stores them; after c, each view displaced the other two.
  EXPECT_EQ(recordings, 2 * 12);
  EXPECT_EQ(stores, 12);
}

class CirclesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareSession(s_, 2, OpenTestFace());
    s_.doc.store = MapStore{};
    s_.doc.options.data_credit = false;
    ApplyMapSize(s_, 1, 1);
    RedrawMap(s_);
  }
  void Press(int x, int y) {
    PointerPress(s_, ports_.ports, x, y);
    PointerRelease(s_, ports_.ports, x, y);
  }
  Colour At(int x, int y) const { return s_.canvas.GetPixel(x, y); }
  int Count(Colour c, int x0 = 0, int y0 = 0, int x1 = 600, int y1 = 600) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y) == c;
    return n;
  }
  Session s_;
  ScriptedPorts ports_;
};

TEST_F(CirclesTest, OneRingWithItsCrossAndTextAtTheEastPoint) {
  OpenCircles(s_);
  Press(300, 300);
  ASSERT_EQ(s_.doc.overlays.circles.sets.size(), 1u);
  EXPECT_EQ(s_.circle_window.status, "距離円を描きました");
  EXPECT_EQ(s_.circle_window.set_text, "SET false");  // as the press found it
  const DistanceCircleSet& set = s_.doc.overlays.circles.sets[0];
  const Ring ring = RingAround(set, 100, PixelMapping(s_.doc.view, s_.doc.size), s_.doc.size);
  const PixelPoint east = ring.vertices[0];
  EXPECT_EQ(At(ring.vertices[50].x, ring.vertices[50].y), kRed);
  // " 100km" on a box of the water's colour from 3 pixels east of the ring.
  const int box = 45 * 14;
  EXPECT_GT(box - Count(kWater, east.x + 3, east.y, east.x + 48, east.y + 14), 40);  // the text's ink
  EXPECT_EQ(Count(kWater, east.x + 1, east.y + 3, east.x + 3, east.y + 12), 2 * 9);  // nothing before it
  // The cross: arms of 2 pixels, the far end not drawn.
  const PixelPoint c = PixelMapping(s_.doc.view, s_.doc.size).ToPixel({set.centre_x, set.centre_y});
  EXPECT_EQ(At(c.x - 2, c.y), kRed);
  EXPECT_EQ(At(c.x + 2, c.y), kRed);
  EXPECT_EQ(At(c.x + 3, c.y), kWater);
  EXPECT_EQ(At(c.x - 3, c.y), kWater);
  EXPECT_EQ(s_.canvas.PenState().width, 1);
}

TEST_F(CirclesTest, WidePensMakeOddCrossesAndWideRings) {
  OpenCircles(s_);
  for (int width : {2, 4}) {
    SetCirclePenWidth(s_, width);
    Press(300, 300);
    const DistanceCircleSet& set = s_.doc.overlays.circles.sets.back();
    EXPECT_EQ(set.pen_width, width);
    const PixelPoint c = PixelMapping(s_.doc.view, s_.doc.size).ToPixel({set.centre_x, set.centre_y});
    const int w = width - 1;  // 1 and 3
    EXPECT_EQ(At(c.x - 2 * w, c.y), kRed) << width;
    EXPECT_EQ(At(c.x - 2 * w - 2, c.y), kWater) << width;
    EXPECT_EQ(At(c.x, c.y - 2 * w), kRed) << width;
    StartCentrePicking(s_);
  }
}

TEST_F(CirclesTest, ConcentricRingsStopAfterTheFirstOneOutside) {
  SetConcentric(s_, true);
  SetCircleInterval(s_, 4, ports_.dialogs);  // 200 km
  OpenCircles(s_);
  Press(300, 300);
  // The picture is 1837 km across: rings at 200 … 1000 km show, 1200 km
  // lies beyond every edge and is the last drawn.
  const DistanceCircleSet set = s_.doc.overlays.circles.sets[0];
  const PixelMapping m(s_.doc.view, s_.doc.size);
  int rings = 0;
  for (float r = 200; RingAround(set, r, m, s_.doc.size).visible; r += 200) ++rings;
  EXPECT_GE(rings, 4);
  // A centre off the picture: one ring; concentric, more only if it showed.
  StartCentrePicking(s_);
  s_.circle_window.concentric = false;
  const int before = Count(kRed);
  Press(300, 300);
  EXPECT_LT(Count(kRed), before);
}

TEST_F(CirclesTest, AddModeFreezesTheSetsAndTheListHoldsOneHundredTwenty) {
  OpenCircles(s_);
  Press(200, 200);
  SetAddMode(s_, true);
  EXPECT_EQ(s_.circle_window.status, "中心設定ボタンをクリックしてください");
  SetCirclePenWidth(s_, 3);
  SetConcentric(s_, true);
  EXPECT_EQ(s_.doc.overlays.circles.sets[0].pen_width, 1);
  EXPECT_FALSE(s_.doc.overlays.circles.sets[0].concentric);
  SetConcentric(s_, false);
  for (int i = 1; i < 120; ++i) {
    StartCentrePicking(s_);
    Press(100 + i, 300);
  }
  EXPECT_EQ(s_.doc.overlays.circles.sets.size(), 120u);
  EXPECT_EQ(s_.circle_window.status, "距離円を追加しました");
  StartCentrePicking(s_);
  Press(300, 300);
  ASSERT_EQ(ports_.dialogs.asked.size(), 1u);
  EXPECT_EQ(ports_.dialogs.asked[0], "距離円の数が多すぎます．これ以上描けません．　　　　　");
  EXPECT_TRUE(s_.circle_window.picking);  // the mode stays on
  EXPECT_EQ(s_.doc.overlays.circles.sets[1].pen_width, 3);
}

TEST_F(CirclesTest, ARadiusBelowOneKilometreOrNoIntegerIsRefused) {
  OpenCircles(s_);
  SetCircleInterval(s_, kCustomIntervalItem, ports_.dialogs);
  for (const char* typed : {"0", "-50", "abc"}) {
    SetCustomInterval(s_, typed);
    Press(300, 300);
    EXPECT_TRUE(s_.doc.overlays.circles.sets.empty()) << typed;
    EXPECT_TRUE(s_.circle_window.picking) << typed;
  }
  EXPECT_EQ(ports_.dialogs.asked.back(), "'abc' は整数ではありません");
  EXPECT_EQ(ports_.dialogs.asked.front(), "距離円の半径は 1 km 以上にしてください");
  SetCustomInterval(s_, "２５０");  // as a Japanese input method types it
  Press(300, 300);
  EXPECT_EQ(s_.doc.overlays.circles.sets[0].interval_km, 250);
}

TEST_F(CirclesTest, DeleteHideAndClose) {
  OpenCircles(s_);
  Press(300, 300);
  DeleteCircles(s_);
  EXPECT_EQ(s_.circle_window.status, "距離円を削除しました");
  EXPECT_EQ(Count(kRed), 0);
  SetConcentric(s_, true);  // no set to change
  Press(300, 300);          // no centre mode: a distance measurement, not a centre
  EXPECT_TRUE(s_.doc.overlays.circles.sets.empty());
  StartCentrePicking(s_);
  Press(300, 300);
  EXPECT_GT(Count(kRed), 100);
  SetCirclesShown(s_, false);
  EXPECT_EQ(s_.circle_window.status, "距離円は非表示です");
  EXPECT_EQ(Count(kRed), 0);
  SetCirclesShown(s_, true);
  EXPECT_GT(Count(kRed), 100);
  CloseCircles(s_);
  EXPECT_FALSE(s_.doc.overlays.circles.active);
  EXPECT_EQ(Count(kRed), 0);
  EXPECT_EQ(CircleLongitudeText(3969000), "139°41′");
  EXPECT_EQ(CircleLatitudeText(5353500), " 35°41′");
}

}  // namespace
}  // namespace kartix
