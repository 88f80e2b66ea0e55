#include "render/circle_layer.h"

#include <algorithm>
#include <cstdio>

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

// The ring's pixels, and whether one lies inside the picture, into a ring
// whose storage is used again for the next. A vertex on the pixel of the one
// before it is left out (its line would draw nothing), and `touches` says
// whether any line of the ring can reach the raster.
void ToPixels(const RingVertices& vertices, const PixelMapping& mapping, const PictureSize& frame, Ring& ring,
              bool& touches) {
  ring.vertices.resize(vertices.size());
  ring.vertices.resize(mapping.ToPixels(vertices, ring.vertices.data(), frame.width, frame.height, touches));
  ring.visible = std::any_of(ring.vertices.begin(), ring.vertices.end(), [&](PixelPoint q) {
    return q.x >= 1 && q.x < frame.width && q.y >= 1 && q.y < frame.height;
  });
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
    Ring ring;
    while (true) {
      r += static_cast<float>(set.interval_km);
      // No point is farther than half the Earth's circumference: a ring
      // beyond it does not exist.
      if (r <= 0 || r > kFarthestKm) break;
      bool touches = false;
      ToPixels(rings.Ring({set.centre_x, set.centre_y}, r), mapping, frame, ring, touches);
      const PixelPoint east = ring.vertices.front();
      if (set.show_distance) {
        char text[32];
        std::snprintf(text, sizeof text, " %.0fkm", static_cast<double>(r));
        canvas.SetBrushColour(canvas.GetPixel(east.x + kTextOffset, east.y));
        canvas.TextOut(east.x + kTextOffset, east.y, text);
      }
      // A wide pen reaches past the vertices' box.
      if (touches || set.pen_width > 1)
        canvas.Polyline(ring.vertices, {frame.left, frame.top, frame.left + frame.width, frame.top + frame.height});
      // Concentric rings go on while the last one showed in the picture.
      if (!set.concentric || !ring.visible) break;
    }
  }
  canvas.SetPenWidth(1);
  return static_cast<int>(circles.sets.size());
}

}  // namespace kartix
