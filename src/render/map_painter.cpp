#include "render/map_painter.h"

#include <algorithm>

namespace kartix {

// A polygon lying wholly off the raster leaves no pixel and is skipped.
void MapPainter::Polygon(std::span<const MapPoint> points) {
  if (Convert(points)) canvas_.Polygon(points_);
}

void MapPainter::Table(const PolygonTable& table) {
  for (int i = 0; i < table.Count(); ++i) Polygon(table.Polygon(i));
}

void MapPainter::Polyline(std::span<const MapPoint> points) {
  if (points.empty()) return;
  Convert(points);
  canvas_.MoveTo(points_[0].x, points_[0].y);
  for (std::size_t i = 1; i < points_.size(); ++i) canvas_.LineTo(points_[i].x, points_[i].y);
}

// Returns whether the converted points' bounding box touches the raster.
// Points that land on the pixel of the point before them are dropped: the
// edge between them is empty, so the picture is the same, and at small
// sizes most coastline points do so.
bool MapPainter::Convert(std::span<const MapPoint> points) {
  points_.resize(points.size());
  const bool touches = mapping_.ToPixels(points, points_.data(), canvas_.Width(), canvas_.Height());
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  return touches;
}

}  // namespace kartix
