#include "render/circle_layer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "engine/geodesy.h"

namespace kartix {

namespace {

// The distance texts: 9 points at the 600-pixel picture, growing with it as
// the map's other texts do, never below 8.
constexpr int kTextPoints = 9;
constexpr int kSmallestTextPoints = 8;
constexpr int kTextOffset = 3;  // pixels east of the ring's east point

// The centre cross: its arms 2w' long, w' the pen width made odd downward.
void DrawCross(MapCanvas& canvas, PixelPoint c, int pen_width) {
  const int w = pen_width % 2 == 1 ? pen_width : pen_width - 1;
  canvas.SetPenWidth(w);
  canvas.MoveTo(c.x - 2 * w, c.y);
  canvas.LineTo(c.x + 2 * w + 1, c.y);
  canvas.MoveTo(c.x, c.y - 2 * w);
  canvas.LineTo(c.x, c.y + 2 * w + 1);
}

// " 150km": the radius to the nearest km. A ring's radius is a whole number
// of km (whole intervals added up, exact in a float this small), written
// without printf's float formatting, thousands of times a redraw.
void DistanceText(float r, char (&text)[32]) {
  const auto km = static_cast<long>(r);
  if (static_cast<float>(km) != r) {
    std::snprintf(text, sizeof text, " %.0fkm", static_cast<double>(r));
    return;
  }
  text[0] = ' ';
  char* end = std::to_chars(text + 1, text + sizeof text - 3, km).ptr;
  std::memcpy(end, "km", 3);
}

}  // namespace

Ring RingAround(const DistanceCircleSet& set, float r, const PixelMapping& mapping, const PictureSize& frame) {
  const RingVertices vertices = ComputeRing({set.centre_x, set.centre_y}, r);
  Ring ring;
  ring.vertices.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) ring.vertices[i] = mapping.ToPixel(vertices[i]);
  ring.visible = std::any_of(ring.vertices.begin(), ring.vertices.end(), [&](PixelPoint q) {
    return q.x >= 1 && q.x < frame.width && q.y >= 1 && q.y < frame.height;
  });
  return ring;
}

int DrawDistanceCircles(MapCanvas& canvas, const PixelMapping& mapping, const CircleOverlay& circles,
                        const PictureSize& frame, RingCache& rings) {
  if (!circles.active) return 0;
  for (const DistanceCircleSet& set : circles.sets) {
    canvas.SetPenMode(PenMode::kCopy);
    canvas.SetPenColour(set.colour);
    canvas.SetFontColour(set.colour);
    canvas.SetFontSize(
        std::max(static_cast<int>(kTextPoints * static_cast<long double>(frame.scale)), kSmallestTextPoints));
    if (set.show_centre) DrawCross(canvas, mapping.ToPixel({set.centre_x, set.centre_y}), set.pen_width);
    canvas.SetPenWidth(set.pen_width);
    canvas.SetPenStyle(PenStyle::kSolid);
    float r = 0;
    while (true) {
      r += static_cast<float>(set.interval_km);
      // No point is farther than half the Earth's circumference: a ring
      // beyond it does not exist.
      if (r <= 0 || r > kFarthestKm) break;
      const RingPixels ring = rings.Pixels({set.centre_x, set.centre_y}, r, mapping, canvas.Width(), canvas.Height());
      const PixelPoint east = ring.vertices.front();
      if (set.show_distance) {
        char text[32];
        DistanceText(r, text);
        canvas.SetBrushColour(canvas.GetPixel(east.x + kTextOffset, east.y));
        canvas.TextOut(east.x + kTextOffset, east.y, text);
      }
      const Rect picture{frame.left, frame.top, frame.left + frame.width, frame.top + frame.height};
      if (set.pen_width > 1 || canvas.Recorder()) {
        // A wide pen reaches past the vertices' box; a vector file keeps
        // each ring whole.
        if (ring.touches || set.pen_width > 1) canvas.Polyline(ring.vertices, picture);
      } else if (ring.stroke.kept) {
        // The pixels this ring wrote last time under this mapping.
        canvas.Store(ring.stroke.places, ring.stroke.top, ring.stroke.bottom);
      } else if (ring.stroke.wanted) {
        std::vector<std::uint32_t>& places = rings.StrokeBuffer();
        places.clear();
        bool recorded = true;
        for (const RingPiece& piece : ring.pieces)
          recorded = canvas.Polyline(ring.vertices.subspan(piece.first, piece.count), picture, places) && recorded;
        if (recorded) rings.KeepStroke();
      } else {
        for (const RingPiece& piece : ring.pieces)
          canvas.Polyline(ring.vertices.subspan(piece.first, piece.count), picture);
      }
      // Concentric rings go on while the last one showed in the picture.
      if (!set.concentric || !ring.visible) break;
    }
  }
  canvas.SetPenWidth(1);
  return static_cast<int>(circles.sets.size());
}

}  // namespace kartix
