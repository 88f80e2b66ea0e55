#include "render/circle_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/geodesy.h"

namespace kartix {

namespace {

constexpr int kDirections = 200;
// The first guess of a radius in map units per km, the same along x and y.
constexpr int kMapUnitsPerKmGuess = 1200;
// The distance texts: 9 points at the 600-pixel picture, growing with it as
// the map's other texts do, never below 8.
constexpr int kTextPoints = 9;
constexpr int kSmallestTextPoints = 8;
constexpr int kTextOffset = 3;  // pixels east of the ring's east point

// The 201 directions of every ring, their angle i x step with the step held
// as a float.
struct Direction {
  long double cos, sin;
};
const std::array<Direction, kDirections + 1>& Directions() {
  static const std::array<Direction, kDirections + 1> table = [] {
    std::array<Direction, kDirections + 1> t{};
    const float step = static_cast<float>(2 * std::numbers::pi_v<long double> / kDirections);
    for (int i = 0; i <= kDirections; ++i) {
      const long double theta = i * static_cast<long double>(step);
      t[i] = {std::cos(theta), std::sin(theta)};
    }
    return t;
  }();
  return table;
}

float Degrees(std::int32_t x) { return static_cast<float>(x * 1e-5L + 100); }
float Latitude(std::int32_t y) { return static_cast<float>(y / 150000.0L); }

// The centre cross: its arms 2w' long, w' the pen width made odd downward.
void DrawCross(MapCanvas& canvas, PixelPoint c, int pen_width) {
  const int w = pen_width % 2 == 1 ? pen_width : pen_width - 1;
  canvas.SetPenWidth(w);
  canvas.MoveTo(c.x - 2 * w, c.y);
  canvas.LineTo(c.x + 2 * w + 1, c.y);
  canvas.MoveTo(c.x, c.y - 2 * w);
  canvas.LineTo(c.x, c.y + 2 * w + 1);
}

}  // namespace

Ring RingAround(const DistanceCircleSet& set, float r, const PixelMapping& mapping, const PictureSize& frame) {
  const SpherePoint centre = OnSphere(Latitude(set.centre_y), Degrees(set.centre_x));
  const long double guess = TruncToInt(static_cast<long double>(r) * kMapUnitsPerKmGuess);
  Ring ring;
  ring.vertices.reserve(kDirections + 1);
  for (const auto& [cos_t, sin_t] : Directions()) {
    // A probe at the first guess, then the radius corrected by the
    // distance the probe lies from the centre.
    const std::int32_t px = TruncToInt(set.centre_x + guess * cos_t);
    const std::int32_t py = TruncToInt(set.centre_y + guess * sin_t);
    const float d = static_cast<float>(GreatCircleDistance(OnSphere(Latitude(py), Degrees(px)), centre));
    const long double radius = d > 0 ? TruncToInt(guess * r / d) : guess;
    const std::int32_t vx = TruncToInt(set.centre_x + radius * cos_t);
    const std::int32_t vy = TruncToInt(set.centre_y + radius * sin_t);
    const PixelPoint q = mapping.ToPixel({vx, vy});
    if (q.x >= 1 && q.x < frame.width && q.y >= 1 && q.y < frame.height) ring.visible = true;
    ring.vertices.push_back(q);
  }
  return ring;
}

int DrawDistanceCircles(MapCanvas& canvas, const PixelMapping& mapping, const CircleOverlay& circles,
                        const PictureSize& frame) {
  if (!circles.active) return 0;
  for (const DistanceCircleSet& set : circles.sets) {
    canvas.SetPenMode(PenMode::kCopy);
    canvas.SetPenColour(set.colour);
    canvas.SetFontColour(set.colour);
    canvas.SetFontSize(std::max(static_cast<int>(kTextPoints * static_cast<long double>(frame.scale)),
                                kSmallestTextPoints));
    if (set.show_centre) DrawCross(canvas, mapping.ToPixel({set.centre_x, set.centre_y}), set.pen_width);
    canvas.SetPenWidth(set.pen_width);
    canvas.SetPenStyle(PenStyle::kSolid);
    float r = 0;
    while (true) {
      r += static_cast<float>(set.interval_km);
      // No point is farther than half the Earth's circumference: a ring
      // beyond it does not exist.
      if (r <= 0 || r > kFarthestKm) break;
      const Ring ring = RingAround(set, r, mapping, frame);
      const PixelPoint east = ring.vertices.front();
      if (set.show_distance) {
        char text[32];
        std::snprintf(text, sizeof text, " %.0fkm", static_cast<double>(r));
        canvas.SetBrushColour(canvas.GetPixel(east.x + kTextOffset, east.y));
        canvas.TextOut(east.x + kTextOffset, east.y, text);
      }
      canvas.MoveTo(east.x, east.y);
      for (std::size_t i = 1; i < ring.vertices.size(); ++i) canvas.LineTo(ring.vertices[i].x, ring.vertices[i].y);
      // Concentric rings go on while the last one showed in the picture.
      if (!set.concentric || !ring.visible) break;
    }
  }
  canvas.SetPenWidth(1);
  return static_cast<int>(circles.sets.size());
}

}  // namespace kartix
