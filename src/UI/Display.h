#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

// The battle's one way to change what is shown: texts, sprites, opacity, input, clicks and the
// timed moves, fades and sizes of nodes, over the UI toolkit and the tween manager. Every call
// accepts an absent node and then does nothing, so rules code runs the same with or without the
// parts of its display.
class Display {
 public:
  static void Show(const engine::Ref<engine::Node>& node, bool shown);
  static bool IsShown(const engine::Ref<engine::Node>& node);
  static void SetText(const engine::Ref<engine::Node>& node, std::string_view text);
  static std::string GetText(const engine::Ref<engine::Node>& node);
  static void SetSprite(const engine::Ref<engine::Node>& node, std::string_view sprite);
  static std::string GetSprite(const engine::Ref<engine::Node>& node);
  // The opacity of the node's canvas group, else of its graphic (a group is added when it has
  // neither).
  static void SetAlpha(const engine::Ref<engine::Node>& node, float alpha);
  static float GetAlpha(const engine::Ref<engine::Node>& node);
  static void SetColor(const engine::Ref<engine::Node>& node, engine::Color color);
  // A button's own switch, else the node's canvas group (input and pointer for everything below).
  static void SetInteractable(const engine::Ref<engine::Node>& node, bool interactable);
  static bool IsInteractable(const engine::Ref<engine::Node>& node);
  static void SetRaycastTarget(const engine::Ref<engine::Node>& node, bool target);
  // Makes the node a button whose one listener is `handler`.
  static void OnClick(const engine::Ref<engine::Node>& node, std::function<void()> handler);
  // Shown, and its button usable under every group above it.
  static bool CanClick(const engine::Node* node);
  // Presses the node's button as the pointer would; false when it cannot be pressed.
  static bool Click(engine::Node* node);

  static engine::Tween MoveTo(const engine::Ref<engine::Node>& node, engine::Vec2 position, float seconds);
  static engine::Tween MoveX(const engine::Ref<engine::Node>& node, float x, float seconds);
  static engine::Tween MoveY(const engine::Ref<engine::Node>& node, float y, float seconds);
  static engine::Tween FadeTo(const engine::Ref<engine::Node>& node, float alpha, float seconds);
  static engine::Tween ScaleTo(const engine::Ref<engine::Node>& node, float scale, float seconds);
  static engine::Tween SizeTo(const engine::Ref<engine::Node>& node, engine::Vec2 size, float seconds);
  // Shakes and punches are left out under reduced motion (MotionSettings): they return no tween.
  static engine::Tween Shake(const engine::Ref<engine::Node>& node, float seconds, float strength,
                             int vibrato, float randomness);
  static engine::Tween PunchRotation(const engine::Ref<engine::Node>& node, float degrees, float seconds,
                                     int vibrato, float elasticity);
  static engine::Tween PunchScale(const engine::Ref<engine::Node>& node, engine::Vec3 punch, float seconds,
                                  int vibrato, float elasticity);
  static void Kill(const engine::Ref<engine::Node>& node);
};
