#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// How much the screen reader says in combat: the button shows "Full" or "Brief" and each press
// switches to the other, saved at once.
class AnnouncementSetting : public engine::Component {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> button;
  engine::Ref<engine::Node> text;

  // The button's label for the setting.
  static std::string Label(bool brief);

  void Start() override;
  void Cycle();
};
