// Two places for pixels worked out under one mapping each. A view's redraws
// alternate between two refinements of its latitude factor, so two are kept;
// a third mapping takes the place of the one used longest ago.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "engine/view_window.h"

namespace kartix {

class MappingSlots {
 public:
  // The slot holding the mapping's pixels on a raster of this size; `fresh`
  // when it was just given to them (what it held is to be dropped).
  std::size_t For(const PixelMapping& mapping, int raster_width, int raster_height, bool& fresh);
  // Changes whenever the slot is given to another mapping: a record of an
  // older generation is not this slot's.
  std::uint64_t Generation(std::size_t slot) const { return slots_[slot].generation; }
  // The rows [top, bottom) that raster places (y x width + x) on the
  // slot's raster lie in; {0, 0} for none.
  std::pair<int, int> RowsOf(std::size_t slot, std::span<const std::uint32_t> places) const;

 private:
  struct Slot {
    std::optional<PixelMapping> mapping;
    int raster_width = 0, raster_height = 0;
    std::uint64_t generation = 0, last_used = 0;
  };
  std::array<Slot, 2> slots_;
  std::uint64_t generations_ = 0, uses_ = 0;
};

}  // namespace kartix
