#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The nine target lines from the enemy rows to the crew slots: line 3 * row + index.
class LineGroup : public engine::Component {
 public:
  std::array<engine::Ref<engine::Node>, 9> lines;

  void ShowRow(int row, int index);
  void HideRow(int row);
  void HideAll();
  bool IsShown(int row, int index) const;
};
