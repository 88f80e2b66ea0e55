/*
 * Keeps what each area drew under the last two mappings, so a redraw with an unchanged view writes
 * it back instead of drawing again. After BeginRedraw, Find is called for each area; it picks the
 * slot MappingSlots gives the mapping and answers draw, record, or write kept data. After a
 * recorded drawing, Keep copies the run and place buffers into that slot under the entry Find
 * named. Under one mapping, an area is drawn plainly in the first redraw, recorded in the second
 * and written from the cache from the third on.
 */
#include "render/area_cache.h"

#include <algorithm>

namespace kartix {

// Pointer, count, version and drawing kind are folded together, then the multiply-and-shift rounds
// spread the bits across the whole word.
std::size_t AreaCache::Hash::operator()(const AreaKey& k) const {
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.points) ^ (k.count << 2) ^ (k.version << 17) ^
                    static_cast<std::uint64_t>(k.drawn);
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::size_t>(h ^ (h >> 31));
}

KeptArea AreaCache::Find(const AreaKey& key, const PixelMapping& mapping, int raster_width, int raster_height) {
  // Cleared first, so a Keep after any answer other than wanted does nothing.
  wanted_ = -1;
  // A redraw draws every area through one mapping: its slot is found once.
  bool fresh = false;
  // The slot is resolved again only when the redraw or the mapping object changes. Resetting next
  // makes this redraw's guesses start at the first entry.
  if (redraw_slot_.redraw != redraws_ || redraw_slot_.mapping != &mapping) {
    redraw_slot_ = {redraws_, &mapping, mappings_.For(mapping, raster_width, raster_height, fresh)};
    slots_[redraw_slot_.slot].next = 0;
  }
  const std::size_t s = redraw_slot_.slot;
  Slot& slot = slots_[s];
  if (fresh) {  // emptied, keeping the room for the next mapping's areas
    slot.index.Clear();
    slot.entries.clear();
    slot.runs.clear();
    slot.places.clear();
    slot.first_redraw = redraws_;
  }
  // The mapping's first redraw draws as if nothing were kept: a view that
  // moves on each redraw costs no more than that.
  if (slot.first_redraw == redraws_) return {};
  std::size_t at = slot.next;
  // The guess misses on the first area, on areas asked for in a new order, and on new areas. The
  // table then finds the entry, or a new unrecorded one is appended.
  if (at >= slot.entries.size() || !(slot.entries[at].key == key)) {
    if (const std::uint32_t* found = slot.index.Find(key)) {
      at = *found;
    } else {
      at = slot.entries.size();
      slot.index.Insert(key, static_cast<std::uint32_t>(at));
      slot.entries.push_back({.key = key});
    }
  }
  // Even after a miss the guess continues from where the area was found, so areas that follow in
  // the old order are found by guess again.
  slot.next = at + 1;
  Entry& e = slot.entries[at];
  switch (e.state) {
    case Entry::State::kKept:
      return {.kept = true,
              .runs = {slot.runs.data() + e.first_run, e.runs},
              .places = {slot.places.data() + e.first_place, e.places},
              .top = e.top,
              .bottom = e.bottom};
    // A new entry and one whose recording never reached Keep both land here, so an unkept area is
    // asked for again in the next redraw.
    case Entry::State::kNotRecorded:
      wanted_ = static_cast<std::ptrdiff_t>(at);
      wanted_slot_ = s;
      return {.kept = false, .wanted = true, .runs = {}, .places = {}, .top = 0, .bottom = 0};
    // An area once too large stays unkept for as long as the slot holds this mapping.
    case Entry::State::kTooMany:
      break;
  }
  return {};
}

void AreaCache::Keep() {
  if (wanted_ < 0) return;
  Slot& slot = slots_[wanted_slot_];
  Entry& e = slot.entries[static_cast<std::size_t>(wanted_)];
  wanted_ = -1;
  // The limits count the slot's whole arrays. For example, with 2,000,000 runs kept, an area of
  // 100,000 runs makes 2,100,000, above 2 << 20 = 2,097,152, and is refused; smaller later areas
  // may still fit.
  if (slot.runs.size() + run_buffer_.size() > kLargestRuns ||
      slot.places.size() + place_buffer_.size() > kLargestPlaces) {
    e.state = Entry::State::kTooMany;
    return;
  }
  const auto [top, bottom] = mappings_.RowsOf(wanted_slot_, place_buffer_);
  e = {.key = e.key,
       .state = Entry::State::kKept,
       .first_run = static_cast<std::uint32_t>(slot.runs.size()),
       .runs = static_cast<std::uint32_t>(run_buffer_.size()),
       .first_place = static_cast<std::uint32_t>(slot.places.size()),
       .places = static_cast<std::uint32_t>(place_buffer_.size()),
       .top = top,
       .bottom = bottom};
  // The entry holds offsets, not pointers, so it stays correct when these appends move the arrays.
  slot.runs.insert(slot.runs.end(), run_buffer_.begin(), run_buffer_.end());
  slot.places.insert(slot.places.end(), place_buffer_.begin(), place_buffer_.end());
}

}  // namespace kartix
