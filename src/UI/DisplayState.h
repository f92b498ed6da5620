#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// What the battle shows on one node: a text, a sprite, a tint and opacity, whether it takes
// input, and a click handler. Display reads and writes it; the widgets of the UI toolkit take
// these values over node by node, so game code never depends on which widget draws them.
class DisplayState : public engine::Behaviour {
 public:
  std::string text;
  std::string sprite;
  engine::Color color = engine::Color::White();
  float alpha = 1;
  bool interactable = true;
  bool raycastTarget = true;
  std::function<void()> onClick;

  // Animated channels: each new animation of a channel replaces the running one.
  enum Channel { MOVE = 0, FADE = 1, SCALE = 2, SIZE = 3, ROTATE = 4, CHANNELS = 5 };
  void Animate(Channel channel, engine::Routine routine);
  void Kill(Channel channel);
  void KillAll();

 private:
  engine::RoutineHandle running_[CHANNELS];
};
