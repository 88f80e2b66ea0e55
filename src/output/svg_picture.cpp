/*
 * Writes the SVG document while the drawing calls arrive, appending each element to one body
 * string; Document then wraps the body in the svg header and a defs section holding the hatch
 * patterns that polygons used. Layer and Area only record ids. Open writes their group tags just
 * before the first element, so a layer that draws nothing leaves no group. Consecutive Line calls
 * collect in line_ and become one path in FlushLine. Every other call runs FlushLine first, so the
 * polyline lands in the group and the order in which it was drawn.
 */
#include "output/svg_picture.h"

#include <algorithm>
#include <cstdio>

namespace kartix {

namespace {

// The lowest byte is written first: 0x0000FF becomes "#FF0000". Eight chars hold the '#', six
// digits and the terminator.
void AppendColour(std::string& out, Colour c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
  out += text;
}

// The hatch pattern of a line colour: "hatch-RRGGBB".
std::string HatchId(Colour c) {
  std::string colour;
  AppendColour(colour, c);
  return "hatch-" + colour.substr(1);
}

void AppendNumber(std::string& out, double v) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros, so 12.5 prints as "12.5" and 12.0 as
  // "12".
  std::snprintf(text, sizeof text, "%g", v);
  out += text;
}

// Text content and attribute values: markup characters escaped, control
// characters (which XML does not allow) left out.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Works byte by byte. Bytes of 0x80 and above pass, so UTF-8 sequences stay whole, while
        // bytes below 0x20 and 0x7F are dropped. Apostrophes are not escaped because every
        // attribute here is quoted with double quotes.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    }
  }
}

}  // namespace

SvgPicture::SvgPicture(int width, int height, std::string font_family)
    : width_(width), height_(height), font_family_(std::move(font_family)) {}

void SvgPicture::Layer(std::string_view id) {
  // A pending polyline is written before the change, inside the group it was drawn in. Telling the
  // same id again keeps the open groups.
  FlushLine();
  if (id == layer_) return;
  CloseArea();
  CloseLayer();
  layer_ = id;
  // The new layer starts with no area; its group opens only when an element is drawn.
  area_.clear();
}

void SvgPicture::Area(std::string_view id) {
  FlushLine();
  if (id == area_) return;
  CloseArea();
  area_ = id;
}

void SvgPicture::Open() {
  // Ids are unique in a document: a layer or area told again is numbered.
  auto unique = [&](const std::string& id) {
    // Counts every id used so far, layers and areas alike: a second "roads" becomes "roads-2", a
    // third "roads-3".
    const auto uses = std::count(used_ids_.begin(), used_ids_.end(), id);
    used_ids_.push_back(id);
    return uses == 0 ? id : id + "-" + std::to_string(uses + 1);
  };
  if (!layer_open_) {
    body_ += "<g id=\"";
    AppendEscaped(body_, unique(layer_.empty() ? "map" : layer_));
    body_ += "\">\n";
    layer_open_ = true;
  }
  if (!area_.empty() && !area_open_) {
    body_ += "<g id=\"";
    AppendEscaped(body_, unique(area_));
    body_ += "\">\n";
    area_open_ = true;
  }
}

void SvgPicture::CloseArea() {
  if (area_open_) body_ += "</g>\n";
  area_open_ = false;
}

void SvgPicture::CloseLayer() {
  CloseArea();
  if (layer_open_) body_ += "</g>\n";
  layer_open_ = false;
}

void SvgPicture::Stroke(std::span<const PixelPoint> points, bool closed, const Pen& pen) {
  // Width 1 gives offset 0.5, so point (3, 4) becomes "M3.5 4.5", the centre of pixel (3, 4);
  // width 2 stays on the corner.
  const double offset = StrokeOffset(pen);
  body_ += "<path d=\"M";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) body_ += ' ';
    AppendNumber(body_, points[i].x + offset);
    body_ += ' ';
    AppendNumber(body_, points[i].y + offset);
  }
  if (closed) body_ += 'Z';
  body_ += "\" fill=\"none\" stroke=\"";
  AppendColour(body_, pen.colour);
  body_ += '"';
  if (pen.width > 1) {
    body_ += " stroke-width=\"" + std::to_string(pen.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  } else {
    // The raster's one-pixel lines are a pixel wide without smoothing.
    body_ += " shape-rendering=\"crispEdges\"";
  }
  // The dotted pen: one pixel on, one off, going on along the line; the
  // raster draws wider pens solid.
  if (pen.style == PenStyle::kDotted && pen.width == 1) body_ += " stroke-dasharray=\"1 1\"";
  body_ += "/>\n";
}

