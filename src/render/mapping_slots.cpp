/*
 * For finds the slot that already holds this mapping and raster size, or else takes over the slot
 * used longest ago and gives it a new generation.
 */
#include "render/mapping_slots.h"

#include <algorithm>

namespace kartix {

std::size_t MappingSlots::For(const PixelMapping& mapping, int raster_width, int raster_height, bool& fresh) {
  auto holds = [&](const Slot& slot) {
    return slot.mapping && *slot.mapping == mapping && slot.raster_width == raster_width &&
           slot.raster_height == raster_height;
  };
  std::size_t s = holds(slots_[0]) ? 0 : 1;
  fresh = !holds(slots_[s]);
  if (fresh) {
    // Ties go to slot 0, as when both slots are still unused with last_used 0.
    s = slots_[0].last_used <= slots_[1].last_used ? 0 : 1;
    slots_[s] = {mapping, raster_width, raster_height, ++generations_, 0};
  }
  slots_[s].last_used = ++uses_;
  return s;
}

std::pair<int, int> MappingSlots::RowsOf(std::size_t slot, std::span<const std::uint32_t> places) const {
  if (places.empty()) return {0, 0};
  const auto [low, high] = std::minmax_element(places.begin(), places.end());
  // Clamping the width to 1 avoids dividing by zero on a slot that was never set.
  const auto width = static_cast<std::uint32_t>(std::max(slots_[slot].raster_width, 1));
  // The bottom row is exclusive. For example, with width 100, places 250 and 730 give rows {2, 8}.
  return {static_cast<int>(*low / width), static_cast<int>(*high / width) + 1};
}

}  // namespace kartix
