// What the SVG and PDF writers draw alike: where a pen's stroke is
// centred, which characters a text may hold, and the polylines that LineTo
// draws a line at a time.
#pragma once

#include <vector>

#include "engine/map_canvas.h"

namespace kartix {

// A pen's stroke is centred where the raster centres it: an odd width on
// the pixel's centre, an even one on its corner.
inline double StrokeOffset(const Pen& pen) { return pen.width % 2 == 1 ? 0.5 : 0.0; }

// Characters a document's text can hold: no control characters, no
// surrogates or noncharacters (XML allows none of them).
inline bool IsTextCharacter(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

// The lines that go on from where the last one stopped, with the same pen,
// kept together until one does not: a vector file wants a polyline whole.
struct JoinedLines {
  std::vector<PixelPoint> points;
  Pen pen;

  // Adds the line when it continues the polyline and says so; else the
  // caller writes the polyline out and starts the next with Start.
  bool Continue(PixelPoint a, PixelPoint b, const Pen& p) {
    if (points.empty() || points.back() != a || p.colour != pen.colour || p.width != pen.width ||
        p.style != pen.style || p.mode != pen.mode)
      return false;
    points.push_back(b);
    return true;
  }
  void Start(PixelPoint a, PixelPoint b, const Pen& p) {
    points = {a, b};
    pen = p;
  }
};

}  // namespace kartix
