/*
 * Computes distance rings in map units, keeps them under an open-addressed index keyed by centre
 * and radius, and keeps their pixel conversions in two slots, each holding one mapping that
 * MappingSlots assigns. Pixels finds or computes the ring and, when the slot's generation has
 * changed, converts it into the slot's shared buffers. On a later draw of the same conversion it
 * asks for the ring's stroke, and the caller then records the places in StrokeBuffer and calls
 * KeepStroke. Rings past kLargestRings and pixels past kLargestPixels go to scratch storage that
 * lasts only until the next call.
 */
#include "render/ring_cache.h"

#include <algorithm>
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
// Built once. Index kRingDirections holds the angle kRingDirections x step, which brings the ring
// back near direction 0.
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
  // Example: r = 5 km gives guess = 5 x 1200 = 6000 map units along each direction.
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
    // Example: for r = 5, a probe 6000 units out that measures d = 4 gives radius 6000 x 5 / 4 =
    // 7500. A zero radius makes guess 0 and d 0, so radius stays 0 and every vertex lies on the
    // centre.
    const long double radius = d > 0 ? TruncToInt(guess * r / d) : guess;
    ring[i] = {TruncToInt(c.x + radius * cos_t), TruncToInt(c.y + radius * sin_t)};
  }
  return ring;
}

std::size_t RingCache::Hash::operator()(const Key& k) const {
  // The radii of a set differ in the float's high bits only: every bit of
  // the key is mixed into the low bits the table's slots use.
  std::uint64_t h = (std::uint64_t{static_cast<std::uint32_t>(k.x)} << 32 | static_cast<std::uint32_t>(k.y)) ^
                    (std::uint64_t{std::bit_cast<std::uint32_t>(k.r)} * 0x9E3779B97F4A7C15ull);
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::size_t>(h ^ (h >> 31));
}

std::ptrdiff_t RingCache::Find(const Key& key) {
  // A ring kept before is answered from the index without computing it again.
  if (const std::uint32_t* ring = index_.Find(key)) return *ring;
  // Past the limit the ring is computed into transient_ and not kept. Each such call computes it
  // again and overwrites the one before, so a reference from Ring holds only until then.
  if (rings_.size() >= kLargestRings) {
    transient_ = ComputeRing({key.x, key.y}, key.r);
    return -1;
  }
  // rings_ is a deque, so references to kept rings stay valid as more are pushed. converted_ grows
  // in step, so a ring's index also indexes its conversion records.
  rings_.push_back(ComputeRing({key.x, key.y}, key.r));
  converted_.emplace_back();
  index_.Insert(key, static_cast<std::uint32_t>(rings_.size() - 1));
  return static_cast<std::ptrdiff_t>(rings_.size()) - 1;
}

const RingVertices& RingCache::Ring(MapPoint centre, float radius_km) {
  const std::ptrdiff_t i = Find({centre.x, centre.y, radius_km});
  return i < 0 ? transient_ : rings_[static_cast<std::size_t>(i)];
}

std::size_t RingCache::SlotFor(const PixelMapping& mapping, int raster_width, int raster_height) {
  bool fresh = false;
  // Pixels tells apart conversions made under an older mapping by comparing their generation with
  // the slot's.
  const std::size_t s = mappings_.For(mapping, raster_width, raster_height, fresh);
  if (fresh) {  // emptied, keeping the room for the next mapping's rings
    slots_[s].points.clear();
    slots_[s].pieces.clear();
    slots_[s].places.clear();
  }
  return s;
}

// Appends the ring's pixels and pieces to `out` and `pieces`.
RingPixels RingCache::Convert(const RingVertices& vertices, const PixelMapping& mapping, std::vector<PixelPoint>& out,
                              std::vector<RingPiece>& pieces) {
  const PictureSize& frame = mapping.Frame();
  const std::size_t first = out.size(), first_piece = pieces.size();
  // Room for every vertex is made first. ToPixels writes n of them, leaving out repeated pixels,
  // and the buffer is cut back to n.
  out.resize(first + vertices.size());
  bool touches = false;
  const std::size_t n = mapping.ToPixels(vertices, out.data() + first, frame.width, frame.height, touches);
  out.resize(first + n);
  const std::span<const PixelPoint> pixels(out.data() + first, n);
  // A pixel counts as visible when x is in [1, width) and y is in [1, height).
  const bool visible = std::any_of(pixels.begin(), pixels.end(), [&](PixelPoint q) {
    return q.x >= 1 && q.x < frame.width && q.y >= 1 && q.y < frame.height;
  });
  // A line wholly on one side of the picture has no pixel in it.
  const int left = frame.left, top = frame.top, right = frame.left + frame.width, bottom = frame.top + frame.height;
  for (std::size_t i = 1; i < n; ++i) {
    const PixelPoint a = pixels[i - 1], b = pixels[i];
    if ((a.x < left && b.x < left) || (a.x >= right && b.x >= right) || (a.y < top && b.y < top) ||
        (a.y >= bottom && b.y >= bottom))
      continue;
    const auto at = static_cast<std::uint32_t>(i - 1);
    if (pieces.size() > first_piece && pieces.back().first + pieces.back().count - 1 == at)
      ++pieces.back().count;
    else
      pieces.push_back({at, 2});
  }
  // The spans point into out and pieces, and they hold only until those vectors next reallocate.
  return {pixels, {pieces.data() + first_piece, pieces.size() - first_piece}, touches, visible, {}};
}

