#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "UI/DisplayState.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The battle's one way to change what is shown: texts, sprites, opacity, input, clicks, and the
// timed moves, fades and sizes of nodes. Every call accepts an absent node and then does nothing,
// so rules code can run with or without its display.
class Display {
 public:
  static DisplayState* Get(const engine::Node* node);
  static DisplayState& Of(engine::Node& node);

  static void Show(const engine::Ref<engine::Node>& node, bool shown);
  static bool IsShown(const engine::Ref<engine::Node>& node);
  static void SetText(const engine::Ref<engine::Node>& node, std::string_view text);
  static std::string GetText(const engine::Ref<engine::Node>& node);
  static void SetSprite(const engine::Ref<engine::Node>& node, std::string_view sprite);
  static std::string GetSprite(const engine::Ref<engine::Node>& node);
  static void SetAlpha(const engine::Ref<engine::Node>& node, float alpha);
  static float GetAlpha(const engine::Ref<engine::Node>& node);
  static void SetColor(const engine::Ref<engine::Node>& node, engine::Color color);
  static void SetInteractable(const engine::Ref<engine::Node>& node, bool interactable);
  static bool IsInteractable(const engine::Ref<engine::Node>& node);
  static void SetRaycastTarget(const engine::Ref<engine::Node>& node, bool target);
  static void OnClick(const engine::Ref<engine::Node>& node, std::function<void()> handler);
  // Whether a pointer or a controller could activate the node now: shown, interactable and
  // under no group that has input switched off.
  static bool CanClick(const engine::Node* node);
  // Activates the node as a click would; false when it cannot be clicked.
  static bool Click(engine::Node* node);

  // Timed changes; a new one of the same kind replaces the running one. 0 seconds is at once.
  static void MoveTo(const engine::Ref<engine::Node>& node, engine::Vec2 position, float seconds);
  static void MoveX(const engine::Ref<engine::Node>& node, float x, float seconds);
  static void MoveY(const engine::Ref<engine::Node>& node, float y, float seconds);
  static void FadeTo(const engine::Ref<engine::Node>& node, float alpha, float seconds);
  static void ScaleTo(const engine::Ref<engine::Node>& node, float scale, float seconds);
  static void SizeTo(const engine::Ref<engine::Node>& node, engine::Vec2 size, float seconds);
  // Shakes the position about where it is and comes back to rest.
  static void Shake(const engine::Ref<engine::Node>& node, float seconds, float strength);
  // A short swing of the rotation about the view axis that settles back to 0.
  static void PunchRotation(const engine::Ref<engine::Node>& node, float degrees, float seconds);
  static void PunchScale(const engine::Ref<engine::Node>& node, float amount, float seconds);
  static void KillAll(const engine::Ref<engine::Node>& node);
};
