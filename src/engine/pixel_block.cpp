#include "engine/pixel_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "engine/bulk_allocator.h"
#include "engine/huge_pages.h"

namespace kartix {

PixelBlock::PixelBlock(std::size_t count) : count_(count) {
  if (count == 0) return;
  if (count > (SIZE_MAX - 2 * kHugePage) / sizeof(Pixel)) throw std::bad_alloc();
  const std::size_t bytes = count * sizeof(Pixel);
  // The bulk allocator's rule for what comes from the heap (everything under
  // the address sanitizer), so that the two never take a block differently.
  if (bytes >= kHugePage && !BulkAllocator<Pixel>::FromHeap(bytes)) {
    const std::size_t whole = WholeHugePages(bytes);
    data_ = static_cast<Pixel*>(MapHugePages(whole));
    if (!data_) throw std::bad_alloc();
    mapped_ = whole;
  } else {
    // A raster this small is a picture of a few hundred pixels, written
    // whole by its first redraw: its pages are taken together rather than
    // faulted in one by one. Where the heap is in huge pages, a picture
    // below its limit (up to about 1400 pixels square) shares them.
    data_ = BulkAllocator<Pixel>().allocate(count);
  }
}

PixelBlock::PixelBlock(const PixelBlock& other) : PixelBlock(other.count_) {
  if (count_) std::memcpy(data_, other.data_, count_ * sizeof(Pixel));
}

PixelBlock::PixelBlock(PixelBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      count_(std::exchange(other.count_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

PixelBlock& PixelBlock::operator=(PixelBlock other) noexcept {
  std::swap(data_, other.data_);
  std::swap(count_, other.count_);
  std::swap(mapped_, other.mapped_);
  return *this;
}

PixelBlock::~PixelBlock() {
  if (mapped_)
    munmap(data_, mapped_);
  else if (data_)
    BulkAllocator<Pixel>().deallocate(data_, count_);
}

}  // namespace kartix
