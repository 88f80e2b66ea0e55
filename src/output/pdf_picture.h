// The map as one PDF page through cairo, made from the canvas's drawing
// calls during one redraw: vector paths in the raster's geometry, texts in
// the map's font (its subset embedded, the text selectable) at the
// raster's glyph places, painted regions as their pixels. The page is the
// picture at 96 dots per inch, or a print page at its resolution.
#pragma once

#include <string>
#include <vector>

#include "engine/draw_recorder.h"
#include "engine/map_canvas.h"
#include "output/vector_drawing.h"

struct _cairo;
struct _cairo_surface;
struct _cairo_font_face;
struct FT_FaceRec_;

namespace kartix {

struct CairoCalls;

class PdfPicture : public DrawRecorder {
 public:
  // The picture: [0, width) x [0, height) of the raster at `dpi` pixels to
  // the inch (the screen's 96: a pixel is 3/4 of a point); the font file of
  // the map's face.
  PdfPicture(int width, int height, const std::string& font_file, int dpi = 96);
  ~PdfPicture() override;
  PdfPicture(const PdfPicture&) = delete;
  PdfPicture& operator=(const PdfPicture&) = delete;

  void Layer(std::string_view) override {}
  void Area(std::string_view) override {}
  void Fill(Rect r, Colour colour) override;
  void Line(PixelPoint a, PixelPoint b, const Pen& pen) override;
  void Polyline(std::span<const PixelPoint> points, const Pen& pen) override;
  void Polygon(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, BrushStyle brush,
               Colour brush_colour, const Pen& pen) override;
  void Rectangle(Rect r, BrushStyle brush, Colour brush_colour, const Pen& pen) override;
  void Text(int x, int y, std::u32string_view text, std::span<const int> pen_x, int em, int ascent,
            Colour colour) override;
  void Region(std::span<const PixelRun> runs, Colour colour) override;

  // The calls that follow draw a picture of their own placed at r on the
  // page (a map on a print page), clipped to it; Unplace goes back to the
  // page's own coordinates.
  void Place(Rect r);
  void Unplace();

  // The finished document; "" with `error` set when cairo could not make it
  // or could not be loaded.
  std::string Document(std::string& error);

 private:
  void FlushLine();
  void SetColour(Colour c);
  void Stroke(std::span<const PixelPoint> points, bool closed, const Pen& pen);

  const CairoCalls* cairo_ = nullptr;  // null when cairo cannot be loaded
  std::string unavailable_;            // why not
  int width_, height_;                 // of the picture the calls draw
  int page_width_, page_height_;
  std::string bytes_;
  _cairo_surface* surface_ = nullptr;
  _cairo* cr_ = nullptr;
  _cairo_font_face* font_ = nullptr;
  FT_FaceRec_* face_ = nullptr;  // the PDF's own, freed with font_
  JoinedLines line_;
};

}  // namespace kartix
