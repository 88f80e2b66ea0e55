// The polygon store: seven tables of polygons in map units, read once at
// start and unchanged afterwards, and the prefecture index of each polygon
// of the four tables that carry one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/bulk_allocator.h"

namespace kartix {

// A position in map units: x = (longitude - 100) x 100000, y = latitude x 150000.
struct MapPoint {
  std::int32_t x = 0, y = 0;
  friend bool operator==(MapPoint, MapPoint) = default;
};

// The prefecture index of a polygon that belongs to no single prefecture.
constexpr int kNoPrefecture = 99;

// Polygons in file order, their points kept in one block.
class PolygonTable {
 public:
  int Count() const { return static_cast<int>(starts_.size()); }
  std::span<const MapPoint> Polygon(int i) const {
    const std::size_t begin = starts_[i];
    const std::size_t end = i + 1 < Count() ? starts_[i + 1] : points_.size();
    return {points_.data() + begin, end - begin};
  }
  std::size_t TotalPoints() const { return points_.size(); }
  // Different for every table filled: two tables of one version hold the
  // same points (one is a copy or a move of the other).
  std::uint64_t Version() const { return version_; }

  // Appends a polygon of n points, not yet set, and returns them to be filled.
  std::span<MapPoint> Append(std::size_t n);
  // Room for this many more polygons and points, taken at once.
  void Reserve(std::size_t polygons, std::size_t points);

 private:
  std::vector<std::size_t> starts_;
  std::vector<MapPoint, BulkAllocator<MapPoint>> points_;
  std::uint64_t version_ = 0;
};

struct MapStore {
  PolygonTable islands;      // main islands (0, 40, 41, 42), other islands, enclosed water (13, 19)
  PolygonTable prefectures;  // the land of each prefecture on the main islands
  PolygonTable small_islands;
  PolygonTable northern;  // the northern islands, all of prefecture 0
  PolygonTable borders;   // open polylines
  PolygonTable lakes;
  PolygonTable others;  // further small land polygons

  // One prefecture index per polygon of the four tables that carry one.
  std::vector<int> island_prefectures;
  std::vector<int> prefecture_area_prefectures;
  std::vector<int> small_island_prefectures;
  std::vector<int> other_prefectures;

  // The folder the tables were read from, where the municipal map is read
  // from when first needed.
  std::filesystem::path folder;
};

// Islands-table entries with a role of their own in the picture.
constexpr int kIslandBayKochi = 13;     // enclosed water area of 高知県
constexpr int kIslandBayNagasaki = 19;  // enclosed water area of 長崎県

}  // namespace kartix
