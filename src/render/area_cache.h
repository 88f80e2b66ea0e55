// What the areas of the map data wrote into the picture: the runs of their
// fills and the places of their outlines, kept for the two mappings drawn
// last. While the view stays (paint, labels, circles or colours edited), a
// redraw writes them again instead of converting, scanning and tracing each
// area; colours are applied as they are written.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/map_canvas.h"
#include "engine/map_store.h"
#include "render/mapping_slots.h"
#include "render/open_table.h"

namespace kartix {

// An area: its points (one polygon, or several rings one after another in a
// table), the table's version, and how it is drawn: filled by the brush,
// outlined only, or an open line.
enum class AreaDrawn : std::uint8_t { kFilled, kOutlined, kOpenLine };
struct AreaKey {
  const MapPoint* points;
  std::size_t count;
  std::uint64_t version;
  AreaDrawn drawn;
  friend bool operator==(const AreaKey&, const AreaKey&) = default;
};

// What a mapping's drawing of an area may do: write the kept runs and
// places, record them while drawing (`wanted`: the second drawing under the
// mapping, handed to Keep), or neither (the first drawing: a view that moves
// on each redraw never pays for recording). The runs and places stay valid
// until the next Keep, or a Find under another mapping or in a later redraw.
struct KeptArea {
  bool kept = false, wanted = false;
  std::span<const FillRun> runs;
  std::span<const std::uint32_t> places;
  int top = 0, bottom = 0;
};

class AreaCache {
 public:
  // What one mapping keeps at most: runs of 12 bytes and places of 4, about
  // 40 MB; the map at 3000 pixels needs a tenth of it.
  static constexpr std::size_t kLargestRuns = std::size_t{2} << 20;
  static constexpr std::size_t kLargestPlaces = std::size_t{4} << 20;

  // Called as each redraw begins: a mapping's first redraw looks nothing up.
  void BeginRedraw() { ++redraws_; }
  KeptArea Find(const AreaKey& key, const PixelMapping& mapping, int raster_width, int raster_height);
  // Where a wanted area's runs and places are recorded, and their keeping
  // with the area Find answered last.
  std::vector<FillRun>& Runs() { return run_buffer_; }
  std::vector<std::uint32_t>& Places() { return place_buffer_; }
  void Keep();
  // Room for the writes of kept areas a painter queues, kept from redraw to
  // redraw: thousands of areas a redraw.
  std::vector<KeptWrite>& Queue() { return queue_; }

 private:
  struct Hash {
    std::size_t operator()(const AreaKey& k) const;
  };
  struct Entry {
    AreaKey key{};
    enum class State : std::uint8_t { kNotRecorded, kKept, kTooMany } state = State::kNotRecorded;
    std::uint32_t first_run = 0, runs = 0, first_place = 0, places = 0;
    std::int32_t top = 0, bottom = 0;
  };
  struct Slot {
    OpenTable<AreaKey, Hash> index;  // the entry of each area
    std::vector<Entry> entries;
    std::vector<FillRun> runs;
    std::vector<std::uint32_t> places;
    std::uint64_t first_redraw = 0;  // the redraw it was given its mapping in
    // The entry after the one found last: a redraw asks for the areas in
    // the order the one before asked, so the next area is most often there,
    // next in memory, and the table's scattered slots are not read.
    std::size_t next = 0;
  };
  MappingSlots mappings_;
  std::uint64_t redraws_ = 0;
  struct {
    std::uint64_t redraw = 0;
    const PixelMapping* mapping = nullptr;
    std::size_t slot = 0;
  } redraw_slot_;
  std::array<Slot, 2> slots_;
  std::vector<KeptWrite> queue_;
  std::vector<FillRun> run_buffer_;
  std::vector<std::uint32_t> place_buffer_;
  std::ptrdiff_t wanted_ = -1;  // the entry Find answered last, when wanted
  std::size_t wanted_slot_ = 0;
};

}  // namespace kartix
