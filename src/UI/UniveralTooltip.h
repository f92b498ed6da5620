/*
 * Offers one tooltip to a whole scene through a static pointer, which is null until Awake has run.
 */
#pragma once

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
  float verticalPadding = 20;

  void Awake() override;
  void OnDestroy() override;
  void Show(std::string_view message, engine::Vec2 worldPosition, bool flipped);
  void Hide();
  bool IsShown() const;

 private:
  engine::Routine Appear(engine::Vec2 worldPosition, bool flipped);
  // The latest appearance, kept so that Show and Hide can stop it.
  engine::RoutineHandle running_;
};
