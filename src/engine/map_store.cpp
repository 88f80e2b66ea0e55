/*
 * Each Append stamps its table with a fresh version from one shared counter and returns the new
 * points to fill.
 */
#include "engine/map_store.h"

#include <atomic>

namespace kartix {

namespace {
std::atomic<std::uint64_t> table_versions{0};
}  // namespace

std::span<MapPoint> PolygonTable::Append(std::size_t n) {
  version_ = ++table_versions;
  // The polygon starts at the old end: with 10 points held and n = 4, it takes [10, 14).
  starts_.push_back(points_.size());
  points_.resize(points_.size() + n);
  return {points_.data() + points_.size() - n, n};
}

void PolygonTable::Reserve(std::size_t polygons, std::size_t points) {
  starts_.reserve(starts_.size() + polygons);
  points_.reserve(points_.size() + points);
}

}  // namespace kartix
