#include "engine/pixel_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "engine/bulk_allocator.h"

namespace kartix {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// A block of whole huge pages on a huge-page boundary, or nullptr.
void* MapHugePages(std::size_t bytes) {
  // Map one huge page more than needed and give back what lies outside the
  // aligned part: mmap itself only aligns to ordinary pages.
  const std::size_t padded = bytes + kHugePage;
  void* raw = mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::size_t tail = start + padded - (aligned + bytes);
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + bytes), tail);
  // Only a hint: where huge pages are off, ordinary ones serve.
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

}  // namespace

PixelBlock::PixelBlock(std::size_t count) : count_(count) {
  if (count == 0) return;
  if (count > (SIZE_MAX - 2 * kHugePage) / sizeof(Pixel)) throw std::bad_alloc();
  const std::size_t bytes = count * sizeof(Pixel);
  if (bytes >= kHugePage) {
    const std::size_t whole = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    data_ = static_cast<Pixel*>(MapHugePages(whole));
    if (!data_) throw std::bad_alloc();
    mapped_ = whole;
  } else {
    // A raster this small is a picture of a few hundred pixels, written
    // whole by its first redraw: its pages are taken together rather than
    // faulted in one by one.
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
