#include "engine/map_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "engine/coverage_blend.h"
#include "engine/flood_fill.h"
#include "engine/line_scan.h"
#include "engine/pixel_fill.h"
#include "engine/row_halves.h"

namespace kartix {

MapCanvas::MapCanvas(int width, int height, TextFace* face, Colour background)
    : raster_(width, height, background), face_(face) {}

void MapCanvas::Plot(int x, int y) {
  Pixel& p = raster_.At(x, y);
  p = pen_.mode == PenMode::kXor ? p ^ ToXorMask(pen_.colour) : ToPixel(pen_.colour);
}

void MapCanvas::Span(int y, int x0, int x1, Colour c) {
  Pixel* row = raster_.Row(y);
  FillPixels(row + x0, row + x1, ToPixel(c));
}

void MapCanvas::FillRect(Rect r) {
  if (brush_style_ == BrushStyle::kClear) return;
  if (recorder_) recorder_->Fill(r, brush_colour_);
  const int x0 = std::max(r.left, 0), x1 = std::min(r.right, Width());
  const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, Height());
  if (x0 >= x1) return;
  if (x0 == 0 && y0 == 0 && x1 == Width() && y1 == Height()) return raster_.Fill(brush_colour_);
  for (int y = y0; y < y1; ++y) Span(y, x0, x1, brush_colour_);
}

void MapCanvas::MoveTo(int x, int y) {
  position_ = {x, y};
  pattern_ = 0;
}

void MapCanvas::LineTo(int x, int y) {
  if (recorder_) recorder_->Line(position_, {x, y}, pen_);
  PenLine(position_, {x, y}, pattern_);
  position_ = {x, y};
}

namespace {

// The pixels ScanLine gives for a line with both ends in the raster, stored
// by stepping a pointer: the rings of many distance circles are millions of
// such pixels a redraw.
template <typename Put>
void StoreLine(Pixel* pixels, std::ptrdiff_t stride, PixelPoint a, PixelPoint b, Put&& put) {
  const int dx = b.x - a.x, dy = b.y - a.y;
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const int dmaj = x_major ? std::abs(dx) : std::abs(dy), dmin = x_major ? std::abs(dy) : std::abs(dx);
  const std::ptrdiff_t step_x = dx > 0 ? 1 : -1, step_y = dy > 0 ? stride : -stride;
  const std::ptrdiff_t major = x_major ? step_x : step_y, minor = x_major ? step_y : step_x;
  Pixel* p = pixels + a.y * stride + a.x;
  // m(i) = floor((2 i dmin + dmaj) / (2 dmaj)), as ScanLine steps it.
  // The minor step taken without a branch: a ring's slopes change from
  // line to line, and a mispredicted step cost more than the store.
  int rem = dmaj;
  for (int i = 0; i < dmaj; ++i) {
    put(p);
    rem += 2 * dmin;
    const bool step = rem >= 2 * dmaj;
    rem -= step ? 2 * dmaj : 0;
    p += major + (step ? minor : 0);
  }
}

}  // namespace

void MapCanvas::Polyline(std::span<const PixelPoint> points, Rect clip) {
  if (points.empty()) return;
  if (recorder_) recorder_->Polyline(points, pen_);
  MoveTo(points[0].x, points[0].y);
  if (PlainPen()) {
    const Pixel colour = ToPixel(pen_.colour);
    PlainLines(points, clip, [colour](Pixel* p) { *p = colour; });
  } else {
    for (std::size_t i = 1; i < points.size(); ++i) PenLine(points[i - 1], points[i], pattern_);
  }
  position_ = points.back();
}

auto MapCanvas::RecordingPut(std::vector<std::uint32_t>& places) {
  const Pixel colour = ToPixel(pen_.colour);
  const Pixel* const start = raster_.Rows(0, 0);  // row 0's start, no row handed out
  return [colour, start, &places](Pixel* p) {
    *p = colour;
    places.push_back(static_cast<std::uint32_t>(p - start));
  };
}

bool MapCanvas::Polyline(std::span<const PixelPoint> points, Rect clip, std::vector<std::uint32_t>& places) {
  if (!PlainPen() || recorder_ || static_cast<std::uint64_t>(Width()) * Height() > UINT32_MAX) {
    Polyline(points, clip);
    return false;
  }
  if (points.empty()) return true;
  MoveTo(points[0].x, points[0].y);
  PlainLines(points, clip, RecordingPut(places));
  position_ = points.back();
  return true;
}

