#include "render/ring_cache.h"

#include <bit>
#include <cmath>
#include <numbers>

#include "engine/geodesy.h"
#include "engine/view_window.h"

namespace kartix {

namespace {

// The first guess of a radius in map units per km, the same along x and y.
constexpr int kMapUnitsPerKmGuess = 1200;

// The directions, their angle i x step with the step held as a float.
struct Direction {
  long double cos, sin;
};
const std::array<Direction, kRingDirections + 1>& Directions() {
  static const std::array<Direction, kRingDirections + 1> table = [] {
    std::array<Direction, kRingDirections + 1> t{};
    const float step = static_cast<float>(2 * std::numbers::pi_v<long double> / kRingDirections);
    for (int i = 0; i <= kRingDirections; ++i) {
      const long double theta = i * static_cast<long double>(step);
      t[i] = {std::cos(theta), std::sin(theta)};
    }
    return t;
  }();
  return table;
}

float Degrees(std::int32_t x) { return static_cast<float>(x * 1e-5L + 100); }
float Latitude(std::int32_t y) { return static_cast<float>(y / 150000.0L); }

}  // namespace

RingVertices ComputeRing(MapPoint c, float r) {
  const SpherePoint centre = OnSphere(Latitude(c.y), Degrees(c.x));
  const long double guess = TruncToInt(static_cast<long double>(r) * kMapUnitsPerKmGuess);
  RingVertices ring;
  const auto& directions = Directions();
  for (int i = 0; i <= kRingDirections; ++i) {
    const auto& [cos_t, sin_t] = directions[i];
    // A probe at the first guess, then the radius corrected by the
    // distance the probe lies from the centre.
    const std::int32_t px = TruncToInt(c.x + guess * cos_t);
    const std::int32_t py = TruncToInt(c.y + guess * sin_t);
    const float d = static_cast<float>(GreatCircleDistance(OnSphere(Latitude(py), Degrees(px)), centre));
    const long double radius = d > 0 ? TruncToInt(guess * r / d) : guess;
    ring[i] = {TruncToInt(c.x + radius * cos_t), TruncToInt(c.y + radius * sin_t)};
  }
  return ring;
}

std::size_t RingCache::Hash::operator()(const Key& k) const {
  std::uint64_t h = static_cast<std::uint32_t>(k.x);
  h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.y);
  h = h * 0x9E3779B97F4A7C15ull ^ std::bit_cast<std::uint32_t>(k.r);
  return static_cast<std::size_t>(h ^ (h >> 29));
}

const RingVertices& RingCache::Ring(MapPoint centre, float radius_km) {
  const Key key{centre.x, centre.y, radius_km};
  if (auto it = rings_.find(key); it != rings_.end()) return it->second;
  if (rings_.size() >= kLargestRings) return transient_ = ComputeRing(centre, radius_km);
  return rings_.emplace(key, ComputeRing(centre, radius_km)).first->second;
}

}  // namespace kartix
