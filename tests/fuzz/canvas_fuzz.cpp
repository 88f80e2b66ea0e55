// The canvas: any sequence of drawing operations with any points, pens,
// brushes and text sizes, on a raster of any small size, stays within it,
// and an SVG listening to it makes a document.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/map_canvas.h"
#include "engine/text_face.h"
#include "output/svg_picture.h"

using namespace kartix;

namespace {

TextFace* Face() {
  static const std::unique_ptr<TextFace> face = [] {
    std::string error;
    auto f = TextFace::OpenMapFace(error);
    if (!f) std::abort();
    return f;
  }();
  return face.get();
}

// Mostly near the raster, where the pixels change; sometimes anywhere.
int Coordinate(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(-100, 200) : in.ConsumeIntegral<int>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int width = in.ConsumeIntegralInRange(0, 80), height = in.ConsumeIntegralInRange(0, 80);
  MapCanvas canvas(width, height, Face());
  // An SVG listening, as 保存 as SVG has one: it takes every call and
  // makes a document of them. (The PDF's writer subsets a 6 MB font for
  // each document, too slow for a fuzz run; the vector tests cover it.)
  SvgPicture svg(width, height, Face()->Family());
  const bool listening = in.ConsumeBool();
  if (listening) canvas.SetRecorder(&svg);
  for (int op = 0; op < 64 && in.remaining_bytes() > 0; ++op) {
    switch (in.ConsumeIntegralInRange(0, 12)) {
      case 0:
        canvas.FillRect({Coordinate(in), Coordinate(in), Coordinate(in), Coordinate(in)});
        break;
      case 1:
        canvas.MoveTo(Coordinate(in), Coordinate(in));
        break;
      case 2:
        canvas.LineTo(Coordinate(in), Coordinate(in));
        break;
      case 3: {
        std::vector<PixelPoint> points(in.ConsumeIntegralInRange(0, 24));
        for (PixelPoint& p : points) p = {Coordinate(in), Coordinate(in)};
        canvas.Polygon(points);
        break;
      }
      case 4:
        canvas.Rectangle({Coordinate(in), Coordinate(in), Coordinate(in), Coordinate(in)});
        break;
      case 5:
        canvas.TextOut(Coordinate(in), Coordinate(in), in.ConsumeRandomLengthString(16));
        break;
      case 6:
        canvas.FloodFillSurface(Coordinate(in), Coordinate(in), in.ConsumeIntegral<Colour>());
        break;
      case 7:
        canvas.SetPenWidth(in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 8) : in.ConsumeIntegral<int>());
        canvas.SetPenStyle(in.ConsumeBool() ? PenStyle::kSolid : PenStyle::kDotted);
        canvas.SetPenMode(in.ConsumeBool() ? PenMode::kCopy : PenMode::kXor);
        canvas.SetPenColour(in.ConsumeIntegral<Colour>());
        break;
      case 8:
        if (in.ConsumeBool())
          canvas.SetBrushColour(in.ConsumeIntegral<Colour>());
        else
          canvas.SetBrushStyle(BrushStyle::kClear);
        break;
      case 9:
        // Sizes the map uses, across the largest glyphs kept; the hold on
        // sizes beyond a picture is a unit test (such glyphs take
        // milliseconds each).
        canvas.SetFontSize(in.ConsumeIntegralInRange(-4, TextFace::kLargestKeptPoints + 4));
        canvas.SetFontColour(in.ConsumeIntegral<Colour>());
        break;
      case 10:
        canvas.TextWidth(in.ConsumeRandomLengthString(16));
        break;
      case 11: {
        const int x = Coordinate(in), y = Coordinate(in);
        if ((canvas.GetPixel(x, y) == kNoColour) == canvas.Pixels().Contains(x, y)) std::abort();
        break;
      }
      default:
        canvas.Pixels().Fill(in.ConsumeIntegral<Colour>());
        break;
    }
  }
  if (listening && svg.Document().rfind("<?xml", 0) != 0) std::abort();
  return 0;
}
