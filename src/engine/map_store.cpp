#include "engine/map_store.h"

namespace kartix {

std::span<MapPoint> PolygonTable::Append(std::size_t n) {
  starts_.push_back(points_.size());
  points_.resize(points_.size() + n);
  return {points_.data() + points_.size() - n, n};
}

void PolygonTable::Reserve(std::size_t polygons, std::size_t points) {
  starts_.reserve(starts_.size() + polygons);
  points_.reserve(points_.size() + points);
}

}  // namespace kartix
