#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

// Says on screen, above the hand, why a card the player tried to play cannot be played (the reader
// hears the same words). One per battle scene.
class PlayRefusal : public engine::Behaviour {
 public:
  static PlayRefusal* instance;
  engine::Ref<engine::Node> text;
  float showSeconds = 1.6f;
  float fadeSeconds = 0.3f;

  void Awake() override;
  void OnDestroy() override;
  void Show(std::string_view message);
  bool IsShown() const;

 private:
  engine::Routine FadeAway();
  engine::RoutineHandle running_;
  engine::Tween fade_;
};