bool MapCanvas::Polygons(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends,
                         std::vector<FillRun>& runs, std::vector<std::uint32_t>& places) {
  if (!PlainPen() || recorder_ || brush_style_ == BrushStyle::kHatched ||
      static_cast<std::uint64_t>(Width()) * Height() > UINT32_MAX) {
    Polygons(points, ring_ends);
    return false;
  }
  if (points.empty() || ring_ends.empty() || ring_ends.back() != points.size()) return true;
  if (brush_style_ == BrushStyle::kSolid) {
    const Colour c = brush_colour_;
    scanner_.Scan(points, ring_ends, Width(), Height(), [&](int y, int x0, int x1) {
      Span(y, x0, x1, c);
      runs.push_back({y, x0, x1});
    });
  }
  auto put = RecordingPut(places);
  std::size_t begin = 0;
  for (const std::size_t end : ring_ends) {
    for (std::size_t i = begin; i < end; ++i) PlainLine(points[i], points[i + 1 == end ? begin : i + 1], put);
    begin = end;
  }
  return true;
}

KeptWrite MapCanvas::KeptWriteNow(std::span<const FillRun> runs, std::span<const std::uint32_t> places, int top,
                                  int bottom) const {
  return {.runs = brush_style_ == BrushStyle::kSolid ? runs : std::span<const FillRun>{},
          .places = places,
          .top = top,
          .bottom = bottom,
          .brush = ToPixel(brush_colour_),
          .pen = ToPixel(pen_.colour)};
}

void MapCanvas::Replay(std::span<const KeptWrite> writes) {
  // Below this many pixels, a second thread costs more than it saves.
  constexpr long long kWorthAThread = 1 << 18;
  long long pixels = 0;
  for (const KeptWrite& w : writes) {
    for (const FillRun& run : w.runs) pixels += run.x1 - run.x0;
    pixels += static_cast<long long>(w.places.size());
  }
  const std::uint32_t width = static_cast<std::uint32_t>(Width());
  auto write = [&](int top, int bottom) {
    const std::uint32_t first = static_cast<std::uint32_t>(top) * width,
                        end = static_cast<std::uint32_t>(bottom) * width;
    for (const KeptWrite& w : writes) {
      for (const FillRun& run : w.runs)
        if (run.y >= top && run.y < bottom) {
          Pixel* row = raster_.Row(run.y);
          FillPixels(row + run.x0, row + run.x1, w.brush);
        }
      const int t = std::max(w.top, top), b = std::min(w.bottom, bottom);
      if (t >= b) continue;
      Pixel* const at = raster_.Rows(t, b);
      for (const std::uint32_t place : w.places)
        if (place >= first && place < end) at[place] = w.pen;
    }
  };
  if (pixels < kWorthAThread) {
    write(0, Height());
    return;
  }
  // Worth a thread, as counted above, however few rows they take.
  InRowHalves(
      Width(), 0, Height(), [&](int, int top, int bottom) { write(top, bottom); }, /*worth_a_thread=*/0);
}

// A line of a one-pixel pen anywhere, each of its pixels in the raster
// handed to `put`.
template <typename Put>
void MapCanvas::PlainLine(PixelPoint a, PixelPoint b, Put&& put) {
  if (a.x == b.x && std::abs(static_cast<long long>(b.y) - a.y) > 1) {
    VerticalLine(a, b, put);
  } else if (raster_.Contains(a.x, a.y) && raster_.Contains(b.x, b.y)) {
    StoreLine(raster_.Rows(std::min(a.y, b.y), std::max(a.y, b.y) + 1), Width(), a, b, put);
  } else {
    // The rows handed out once, not a pixel at a time: a graticule line
    // runs the raster's whole height from beyond its edges.
    const int top = std::max(std::min(a.y, b.y), 0), bottom = std::min(std::max(a.y, b.y), Height() - 1) + 1;
    if (top >= bottom) return;
    Pixel* const pixels = raster_.Rows(top, bottom);
    const std::ptrdiff_t stride = Width();
    ScanLine(a, b, Width(), Height(), [&](int x, int y, std::int64_t) { put(pixels + y * stride + x); });
  }
}

