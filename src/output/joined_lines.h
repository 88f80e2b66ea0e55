// LineTo draws a polyline a line at a time; a vector file wants it whole.
// The lines that go on from where the last one stopped, with the same pen,
// are kept together until one does not.
#pragma once

#include <vector>

#include "engine/map_canvas.h"

namespace kartix {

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
