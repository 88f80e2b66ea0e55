#include "output/page_output.h"

#include <gtest/gtest.h>

#include "render/picture_session.h"

namespace kartix {
namespace {

TEST(PageOutput, PapersAndMarginsMakeTheGeometry) {
  const struct {
    PaperSize paper;
    bool landscape;
    int dpi, width, height;
  } cases[] = {
      {PaperSize::kA4, false, 300, 2480, 3508},
      {PaperSize::kA4, true, 300, 3508, 2480},
      {PaperSize::kA3, false, 150, 1754, 2480},
      {PaperSize::kB5, false, 96, 688, 971},
  };
  for (const auto& c : cases) {
    PageSettings page;
    page.paper = c.paper;
    page.landscape = c.landscape;
    page.title = "題";
    const PageGeometry g = LayOutPage(page, c.dpi);
    EXPECT_EQ(g.width, c.width) << PaperName(c.paper);
    EXPECT_EQ(g.height, c.height) << PaperName(c.paper);
    // A square map within the margins, the title above it, the footer below.
    const int margin = static_cast<int>(15 / 25.4 * c.dpi + 0.5);
    EXPECT_EQ(g.map.right - g.map.left, g.map.bottom - g.map.top);
    EXPECT_GE(g.map.left, margin);
    EXPECT_LE(g.map.right, g.width - margin);
    EXPECT_GT(g.map.top, g.title_top);
    EXPECT_LE(g.footer_top + 5 * g.line, g.height - margin + g.line);
  }
}

TEST(PageOutput, ScalesAreWrittenWithThreeFigures) {
  EXPECT_EQ(ScaleText(ScaleDenominator(1000.0f, 300)), "1:1,180,000");  // 100 km on 84.67 mm
  EXPECT_EQ(ScaleText(ScaleDenominator(118.110236f, 300)), "1:10,000,000");
  EXPECT_EQ(ScaleText(2500000), "1:2,500,000");
  EXPECT_EQ(ScaleDenominator(0.0f, 300), 0);
}

// The printed bar measures what the page says: on an A4 page at 300 dpi its
// length in pixels, on paper, times the scale is its length in km.
TEST(PageOutput, ThePrintedBarMeasuresWhatItSays) {
  for (const Range range : {kStandardRange, kWholeArea, Range{3850000, 5250000, 250000}}) {
    PictureRequest request;
    request.range = range;
    PictureSession picture(request);
    ASSERT_TRUE(picture.Ok());
    MapDocument document = picture.Document();
    document.page.title = "縮尺の確かめ";
    MapCanvas page;
    const PageScale scale = DrawPage(document, TestFace(), 300, page);
    ASSERT_EQ(page.Width(), 2480);
    // The bar's top edge: black from its left end to its right end.
    const int y = scale.bar.top;
    int x = scale.bar.left;
    while (x < page.Width() && page.GetPixel(x, y) == kBlack) ++x;
    const int measured = x - scale.bar.left;
    EXPECT_NEAR(measured, scale.bar_pixels, 1) << range.width;
    const double paper_mm = measured / 300.0 * 25.4;
    const double ground_mm = paper_mm * static_cast<double>(scale.denominator);
    EXPECT_NEAR(ground_mm / 1e6, scale.bar_km, scale.bar_km * 0.01) << range.width;
    // The map stands in its square: the sea at the top left of the standard range.
    const PageGeometry g = LayOutPage(document.page, 300);
    if (range.west == kStandardRange.west) {
      EXPECT_EQ(page.GetPixel(g.map.left + 5, g.map.top + 5), document.options.water);
    }
  }
}

// A title longer than the map is set smaller and never runs off the page.
TEST(PageOutput, ALongTitleStaysOverTheMap) {
  PictureSession picture({});
  ASSERT_TRUE(picture.Ok());
  MapDocument document = picture.Document();
  for (int i = 0; i < 60; ++i) document.page.title += "長い題";
  MapCanvas page;
  DrawPage(document, TestFace(), 100, page);
  const PageGeometry g = LayOutPage(document.page, 100);
  for (int y = g.title_top; y < g.map.top - 2; ++y) {
    for (int x = 0; x < g.map.left - 1; ++x) ASSERT_EQ(page.GetPixel(x, y), kWhite) << x << "," << y;
    for (int x = g.map.right + 1; x < g.width; ++x) ASSERT_EQ(page.GetPixel(x, y), kWhite) << x << "," << y;
  }
}

}  // namespace
}  // namespace kartix