// A vertical line, a pixel a row from a towards b, b's own left out: the
// graticule's meridians run the raster's height. Each pixel is a row apart
// from the one before, far beyond what the processor fetches ahead by
// itself, so the pixels some rows on are asked for early.
template <typename Put>
void MapCanvas::VerticalLine(PixelPoint a, PixelPoint b, Put&& put) {
  if (a.x < 0 || a.x >= Width()) return;
  const bool down = b.y > a.y;
  // The rows of the line within the raster, top to bottom - 1.
  const int top = static_cast<int>(std::max<std::int64_t>(down ? a.y : std::int64_t{b.y} + 1, 0));
  const int bottom = static_cast<int>(std::min<std::int64_t>(down ? b.y : std::int64_t{a.y} + 1, Height()));
  if (top >= bottom) return;
  Pixel* const pixels = raster_.Rows(top, bottom);
  const std::ptrdiff_t stride = down ? Width() : -static_cast<std::ptrdiff_t>(Width());
  constexpr int kAhead = 8;  // rows
  Pixel* p = pixels + static_cast<std::ptrdiff_t>(down ? top : bottom - 1) * Width() + a.x;
  for (int n = bottom - top; n > 0; --n, p += stride) {
#if defined(__SSE2__)
    if (n > kAhead) _mm_prefetch(reinterpret_cast<const char*>(p + kAhead * stride), _MM_HINT_T0);
#endif
    put(p);
  }
}

void MapCanvas::Store(std::span<const std::uint32_t> places, int top, int bottom) {
  Pixel* const pixels = raster_.Rows(top, bottom);
  const Pixel colour = ToPixel(pen_.colour);
  for (const std::uint32_t at : places) pixels[at] = colour;
}

// The lines of a solid one-pixel pen inside the clip, each pixel handed to
// `put`. The rows any of them may write are handed out once: a ring of a
// distance circle is hundreds of short lines.
template <typename Put>
void MapCanvas::PlainLines(std::span<const PixelPoint> points, Rect clip, Put&& put) {
  clip = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, Width()),
          std::min(clip.bottom, Height())};
  int y0 = points[0].y, y1 = y0;
  for (const PixelPoint p : points) {
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // A point far off the picture lies at the end of the int range.
  Pixel* pixels =
      raster_.Rows(std::max(y0, clip.top), static_cast<int>(std::min<std::int64_t>(std::int64_t{y1} + 1, clip.bottom)));
  const std::ptrdiff_t stride = Width();
  auto inside = [&](PixelPoint p) {
    return p.x >= clip.left && p.x < clip.right && p.y >= clip.top && p.y < clip.bottom;
  };
  long long pattern = pattern_;
  bool a_inside = inside(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const PixelPoint a = points[i - 1], b = points[i];
    const bool b_inside = inside(b);
    pattern += LineLength(a, b);
    if (a_inside && b_inside)
      StoreLine(pixels, stride, a, b, put);
    else
      ScanLineIn(a, b, clip.left, clip.top, clip.right, clip.bottom,
                 [&](int x, int y, std::int64_t) { put(pixels + y * stride + x); });
    a_inside = b_inside;
  }
  pattern_ = pattern;
}

void MapCanvas::PenLine(PixelPoint a, PixelPoint b, long long& pattern) {
  if (pen_.width > 1) {
    WideLine(a, b);
    return;
  }
  const bool dotted = pen_.style == PenStyle::kDotted;
  const long long start = pattern;
  pattern += LineLength(a, b);
  if (!dotted && pen_.mode == PenMode::kCopy) {
    // The common case, coastlines and borders: plain stores.
    const Pixel colour = ToPixel(pen_.colour);
    PlainLine(a, b, [colour](Pixel* p) { *p = colour; });
    return;
  }
  ScanLine(a, b, Width(), Height(), [&](int x, int y, std::int64_t i) {
    if (!dotted || ((start + i) & 1) == 0) Plot(x, y);
  });
}

