/*
 * Checks the layers RedrawMap paints from the fixture tables on a 600-pixel picture, which
 * ApplyMapSize(1, 1) sets up with M 2. Each test reads canvas pixels at points known to fall on
 * islands, lakes, the coast or open water. Some tests switch display options and expect layers to
 * vanish, appear or change colour. Others check the data credit drawn in the top-left corner and
 * the thumbnail that the fifth redraw produces.
 */
#include "session/redraw.h"

#include <gtest/gtest.h>

#include "engine/fixture_store.h"
#include "engine/test_face.h"
#include "session/map_size.h"

namespace kartix {
namespace {

// These are the default water, land and border colours as the canvas reads them back, so every
// pixel check compares against these exact values.
constexpr Colour kWater = 0x00FFFF00, kLand = 0x00FFFFFF, kBorderGrey = 0x00808080;

class RedrawMapTest : public ::testing::Test {
 protected:
  // The fixture store replaces what PrepareSession loaded, and the map size is applied last so the
  // picture is 600 pixels wide. Every pixel coordinate in these tests assumes that size.
  void SetUp() override {
    PrepareSession(s_, 2, OpenTestFace());
    s_.doc.store = FixtureStore();
    ApplyMapSize(s_, 1, 1);
  }
  // This reads the session canvas, so it shows only what the most recent RedrawMap left there.
  Colour At(int x, int y) const { return s_.canvas.GetPixel(x, y); }
  Session s_;
};

TEST_F(RedrawMapTest, LayersWithTheDefaultOptions) {
  RedrawMap(s_);
  EXPECT_EQ(At(300, 300), kLand);     // main island
  EXPECT_EQ(At(540, 120), kLand);     // island 5
  EXPECT_EQ(At(140, 440), kWater);    // enclosed water 13
  EXPECT_EQ(At(220, 440), kWater);    // enclosed water 19
  EXPECT_EQ(At(425, 175), kWater);    // lake
  EXPECT_EQ(At(40, 540), kLand);      // small island
  EXPECT_EQ(At(40, 40), kLand);       // others
  EXPECT_EQ(At(540, 40), kLand);      // northern island
  EXPECT_EQ(At(100, 300), kBlack);    // coast outline
  EXPECT_EQ(At(300, 300), kLand);     // no borders by default
  // The canvas is larger than the 600-pixel picture, and the part outside the picture is expected
  // to be filled with the water colour.
  EXPECT_EQ(At(1000, 1000), kWater);  // the raster beyond the picture
}

TEST_F(RedrawMapTest, OptionsRemoveAndAddLayers) {
  struct Case {
    const char* name;
    // set only changes options; each case starts from the default options because SetUp is rerun
    // before it.
    void (*set)(DisplayOptions&);
    std::vector<std::pair<PixelPoint, Colour>> expected;
  };
  const Case cases[] = {
      {"no lakes", [](DisplayOptions& o) { o.lakes = false; }, {{{425, 175}, kLand}}},
      {"no small islands keeps the northern islands",
       [](DisplayOptions& o) { o.small_islands = false; },
       {{{40, 540}, kWater}, {{40, 40}, kWater}, {{540, 40}, kLand}}},
      {"four islands only",
       [](DisplayOptions& o) {
         // Borders are switched on here as well, so the main island showing border grey at (300,
         // 300) proves it is still drawn while the other islands and waters give way to water.
         o.four_islands_only = true;
         o.borders = true;
       },
       {{{540, 120}, kWater},
        {{40, 540}, kWater},
        {{540, 40}, kWater},
        {{140, 440}, kWater},
        {{425, 175}, kWater},
        {{300, 300}, kBorderGrey}}},
      {"borders", [](DisplayOptions& o) { o.borders = true; }, {{{300, 300}, kBorderGrey}, {{300, 301}, kBorderGrey}}},
      {"dotted without borders draws nothing", [](DisplayOptions& o) { o.dotted = true; }, {{{300, 300}, kLand}}},
      {"centre mark",
       [](DisplayOptions& o) { o.centre_mark = true; },
       {{{310, 300}, 0x000000FF}, {{300, 285}, 0x000000FF}}},
      {"colours",
       [](DisplayOptions& o) {
         o.water = 0x00FF0000;
         o.land = 0x0000FFFF;
         o.coast = 0x000000FF;
       },
       {{{300, 300}, 0x0000FFFF}, {{100, 300}, 0x000000FF}, {{140, 440}, 0x00FF0000}, {{590, 300}, 0x00FF0000}}},
  };
  for (const Case& c : cases) {
    // Calling SetUp again resets the session, so options and pixels from the previous case do not
    // carry over.
    SetUp();
    c.set(s_.doc.options);
    RedrawMap(s_);
    // A second redraw checks the steady state rather than the first redraw, which the
    // dotted-border test shows adds an extra coast pass.
    RedrawMap(s_);
    for (auto [p, colour] : c.expected) EXPECT_EQ(At(p.x, p.y), colour) << c.name << " at " << p.x << "," << p.y;
  }
}

TEST_F(RedrawMapTest, DottedBordersAreRedrawnOverByTheCoastOnlyOnTheFirstRedraw) {
  // Dotted has an effect only when borders are on, as the "dotted without borders" case expects.
  s_.doc.options.borders = s_.doc.options.dotted = true;
  // A border running along the coast of island 0 (its top edge).
  AddLine(s_.doc.store.borders, {{100, 100}, {500, 100}});
  auto coast_pixels = [&] {
    // This maps standard point (200, 100) through the current view and picture size to find the
    // pixel row where the added border lies on island 0's coast.
    const int y = PixelMapping(s_.doc.view, s_.doc.size).ToPixel(StandardPixel(200, 100)).y;
    int n = 0;
    // It counts the black pixels across the 100 columns from 150 to 249 on that row.
    for (int x = 150; x < 250; ++x) n += At(x, y) == kBlack;
    return n;
  };
  RedrawMap(s_);
  EXPECT_EQ(coast_pixels(), 100);  // the second pass drew the coast solid on top
  RedrawMap(s_);
  EXPECT_EQ(coast_pixels(), 50);  // no second pass: every other pixel is the dotted border
  // The dots alternate along the border through island 0.
  EXPECT_NE(At(300, 300), At(300, 301));
}

TEST_F(RedrawMapTest, EmptyTablesLeaveWaterAndTheCredit) {
  // An empty MapStore has no tables at all, so only the water fill and the credit can appear.
  s_.doc.store = MapStore{};
  RedrawMap(s_);
  EXPECT_EQ(At(300, 300), kWater);
  int not_water = 0;
  // The credit's text is expected in the top-left 300 × 30 pixels.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 300; ++x) not_water += At(x, y) != kWater;
  EXPECT_GT(not_water, 50);  // the credit's text
  // With data_credit off, the same area must be all water after a redraw.
  s_.doc.options.data_credit = false;
  RedrawMap(s_);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 300; ++x) ASSERT_EQ(At(x, y), kWater);
}

TEST_F(RedrawMapTest, CreditNeedsAPictureOfAtLeast240Pixels) {
  s_.doc.store = MapStore{};
  // Size factor 1 with reduction 5 gives 600 / 5 = 120 pixels, which is too small for the credit.
  ApplyMapSize(s_, 1, 5);  // 120 pixels
  RedrawMap(s_);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(At(x, y), kWater);
  // Size factor 2 with reduction 5 gives 1200 / 5 = 240 pixels, the smallest side at which the
  // credit is expected.
  ApplyMapSize(s_, 2, 5);  // 240 pixels
  RedrawMap(s_);
  int text = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 240; ++x) text += At(x, y) != kWater;
  EXPECT_GT(text, 0);
}

