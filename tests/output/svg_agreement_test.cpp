// An SVG of the map, rasterised by another program at the picture's size,
// shows what the PNG shows: every pixel is put in the class of the nearest
// of the picture's own colours (water, land, lines, highlights, paint,
// circles, text) and the classes agree but along edges, which the
// rasteriser smooths.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "decode_png.h"
#include "render/picture_session.h"
#include "scratch_folder.h"

namespace kartix {
namespace {

struct Rgb {
  int r, g, b;
};

int Nearest(const std::vector<Rgb>& classes, Rgb c) {
  int best = 0, best_d = 1 << 30;
  for (int i = 0; i < static_cast<int>(classes.size()); ++i) {
    const int dr = classes[i].r - c.r, dg = classes[i].g - c.g, db = classes[i].b - c.b;
    if (const int d = dr * dr + dg * dg + db * db; d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

Rgb RgbOf(Pixel p) {
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// The share of pixels whose class agrees.
double Agreement(const ImageView& png, const std::vector<unsigned char>& svg) {
  std::map<Pixel, long> counts;
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) ++counts[png.Row(y)[x] | 0xFF000000u];
  std::vector<Rgb> classes;
  const long area = static_cast<long>(png.width) * png.height;
  for (const auto& [pixel, n] : counts)
    if (n * 5000 >= area) classes.push_back(RgbOf(pixel));
  long agree = 0;
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) {
      const unsigned char* s = &svg[(static_cast<std::size_t>(y) * png.width + x) * 3];
      agree += Nearest(classes, RgbOf(png.Row(y)[x])) == Nearest(classes, {s[0], s[1], s[2]});
    }
  return static_cast<double>(agree) / static_cast<double>(area);
}

bool Succeeds(const std::string& command) { return std::system(command.c_str()) == 0; }

class SvgAgreement : public ScratchFolderTest {
 protected:
  void SetUp() override {
    if (!Succeeds("command -v rsvg-convert >/dev/null"))
      GTEST_SKIP() << "rsvg-convert (Debian librsvg2-bin) is not installed";
    ScratchFolderTest::SetUp();
  }
};

LabelRecord Label(std::int32_t x, std::int32_t y, const char* text) {
  return {"○", std::to_string(x), std::to_string(y), text, "12"};
}

TEST_F(SvgAgreement, RasterisedSvgsAgreeWithThePictures) {
  DisplayOptions every;
  every.borders = every.graticule = every.scale_bar = true;
  Overlays overlays;
  overlays.highlights.selection = {12, 37};
  overlays.paint = {{2850000, 4500000, 0x006F6FFF}, {3955000, 5319366, 0x0080FF80}};
  overlays.labels.shown = true;
  overlays.labels.rows = {Label(3969000, 5353500, "東京"), Label(3300000, 4950000, "高知")};
  overlays.circles.active = true;
  overlays.circles.sets = {{.centre_x = 3955000, .centre_y = 5319366, .interval_km = 200, .concentric = true}};
  const struct {
    const char* name;
    PictureRequest request;
  } cases[] = {
      {"standard_600", {.options = every, .overlays = {}}},
      {"overlays_600", {.options = every, .overlays = overlays}},
      {"whole_3000", {.max_magnification = 5, .side = 3000, .range = kWholeArea, .options = every, .overlays = {}}},
      {"overlays_3000", {.max_magnification = 5, .side = 3000, .options = every, .overlays = overlays}},
  };
  for (const auto& c : cases) {
#ifdef KARTIX_SANITIZED
    // The sanitized build checks the writer's memory; the 600-pixel maps
    // take every path of it.
    if (c.request.side > 600) continue;
#endif
    PictureSession picture(c.request);
    ASSERT_TRUE(picture.Ok()) << c.name;
    const std::string svg = picture.RedrawAsSvg();
    const auto svg_file = dir_ / (std::string(c.name) + ".svg");
    const auto png_file = dir_ / (std::string(c.name) + ".png");
    std::ofstream(svg_file) << svg;
    // Well-formed XML, read by a parser that is not ours.
    ASSERT_TRUE(
        Succeeds("python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' " + svg_file.string()))
        << c.name;
    const ImageView png = picture.View();
    ASSERT_TRUE(Succeeds("rsvg-convert -w " + std::to_string(png.width) + " -h " + std::to_string(png.height) + " " +
                         svg_file.string() + " -o " + png_file.string()))
        << c.name;
    int w = 0, h = 0;
    const std::vector<unsigned char> rgb = DecodePngRgb(png_file, w, h);
    ASSERT_EQ(w, png.width);
    ASSERT_EQ(h, png.height);
    const double agreement = Agreement(png, rgb);
    std::printf("%-14s %zu bytes of SVG, %.2f %% of pixels in the same class\n", c.name, svg.size(), 100 * agreement);
    EXPECT_GE(agreement, 0.98) << c.name;
  }
}

}  // namespace
}  // namespace kartix
