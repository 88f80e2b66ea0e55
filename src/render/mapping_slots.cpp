#include "render/mapping_slots.h"

namespace kartix {

std::size_t MappingSlots::For(const PixelMapping& mapping, int raster_width, int raster_height, bool& fresh) {
  auto holds = [&](const Slot& slot) {
    return slot.mapping && *slot.mapping == mapping && slot.raster_width == raster_width &&
           slot.raster_height == raster_height;
  };
  std::size_t s = holds(slots_[0]) ? 0 : 1;
  fresh = !holds(slots_[s]);
  if (fresh) {
    s = slots_[0].last_used <= slots_[1].last_used ? 0 : 1;
    slots_[s] = {mapping, raster_width, raster_height, ++generations_, 0};
  }
  slots_[s].last_used = ++uses_;
  return s;
}

}  // namespace kartix
