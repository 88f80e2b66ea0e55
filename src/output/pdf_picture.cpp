#include "output/pdf_picture.h"

#include "output/cairo_calls.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>

namespace kartix {

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The PDF's faces are FreeType's own, apart from the one the raster uses
// (whose size cairo would change under it); their library lives as long
// as the program, as cairo may keep a face after the document is done.
FT_Library Library(const CairoCalls& cairo) {
  static FT_Library library = [&cairo] {
    FT_Library l = nullptr;
    if (cairo.FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return library;
}

const cairo_user_data_key_t kFaceKey{};
// Called by cairo, which is loaded by then.
void DoneFace(void* face) {
  std::string unused;
  Cairo(unused)->FT_Done_Face(static_cast<FT_Face>(face));
}

// cairo works in fixed point and slows down or gives up on shapes that
// reach millions of pixels beyond the page. A map's lines are short (a
// coastline vertex every few pixels at the largest scale), so a point held
// 65,536 pixels out leaves every line that crosses the picture as it was.
double Held(double v) {
  constexpr double kFarthest = 1 << 16;
  return std::clamp(v, -kFarthest, kFarthest);
}

}  // namespace

PdfPicture::PdfPicture(int width, int height, const std::string& font_file, int dpi)
    : width_(width), height_(height), page_width_(width), page_height_(height) {
  // Without cairo every drawing call is let go and Document tells why.
  cairo_ = Cairo(unavailable_);
  if (!cairo_) return;
  const double points_per_pixel = 72.0 / dpi;
  surface_ =
      cairo_->pdf_surface_create_for_stream(Append, &bytes_, width * points_per_pixel, height * points_per_pixel);
  cr_ = cairo_->create(surface_);
  cairo_->scale(cr_, points_per_pixel, points_per_pixel);
  cairo_->save(cr_);
  cairo_->rectangle(cr_, 0, 0, width, height);
  cairo_->clip(cr_);
  FT_Face face = nullptr;
  if (Library(*cairo_) && cairo_->FT_New_Face(Library(*cairo_), font_file.c_str(), 0, &face) == 0) {
    font_ = cairo_->ft_font_face_create_for_ft_face(face, 0);
    face_ = face;
    // The face goes when cairo lets go of the font, not before.
    if (cairo_->font_face_set_user_data(font_, &kFaceKey, face, DoneFace) != CAIRO_STATUS_SUCCESS) {
      cairo_->font_face_destroy(font_);
      cairo_->FT_Done_Face(face);
      font_ = nullptr;
      face_ = nullptr;
    }
  }
}

void PdfPicture::Place(Rect r) {
  if (!cr_) return;
  FlushLine();
  cairo_->restore(cr_);
  cairo_->save(cr_);
  cairo_->translate(cr_, r.left, r.top);
  width_ = r.right - r.left;
  height_ = r.bottom - r.top;
  cairo_->rectangle(cr_, 0, 0, width_, height_);
  cairo_->clip(cr_);
}

void PdfPicture::Unplace() { Place({0, 0, page_width_, page_height_}); }

PdfPicture::~PdfPicture() {
  if (cr_) cairo_->destroy(cr_);
  if (surface_) cairo_->surface_destroy(surface_);
  if (font_) cairo_->font_face_destroy(font_);
}

void PdfPicture::SetColour(Colour c) {
  cairo_->set_source_rgb(cr_, (c & 0xFFu) / 255.0, ((c >> 8) & 0xFFu) / 255.0, ((c >> 16) & 0xFFu) / 255.0);
}

void PdfPicture::Stroke(std::span<const PixelPoint> points, bool closed, const Pen& pen) {
  if (!cr_ || points.size() < 2 || !BoxMeets(points, width_, height_, pen.width)) return;
  const double offset = StrokeOffset(pen);
  cairo_->new_path(cr_);
  cairo_->move_to(cr_, Held(points[0].x + offset), Held(points[0].y + offset));
  for (std::size_t i = 1; i < points.size(); ++i)
    cairo_->line_to(cr_, Held(points[i].x + offset), Held(points[i].y + offset));
  if (closed) cairo_->close_path(cr_);
  SetColour(pen.colour);
  cairo_->set_line_width(cr_, pen.width);
  const bool round = pen.width > 1;
  cairo_->set_line_cap(cr_, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_->set_line_join(cr_, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  // The dotted pen: one pixel on, one off, going on along the line; the
  // raster draws wider pens solid.
  const double dots[] = {1, 1};
  cairo_->set_dash(cr_, dots, pen.style == PenStyle::kDotted && pen.width == 1 ? 2 : 0, 0);
  cairo_->stroke(cr_);
}

void PdfPicture::FlushLine() {
  Stroke(line_.points, false, line_.pen);
  line_.points.clear();
}

void PdfPicture::Fill(Rect r, Colour colour) {
  FlushLine();
  // Within the picture: cairo's coordinates do not reach an int's range.
  const int x0 = std::max(r.left, -1), x1 = std::min(r.right, width_ + 1);
  const int y0 = std::max(r.top, -1), y1 = std::min(r.bottom, height_ + 1);
  if (!cr_ || x1 <= x0 || y1 <= y0) return;
  cairo_->rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
  SetColour(colour);
  cairo_->fill(cr_);
}

void PdfPicture::Line(PixelPoint a, PixelPoint b, const Pen& pen) {
  if (line_.Continue(a, b, pen)) return;
  FlushLine();
  line_.Start(a, b, pen);
}

void PdfPicture::Polyline(std::span<const PixelPoint> points, const Pen& pen) {
  FlushLine();
  Stroke(points, false, pen);
}

void PdfPicture::Polygon(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, BrushStyle brush,
                         Colour brush_colour, const Pen& pen) {
  FlushLine();
  if (!cr_ || !BoxMeets(points, width_, height_, pen.width)) return;
  if (brush != BrushStyle::kClear) {
    cairo_->new_path(cr_);
    std::size_t begin = 0;
    for (const std::size_t end : ring_ends) {
      for (std::size_t i = begin; i < end; ++i)
        (i == begin ? cairo_->move_to : cairo_->line_to)(cr_, Held(points[i].x), Held(points[i].y));
      if (end > begin) cairo_->close_path(cr_);
      begin = end;
    }
    cairo_->set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(brush_colour);
    if (brush != BrushStyle::kHatched) {
      cairo_->fill(cr_);
    } else {
      cairo_->fill_preserve(cr_);
      // The hatch of areas without data: the pixels where (x + y) is a
      // multiple of 6, as the raster draws them.
      cairo_surface_t* tile = cairo_->image_surface_create(CAIRO_FORMAT_ARGB32, 6, 6);
      cairo_->surface_flush(tile);
      unsigned char* data = cairo_->image_surface_get_data(tile);
      const int stride = cairo_->image_surface_get_stride(tile);
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
          *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) = (x + y) % 6 == 0 ? ToPixel(pen.colour) : 0u;
      cairo_->surface_mark_dirty(tile);
      cairo_pattern_t* hatch = cairo_->pattern_create_for_surface(tile);
      cairo_->pattern_set_extend(hatch, CAIRO_EXTEND_REPEAT);
      cairo_->pattern_set_filter(hatch, CAIRO_FILTER_NEAREST);
      cairo_->set_source(cr_, hatch);
      cairo_->fill(cr_);
      cairo_->pattern_destroy(hatch);
      cairo_->surface_destroy(tile);
    }
  }
  std::size_t begin = 0;
  for (const std::size_t end : ring_ends) {
    Stroke(points.subspan(begin, end - begin), true, pen);
    begin = end;
  }
}

void PdfPicture::Rectangle(Rect r, BrushStyle brush, Colour brush_colour, const Pen& pen) {
  FlushLine();
  // Compared, not subtracted: any int32 corners are a rectangle.
  if (brush != BrushStyle::kClear && r.right > r.left + 2LL && r.bottom > r.top + 2LL) Fill(Inside(r), brush_colour);
  const auto ring = BorderRing(r);
  Stroke(ring, true, pen);
}

void PdfPicture::Text(int /*x: the first pen position*/, int y, std::u32string_view text, std::span<const int> pen_x,
                      int em, int ascent, Colour colour) {
  FlushLine();
  if (!cr_ || !font_) return;
  // Each glyph where the raster put it, each with its character, so that
  // the text can be selected and copied.
  std::string utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  for (std::size_t i = 0; i < text.size() && i < pen_x.size(); ++i) {
    const char32_t c = text[i];
    if (!IsTextCharacter(c)) continue;
    const std::size_t before = utf8.size();
    AppendUtf8(utf8, c);
    glyphs.push_back({cairo_->FT_Get_Char_Index(face_, c), Held(pen_x[i]), Held(static_cast<double>(y) + ascent)});
    clusters.push_back({static_cast<int>(utf8.size() - before), 1});
  }
  if (glyphs.empty()) return;
  cairo_->set_font_face(cr_, font_);
  cairo_->set_font_size(cr_, em);
  SetColour(colour);
  cairo_->show_text_glyphs(cr_, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                           static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
}

void PdfPicture::Region(std::span<const PixelRun> runs, Colour colour) {
  FlushLine();
  if (!cr_) return;
  cairo_->new_path(cr_);
  for (const PixelRun& run : runs) cairo_->rectangle(cr_, run.x0, run.y, run.x1 - run.x0, 1);
  cairo_->set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  SetColour(colour);
  cairo_->fill(cr_);
}

std::string PdfPicture::Document(std::string& error) {
  if (!cr_) {
    error = unavailable_.empty() ? "PDF はもう書き終えています" : unavailable_;
    return {};
  }
  FlushLine();
  cairo_->destroy(cr_);
  cr_ = nullptr;
  cairo_->surface_finish(surface_);
  const cairo_status_t status = cairo_->surface_status(surface_);
  cairo_->surface_destroy(surface_);
  surface_ = nullptr;
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_->status_to_string(status);
    return {};
  }
  if (!font_) {
    error = "フォントを開けません";
    return {};
  }
  return std::move(bytes_);
}

}  // namespace kartix