TEST_F(RedrawMapTest, CreditOnBlackWaterHasABlackBoxAndNearlyBlackText) {
  s_.doc.store = MapStore{};
  s_.doc.options.water = kBlack;
  RedrawMap(s_);
  // On black water the credit's box at (3, 3) is black as well.
  EXPECT_EQ(At(3, 3), kBlack);
  int nearly_black = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 300; ++x) nearly_black += At(x, y) == 0x00000001;
  EXPECT_GT(nearly_black, 10);
}

TEST_F(RedrawMapTest, ThumbnailChangesAtEveryFifthRedraw) {
  const Raster blank = s_.thumbnail;
  // Four redraws are not enough to produce a thumbnail.
  for (int i = 1; i <= 4; ++i) RedrawMap(s_);
  EXPECT_FALSE(s_.thumbnail_ready);
  RedrawMap(s_);
  ASSERT_TRUE(s_.thumbnail_ready);
  // Pixel (35, 35) of the thumbnail shows the picture's centre: land.
  EXPECT_EQ(s_.thumbnail.ColourAt(35, 35), kLand);
  // Column 1 of the thumbnail lies near the picture's west edge, which is water.
  EXPECT_EQ(s_.thumbnail.ColourAt(1, 35), kWater);
  // The count shows that each call, including the fifth, added one.
  EXPECT_EQ(s_.redraws.redraw_count, 5);
}

}  // namespace
}  // namespace kartix
