// Blocks of memory in whole huge pages (2 MiB) where the system offers them.
// Each ordinary page a process touches first costs a page fault, and on
// some machines thousands of those take longer than reading and drawing
// the map; a huge page is one fault for 512 of them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kartix {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Built with the address sanitizer, the program takes its blocks from
// operator new instead, where reads and writes past a block's end are
// caught; mapped pages it does not watch.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// `bytes` rounded up to whole huge pages; 0 when that does not fit a size_t.
std::size_t WholeHugePages(std::size_t bytes);

// A block of `bytes` (whole huge pages) on a huge-page boundary, its pages
// not yet touched, or nullptr. Where huge pages are off, ordinary ones
// serve. Given back with munmap.
void* MapHugePages(std::size_t bytes);

// The pages of a block's first `bytes` taken at once, as if written, where
// the system can do that; otherwise each is taken when first written.
void TakePages(void* block, std::size_t bytes);

// Whether the system gives a process huge pages of kHugePage where it asks:
// they are on (always or when asked for) and of that size, and not turned
// off for this process.
bool HugePagesOffered();

// The part of the heap in huge pages, [start, start + bytes); empty where
// the heap could not be placed so.
struct HeapRoom {
  std::uintptr_t start = 0;
  std::size_t bytes = 0;
};

// For a process that draws once and ends (kartix-render): the C library's
// heap grows into `bytes` of huge pages, and the blocks below `block_limit`
// that would have been given huge pages of their own come from it, several
// to a huge page. Its strings and lists, the font's tables and the smaller
// map tables otherwise take ordinary pages one fault at a time. From then
// on the heap is never given back to the system before the end, and once
// its room is used up it grows in ordinary pages (the largest maps of the
// shipped data take about half of 24 MiB).
//
// Only the first call can place it, and only before any block has had huge
// pages of its own: a block must be given back the way it was taken. Where
// it is not placed (another C library, the address sanitizer, no huge
// pages offered), the room is empty, blocks are taken as before, and at
// most the heap's first 2 MiB are skipped and its blocks of 128 KiB and more
// are mapped.
HeapRoom PutHeapInHugePages(std::size_t bytes, std::size_t block_limit);

// Blocks of fewer bytes than this come from the heap: 0 unless the heap
// was put in huge pages, and never changed after the first block.
std::size_t HeapBlockLimit();

}  // namespace kartix
