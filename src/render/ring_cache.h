// The vertices of distance rings in map units, kept from redraw to redraw,
// and their pixels under the mappings drawn last. A ring's vertices depend
// only on its centre and radius, never on the view; its pixels depend on the
// view, which stays while paint, labels or circles are edited.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/map_store.h"
#include "engine/view_window.h"
#include "render/mapping_slots.h"
#include "render/open_table.h"

namespace kartix {

// 200 directions, and the first vertex again to close the ring.
inline constexpr int kRingDirections = 200;
using RingVertices = std::array<MapPoint, kRingDirections + 1>;

// Each ring great-circle-corrected in each of its directions: the one cost
// of the circles that does not depend on the picture.
RingVertices ComputeRing(MapPoint centre, float radius_km);

// A ring in pixels: its vertices with each one on the pixel of the vertex
// before it left out (its line would draw nothing), whether their box meets
// the picture (`touches`), and whether one lies inside it away from the top
// and left edge (`visible`: concentric rings go on while one is).
// `pieces` are the runs of the ring's lines that can meet the picture: a
// one-pixel pen draws inside the picture only, so it draws these alone.
struct RingPiece {
  std::uint32_t first, count;  // the ring's vertices [first, first + count)
};
// The places in the raster a one-pixel pen wrote for the ring under the
// mapping (see MapCanvas::Store), once it has been drawn and kept; `wanted`
// when the ring is to be drawn recording them and handed to KeepStroke.
struct RingStroke {
  std::span<const std::uint32_t> places;
  int top = 0, bottom = 0;  // the rows they lie in
  bool kept = false, wanted = false;
};
struct RingPixels {
  std::span<const PixelPoint> vertices;
  std::span<const RingPiece> pieces;
  bool touches = false, visible = false;
  RingStroke stroke;
};

class RingCache {
 public:
  // The rings of the heaviest drawings (120 centres with rings every
  // kilometre, hundreds of thousands of rings) would take gigabytes: past
  // this many, further rings are computed on each redraw instead. The
  // rings already kept stay, so each redraw finds the same ones.
  static constexpr std::size_t kLargestRings = 40000;  // about 64 MB
  // The pixels kept for one mapping, about 16 MB: the 5,000 rings of 120
  // concentric sets on a picture fit many times over.
  static constexpr std::size_t kLargestPixels = std::size_t{2} << 20;
  // The places kept for one mapping, 16 MB: the 2.4 million a redraw of
  // those 5,000 rings writes.
  static constexpr std::size_t kLargestPlaces = std::size_t{4} << 20;

  const RingVertices& Ring(MapPoint centre, float radius_km);
  // The ring's pixels under the mapping, valid until the next call. The
  // pixels of the two mappings used last are kept: a view's redraws
  // alternate between two refinements of its latitude factor.
  // A raster of another size keeps no places of the other's.
  RingPixels Pixels(MapPoint centre, float radius_km, const PixelMapping& mapping, int raster_width, int raster_height);
  // Where the places of a ring being drawn are recorded, and their keeping
  // with the ring Pixels returned last (when its stroke was wanted).
  std::vector<std::uint32_t>& StrokeBuffer() { return stroke_buffer_; }
  void KeepStroke();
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
  // Where a ring's pixels lie in a slot, for the slot's generation.
  struct Converted {
    std::uint64_t generation = 0;
    std::uint32_t first = 0, count = 0;
    std::uint32_t first_piece = 0, pieces = 0;
    std::uint32_t first_place = 0, places = 0;
    std::int32_t top = 0, bottom = 0;
    bool touches = false, visible = false;
    // A ring is recorded the second time a mapping draws it: a view that
    // moves on each redraw (dragged, wheeled) never pays for recording.
    enum class Stroke : std::uint8_t { kDrawnOnce, kWanted, kKept, kTooMany } stroke = Stroke::kDrawnOnce;
  };
  // The pixels of the rings drawn under one slot's mapping, one after another.
  struct Slot {
    std::vector<PixelPoint> points;
    std::vector<RingPiece> pieces;
    std::vector<std::uint32_t> places;
  };
  // The index of the ring kept for the key, or -1 past the limit (the
  // ring is then in transient_).
  std::ptrdiff_t Find(const Key& key);
  std::size_t SlotFor(const PixelMapping& mapping, int raster_width, int raster_height);
  static RingPixels Convert(const RingVertices& vertices, const PixelMapping& mapping, std::vector<PixelPoint>& out,
                            std::vector<RingPiece>& pieces);

  OpenTable<Key, Hash> index_;  // the ring number of each key
  std::deque<RingVertices> rings_;
  std::vector<std::array<Converted, 2>> converted_;  // per ring, per slot
  RingVertices transient_;                           // a ring past the limit
  MappingSlots mappings_;
  std::array<Slot, 2> slots_;
  std::vector<PixelPoint> scratch_;  // pixels past a slot's limit
  std::vector<RingPiece> scratch_pieces_;
  std::vector<std::uint32_t> stroke_buffer_;
  // The ring and slot Pixels answered last, when a stroke was wanted.
  std::ptrdiff_t wanted_ring_ = -1;
  std::size_t wanted_slot_ = 0;
};

}  // namespace kartix
