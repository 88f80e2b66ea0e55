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
struct RingPixels {
  std::span<const PixelPoint> vertices;
  std::span<const RingPiece> pieces;
  bool touches = false, visible = false;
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

  const RingVertices& Ring(MapPoint centre, float radius_km);
  // The ring's pixels under the mapping, valid until the next call. The
  // pixels of the two mappings used last are kept: a view's redraws
  // alternate between two refinements of its latitude factor.
  RingPixels Pixels(MapPoint centre, float radius_km, const PixelMapping& mapping);
  std::size_t Size() const { return rings_.size(); }

 private:
  struct Key {
    std::int32_t x, y;
    float r;
    friend bool operator==(const Key&, const Key&) = default;
  };
  static std::size_t Hash(const Key& k);
  // Where a ring's pixels lie in a slot, for the slot's generation.
  struct Converted {
    std::uint64_t generation = 0;
    std::uint32_t first = 0, count = 0;
    std::uint32_t first_piece = 0, pieces = 0;
    bool touches = false, visible = false;
  };
  // The pixels of the rings drawn under one mapping, one after another.
  struct Slot {
    std::optional<PixelMapping> mapping;
    std::uint64_t generation = 0;  // changes when the slot takes another mapping
    std::uint64_t last_used = 0;
    std::vector<PixelPoint> points;
    std::vector<RingPiece> pieces;
  };
  // The index of the ring kept for the key, or -1 past the limit (the
  // ring is then in transient_).
  std::ptrdiff_t Find(const Key& key);
  std::size_t SlotFor(const PixelMapping& mapping);
  static RingPixels Convert(const RingVertices& vertices, const PixelMapping& mapping, std::vector<PixelPoint>& out,
                            std::vector<RingPiece>& pieces);

  // An open table of keys and ring numbers, apart from the rings and small
  // enough to stay in the cache: a redraw looks up thousands of rings.
  struct Entry {
    Key key;
    std::uint32_t ring_plus_one = 0;  // 0: empty
  };
  std::vector<Entry> table_;
  std::deque<RingVertices> rings_;
  std::vector<std::array<Converted, 2>> converted_;  // per ring, per slot
  RingVertices transient_;                           // a ring past the limit
  std::array<Slot, 2> slots_;
  std::uint64_t generations_ = 0, uses_ = 0;
  std::vector<PixelPoint> scratch_;  // pixels past a slot's limit
  std::vector<RingPiece> scratch_pieces_;
};

}  // namespace kartix
