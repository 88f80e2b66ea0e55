// An SVG or PDF of the map, rasterised by another program at the
// picture's size, shows what the PNG shows: every pixel is put in the
// class of the nearest of the picture's own colours (water, land, lines, highlights, paint,
// circles, text) and the classes agree but along edges, which the
// rasteriser smooths.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "decode_png.h"
#include "output/pdf_picture.h"
#include "output/svg_picture.h"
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

// The formats, each with its backend and the command that rasterises it:
// {in} and {out} stand for the files, {w} and {h} for the picture's size.
struct VectorFormat {
  const char* extension;
  const char* rasteriser;
  const char* command;
  std::string (*draw)(PictureSession& picture, int w, int h);
};

const VectorFormat kFormats[] = {
    {"svg", "rsvg-convert (Debian librsvg2-bin)", "rsvg-convert -w {w} -h {h} {in} -o {out}.png",
     [](PictureSession& p, int w, int h) {
       SvgPicture svg(w, h, TestFace()->Family());
       p.RedrawFor(svg);
       return svg.Document();
     }},
    {"pdf", "pdftoppm (Debian poppler-utils)", "pdftoppm -png -singlefile -scale-to-x {w} -scale-to-y {h} {in} {out}",
     [](PictureSession& p, int w, int h) {
       PdfPicture pdf(w, h, TestFace()->File());
       p.RedrawFor(pdf);
       std::string error;
       std::string bytes = pdf.Document(error);
       EXPECT_EQ(error, "");
       return bytes;
     }},
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

class VectorAgreement : public ScratchFolderTest {};

LabelRecord Label(std::int32_t x, std::int32_t y, const char* text) {
  return {"○", std::to_string(x), std::to_string(y), text, "12"};
}

TEST_F(VectorAgreement, RasterisedSvgsAndPdfsAgreeWithThePictures) {
  DisplayOptions every;
  every.borders = every.graticule = every.scale_bar = true;
  Overlays overlays;
  overlays.highlights.selection = {12, 37};
  overlays.paint = {{2850000, 4500000, 0x006F6FFF}, {3955000, 5319366, 0x0080FF80}};
  overlays.labels.shown = true;
  overlays.labels.rows = {Label(3969000, 5353500, "東京"), Label(3300000, 4950000, "高知")};
  overlays.circles.active = true;
  overlays.circles.sets = {{.centre_x = 3955000, .centre_y = 5319366, .interval_km = 200, .concentric = true}};
  overlays.municipal.borders = true;
  overlays.municipal.selection = {13206, 27127};
  const struct {
    const char* name;
    PictureRequest request;
  } cases[] = {
      {"standard_600", {.options = every, .overlays = {}}},
      {"overlays_600", {.options = every, .overlays = overlays}},
      {"whole_3000", {.max_magnification = 5, .side = 3000, .range = kWholeArea, .options = every, .overlays = {}}},
      {"overlays_3000", {.max_magnification = 5, .side = 3000, .options = every, .overlays = overlays}},
  };
  for (const VectorFormat& format : kFormats) {
    const std::string tool = std::string(format.command).substr(0, std::string(format.command).find(' '));
    if (!Succeeds("command -v " + tool + " >/dev/null")) {
      ADD_FAILURE() << format.rasteriser << " is not installed: scripts/install-deps installs it";
      continue;
    }
    for (const auto& c : cases) {
#ifdef KARTIX_SANITIZED
      // The sanitized build checks the writers' memory; the 600-pixel maps
      // take every path of them.
      if (c.request.side > 600) continue;
#endif
      PictureSession picture(c.request);
      ASSERT_TRUE(picture.Ok()) << c.name;
      const ImageView png = picture.View();
      const std::string bytes = format.draw(picture, png.width, png.height);
      const std::string in = (dir_ / (std::string(c.name) + "." + format.extension)).string();
      const std::string out = (dir_ / (std::string(c.name) + "-" + format.extension)).string();
      std::ofstream(in, std::ios::binary) << bytes;
      std::string command = Replaced(Replaced(format.command, "{in}", in), "{out}", out);
      command = Replaced(Replaced(command, "{w}", std::to_string(png.width)), "{h}", std::to_string(png.height));
      ASSERT_TRUE(Succeeds(command + " 2>/dev/null")) << command;
      int w = 0, h = 0;
      const std::vector<unsigned char> rgb = DecodePngRgb(out + ".png", w, h);
      ASSERT_EQ(w, png.width);
      ASSERT_EQ(h, png.height);
      const double agreement = Agreement(png, rgb);
      std::printf("%s %-14s %8zu bytes, %.2f %% of pixels in the same class\n", format.extension, c.name, bytes.size(),
                  100 * agreement);
      // Poppler smooths the one-pixel lines that rsvg-convert is told to
      // keep sharp; at 600 pixels they are a large share of the picture.
      const double least = std::string(format.extension) == "pdf" && png.width <= 600 ? 0.95 : 0.98;
      EXPECT_GE(agreement, least) << format.extension << " " << c.name;
    }
  }
}

// What a reader of the files finds: the SVG is well-formed XML with the
// layers as groups and the labels as text; the PDF has its font embedded
// and its texts can be taken out.
TEST_F(VectorAgreement, TheFilesHoldGroupsTextsAndTheirFont) {
  Overlays overlays;
  overlays.highlights.selection = {12};
  overlays.labels.shown = true;
  overlays.labels.rows = {Label(3969000, 5353500, "東京<&>")};
  overlays.municipal.borders = true;
  overlays.municipal.selection = {27127};
  DisplayOptions options;
  options.borders = options.graticule = options.scale_bar = true;
  PictureSession picture({.options = options, .overlays = overlays});
  ASSERT_TRUE(picture.Ok());
  const std::string svg = kFormats[0].draw(picture, 600, 600);
  std::ofstream(dir_ / "map.svg") << svg;
  ASSERT_TRUE(Succeeds("python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' " +
                       (dir_ / "map.svg").string()));
  for (const char* group : {"sea", "land", "lakes", "municipalities", "borders", "highlights", "JP-13",
                            "municipal-highlights", "M-27127", "graticule", "scale-bar", "credit", "labels"})
    EXPECT_NE(svg.find("<g id=\"" + std::string(group) + "\">"), std::string::npos) << group;
  EXPECT_NE(svg.find(">東京&lt;&amp;&gt;</text>"), std::string::npos);

  const std::string pdf = kFormats[1].draw(picture, 600, 600);
  std::ofstream(dir_ / "map.pdf", std::ios::binary) << pdf;
  const std::string file = (dir_ / "map.pdf").string();
  EXPECT_TRUE(Succeeds("pdffonts " + file + " | grep -q 'IPAPGothic.* yes \\+yes \\+yes'"));
  EXPECT_TRUE(Succeeds("pdftotext " + file + " - | grep -q '東京<&>'"));
  EXPECT_TRUE(Succeeds("pdftotext " + file + " - | grep -q '出典：国土数値情報'"));
}

}  // namespace
}  // namespace kartix
