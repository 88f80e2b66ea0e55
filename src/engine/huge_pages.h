// Blocks of memory in whole huge pages (2 MiB) where the system offers them.
// Each ordinary page a process touches first costs a page fault, and on
// some machines thousands of those take longer than reading and drawing
// the map; a huge page is one fault for 512 of them.
#pragma once

#include <cstddef>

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

// For a process that draws once and ends (kartix-render): the C library's
// heap grows into `bytes` of huge pages, and the blocks below `block_limit`
// that would have been given huge pages of their own come from it, several
// to a huge page. Its strings and lists, the font's tables and the smaller
// map tables otherwise take ordinary pages one fault at a time. The heap is
// then never given back to the system before the end. To be called first
// in main, before any block is taken; false, and nothing changed, where the
// heap cannot be placed so (another C library, the address sanitizer).
bool PutHeapInHugePages(std::size_t bytes, std::size_t block_limit);

// Blocks of fewer bytes than this come from the heap: 0 unless the heap
// was put in huge pages.
std::size_t HeapBlockLimit();

}  // namespace kartix
