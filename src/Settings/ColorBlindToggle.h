#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SaveData;
class ToggleButton;

// Colour names on cards: with it on, weapon and standard cards name their colour in words.
class ColorBlindToggle : public engine::Component {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<ToggleButton> toggleButton;

  void Start() override;
  void Toggle();
};
