// A table from keys to numbers, open-addressed in one block: a redraw looks
// up thousands of areas and rings, and a node-based map spread over memory
// cost more than the drawing they saved.
#pragma once

#include <cstdint>
#include <vector>

namespace kartix {

template <class Key, class Hash>
class OpenTable {
 public:
  // The number kept for the key, or nullptr.
  std::uint32_t* Find(const Key& key) {
    if (slots_.empty()) return nullptr;
    for (std::size_t at = Hash{}(key) & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      if (!slots_[at].used) return nullptr;
      if (slots_[at].key == key) return &slots_[at].value;
    }
  }
  // A key not in the table yet.
  void Insert(const Key& key, std::uint32_t value) {
    // Kept at most half full: a probe seldom passes more than one other key.
    if (2 * (size_ + 1) > slots_.size()) Grow();
    Place({key, value, true});
    ++size_;
  }
  void Clear() {
    for (Slot& s : slots_) s.used = false;
    size_ = 0;
  }

 private:
  struct Slot {
    Key key{};
    std::uint32_t value = 0;
    bool used = false;
  };
  void Place(const Slot& slot) {
    std::size_t at = Hash{}(slot.key) & (slots_.size() - 1);
    while (slots_[at].used) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = slot;
  }
  void Grow() {
    std::vector<Slot> old(slots_.empty() ? 1024 : 2 * slots_.size());
    old.swap(slots_);
    for (const Slot& s : old)
      if (s.used) Place(s);
  }
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace kartix
