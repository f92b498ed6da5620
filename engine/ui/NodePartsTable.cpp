/*
 * Maps node pointers to their parts by linear probing: a search starts at the key's home slot and
 * walks on, wrapping at the end, until it meets the key or an empty slot. The table stays at most
 * half full, so that walk ends. Insert may regrow the array and Erase may move entries, so
 * pointers to parts do not outlast either call.
 */
#include "engine/ui/NodePartsTable.h"

namespace engine {

// Needs `bits_` above 0, as a shift by 64 is undefined; callers return early on an empty table or
// grow it first.
size_t NodePartsTable::Home(const Node* node) const {
  // Fibonacci hashing: multiply, keep the top bits.
  const uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node));
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
}

const UIComponent::Parts* NodePartsTable::Find(const Node* node) const {
  if (count_ == 0 || !node) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(node);; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.key == node) return &slot.parts;
    if (!slot.key) return nullptr;
  }
}

UIComponent::Parts& NodePartsTable::Insert(const Node* node) {
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(node);; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.key == node) return slot.parts;
    if (!slot.key) {
      slot.key = node;
      slot.parts = {};
      ++count_;
      return slot.parts;
    }
  }
}

void NodePartsTable::Erase(const Node* node) {
  if (count_ == 0 || !node) return;
  const size_t mask = slots_.size() - 1;
  size_t hole = Home(node);
  while (slots_[hole].key != node) {
    if (!slots_[hole].key) return;
    hole = (hole + 1) & mask;
  }
  // Shift later entries of the same run back into the hole, so lookups never stop early.
  for (size_t next = (hole + 1) & mask; slots_[next].key; next = (next + 1) & mask) {
    const size_t home = Home(slots_[next].key);
    // With the hole at 5 and an entry at 7, home 6 is still reachable and the entry stays; home 5
    // would be cut off, so it moves.
    const bool between = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
    if (between) continue;
    slots_[hole] = slots_[next];
    hole = next;
  }
  slots_[hole] = Slot{};
  --count_;
}

void NodePartsTable::Grow() {
  std::vector<Slot> old = std::move(slots_);
  bits_ = bits_ == 0 ? 6 : bits_ + 1;
  slots_.assign(size_t{1} << bits_, Slot{});
  count_ = 0;
  // Homes depend on `bits_`, so entries are inserted anew, which also recounts them.
  for (const Slot& slot : old) {
    if (slot.key) Insert(slot.key) = slot.parts;
  }
}

}  // namespace engine
