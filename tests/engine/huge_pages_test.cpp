#include "engine/huge_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "engine/bulk_allocator.h"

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

}  // namespace
}  // namespace kartix
