#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputAction.h"

namespace engine {

// A handle to one map of an action-set instance; like `InputAction`, valid while the set lives.
class InputActionMap {
 public:
  InputActionMap() = default;
  InputActionMap(InputActionSet* set, int index) : set_(set), index_(index) {}

  bool IsValid() const { return set_ != nullptr && index_ >= 0; }
  const std::string& GetName() const;
  void Enable();
  void Disable();
  // True when every action of the map is enabled.
  bool IsEnabled() const;
  InputAction FindAction(std::string_view name) const;

 private:
  InputActionSet* set_ = nullptr;
  int index_ = -1;
};

}  // namespace engine
