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

}  // namespace kartix
