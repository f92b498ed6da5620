#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/UIComponent.h"

namespace engine {

class Node;

// The UI registry's table from node to its enabled UI components: open addressing in one array,
// so the per-frame lookups of the draw and hit-test walks touch one cache line and never allocate.
class NodePartsTable {
 public:
  const UIComponent::Parts* Find(const Node* node) const;
  UIComponent::Parts* Find(const Node* node) {
    return const_cast<UIComponent::Parts*>(static_cast<const NodePartsTable&>(*this).Find(node));
  }
  // The node's entry, added empty when missing.
  UIComponent::Parts& Insert(const Node* node);
  void Erase(const Node* node);
  size_t GetCount() const { return count_; }

 private:
  struct Slot {
    const Node* key = nullptr;
    UIComponent::Parts parts;
  };
  size_t Home(const Node* node) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  size_t count_ = 0;
  int bits_ = 0;
};

}  // namespace engine
