#include "engine/huge_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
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

#if defined(__GLIBC__)
constexpr bool kGlibc = true;
#else
constexpr bool kGlibc = false;
#endif

// Whether any page of [start, start + bytes) is in memory.
bool AnyResident(std::uintptr_t start, std::size_t bytes) {
  std::vector<unsigned char> resident(bytes / 4096);
  if (mincore(reinterpret_cast<void*>(start), bytes, resident.data()) != 0) return true;
  return std::any_of(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; });
}

// Whether the mapping that holds `address` is marked for huge pages.
bool MarkedForHugePages(std::uintptr_t address) {
  std::ifstream maps("/proc/self/smaps");
  bool holds = false;
  for (std::string line; std::getline(maps, line);) {
    unsigned long long low = 0, high = 0;
    if (std::sscanf(line.c_str(), "%llx-%llx ", &low, &high) == 2)
      holds = address >= low && address < high;
    else if (holds && line.starts_with("VmFlags:"))
      return line.find(" hg") != std::string::npos;
  }
  return false;
}

// Puts the heap in huge pages and takes blocks on either side of its limit;
// ends the process with 0, or with the number of the first check failed.
[[noreturn]] void PlaceTheHeapAndTakeBlocks(bool offered) {
  constexpr std::size_t kRoom = 8 * kMiB, kLimit = 4 * kMiB;
  const HeapRoom room = PutHeapInHugePages(kRoom, kLimit);
  if (offered != (room.bytes == kRoom)) std::exit(1);
  if (HeapBlockLimit() != (room.bytes ? kLimit : 0)) std::exit(2);
  if (PutHeapInHugePages(kRoom, kLimit).bytes != 0) std::exit(3);
  if (room.bytes && (AnyResident(room.start, room.bytes) || !MarkedForHugePages(room.start))) std::exit(4);
  // The heap's first block starts in the page before the room.
  const auto in_room = [&](const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    return room.bytes && at + 4096 >= room.start && at < room.start + room.bytes;
  };
  for (const std::size_t bytes : {kQuarterMiB, kHugePage + 1, kLimit - 1, kLimit, 5 * kMiB}) {
    const bool from_heap = room.bytes && bytes < kLimit;
    BulkAllocator<unsigned char> bulk;
    unsigned char* p = bulk.allocate(bytes);
    for (std::size_t i = 0; i < bytes; i += 1024) p[i] = static_cast<unsigned char>(i >> 10);
    for (std::size_t i = 0; i < bytes; i += 1024)
      if (p[i] != static_cast<unsigned char>(i >> 10)) std::exit(5);
    if (in_room(p) != from_heap) std::exit(6);
    if (!from_heap && !kAddressSanitizer && reinterpret_cast<std::uintptr_t>(p) % kHugePage != 0) std::exit(6);
    bulk.deallocate(p, bytes);
    PixelBlock pixels(bytes / sizeof(Pixel));
    pixels.data()[pixels.size() - 1] = 7;
    if (in_room(pixels.data()) != from_heap) std::exit(7);
    // malloc's own blocks come from the room too.
    void* block = std::malloc(bytes);
    if (bytes <= kLimit && in_room(block) != bool(room.bytes)) std::exit(8);
    std::free(block);
  }
  std::exit(0);
}

// A block mapped before the heap is placed keeps the heap where it is, and
// is given back the way it was taken.
[[noreturn]] void MapABlockThenPlaceTheHeap() {
  BulkAllocator<unsigned char> bulk;
  unsigned char* early = bulk.allocate(kMiB);
  early[0] = 1;
  if (PutHeapInHugePages(8 * kMiB, 4 * kMiB).bytes != 0 || HeapBlockLimit() != 0) std::exit(1);
  bulk.deallocate(early, kMiB);
  std::exit(0);
}

// The command's heap in huge pages, each case in a process of its own (it
// changes how the C library hands out memory from then on). Where huge
// pages are offered, the room is marked with none of its pages taken yet;
// blocks below the limit come from it and larger ones are mapped, through
// the bulk allocator or as a raster (and malloc's blocks come from it); each
// is given back the way
// it was taken (a block freed the wrong way ends the process); and the heap
// is placed once only, and never after a block was mapped.
TEST(HugePages, AHeapInHugePagesServesTheBlocksBelowItsLimit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const bool offered = kGlibc && !kAddressSanitizer && HugePagesOffered();
  EXPECT_EXIT(PlaceTheHeapAndTakeBlocks(offered), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(MapABlockThenPlaceTheHeap(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kartix
