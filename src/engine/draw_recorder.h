// What a vector backend hears of a redraw. The raster stays the one truth;
// a recorder beside it receives the canvas's drawing calls as they are made,
// in raster pixels and with the drawing state they were made with, grouped
// by the layer that made them, so that an SVG or PDF has the raster's
// geometry and nothing else.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/colour.h"
#include "engine/pixel_point.h"
#include "engine/raster.h"

namespace kartix {

struct Pen;
enum class BrushStyle;

// A rectangle's outline, a closed ring through its border pixels, corner
// to corner; and the inside that the brush fills.
inline std::array<PixelPoint, 4> BorderRing(Rect r) {
  return {{{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}}};
}
inline Rect Inside(Rect r) { return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}; }

// Whether the points' box, widened by a margin, meets [0, width) x
// [0, height): a vector file leaves out what cannot show in the picture.
inline bool BoxMeets(std::span<const PixelPoint> points, int width, int height, int margin) {
  if (points.empty()) return false;
  int x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const PixelPoint p : points) {
    x0 = p.x < x0 ? p.x : x0;
    x1 = p.x > x1 ? p.x : x1;
    y0 = p.y < y0 ? p.y : y0;
    y1 = p.y > y1 ? p.y : y1;
  }
  return x1 >= -margin && y1 >= -margin && x0 < width + margin && y0 < height + margin;
}

// A region of pixels as its rows: [x0, x1) on row y.
struct PixelRun {
  int y, x0, x1;
};

class DrawRecorder {
 public:
  virtual ~DrawRecorder() = default;
  // The layer the calls that follow belong to ("land", "borders", …).
  virtual void Layer(std::string_view id) = 0;
  // The name of the next polygon ("JP-13"), or "" for none.
  virtual void Area(std::string_view id) = 0;
  // A rectangle filled with a colour: [left, right) x [top, bottom).
  virtual void Fill(Rect r, Colour colour) = 0;
  // A line from a to b drawn by LineTo; the next one of a polyline starts
  // where this one ended.
  virtual void Line(PixelPoint a, PixelPoint b, const Pen& pen) = 0;
  // A polyline drawn in one call.
  virtual void Polyline(std::span<const PixelPoint> points, const Pen& pen) = 0;
  // Closed rings, ring k being points [ring_ends[k - 1], ring_ends[k]): the
  // inside (even-odd over every ring, pixel centres) filled with the brush
  // unless it is clear, then each ring's outline through its vertices' pixels.
  virtual void Polygon(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, BrushStyle brush,
                       Colour brush_colour, const Pen& pen) = 0;
  // A rectangle's outline on its border pixels, its inside filled unless the
  // brush is clear.
  virtual void Rectangle(Rect r, BrushStyle brush, Colour brush_colour, const Pen& pen) = 0;
  // A text whose cell's top left is (x, y), its glyphs `em` pixels to the
  // em with the baseline `ascent` below the top; each character's pen
  // position across, as the raster placed its glyph.
  virtual void Text(int x, int y, std::u32string_view text, std::span<const int> pen_x, int em, int ascent,
                    Colour colour) = 0;
  // A region of one colour that a fill made, as its pixels.
  virtual void Region(std::span<const PixelRun> runs, Colour colour) = 0;
};

}  // namespace kartix
