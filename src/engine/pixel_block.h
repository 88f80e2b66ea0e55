// The memory of a raster. A map's raster is tens of megabytes, written row
// band by row band as pictures come to use it; taken as ordinary pages those
// first writes cost thousands of page faults, more than drawing the map.
// Large blocks are therefore asked for in huge pages where the system offers
// them, and blocks of a quarter of a megabyte or more (a picture of a few
// hundred pixels) with all their pages at once, or from the heap where it
// is in huge pages.
#pragma once

#include <cstddef>

#include "engine/colour.h"

namespace kartix {

class PixelBlock {
 public:
  PixelBlock() = default;
  // `count` pixels, not yet set; throws std::bad_alloc when memory runs out.
  explicit PixelBlock(std::size_t count);
  PixelBlock(const PixelBlock& other);
  PixelBlock(PixelBlock&& other) noexcept;
  PixelBlock& operator=(PixelBlock other) noexcept;
  ~PixelBlock();

  Pixel* data() { return data_; }
  const Pixel* data() const { return data_; }
  std::size_t size() const { return count_; }

 private:
  Pixel* data_ = nullptr;
  std::size_t count_ = 0;
  std::size_t mapped_ = 0;  // bytes mapped for a large block; 0 for one from new
};

}  // namespace kartix
