#include "engine/huge_pages.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kartix {

namespace {

std::size_t heap_block_limit = 0;
// Set by the first block mapped and by the first attempt to place the heap:
// from then on the limit stays as it is.
std::atomic<bool> heap_settled{false};

// The first line of a small system file, or "".
std::string FirstLine(const char* path) {
  std::string line;
  if (std::FILE* f = std::fopen(path, "re")) {
    char buffer[128];
    if (std::fgets(buffer, sizeof buffer, f)) line = buffer;
    std::fclose(f);
  }
  return line;
}

#if defined(__GLIBC__)
// Whether no page of [start, start + bytes) has been taken yet (a page
// written before the hint makes its whole huge page ordinary pages).
bool NoPageTaken(std::uintptr_t start, std::size_t bytes, std::uintptr_t page) {
  unsigned char resident[256];  // on the stack: a list on the heap could land in the room itself
  for (std::size_t at = 0; at < bytes; at += sizeof resident * page) {
    const std::size_t span = std::min<std::size_t>(bytes - at, sizeof resident * page);
    if (mincore(reinterpret_cast<void*>(start + at), span, resident) != 0) return false;
    for (std::size_t i = 0; i < (span + page - 1) / page; ++i)
      if (resident[i] & 1) return false;
  }
  return true;
}
#endif

}  // namespace

std::size_t WholeHugePages(std::size_t bytes) {
  if (bytes > SIZE_MAX - kHugePage) return 0;
  return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}

void* MapHugePages(std::size_t bytes) {
  // Map one huge page more than needed and give back what lies outside the
  // aligned part: mmap itself only aligns to ordinary pages.
  if (bytes == 0 || bytes > SIZE_MAX - kHugePage) return nullptr;
  // A block with huge pages of its own settles how blocks are taken.
  heap_settled = true;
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

bool HugePagesOffered() {
  const std::string enabled = FirstLine("/sys/kernel/mm/transparent_hugepage/enabled");
  return !enabled.empty() && enabled.find("[never]") == std::string::npos &&
         FirstLine("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size") == std::to_string(kHugePage) + "\n" &&
         prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 0;
}

std::size_t HeapBlockLimit() { return heap_block_limit; }

HeapRoom PutHeapInHugePages(std::size_t bytes, std::size_t block_limit) {
#if defined(__GLIBC__)
  // On a 64-bit system glibc maps each block of 32 MiB or more itself, and
  // takes no higher threshold.
  constexpr std::size_t kLargestHeapBlock = std::size_t{32} << 20;
  const long page_size = sysconf(_SC_PAGESIZE);
  if (kAddressSanitizer || sizeof(void*) != 8 || page_size <= 0 || bytes == 0 || bytes % kHugePage != 0 ||
      block_limit >= bytes || bytes + static_cast<std::size_t>(page_size) >= kLargestHeapBlock ||
      heap_settled.exchange(true) || !HugePagesOffered())
    return {};
  const auto page = static_cast<std::uintptr_t>(page_size);
  // The heap made first (glibc makes it with its first block), so that
  // moving the break below is seen as moving it.
  void* volatile first = std::malloc(1);
  std::free(first);
  // The break moves up to one page before a huge-page boundary. glibc,
  // finding it moved, starts the heap's free room afresh there (what was
  // left below goes to its lists of free blocks) and puts its next block at
  // the start, the block's header in that one page: the huge pages after it
  // are not touched before they are marked.
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (end == static_cast<std::uintptr_t>(-1)) return {};
  const std::uintptr_t boundary = (end + page + kHugePage) & ~(kHugePage - 1);
  if (sbrk(static_cast<intptr_t>(boundary - page - end)) == reinterpret_cast<void*>(-1)) return {};
  // One block across the huge pages, given back at once: the heap keeps the
  // room (never trimmed), and the header of the free room beyond it falls
  // after the last huge page.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
  void* volatile grown = std::malloc(bytes + page);
  const auto at = reinterpret_cast<std::uintptr_t>(grown);
  std::free(grown);
  const bool placed = at == boundary - page + 2 * sizeof(std::size_t) && NoPageTaken(boundary, bytes, page) &&
                      madvise(reinterpret_cast<void*>(boundary), bytes, MADV_HUGEPAGE) == 0;
  // From now on, blocks below the limit come from the heap (a page more for
  // glibc's header); where it could not be placed, those of 128 KiB and
  // more are mapped (glibc's threshold at start, no longer moved by glibc
  // once set).
  constexpr std::size_t kUsualLargestHeapBlock = std::size_t{128} << 10;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(placed ? block_limit + page : kUsualLargestHeapBlock));
  if (!placed) return {};
  heap_block_limit = block_limit;
  return {boundary, bytes};
#else
  (void)bytes;
  (void)block_limit;
  return {};
#endif
}

}  // namespace kartix
