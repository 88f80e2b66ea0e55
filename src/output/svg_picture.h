// The map as SVG, made from the canvas's drawing calls during one redraw:
// one group per layer, each prefecture's shapes in a group named by its code
// (JP-13), texts as text in the map's font, painted regions as their pixels.
// Coordinates are the raster's pixels; pixel (x, y) covers [x, x+1) x
// [y, y+1), so a fill's edge lies on whole numbers and a one-pixel line runs
// through pixel centres.
#pragma once

#include <string>
#include <vector>

#include "engine/draw_recorder.h"
#include "engine/map_canvas.h"
#include "output/vector_drawing.h"

namespace kartix {

class SvgPicture : public DrawRecorder {
 public:
  // The picture: [0, width) x [0, height) of the raster.
  SvgPicture(int width, int height, std::string font_family);

  void Layer(std::string_view id) override;
  void Area(std::string_view id) override;
  void Fill(Rect r, Colour colour) override;
  void Line(PixelPoint a, PixelPoint b, const Pen& pen) override;
  void Polyline(std::span<const PixelPoint> points, const Pen& pen) override;
  void Polygon(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, BrushStyle brush,
               Colour brush_colour, const Pen& pen) override;
  void Rectangle(Rect r, BrushStyle brush, Colour brush_colour, const Pen& pen) override;
  void Text(int x, int y, std::u32string_view text, std::span<const int> pen_x, int em, int ascent,
            Colour colour) override;
  void Region(std::span<const PixelRun> runs, Colour colour) override;

  // The whole document, UTF-8.
  std::string Document();

 private:
  // Opens the layer's and the area's groups before their first element.
  void Open();
  void CloseArea();
  void CloseLayer();
  void FlushLine();
  void Stroke(std::span<const PixelPoint> points, bool closed, const Pen& pen);

  int width_, height_;
  std::string font_family_;
  std::string body_;
  std::string layer_, area_;  // as last told
  bool layer_open_ = false, area_open_ = false;
  std::vector<std::string> used_ids_;  // an id told again gets "-2", "-3", …
  std::vector<Colour> hatches_;        // the hatch patterns the defs hold
  JoinedLines line_;                   // the polyline LineTo calls are drawing, written when it ends
};

}  // namespace kartix
