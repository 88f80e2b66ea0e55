// Paint records: each click of painting, kept in map units so that the
// painting follows every pan, zoom and size change.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/colour.h"

namespace kartix {

struct PaintRecord {
  std::int32_t x = 0, y = 0;  // map units of the clicked pixel
  Colour colour = 0;
  friend bool operator==(const PaintRecord&, const PaintRecord&) = default;
};

// The most records a painting holds.
inline constexpr std::size_t kMaxPaintRecords = 1299;

using PaintRecords = std::vector<PaintRecord>;

}  // namespace kartix
