#include "engine/region_fills.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/flood_fill.h"

namespace kartix {
namespace {

constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

void ExpectSameAsFillsInTurn(const Raster& start, const std::vector<PixelFill>& fills, RegionFills& regions,
                             const std::string& what) {
  Raster in_turn = start, together = start;
  for (const PixelFill& f : fills) FloodFill(in_turn, f.at.x, f.at.y, f.colour);
  regions.Apply(together, fills);
  for (int y = 0; y < start.Height(); ++y)
    for (int x = 0; x < start.Width(); ++x)
      ASSERT_EQ(together.At(x, y), in_turn.At(x, y)) << what << " at " << x << "," << y;
}

// Fills that join regions: a later fill must find the joined region whole.
TEST(RegionFills, AFillThatJoinsRegionsActsForTheFillsAfterIt) {
  // R B R B R, with a white row below touching only the middle B.
  Raster r(5, 2, kWhite);
  for (int x = 0; x < 5; ++x) r.At(x, 0) = ToPixel(x % 2 ? kBlue : kRed);
  RegionFills regions;
  const struct {
    const char* what;
    std::vector<PixelFill> fills;
  } cases[] = {
      {"B to R joins the row, then the row to G", {{{1, 0}, kRed}, {{3, 0}, kRed}, {{0, 0}, kGreen}}},
      {"white to B joins the Bs through it, then back", {{{0, 1}, kBlue}, {{1, 0}, kWhite}, {{4, 0}, kBlue}}},
      {"a fill to its own colour and one off the raster", {{{2, 0}, kRed}, {{9, 9}, kBlue}, {{-1, 0}, kBlue}}},
      {"alternating on one region", {{{0, 1}, kRed}, {{0, 1}, kBlue}, {{0, 1}, kRed}, {{4, 1}, kGreen}}},
  };
  for (const auto& c : cases) ExpectSameAsFillsInTurn(r, c.fills, regions, c.what);
}

// Seeded random mazes in three colours and runs of fills in a few colours,
// so that fills join and split what later fills find; one RegionFills
// throughout, as a canvas keeps it from redraw to redraw.
TEST(RegionFills, MatchFloodFillsInTurnOnRandomPictures) {
  std::mt19937 rng(2026);
  const Colour colours[] = {kWhite, kBlack, kRed, kBlue, kGreen};
  RegionFills regions;
  for (int trial = 0; trial < 1000; ++trial) {
    const int w = 1 + rng() % 50, h = 1 + rng() % 50;
    Raster start(w, h, kWhite);
    const int density = 10 + rng() % 60;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (static_cast<int>(rng() % 100) < density) start.At(x, y) = ToPixel(colours[1 + rng() % 2]);
    // Every other trial clicks a few places again and again, as a user
    // painting the sea in turns does.
    std::vector<PixelPoint> places(trial % 2 ? 3 : 40);
    for (PixelPoint& p : places) p = {static_cast<int>(rng() % (w + 2)) - 1, static_cast<int>(rng() % (h + 2)) - 1};
    std::vector<PixelFill> fills(rng() % 40);
    for (PixelFill& f : fills) f = {places[rng() % places.size()], colours[rng() % 5]};
    ExpectSameAsFillsInTurn(start, fills, regions, "trial " + std::to_string(trial));
  }
}

// Rasters large enough to be worked in two halves at once: regions that
// cross the rows where the halves meet, heights that split unevenly, and
// fills on both sides of the meeting rows.
TEST(RegionFills, LargePicturesWorkedInHalvesMatchFloodFillsInTurn) {
  std::mt19937 rng(13);
  const Colour colours[] = {kWhite, kBlack, kRed, kBlue, kGreen};
  RegionFills regions;
  for (const auto& [w, h] : {std::pair{1100, 1000}, std::pair{1030, 1031}, std::pair{4100, 300}}) {
    Raster start(w, h, kWhite);
    // Blocks of black and red, a few pixels across, so that regions are
    // many but not all single pixels.
    for (int by = 0; by < h; by += 3)
      for (int bx = 0; bx < w; bx += 3) {
        const unsigned pick = rng() % 100;
        if (pick >= 55) continue;
        const Pixel p = ToPixel(pick < 40 ? kBlack : kRed);
        for (int y = by; y < std::min(by + 3, h); ++y)
          for (int x = bx; x < std::min(bx + 3, w); ++x) start.At(x, y) = p;
      }
    std::vector<PixelFill> fills(60);
    for (PixelFill& f : fills) f = {{static_cast<int>(rng() % w), static_cast<int>(rng() % h)}, colours[rng() % 5]};
    fills[0] = {{0, h / 2}, kBlue};  // where the halves meet, more or less
    ExpectSameAsFillsInTurn(start, fills, regions, std::to_string(w) + "x" + std::to_string(h));
  }
}

// The regions found on a raster serve the next raster only when it is the
// same, pixel for pixel: redraws of one view give the same picture, or two
// in turn; any other picture, even one pixel apart in its last row, has its
// regions found afresh. Small pictures, and large ones looked at in halves.
TEST(RegionFills, RegionsFoundBeforeServeOnlyTheSameRaster) {
  std::mt19937 rng(7);
  const Colour colours[] = {kWhite, kBlack, kRed, kBlue, kGreen};
  for (const auto& [w, h] : {std::pair{50, 40}, std::pair{1100, 1000}}) {
    auto picture = [&](int seed) {
      std::mt19937 maze(seed);
      Raster r(w, h, kWhite);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (maze() % 100 < 45) r.At(x, y) = ToPixel(maze() % 3 ? kBlack : kRed);
      return r;
    };
    const Raster a = picture(1), b = picture(2);
    // A pixel of the last row made a colour of its own: its region is new.
    Raster a_changed = a;
    const PixelPoint changed{w - 2, h - 1};
    a_changed.At(changed.x, changed.y) = ToPixel(kGreen);
    const struct {
      const char* what;
      const Raster& raster;
    } redraws[] = {{"a", a},
                   {"a again", a},
                   {"b", b},
                   {"a in turn", a},
                   {"b in turn", b},
                   {"a again", a},
                   {"a one pixel apart", a_changed},
                   {"a", a}};
    RegionFills regions;
    for (const auto& redraw : redraws) {
      std::vector<PixelFill> fills(30);
      for (PixelFill& f : fills) f = {{static_cast<int>(rng() % w), static_cast<int>(rng() % h)}, colours[rng() % 5]};
      fills.push_back({changed, kBlue});
      fills.push_back({{0, 0}, kRed});
      ExpectSameAsFillsInTurn(redraw.raster, fills, regions,
                              std::string(redraw.what) + " at " + std::to_string(w) + "x" + std::to_string(h));
    }
  }
}

}  // namespace
}  // namespace kartix
