#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// The game speed button: it shows the chosen speed ("1×") and each press steps to the next one
// (1×, 1.5×, 2×, 3×, then 1× again), which applies at once and is saved.
class SpeedSetting : public engine::Component {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> button;
  engine::Ref<engine::Node> text;

  void Start() override;
  void Cycle();
};
