#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class BattleBox;
class SaveData;

// The small-screen form of the sector's four battle boxes: one box at a time, with previous and
// next buttons and a row of position icons, those of won battles checked.
class BattleBoxCarousel : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> previousButton;
  engine::Ref<engine::Node> nextButton;
  std::array<engine::Ref<BattleBox>, 4> boxes;
  std::array<engine::Ref<engine::Node>, 4> positionIcons;
  std::array<engine::Ref<engine::Node>, 4> checkIcons;  // one on each position icon
  std::array<engine::Ref<engine::Node>, 4> selected;
  int index = 0;

  void Start() override;
  void NextBox();
  void LastBox();
  void ShowBox();
};
