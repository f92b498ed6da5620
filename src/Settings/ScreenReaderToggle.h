#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ToggleButton;

// Switches the screen reader itself; its state is the reader's own, not a saved setting.
class ScreenReaderToggle : public engine::Component {
 public:
  engine::Ref<ToggleButton> toggleButton;

  void Start() override;
  void Toggle();
};
