// An allocator for the large blocks the program fills right away (the map
// tables as they load, the file bytes they load from). A block of a quarter
// of a megabyte or more is mapped in huge pages with all its pages taken at
// once: touching ordinary pages one by one costs a page fault each, and at
// start those faults took longer than reading and parsing the map. The
// rounding up to whole huge pages costs at most 2 MiB a block, and the
// program holds few such blocks. Smaller blocks come from operator new, as
// do all but the largest where the heap itself is in huge pages.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/huge_pages.h"

namespace kartix {

template <class T>
struct BulkAllocator {
  using value_type = T;
  static constexpr std::size_t kBulkBytes = kAddressSanitizer ? SIZE_MAX : std::size_t{256} << 10;

  BulkAllocator() = default;
  template <class U>
  BulkAllocator(const BulkAllocator<U>&) {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    const std::size_t bytes = n * sizeof(T);
    if (FromHeap(bytes)) return static_cast<T*>(::operator new(bytes));
    void* p = MapHugePages(WholeHugePages(bytes));
    if (!p) throw std::bad_alloc();
    TakePages(p, bytes);
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (FromHeap(bytes))
      ::operator delete(p);
    else
      munmap(p, WholeHugePages(bytes));
  }
  // Plain elements made without a value (by resize or emplace_back()) are
  // left unset: bytes about to be read into, points about to be copied or
  // converted. A point's member initialisers would write every point of a
  // growing table twice. A type with a constructor of its own gets it.
  template <class U>
  void construct(U* p) {
    if constexpr (!(std::is_trivially_copyable_v<U> && (std::is_scalar_v<U> || std::is_aggregate_v<U>)))
      ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  // The same answer when a block is given back as when it was taken: the
  // heap's limit is settled before the first block is mapped.
  static bool FromHeap(std::size_t bytes) { return bytes < kBulkBytes || bytes < HeapBlockLimit(); }
  template <class U>
  bool operator==(const BulkAllocator<U>&) const {
    return true;
  }
};

}  // namespace kartix
