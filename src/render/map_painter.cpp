#include "render/map_painter.h"

namespace kartix {

// A polygon lying wholly off the raster leaves no pixel and is skipped.
void MapPainter::Polygon(std::span<const MapPoint> points) {
  bool touches = false;
  const auto pixels = Convert(points, touches);
  if (touches) canvas_.Polygon(pixels);
}

void MapPainter::Table(const PolygonTable& table) {
  for (int i = 0; i < table.Count(); ++i) Polygon(table.Polygon(i));
}

void MapPainter::Rings(const PolygonTable& table, int first, int count) {
  std::size_t total = 0;
  for (int i = first; i < first + count; ++i) total += table.Polygon(i).size();
  if (points_.size() < total) points_.resize(total);
  ring_ends_.clear();
  bool touches = false;
  std::size_t at = 0;
  for (int i = first; i < first + count; ++i) {
    bool ring_touches = false;
    at += mapping_.ToPixels(table.Polygon(i), points_.data() + at, canvas_.Width(), canvas_.Height(), ring_touches);
    touches = touches || ring_touches;
    ring_ends_.push_back(at);
  }
  if (touches) canvas_.Polygons({points_.data(), at}, ring_ends_);
}

void MapPainter::Polyline(std::span<const MapPoint> points) {
  if (points.empty()) return;
  bool touches = false;
  const auto pixels = Convert(points, touches);
  canvas_.MoveTo(pixels[0].x, pixels[0].y);
  for (std::size_t i = 1; i < pixels.size(); ++i) canvas_.LineTo(pixels[i].x, pixels[i].y);
}

// `touches` tells whether the converted points' bounding box touches the
// raster. Points that land on the pixel of the point before them are
// dropped: the edge between them is empty, so the picture is the same, and
// at small sizes most coastline points do so.
std::span<const PixelPoint> MapPainter::Convert(std::span<const MapPoint> points, bool& touches) {
  if (points_.size() < points.size()) points_.resize(points.size());
  return {points_.data(), mapping_.ToPixels(points, points_.data(), canvas_.Width(), canvas_.Height(), touches)};
}

}  // namespace kartix
