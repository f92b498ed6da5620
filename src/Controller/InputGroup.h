#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class Button;
class World;
}  // namespace engine

// One screen, overlay or pop-up that takes focus. Groups form a stack in the scene's
// GroupController: showing a group pushes it and freezes the one below (its container stops taking
// input and it remembers what had focus); hiding it pops it and thaws the one below, which gets its
// focus back.
//
// Overlays are siblings of the screens they cover, not children: a group under a frozen container
// would be frozen with it.
class InputGroup : public engine::Component {
 public:
  engine::Ref<engine::Node> firstButton;  // focused first; may be empty
  // The group's container; the canvas group on the group's own node when left empty (one is added
  // when there is none).
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // The scene's base group: the scene puts it in the stack itself, and it is never removed.
  bool initialGroup = false;
  bool closeOnKey = true;  // Cancel closes the group while it is on top
  engine::Ref<engine::Node> lastButton;
  std::function<void(engine::Node*)> onThaw;
  std::function<void()> onFreeze;
  std::function<void()> onClose;

  // A gamepad is connected (in the current world's input), or the game runs on the Switch.
  static bool HasController();
  static bool HasController(engine::World& world);

  bool IsActive() const;
  // Each replaces the listener set before.
  void AddThawListener(std::function<void(engine::Node*)> listener) { onThaw = std::move(listener); }
  void AddFreezeListener(std::function<void()> listener) { onFreeze = std::move(listener); }
  void AddCloseListener(std::function<void()> listener) { onClose = std::move(listener); }
  // Hides the group's node, then calls onClose.
  void Close();

  // Exists, is shown, has a button and the button's own switch is on.
  static bool IsSelectable(const engine::Node* node);
  // The UI's selection exists and is shown, and is usable when it is a button.
  static bool HasFocus(engine::World& world);
  // With the screen reader on, moves its focus to `node`; otherwise, with a controller, makes it
  // the UI's selection (through its button, else its slider). Nothing happens without either.
  static void SelectButton(engine::Node* node);
  static void SelectButton(engine::Button* button);
  // Its button's own switch, else its slider's; false without either.
  static bool IsInteractable(const engine::Node* node);

  // With a controller and no screen reader: focuses `firstButton` when it can be used, else the
  // first usable button below the group in hierarchy order. `navigating`: asked by an arrow key or
  // the pad's stick, so it focuses without a pad too.
  void SelectFirstButton(bool navigating = false);
  // `firstButton` when it can be used, else the first usable button below the group; null for none.
  engine::Node* FirstSelectable();
  void Freeze();
  void Thaw();

  engine::CanvasGroup* GetCanvasGroup();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