void SvgPicture::FlushLine() {
  // A single point is dropped, and so is a polyline BoxMeets rejects for its points and pen width;
  // the points are cleared either way.
  if (line_.points.size() >= 2 && BoxMeets(line_.points, width_, height_, line_.pen.width)) {
    Open();
    Stroke(line_.points, false, line_.pen);
  }
  line_.points.clear();
}

void SvgPicture::Fill(Rect r, Colour colour) {
  FlushLine();
  // Clipped to the picture: left -5 and right 20 on a 10-wide picture give x 0 and width 10. When
  // nothing is left, no element and no group are written.
  const int x0 = std::max(r.left, 0), x1 = std::min(r.right, width_);
  const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, height_);
  if (x0 >= x1 || y0 >= y1) return;
  Open();
  body_ += "<rect x=\"" + std::to_string(x0) + "\" y=\"" + std::to_string(y0) + "\" width=\"" +
           std::to_string(x1 - x0) + "\" height=\"" + std::to_string(y1 - y0) + "\" fill=\"";
  AppendColour(body_, colour);
  body_ += "\"/>\n";
}

void SvgPicture::Line(PixelPoint a, PixelPoint b, const Pen& pen) {
  // A line that continues the pending polyline with the same pen only adds its end point.
  if (line_.Continue(a, b, pen)) return;
  FlushLine();
  line_.Start(a, b, pen);
}

void SvgPicture::Polyline(std::span<const PixelPoint> points, const Pen& pen) {
  FlushLine();
  if (points.size() < 2 || !BoxMeets(points, width_, height_, pen.width)) return;
  Open();
  Stroke(points, false, pen);
}

void SvgPicture::Polygon(std::span<const PixelPoint> points, std::span<const std::size_t> ring_ends, BrushStyle brush,
                         Colour brush_colour, const Pen& pen) {
  FlushLine();
  // BoxMeets tests all rings' points together. The fill uses whole-number coordinates without the
  // stroke offset, since fill edges lie on pixel boundaries.
  if (!BoxMeets(points, width_, height_, pen.width)) return;
  Open();
  if (brush != BrushStyle::kClear) {
    std::string d;
    std::size_t begin = 0;
    // Each ring runs from the previous end index to its own and becomes one closed subpath;
    // evenodd turns inner rings into holes. An empty ring adds nothing.
    for (const std::size_t end : ring_ends) {
      for (std::size_t i = begin; i < end; ++i)
        d += (i == begin ? (d.empty() ? "M" : " M") : " ") + std::to_string(points[i].x) + ' ' +
             std::to_string(points[i].y);
      if (end > begin) d += 'Z';
      begin = end;
    }
    body_ += "<path d=\"" + d + "\" fill=\"";
    AppendColour(body_, brush_colour);
    body_ += "\" fill-rule=\"evenodd\"/>\n";
    if (brush == BrushStyle::kHatched) {
      // A hatched area gets the brush fill, then a second path filled with the pen colour's
      // pattern; each colour is listed once for Document's defs.
      if (std::find(hatches_.begin(), hatches_.end(), pen.colour) == hatches_.end()) hatches_.push_back(pen.colour);
      body_ += "<path d=\"" + d + "\" fill=\"url(#" + HatchId(pen.colour) + ")\" fill-rule=\"evenodd\"/>\n";
    }
  }
  std::size_t begin = 0;
  for (const std::size_t end : ring_ends) {
    // Each ring is outlined as its own closed path, after the fill so that the outline lies on
    // top.
    if (end > begin) Stroke(points.subspan(begin, end - begin), true, pen);
    begin = end;
  }
}

