#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Node;
class Selectable;

// The pointer, the selection and navigation, for the whole world (`world.GetService<EventSystem>()`):
// one pointer and one selection serve every scene, and the selection reads as empty once its
// node is destroyed with its scene.
//
// Input arrives through the feed calls below, from the back end (window pixels converted to canvas
// units; a touch is the pointer with the left button) or from tests. Each call dispatches at once;
// every frame, before the components update, the pointer is tested again so that elements moving
// under a still pointer get their enter and exit, and a held navigation direction repeats.
class EventSystem : public WorldService, public FrameSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  float dragThreshold = 5;   // canvas units the pointer moves before a drag begins
  float repeatDelay = 0.5f;  // seconds a held direction waits before repeating
  float repeatRate = 0.1f;   // seconds between repeats
  bool sendNavigationEvents = true;

  // --- the feed
  void PointerMoved(Vec2 position);
  void PointerDown(PointerButton button = PointerButton::Left);
  void PointerUp(PointerButton button = PointerButton::Left);
  // The pointer left the window, or the finger lifted: everything under it gets its exit.
  void PointerLeave();
  // y > 0: the wheel turned away from the player.
  void Scroll(Vec2 delta);
  // One step in a direction, to the selection.
  void Navigate(MoveDirection direction);
  // The current stick or d-pad value: a step when it is first pushed, repeats while it is held.
  void SetNavigateVector(Vec2 value);
  void Submit();
  void Cancel();

  // --- pointer state
  bool HasPointer() const { return hasPointer_; }
  Vec2 GetPointerPosition() const { return position_; }
  Node* GetHovered() const { return hovered_.Get(); }
  bool IsPointerOverUI() const { return hovered_.Get() != nullptr; }
  bool IsPointerDown(PointerButton button = PointerButton::Left) const;
  bool IsDragging(PointerButton button = PointerButton::Left) const;
  Node* GetDragged(PointerButton button = PointerButton::Left) const;

  // --- selection
  Node* GetSelected() const { return selected_.Get(); }
  Selectable* GetSelectedSelectable() const;
  // Deselects the old selection, then selects `node` (null clears it). Calls made from a select or
  // deselect handler take effect once the current change is complete.
  void SetSelected(Node* node);
  // A selection made by a pointer press on a control, which a mouse player makes with every click;
  // it does not make the player one who steers by a focus.
  void SetSelectedByPointer(Node* node);
  // A selection that the keyboard, a pad or the game itself gave: the player steers by it.
  bool HasSteeringFocus() const { return selected_ && !selectedByPointer_; }

  // The enabled selectables, kept by Selectable itself.
  void AddSelectable(Selectable& selectable);
  void RemoveSelectable(Selectable& selectable);
  const std::vector<Selectable*>& GetSelectables() const { return selectables_; }

  // A direction from a stick value: its larger axis beyond `deadZone`.
  static MoveDirection DirectionFromVector(Vec2 value, float deadZone = 0.5f);

  void OnFrame(FramePhase phase) override;

 private:
  struct Press {
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    Vec2 pressPosition;
    Ref<Node> press;  // took the down (or would take the click)
    Ref<Node> click;  // the click handler under the press
    Ref<Node> drag;   // would be dragged
  };

  PointerEvent MakeEvent(PointerButton button) const;
  void UpdateHover();
  void ProcessDrag(PointerButton button);
  void ApplySelection(Node* node);

  World& world_;
  bool hasPointer_ = false;
  Vec2 position_;
  Vec2 delta_;
  Ref<Node> hovered_;               // the raycast hit
  std::vector<Ref<Node>> entered_;  // every node that has had its enter, from the hit upwards
  std::array<Press, 3> presses_;
  Ref<Node> selected_;
  bool selectedByPointer_ = false;
  int selecting_ = 0;
  bool selectionPending_ = false;
  Ref<Node> pendingSelection_;
  std::vector<Selectable*> selectables_;
  MoveDirection heldDirection_ = MoveDirection::None;
  double nextRepeat_ = 0;
};

}  // namespace engine
