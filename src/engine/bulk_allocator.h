// An allocator for the large blocks the program fills right away (the map
// tables as they load, the file bytes they load from). A block of a quarter
// of a megabyte or more is mapped with all its pages at once: touching them
// one by one costs a page fault each, and at start those faults took longer
// than reading and parsing the map. Smaller blocks come from operator new.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>
#include <utility>

namespace kartix {

template <class T>
struct BulkAllocator {
  using value_type = T;
  static constexpr std::size_t kBulkBytes = std::size_t{256} << 10;

  BulkAllocator() = default;
  template <class U>
  BulkAllocator(const BulkAllocator<U>&) {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kBulkBytes) return static_cast<T*>(::operator new(bytes));
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kBulkBytes)
      ::operator delete(p);
    else
      munmap(p, bytes);
  }
  // Elements made without a value are left as they are (bytes about to be
  // read into), not zeroed first.
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const BulkAllocator<U>&) const {
    return true;
  }
};

}  // namespace kartix
