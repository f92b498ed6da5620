/*
 * Declares a floating label that is given its text and colour through Show and animates in a
 * routine, whose progress others can ask for with IsAnimating.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// A floating value label ("+2") that pops in, holds and fades.
class Bonus : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> bonusText;
  engine::Ref<engine::Node> image;
  std::string redBox = "UI/Bonus/Red";
  std::string blueBox = "UI/Bonus/Blue";
  std::string greenBox = "UI/Bonus/Green";
  std::string yellowBox = "UI/Bonus/Yellow";
  bool destroyAfterAnimation = true;

  void Show(std::string_view text, std::string_view colour);
  bool IsAnimating() const { return IsRoutineRunning(running_); }

 private:
  engine::Routine Animate();
  // IsAnimating looks only at this handle, so it has to belong to the current run of Animate.
  engine::RoutineHandle running_;
};
