// A print page (印刷レイアウト): the map of the document at the page's own
// resolution, framed, with the title above it and below it a scale bar with
// the real scale on paper and the data credit in full. Written as PDF (in
// vectors) or as a PNG, JPEG or BMP picture at the page's dpi.
#pragma once

#include <filesystem>
#include <string>

#include "document/map_document.h"
#include "engine/draw_recorder.h"
#include "engine/image_format.h"
#include "engine/map_canvas.h"
#include "engine/text_face.h"
#include "ports/ports.h"

namespace kartix {

// Where everything stands on the page, in pixels at the page's dpi.
struct PageGeometry {
  int width = 0, height = 0;
  Rect map;              // the map's square
  int title_top = 0;     // the title's cell
  int footer_top = 0;    // the scale row, then the credit lines
  int title_points = 0;  // the canvas's points (96 to the inch) for the title
  int text_points = 0;   // … for the scale and the credit
  int line = 0;          // the footer's line height
};

PageGeometry LayOutPage(const PageSettings& page, int dpi);

// The scale on paper at the map's centre, "1:2,500,000", three significant
// digits.
long long ScaleDenominator(float map_pixels_per_100km, int dpi);
std::string ScaleText(long long denominator);

// What the page's scale shows, for those who check it.
struct PageScale {
  long long denominator = 0;
  int bar_km = 0;
  int bar_pixels = 0;
  Rect bar;  // the bar's black and white blocks
};

// The page of the document drawn into `page` (made the page's size, white),
// with `recorder` hearing every call when given. The picture is the map as
// the document shows it, at the page's resolution.
PageScale DrawPage(const MapDocument& document, TextFace* face, int dpi, MapCanvas& page,
                   DrawRecorder* recorder = nullptr);

// The page as a file: PDF in vectors, or a picture at the page's dpi that
// says its dpi. "" or the message.
std::string WritePage(const MapDocument& document, TextFace* face, const std::filesystem::path& path,
                      ImageFormat format, Progress& progress);

// The largest page picture drawn (pixels): A3 at 400 dpi.
inline constexpr long long kLargestPagePixels = 32'000'000;

}  // namespace kartix
