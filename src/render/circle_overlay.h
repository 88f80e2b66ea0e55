// Distance circles: rings of equal ground distance around chosen centres.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/colour.h"

namespace kartix {

// One centre with its style, as the circle window held it when the centre
// was placed.
struct DistanceCircleSet {
  std::int32_t centre_x = 0, centre_y = 0;  // map units
  std::int32_t interval_km = 100;           // the first ring's radius and the spacing of the others
  std::int32_t pen_width = 1;               // 1 to 5
  Colour colour = 0x000000FF;               // rings, cross and texts
  bool concentric = false;                  // rings at 2, 3, … times the interval while one still shows
  bool show_distance = true;
  bool show_centre = true;
  friend bool operator==(const DistanceCircleSet&, const DistanceCircleSet&) = default;
};

// The most centres kept at once.
inline constexpr std::size_t kMaxCircleSets = 120;

struct CircleOverlay {
  bool display = true;  // 距離円表示
  bool active = false;  // a centre has been placed since 中心指定
  std::vector<DistanceCircleSet> sets;
};

}  // namespace kartix
