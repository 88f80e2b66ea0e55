/*
 * Checks that an SvgPicture, set as a canvas's recorder, writes the canvas's drawing calls as SVG
 * markup. Each case draws on a fresh 20 x 20 canvas whose picture covers only its 10 x 10 top
 * left, then looks for the expected fragment in the finished document. The second test checks the
 * document's header and closing tag, the group ids of layers and areas, and hatch patterns.
 */
#include "output/svg_picture.h"

#include <gtest/gtest.h>

#include "engine/test_face.h"

namespace kartix {
namespace {

// A canvas with an SVG picture of its 10 x 10 top left listening.
struct Drawn {
  // Twice the picture's side, so cases can draw beyond the picture and show clipping.
  MapCanvas canvas{20, 20, TestFace(), kWhite};
  SvgPicture svg{10, 10, "IPAPGothic"};
  Drawn() { canvas.SetRecorder(&svg); }
};

// Each call as the SVG writes it: fills on whole pixels, one-pixel lines
// through pixel centres, the raster's dotted pen and round wide pens.
TEST(SvgPicture, WritesEachCallWithTheRastersGeometry) {
  const struct {
    const char* what;
    void (*draw)(MapCanvas&);
    const char* expected;
  } cases[] = {
      {"a fill clipped to the picture",
       [](MapCanvas& c) {
         c.SetBrushColour(0x00FFFF00);
         // Left -5 and right 30 clip to 0 and 10, giving width 10; top 2 and bottom 4 give height
         // 2.
         c.FillRect({-5, 2, 30, 4});
       },
       R"(<rect x="0" y="2" width="10" height="2" fill="#00FFFF"/>)"},
      {"a polygon: its inside by the even-odd rule, its outline through pixel centres",
       [](MapCanvas& c) {
         const PixelPoint square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
         // Colours are 0x00BBGGRR: 0x000000FF is written as #FF0000.
         c.SetBrushColour(0x000000FF);
         c.SetPenColour(kBlack);
         // The fill keeps the vertices; the outline moves each by 0.5 so a one-pixel stroke covers
         // whole pixels.
         c.Polygon(square);
       },
       R"(<path d="M1 1 5 1 5 5 1 5Z" fill="#FF0000" fill-rule="evenodd"/>
<path d="M1.5 1.5 5.5 1.5 5.5 5.5 1.5 5.5Z" fill="none" stroke="#000000" shape-rendering="crispEdges"/>)"},
      {"the lines of a polyline drawn by LineTo, as one dotted path",
       [](MapCanvas& c) {
         c.SetPenStyle(PenStyle::kDotted);
         c.MoveTo(0, 0);
         c.LineTo(4, 0);
         // A MoveTo and the LineTo calls after it come out as one path.
         c.LineTo(4, 4);
       },
       R"(<path d="M0.5 0.5 4.5 0.5 4.5 4.5" fill="none" stroke="#000000" shape-rendering="crispEdges" stroke-dasharray="1 1"/>)"},
      {"a wide pen of even width, centred on pixel corners",
       [](MapCanvas& c) {
         const PixelPoint line[] = {{2, 2}, {8, 2}};
         // An even width is centred on pixel corners, so the coordinates get no half-pixel shift.
         c.SetPenWidth(2);
         c.Polyline(line, {0, 0, 20, 20});
       },
       R"(<path d="M2 2 8 2" fill="none" stroke="#000000" stroke-width="2" stroke-linecap="round")"},
      {"a text as text on its baseline, markup escaped and control characters left out",
       [](MapCanvas& c) {
         c.SetBrushStyle(BrushStyle::kClear);
         c.SetFontSize(9);
         // The \x01 is dropped, leaving five characters, each given its own x; size 9 is written
         // as font-size 12.
         c.TextOut(1, 1,
                   "a<b&\x01"
                   "c");
       },
       R"(<text x="1 8 16 23 43" y="12" font-family="IPAPGothic" font-size="12" fill="#000000" xml:space="preserve">a&lt;b&amp;c</text>)"},
      {"a region of pixels, clipped to the picture",
       [](MapCanvas& c) {
         const PixelRun runs[] = {{0, 2, 5}, {1, 8, 14}, {12, 0, 3}};
         // Row 0 gives x 2 to 5; row 1 is cut at x 10; row 12 lies below the picture and is
         // dropped.
         c.Recorder()->Region(runs, 0x0000FF00);
       },
       R"(<path d="M2 0h3v1h-3ZM8 1h2v1h-2Z" fill="#00FF00"/>)"},
      {"nothing wholly outside the picture",
       [](MapCanvas& c) {
         const PixelPoint far[] = {{12, 12}, {18, 12}, {18, 18}};
         c.Polygon(far);
         c.Polyline(far, {0, 0, 20, 20});
       },
       ""},  // the opening rectangle's path alone
  };
  for (const auto& c : cases) {
    Drawn d;
    d.canvas.Layer("map");
    // This path is always written, so the empty case expects exactly one path.
    d.canvas.Rectangle({0, 0, 1, 1});  // opens the layer's group
    c.draw(d.canvas);
    const std::string doc = d.svg.Document();
    if (*c.expected) {
      EXPECT_NE(doc.find(c.expected), std::string::npos) << c.what << "\n" << doc;
    } else {
      // The first and the last <path> being the same one means a single path.
      EXPECT_EQ(doc.find("<path"), doc.rfind("<path")) << c.what << "\n" << doc;
    }
  }
}

// Layers and areas become groups with ids that stay unique; hatched areas
// get the raster's hatch as a pattern.
TEST(SvgPicture, GroupsLayersAndNamedAreas) {
  Drawn d;
  const PixelPoint square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
  d.canvas.Layer("land");
  d.canvas.Polygon(square);
  d.canvas.Layer("prefectures");
  d.canvas.Area("JP-13");
  d.canvas.SetPenColour(0x00808080);
  d.canvas.SetBrushStyle(BrushStyle::kHatched);
  d.canvas.Polygon(square);
  // An empty name closes the area's group.
  d.canvas.Area("");
  // Reopening a layer makes a new group whose id gets a suffix, here land-2.
  d.canvas.Layer("land");
  d.canvas.Polygon(square);
  d.canvas.Layer("empty");
  const std::string doc = d.svg.Document();
  EXPECT_EQ(doc.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                     "width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"),
            0u);
  for (const char* id : {"<g id=\"land\">", "<g id=\"prefectures\">\n<g id=\"JP-13\">", "<g id=\"land-2\">",
                         "<pattern id=\"hatch-808080\"", "fill=\"url(#hatch-808080)\""})
    EXPECT_NE(doc.find(id), std::string::npos) << id << "\n" << doc;
  // A layer with nothing drawn in it leaves no group.
  EXPECT_EQ(doc.find("empty"), std::string::npos);
  EXPECT_EQ(doc.substr(doc.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace kartix
