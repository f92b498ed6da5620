#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SaveData;
class ToggleButton;

// Reduced motion: with it on nothing shakes, sways, tilts or flashes, and what would slide fades in
// place instead.
class ReducedMotionToggle : public engine::Component {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<ToggleButton> toggleButton;

  void Start() override;
  void Toggle();
};
