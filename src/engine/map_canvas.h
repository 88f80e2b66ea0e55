// The map picture's raster with the drawing state the map is drawn with:
// pen, brush, font and current position, each staying as the last operation
// left it. Everything is clipped to the raster.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw_recorder.h"
#include "engine/pixel_point.h"
#include "engine/polygon_scan.h"
#include "engine/raster.h"
#include "engine/text_face.h"

namespace kartix {

enum class PenStyle { kSolid, kDotted };
enum class PenMode { kCopy, kXor };
// kHatched fills polygons as kSolid does, with diagonal lines of the pen's
// colour every kHatchStep pixels over the fill (a mark that survives a
// black-and-white print); other shapes take it as kSolid.
enum class BrushStyle { kSolid, kClear, kHatched };
inline constexpr int kHatchStep = 6;

struct Pen {
  Colour colour = kBlack;
  PenStyle style = PenStyle::kSolid;
  int width = 1;
  PenMode mode = PenMode::kCopy;
};

// GetPixel's answer for a position off the raster.
constexpr Colour kNoColour = 0xFFFFFFFF;

// A run of filled pixels in one row, [x0, x1).
struct FillRun {
  std::int32_t y, x0, x1;
};

// What a recorded area writes again: the brush over its runs, then the pen
// at its places (within rows top to bottom - 1), in the colours of the
// moment it was asked for.
struct KeptWrite {
  std::span<const FillRun> runs;
  std::span<const std::uint32_t> places;
  int top = 0, bottom = 0;
  Pixel brush = 0, pen = 0;
};

class MapCanvas {
 public:
  MapCanvas() = default;
  MapCanvas(int width, int height, TextFace* face, Colour background = kBlack);

  Raster& Pixels() { return raster_; }
  const Raster& Pixels() const { return raster_; }
  int Width() const { return raster_.Width(); }
  int Height() const { return raster_.Height(); }

  // Drawing state.
  Pen& PenState() { return pen_; }
  const Pen& PenState() const { return pen_; }
  // A solid pen one pixel wide that copies its colour: the pen whose pixels
  // can be recorded and written again.
  bool PlainPen() const { return pen_.width == 1 && pen_.style == PenStyle::kSolid && pen_.mode == PenMode::kCopy; }
  void SetPenColour(Colour c) { pen_.colour = c; }
  void SetPenStyle(PenStyle s) { pen_.style = s; }
  // The program draws with widths of 1 to 5; wider pens are held to kWidestPen.
  static constexpr int kWidestPen = 64;
  void SetPenWidth(int w) { pen_.width = w < 1 ? 1 : w > kWidestPen ? kWidestPen : w; }
  void SetPenMode(PenMode m) { pen_.mode = m; }
  // Setting the brush colour makes the brush solid.
  void SetBrushColour(Colour c) {
    brush_colour_ = c;
    brush_style_ = BrushStyle::kSolid;
  }
  void SetBrushStyle(BrushStyle s) { brush_style_ = s; }
  BrushStyle BrushStyleNow() const { return brush_style_; }
  void SetFontColour(Colour c) { font_colour_ = c; }
  // Text taller than the largest raster shows nothing more: sizes are held
  // to 1..kLargestText points (a 3200-pixel cell).
  static constexpr int kLargestText = 2400;
  void SetFontSize(int points) { font_points_ = points < 1 ? 1 : points > kLargestText ? kLargestText : points; }
  int FontSize() const { return font_points_; }
  PixelPoint Position() const { return position_; }

