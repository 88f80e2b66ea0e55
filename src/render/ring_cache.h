// The vertices of distance rings in map units, kept from redraw to redraw.
// A ring's vertices depend only on its centre and radius, never on the
// view: every redraw after the first only converts them to pixels.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/map_store.h"

namespace kartix {

// 200 directions, and the first vertex again to close the ring.
inline constexpr int kRingDirections = 200;
using RingVertices = std::array<MapPoint, kRingDirections + 1>;

// Each ring great-circle-corrected in each of its directions: the one cost
// of the circles that does not depend on the picture.
RingVertices ComputeRing(MapPoint centre, float radius_km);

class RingCache {
 public:
  // The rings of the heaviest drawings (120 centres with rings every
  // kilometre, hundreds of thousands of rings) would take gigabytes: past
  // this many, further rings are computed on each redraw instead. The
  // rings already kept stay, so each redraw finds the same ones.
  static constexpr std::size_t kLargestRings = 40000;  // about 64 MB

  const RingVertices& Ring(MapPoint centre, float radius_km);
  std::size_t Size() const { return rings_.size(); }

 private:
  struct Key {
    std::int32_t x, y;
    float r;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const;
  };
  std::unordered_map<Key, RingVertices, Hash> rings_;
  RingVertices transient_;  // a ring past the limit
};

}  // namespace kartix
