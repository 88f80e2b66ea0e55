#include "engine/huge_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

namespace {
std::size_t heap_block_limit = 0;
}  // namespace

std::size_t HeapBlockLimit() { return heap_block_limit; }

bool PutHeapInHugePages(std::size_t bytes, std::size_t block_limit) {
#if defined(__GLIBC__)
  // The C library maps each block from this size up, whatever it is told.
  constexpr std::size_t kLargestHeapBlock = std::size_t{32} << 20;
  const long page_size = sysconf(_SC_PAGESIZE);
  if (kAddressSanitizer || page_size <= 0 || bytes % kHugePage != 0 || block_limit > kLargestHeapBlock ||
      bytes + static_cast<std::size_t>(page_size) >= kLargestHeapBlock)
    return false;
  const auto page = static_cast<std::uintptr_t>(page_size);
  // The C library's heap made, as it is at its first block.
  void* volatile first = std::malloc(1);
  std::free(first);
  // The heap goes on one page before a huge-page boundary: the C library
  // writes the header of the block below in that page, and the huge pages
  // after it are not touched before they are marked (a page touched first
  // would make its whole huge page ordinary pages).
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (end == static_cast<std::uintptr_t>(-1)) return false;
  const std::uintptr_t boundary = (end + page + kHugePage - 1) & ~(kHugePage - 1);
  if (sbrk(static_cast<intptr_t>(boundary - page - end)) == reinterpret_cast<void*>(-1)) return false;
  // One block from the heap across the huge pages, given back at once:
  // the heap keeps the room (never trimmed), and the header of what lies
  // beyond falls after the last huge page.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
  void* volatile grown = std::malloc(bytes + page);
  const auto at = reinterpret_cast<std::uintptr_t>(grown);
  std::free(grown);
  // Where the block is not where it was meant to be, the heap goes on in
  // ordinary pages and large blocks are mapped as before.
  const bool placed = at == boundary - page + 2 * sizeof(std::size_t) &&
                      madvise(reinterpret_cast<void*>(boundary), bytes, MADV_HUGEPAGE) == 0;
  constexpr std::size_t kUsualLargestHeapBlock = std::size_t{128} << 10;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(placed ? block_limit : kUsualLargestHeapBlock));
  if (placed) heap_block_limit = block_limit;
  return placed;
#else
  (void)bytes;
  (void)block_limit;
  return false;
#endif
}

}  // namespace kartix