  // Operations.
  void FillRect(Rect r);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // MoveTo the first point, then LineTo each of the others. A solid pen one
  // pixel wide draws only inside `clip` (the picture, for a layer drawn
  // last, whose pixels beyond it nothing reads); other pens draw to the
  // raster's edges.
  void Polyline(std::span<const PixelPoint> points, Rect clip);
  // The same, each pixel's place in the raster (y x width + x) appended to
  // `places`, so that Store can write them again while nothing they depend
  // on changes. Only a solid pen one pixel wide on a canvas without a vector
  // backend records; otherwise the polyline is drawn as above and false
  // returned.
  bool Polyline(std::span<const PixelPoint> points, Rect clip, std::vector<std::uint32_t>& places);
  // The pen colour at recorded places, all within rows top to bottom - 1.
  void Store(std::span<const std::uint32_t> places, int top, int bottom);
  // Brush-filled inside by the even-odd rule, then the closed outline.
  void Polygon(std::span<const PixelPoint> points);
  // Several rings filled together by the even-odd rule (a ring inside
  // another is a hole), then each ring's outline. Ring k is points
  // [ring_ends[k - 1], ring_ends[k]); the last end is points.size().
  void Polygons(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends);
  // The same, what it wrote recorded: the fill's runs (a solid brush) and
  // the outlines' places, so that Replay (through KeptWriteNow) can write
  // them again while nothing they depend on changes. Only a solid or clear
  // brush and a solid pen one pixel wide on a canvas without a vector
  // backend record; otherwise the area is drawn as above and false returned.
  bool Polygons(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, std::vector<FillRun>& runs,
                std::vector<std::uint32_t>& places);
  // The write of recorded runs and places in the brush and pen of now: the
  // runs only under a solid brush.
  KeptWrite KeptWriteNow(std::span<const FillRun> runs, std::span<const std::uint32_t> places, int top,
                         int bottom) const;
  // Recorded writes, each as if written after the one before. Where they
  // are many pixels, on two cores: each writes every area's part in its own
  // half of the rows, so each row still sees the areas in order.
  void Replay(std::span<const KeptWrite> writes);
  // Outline on the rectangle's border pixels, the inside filled with the brush.
  void Rectangle(Rect r);
  void TextOut(int x, int y, std::string_view utf8);
  // Text is drawn only inside this rectangle of the raster (the picture):
  // nothing reads text pixels beyond it, and a poster-sized label costs
  // only what shows.
  void SetTextClip(Rect r) { text_clip_ = r; }
  // Width in pixels of the text in the current font.
  int TextWidth(std::string_view utf8);
  // The height of a line of text at the font size, 0 without a face.
  int TextHeight() const;
  Colour GetPixel(int x, int y) const;
  void FloodFillSurface(int x, int y, Colour colour);

  // A vector backend listening to the drawing calls (none while the map is
  // only drawn on the screen), and the layer and area names it is told.
  void SetRecorder(DrawRecorder* recorder) { recorder_ = recorder; }
  DrawRecorder* Recorder() const { return recorder_; }
  void Layer(std::string_view id) {
    if (recorder_) recorder_->Layer(id);
  }
  void Area(std::string_view id) {
    if (recorder_) recorder_->Area(id);
  }

 private:
  void Plot(int x, int y);
  // A put for PlainLine(s): the pen colour, the pixel's place appended.
  auto RecordingPut(std::vector<std::uint32_t>& places);
  template <typename Put>
  void PlainLines(std::span<const PixelPoint> points, Rect clip, Put&& put);
  template <typename Put>
  void PlainLine(PixelPoint a, PixelPoint b, Put&& put);
  template <typename Put>
  void VerticalLine(PixelPoint a, PixelPoint b, Put&& put);
  void Span(int y, int x0, int x1, Colour c);
  // One pen line; `pattern` counts pixels along the current polyline.
  void PenLine(PixelPoint a, PixelPoint b, long long& pattern);
  void WideLine(PixelPoint a, PixelPoint b);
  void BlendGlyph(const Glyph& g, std::int64_t pen_x, std::int64_t baseline, Pixel fg, Rect clip);

  Raster raster_;
  TextFace* face_ = nullptr;
  Pen pen_;
  Colour brush_colour_ = kWhite;
  BrushStyle brush_style_ = BrushStyle::kSolid;
  Colour font_colour_ = kBlack;
  int font_points_ = 8;
  PixelPoint position_;
  long long pattern_ = 0;
  PolygonScanner scanner_;
  Rect text_clip_{0, 0, 1 << 30, 1 << 30};
  DrawRecorder* recorder_ = nullptr;
};

}  // namespace kartix
