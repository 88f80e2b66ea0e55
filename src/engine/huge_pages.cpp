#include "engine/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace kartix {

std::size_t WholeHugePages(std::size_t bytes) {
  if (bytes > SIZE_MAX - kHugePage) return 0;
  return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}

void* MapHugePages(std::size_t bytes) {
  // Map one huge page more than needed and give back what lies outside the
  // aligned part: mmap itself only aligns to ordinary pages.
  if (bytes == 0 || bytes > SIZE_MAX - kHugePage) return nullptr;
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

void TakePages(void* block, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  // Only the bytes asked for (the system rounds them up to its pages):
  // where the pages are ordinary ones, the rest of the last huge page is
  // never touched. A system too old for this answers EINVAL and the pages
  // come as they are written.
  madvise(block, bytes, MADV_POPULATE_WRITE);
#else
  (void)block;
  (void)bytes;
#endif
}

}  // namespace kartix
