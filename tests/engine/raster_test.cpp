#include <gtest/gtest.h>

#include <algorithm>

#include "engine/image_view.h"
#include "engine/raster.h"

namespace kartix {
namespace {

constexpr Colour kRed = 0x000000FF, kBlue = 0x00FF0000, kGreen = 0x0000FF00;

bool AllAre(const Raster& r, Colour c) {
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x)
      if (r.ColourAt(x, y) != c) return false;
  return true;
}

// A fill rewrites only the rows written since the last one; whatever rows
// were written, and however, the raster afterwards holds the colour alone.
// 1100 x 1000 pixels take huge pages, 70 x 37 ordinary memory.
TEST(Raster, FillLeavesOnlyItsColourWhateverWasWrittenBefore) {
  for (const auto& [w, h] : {std::pair{70, 37}, std::pair{1100, 1000}}) {
    Raster r(w, h, kWhite);
    EXPECT_TRUE(AllAre(r, kWhite));
    const int rows[] = {0, 15, 16, 17, h / 2, h - 1};
    for (const int y : rows) r.At(w - 1, y) = ToPixel(kRed);
    std::fill(r.Row(h - 2), r.Row(h - 2) + w, ToPixel(kGreen));
    r.Fill(kWhite);
    EXPECT_TRUE(AllAre(r, kWhite)) << w;
    r.At(3, 3) = ToPixel(kRed);
    r.Fill(kBlue);  // another colour: every row
    EXPECT_TRUE(AllAre(r, kBlue)) << w;
    Raster copy = r;  // a copy keeps track of its own writes
    copy.At(0, h - 1) = ToPixel(kRed);
    copy.Fill(kBlue);
    EXPECT_TRUE(AllAre(copy, kBlue)) << w;
    EXPECT_TRUE(AllAre(r, kBlue)) << w;
  }
}

// Rows nobody has asked for take the colour of the raster's last fill
// however they are first reached: written, read, or read by a stride.
TEST(Raster, RowsFirstAskedForHoldTheLastFillsColour) {
  for (const auto& [w, h] : {std::pair{70, 37}, std::pair{1100, 1000}}) {
    Raster written(w, h, kWhite);
    written.Fill(kBlue);
    written.At(5, h - 1) = ToPixel(kRed);
    written.Rows(0, 20)[w + 1] = ToPixel(kRed);  // row 1
    EXPECT_EQ(written.ColourAt(4, h - 1), kBlue) << w;
    EXPECT_EQ(written.ColourAt(5, h - 1), kRed) << w;
    EXPECT_EQ(written.ColourAt(2, 1), kBlue) << w;
    EXPECT_EQ(written.ColourAt(1, 1), kRed) << w;
    written.Fill(kGreen);
    EXPECT_TRUE(AllAre(written, kGreen)) << w;

    const Raster read(w, h, kRed);
    const ImageView view = ViewOf(read, w, h);
    bool all_red = true;
    for (int y = 0; y < view.height; ++y)
      all_red = all_red && std::all_of(view.Row(y), view.Row(y) + w, [](Pixel p) { return ToColour(p) == kRed; });
    EXPECT_TRUE(all_red) << w;
  }
}

}  // namespace
}  // namespace kartix
