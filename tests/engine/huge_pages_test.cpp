#include "engine/huge_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/bulk_allocator.h"
#include "engine/pixel_block.h"

namespace kartix {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20, kQuarterMiB = kMiB / 4;

TEST(HugePages, SizesRoundUpToWholeHugePages) {
  const struct {
    std::size_t bytes, whole;
  } cases[] = {{1, kHugePage},
               {kHugePage - 1, kHugePage},
               {kHugePage, kHugePage},
               {kHugePage + 1, 2 * kHugePage},
               {SIZE_MAX - kHugePage, SIZE_MAX - kHugePage + 1},
               {SIZE_MAX - kHugePage + 2, 0},
               {SIZE_MAX, 0}};
  for (const auto& c : cases) EXPECT_EQ(WholeHugePages(c.bytes), c.whole) << c.bytes;
  EXPECT_EQ(MapHugePages(0), nullptr);
  EXPECT_EQ(MapHugePages(SIZE_MAX - 1), nullptr);
}

// Whether any byte of [p, p + bytes) is still mapped.
bool AnyMapped(const void* p, std::size_t bytes) {
  const long page = 4096;
  for (std::size_t at = 0; at < bytes; at += page) {
    unsigned char resident = 0;
    if (mincore(const_cast<char*>(static_cast<const char*>(p)) + at, page, &resident) == 0 || errno != ENOMEM)
      return true;
  }
  return false;
}

// Blocks on either side of the bulk size and the huge-page size hold every
// byte written into them, start on a huge-page boundary when bulk, and are
// given back whole.
TEST(HugePages, BulkBlocksHoldTheirBytesAndAreGivenBackWhole) {
  BulkAllocator<unsigned char> bulk;
  constexpr std::size_t kBulk = BulkAllocator<unsigned char>::kBulkBytes;  // SIZE_MAX under the sanitizer: none is bulk
  for (const std::size_t bytes : {kQuarterMiB - 1, kQuarterMiB, kHugePage - 1, kHugePage, kHugePage + 1, 5 * kMiB}) {
    unsigned char* p = bulk.allocate(bytes);
    for (std::size_t i = 0; i < bytes; ++i) p[i] = static_cast<unsigned char>(i * 7);
    bool kept = true;
    for (std::size_t i = 0; i < bytes; ++i) kept = kept && p[i] == static_cast<unsigned char>(i * 7);
    EXPECT_TRUE(kept) << bytes;
    const bool is_bulk = bytes >= kBulk;
    if (is_bulk) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % kHugePage, 0u) << bytes;
    }
    bulk.deallocate(p, bytes);
    if (is_bulk) {
      EXPECT_FALSE(AnyMapped(p, WholeHugePages(bytes))) << bytes;
    }
  }
  // A count whose bytes overflow; a block no system maps (operator new
  // under the sanitizer reports that one itself).
  EXPECT_THROW(BulkAllocator<std::int64_t>().allocate(SIZE_MAX / 4), std::bad_alloc);
  if (!kAddressSanitizer) {
    EXPECT_THROW(bulk.allocate(SIZE_MAX / 2), std::bad_alloc);
  }
}

// A table that grows past every threshold keeps its points.
TEST(HugePages, AGrowingTableKeepsItsValues) {
  std::vector<std::int64_t, BulkAllocator<std::int64_t>> table;
  for (std::int64_t i = 0; i < 1'500'000; ++i) table.push_back(i * 3);
  bool kept = true;
  for (std::int64_t i = 0; i < 1'500'000; ++i) kept = kept && table[static_cast<std::size_t>(i)] == i * 3;
  EXPECT_TRUE(kept);
}

// The command's heap in huge pages (in a child process: it changes how the
// C library hands out memory from then on). Blocks below the limit come
// from the heap, larger ones are mapped on a huge-page boundary as before,
// and each is given back the way it was taken (a block freed the wrong way
// ends the child).
TEST(HugePages, AHeapInHugePagesServesTheBlocksBelowItsLimit) {
  EXPECT_EXIT(
      {
        constexpr std::size_t kLimit = 4 * kMiB;
        const bool placed = PutHeapInHugePages(8 * kMiB, kLimit);
#if defined(__GLIBC__)
        if (placed == kAddressSanitizer) std::exit(1);
#endif
        if (HeapBlockLimit() != (placed ? kLimit : 0)) std::exit(2);
        for (const std::size_t bytes : {kQuarterMiB, kHugePage + 1, kLimit - 1, kLimit, 5 * kMiB}) {
          BulkAllocator<unsigned char> bulk;
          unsigned char* p = bulk.allocate(bytes);
          for (std::size_t i = 0; i < bytes; i += 1024) p[i] = static_cast<unsigned char>(i >> 10);
          for (std::size_t i = 0; i < bytes; i += 1024)
            if (p[i] != static_cast<unsigned char>(i >> 10)) std::exit(3);
          const bool in_heap = reinterpret_cast<std::uintptr_t>(p) < reinterpret_cast<std::uintptr_t>(sbrk(0));
          if (placed && in_heap != (bytes < kLimit)) std::exit(4);
          bulk.deallocate(p, bytes);
          PixelBlock pixels(bytes / sizeof(Pixel));
          pixels.data()[pixels.size() - 1] = 7;
          const bool pixels_in_heap =
              reinterpret_cast<std::uintptr_t>(pixels.data()) < reinterpret_cast<std::uintptr_t>(sbrk(0));
          if (placed && pixels_in_heap != (bytes < kLimit)) std::exit(5);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kartix