// A round-ended stroke: a disc of the pen's width stamped on every pixel of
// the line, end pixel included. The stamps are merged into one run per row,
// so each pixel is drawn once per line (an xor pen stays reversible).
void MapCanvas::WideLine(PixelPoint a, PixelPoint b) {
  const int w = pen_.width;
  const int lo = -(w / 2), hi = (w - 1) / 2;  // disc offsets
  // Odd widths centre the disc on a pixel, even ones on a pixel corner.
  const double c = (w % 2 == 0) ? 0.5 : 0.0, r2 = w * w / 4.0;
  std::vector<int> disc_left(hi - lo + 1, 1), disc_right(hi - lo + 1, 0);
  for (int dy = lo; dy <= hi; ++dy)
    for (int dx = lo; dx <= hi; ++dx)
      if ((dx + c) * (dx + c) + (dy + c) * (dy + c) <= r2) {
        disc_left[dy - lo] = std::min(disc_left[dy - lo], dx);
        disc_right[dy - lo] = std::max(disc_right[dy - lo], dx);
      }

  const int y_top = static_cast<int>(std::max<std::int64_t>(std::int64_t{std::min(a.y, b.y)} + lo, 0));
  const int y_end = static_cast<int>(std::min<std::int64_t>(std::int64_t{std::max(a.y, b.y)} + hi + 1, Height()));
  if (y_top >= y_end) return;
  std::vector<int> left(y_end - y_top, INT32_MAX), right(y_end - y_top, INT32_MIN);
  auto stamp = [&](int x, int y) {
    for (int dy = lo; dy <= hi; ++dy) {
      const int row = y + dy - y_top;
      if (row < 0 || row >= y_end - y_top || disc_left[dy - lo] > disc_right[dy - lo]) continue;
      left[row] = std::min(left[row], x + disc_left[dy - lo]);
      right[row] = std::max(right[row], x + disc_right[dy - lo]);
    }
  };
  // Centres that can reach the raster: widen the clip by the disc.
  const std::int64_t margin = w;
  ScanLineIn(a, b, -margin, -margin, Width() + margin, Height() + margin,
             [&](int x, int y, std::int64_t) { stamp(x, y); });
  if (b.x >= -margin && b.x < Width() + margin && b.y >= -margin && b.y < Height() + margin) stamp(b.x, b.y);
  for (int row = 0; row < y_end - y_top; ++row) {
    const int x0 = std::max(left[row], 0), x1 = std::min(right[row] + 1, Width());
    for (int x = x0; x < x1; ++x) Plot(x, y_top + row);
  }
}

void MapCanvas::Polygon(std::span<const PixelPoint> points) {
  const std::size_t end = points.size();
  Polygons(points, {&end, 1});
}

void MapCanvas::Polygons(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends) {
  if (points.empty() || ring_ends.empty() || ring_ends.back() != points.size()) return;
  if (recorder_) recorder_->Polygon(points, ring_ends, brush_style_, brush_colour_, pen_);
  if (brush_style_ == BrushStyle::kSolid) {
    const Colour c = brush_colour_;
    scanner_.Scan(points, ring_ends, Width(), Height(), [&](int y, int x0, int x1) { Span(y, x0, x1, c); });
  } else if (brush_style_ == BrushStyle::kHatched) {
    const Colour c = brush_colour_;
    const Pixel line = ToPixel(pen_.colour);
    scanner_.Scan(points, ring_ends, Width(), Height(), [&](int y, int x0, int x1) {
      Span(y, x0, x1, c);
      Pixel* row = raster_.Row(y);
      for (int x = x0 + (kHatchStep - (x0 + y) % kHatchStep) % kHatchStep; x < x1; x += kHatchStep) row[x] = line;
    });
  }
  long long pattern = 0;
  std::size_t begin = 0;
  for (const std::size_t end : ring_ends) {
    for (std::size_t i = begin; i < end; ++i) PenLine(points[i], points[i + 1 == end ? begin : i + 1], pattern);
    begin = end;
  }
}

void MapCanvas::Rectangle(Rect r) {
  // Compared, not subtracted: any int32 corners are a rectangle.
  if (r.right <= r.left || r.bottom <= r.top) return;
  if (recorder_) recorder_->Rectangle(r, brush_style_, brush_colour_, pen_);
  if (brush_style_ != BrushStyle::kClear) {
    const int x0 = std::max(r.left + 1, 0), x1 = std::min(r.right - 1, Width());
    for (int y = std::max(r.top + 1, 0); y < std::min(r.bottom - 1, Height()); ++y)
      if (x0 < x1) Span(y, x0, x1, brush_colour_);
  }
  // The outline as a closed ring through the border pixels' corners.
  const auto ring = BorderRing(r);
  if (r.right - 1 == r.left || r.bottom - 1 == r.top) {
    // A rectangle one pixel thick is a single line, end included.
    long long pattern = 0;
    PenLine(ring[0], ring[2], pattern);
    if (raster_.Contains(ring[2].x, ring[2].y) && (pen_.style == PenStyle::kSolid || (pattern & 1) == 0))
      Plot(ring[2].x, ring[2].y);
    return;
  }
  long long pattern = 0;
  for (int i = 0; i < 4; ++i) PenLine(ring[i], ring[(i + 1) % 4], pattern);
}

