#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The turn banner: slides its text in, holds for a second and slides out.
class Banner : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> banner;  // the shown band (this node's child)
  engine::Ref<engine::Node> text;
  engine::Ref<engine::Node> textRect;

  void Show(std::string_view message);
  bool IsShowing() const { return IsRoutineRunning(running_); }

 private:
  engine::Routine Animate();
  engine::RoutineHandle running_;
};
