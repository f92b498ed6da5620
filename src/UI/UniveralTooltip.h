#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The scene's one free-standing tooltip, placed next to what it explains.
class UniveralTooltip : public engine::Behaviour {
 public:
  static UniveralTooltip* instance;
  engine::Ref<engine::Node> text;
  float verticalPadding = 10;

  void Awake() override;
  void OnDestroy() override;
  void Show(std::string_view message, engine::Vec2 worldPosition, bool flipped);
  // Level with `beside` and clear of it, on its right when `right` (else its left), or on the other
  // side when only that one fits the canvas: a fighter's tooltips open into the lane between the
  // two sides, where they hide no portrait, health or move.
  void ShowBeside(std::string_view message, engine::Node& beside, bool right);
  void Hide();
  bool IsShown() const;

  // Between the box and what it stands beside, in canvas units.
  static constexpr float kGap = 3;

 private:
  // `place` puts the box on the asked side (true) or the other one (false).
  engine::Routine Appear(std::function<void(bool)> place);
  void Face(bool right);
  engine::RoutineHandle running_;
  engine::Ref<engine::Node> beside_;
};