int MapCanvas::TextWidth(std::string_view utf8) {
  if (!face_) return 0;
  return face_->Measure(font_points_, DecodeUtf8(utf8));
}

int MapCanvas::TextHeight() const { return face_ ? face_->Metrics(font_points_).height : 0; }

void MapCanvas::TextOut(int x, int y, std::string_view utf8) {
  if (!face_) return;
  const Rect clip{std::max(0, text_clip_.left), std::max(0, text_clip_.top), std::min(Width(), text_clip_.right),
                  std::min(Height(), text_clip_.bottom)};
  const std::u32string text = DecodeUtf8(utf8);
  const LineMetrics m = face_->Metrics(font_points_);
  const int width = face_->Measure(font_points_, text);
  // A text wholly outside the clip draws nothing, wherever it lies.
  const std::int64_t right = std::int64_t{x} + width, bottom = std::int64_t{y} + m.height;
  if (x >= clip.right || y >= clip.bottom || right <= clip.left || bottom <= clip.top) return;
  if (brush_style_ != BrushStyle::kClear)
    FillRect({std::max(x, clip.left), std::max(y, clip.top),
              static_cast<int>(std::min<std::int64_t>(right, clip.right)),
              static_cast<int>(std::min<std::int64_t>(bottom, clip.bottom))});
  const Pixel fg = ToPixel(font_colour_);
  const bool large = font_points_ > TextFace::kLargestKeptPoints;
  std::int64_t pen_x = x;
  const std::int64_t baseline = std::int64_t{y} + m.ascent;
  std::vector<int> pens;
  for (char32_t ch : text) {
    if (recorder_) pens.push_back(static_cast<int>(std::clamp<std::int64_t>(pen_x, INT32_MIN, INT32_MAX)));
    const Glyph* g = nullptr;
    if (large) {
      // Only the part of the glyph's bitmap that meets the clip.
      const GlyphBox box = face_->BoxOf(font_points_, ch);
      const std::int64_t gx = pen_x + box.left, gy = baseline - box.top;
      const GlyphPart part{static_cast<int>(std::clamp<std::int64_t>(clip.left - gx, 0, box.width)),
                           static_cast<int>(std::clamp<std::int64_t>(clip.top - gy, 0, box.rows)),
                           static_cast<int>(std::clamp<std::int64_t>(clip.right - gx, 0, box.width)),
                           static_cast<int>(std::clamp<std::int64_t>(clip.bottom - gy, 0, box.rows))};
      if (part.x0 < part.x1 && part.y0 < part.y1) g = &face_->PartOf(font_points_, ch, part);
      pen_x += box.advance;
    } else {
      g = &face_->GlyphFor(font_points_, ch);
      pen_x += g->advance;
    }
    if (g) BlendGlyph(*g, pen_x - g->advance, baseline, fg, clip);
  }
  // Told after the cell's fill, which is told as a fill of its own.
  if (recorder_) recorder_->Text(x, y, text, pens, m.em, m.ascent, font_colour_);
}

// Coverage blends the font colour over what lies beneath, channel by channel.
void MapCanvas::BlendGlyph(const Glyph& g, std::int64_t pen_x, std::int64_t baseline, Pixel fg, Rect clip) {
  const std::int64_t gx = pen_x + g.left, gy = baseline - g.top;
  const int c0 = static_cast<int>(std::clamp<std::int64_t>(clip.left - gx, 0, g.width));
  const int c1 = static_cast<int>(std::clamp<std::int64_t>(clip.right - gx, 0, g.width));
  const int r0 = static_cast<int>(std::clamp<std::int64_t>(clip.top - gy, 0, g.rows));
  const int r1 = static_cast<int>(std::clamp<std::int64_t>(clip.bottom - gy, 0, g.rows));
  if (c0 >= c1) return;
  for (int r = r0; r < r1; ++r)
    BlendCoverageRow(raster_.Row(static_cast<int>(gy + r)) + gx + c0,
                     g.coverage.data() + static_cast<std::size_t>(r) * g.width + c0, static_cast<std::size_t>(c1 - c0),
                     fg);
}

Colour MapCanvas::GetPixel(int x, int y) const { return raster_.Contains(x, y) ? raster_.ColourAt(x, y) : kNoColour; }

void MapCanvas::FloodFillSurface(int x, int y, Colour colour) {
  if (!raster_.Contains(x, y) || raster_.ColourAt(x, y) != colour) return;
  FloodFill(raster_, x, y, brush_colour_);
}

}  // namespace kartix
