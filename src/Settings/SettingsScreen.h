#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The settings scene's frame: its Done button goes back to the start screen.
class SettingsScreen : public engine::Component {
 public:
  engine::Ref<engine::Node> doneButton;

  void Start() override;
  void Done();

 private:
  bool leaving_ = false;
};