void SvgPicture::Rectangle(Rect r, BrushStyle brush, Colour brush_colour, const Pen& pen) {
  FlushLine();
  // Compared, not subtracted: any int32 corners are a rectangle.
  if (brush != BrushStyle::kClear && r.right > r.left + 2LL && r.bottom > r.top + 2LL) Fill(Inside(r), brush_colour);
  const auto ring = BorderRing(r);
  if (!BoxMeets(ring, width_, height_, pen.width)) return;
  Open();
  Stroke(ring, true, pen);
}

void SvgPicture::Text(int /*x: the first pen position*/, int y, std::u32string_view text, std::span<const int> pen_x,
                      int em, int ascent, Colour colour) {
  FlushLine();
  // Each character where the raster put it: the raster's advances are
  // whole pixels, a rasteriser's fractions would drift along the line.
  // Characters XML does not allow are left out with their places.
  std::string places, utf8;
  // Stops at the shorter of text and pen_x. A skipped character loses its place too, so places and
  // characters stay paired; x is unused because pen_x gives every position.
  for (std::size_t i = 0; i < text.size() && i < pen_x.size(); ++i) {
    const char32_t c = text[i];
    if (!IsTextCharacter(c)) continue;
    places += (places.empty() ? "" : " ") + std::to_string(pen_x[i]);
    AppendUtf8(utf8, c);
  }
  if (utf8.empty()) return;
  Open();
  // Adding ascent moves y to the baseline, where SVG places a text's y.
  body_ += "<text x=\"" + places + "\" y=\"" + std::to_string(y + ascent) + "\" font-family=\"";
  AppendEscaped(body_, font_family_);
  body_ += "\" font-size=\"" + std::to_string(em) + "\" fill=\"";
  AppendColour(body_, colour);
  // Keeps repeated spaces, which renderers would otherwise collapse.
  body_ += "\" xml:space=\"preserve\">";
  AppendEscaped(body_, utf8);
  body_ += "</text>\n";
}

void SvgPicture::Region(std::span<const PixelRun> runs, Colour colour) {
  FlushLine();
  std::string d;
  for (const PixelRun& run : runs) {
    const int x0 = std::max(run.x0, 0), x1 = std::min(run.x1, width_);
    if (run.y < 0 || run.y >= height_ || x0 >= x1) continue;
    // Each run becomes a one-pixel-high rectangle: row 7 from x 2 to 5 gives "M2 7h3v1h-3Z". Runs
    // outside the rows, or empty after clipping, are skipped.
    d += 'M' + std::to_string(x0) + ' ' + std::to_string(run.y) + 'h' + std::to_string(x1 - x0) + "v1h" +
         std::to_string(x0 - x1) + 'Z';
  }
  if (d.empty()) return;
  Open();
  body_ += "<path d=\"" + d + "\" fill=\"";
  AppendColour(body_, colour);
  body_ += "\"/>\n";
}

std::string SvgPicture::Document() {
  // The pending line is written and the open groups are closed before the body is wrapped.
  FlushLine();
  CloseLayer();
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(width_) + "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
                    std::to_string(width_) + ' ' + std::to_string(height_) + "\">\n";
  if (!hatches_.empty()) {
    // The hatch of areas without data: the pixels where (x + y) is a
    // multiple of 6, as the raster draws them.
    out += "<defs>\n";
    for (const Colour c : hatches_) {
      out += "<pattern id=\"" + HatchId(c) + "\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\"><path d=\"";
      // Each 6x6 tile gets six 1x1 squares at (x, (6 - x) % 6), that is (0,0), (1,5), (2,4) and so
      // on, so x + y is 0 or 6 in each.
      for (int x = 0; x < 6; ++x) out += 'M' + std::to_string(x) + ' ' + std::to_string((6 - x) % 6) + "h1v1h-1Z";
      out += "\" fill=\"";
      AppendColour(out, c);
      out += "\"/></pattern>\n";
    }
    out += "</defs>\n";
  }
  return out + body_ + "</svg>\n";
}

}  // namespace kartix