RingPixels RingCache::Pixels(MapPoint centre, float radius_km, const PixelMapping& mapping, int raster_width,
                             int raster_height) {
  // Cleared first, so that a KeepStroke after a call that wanted no stroke does nothing.
  wanted_ring_ = -1;
  const std::ptrdiff_t i = Find({centre.x, centre.y, radius_km});
  const RingVertices& vertices = i < 0 ? transient_ : rings_[static_cast<std::size_t>(i)];
  // A ring that is not kept has no conversion record, so it uses no slot and is converted into
  // scratch.
  const std::size_t s = i < 0 ? 0 : SlotFor(mapping, raster_width, raster_height);
  Slot& slot = slots_[s];
  // Scratch is cleared on each such call, so its spans last only until the next call.
  if (i < 0 || slot.points.size() + vertices.size() > kLargestPixels) {
    scratch_.clear();
    scratch_pieces_.clear();
    return Convert(vertices, mapping, scratch_, scratch_pieces_);
  }
  Converted& c = converted_[static_cast<std::size_t>(i)][s];
  // A record made for another generation of the slot means the ring is converted again, appended
  // to the slot's buffers.
  const bool converted = c.generation != mappings_.Generation(s);
  if (converted) {
    const std::size_t first = slot.points.size(), first_piece = slot.pieces.size();
    const RingPixels pixels = Convert(vertices, mapping, slot.points, slot.pieces);
    // Assigning a whole new record also resets stroke to kDrawnOnce and empties the place range,
    // so places kept under an older mapping are dropped.
    c = {.generation = mappings_.Generation(s),
         .first = static_cast<std::uint32_t>(first),
         .count = static_cast<std::uint32_t>(pixels.vertices.size()),
         .first_piece = static_cast<std::uint32_t>(first_piece),
         .pieces = static_cast<std::uint32_t>(pixels.pieces.size()),
         .touches = pixels.touches,
         .visible = pixels.visible};
  }
  RingPixels pixels{.vertices = {slot.points.data() + c.first, c.count},
                    .pieces = {slot.pieces.data() + c.first_piece, c.pieces},
                    .touches = c.touches,
                    .visible = c.visible,
                    .stroke = {}};
  if (c.stroke == Converted::Stroke::kKept) {
    pixels.stroke = {
        .places = {slot.places.data() + c.first_place, c.places}, .top = c.top, .bottom = c.bottom, .kept = true};
  } else if (c.stroke == Converted::Stroke::kWanted || (c.stroke == Converted::Stroke::kDrawnOnce && !converted)) {
    c.stroke = Converted::Stroke::kWanted;
    pixels.stroke.wanted = true;
    wanted_ring_ = i;
    wanted_slot_ = s;
  }
  return pixels;
}

void RingCache::KeepStroke() {
  // Only the ring that Pixels last marked as wanted is kept, and only once: wanted_ring_ is
  // cleared before anything else, so a repeated call does nothing.
  if (wanted_ring_ < 0) return;
  Slot& slot = slots_[wanted_slot_];
  Converted& c = converted_[static_cast<std::size_t>(wanted_ring_)][wanted_slot_];
  wanted_ring_ = -1;
  const std::vector<std::uint32_t>& places = stroke_buffer_;
  // When the slot is full of places, the ring is marked kTooMany, so its later draws stop asking
  // for a stroke under this conversion.
  if (slot.places.size() + places.size() > kLargestPlaces) {
    c.stroke = Converted::Stroke::kTooMany;
    return;
  }
  const auto [top, bottom] = mappings_.RowsOf(wanted_slot_, places);
  c.first_place = static_cast<std::uint32_t>(slot.places.size());
  c.places = static_cast<std::uint32_t>(places.size());
  c.top = top;
  c.bottom = bottom;
  c.stroke = Converted::Stroke::kKept;
  // The places are copied out of stroke_buffer_, so the buffer can be refilled for the next ring.
  slot.places.insert(slot.places.end(), places.begin(), places.end());
}

}  // namespace kartix
