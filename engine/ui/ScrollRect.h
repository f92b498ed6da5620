#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Signal.h"
#include "engine/ui/UIComponent.h"

namespace engine {

class Node;

// A scroll view: the content node moves inside the viewport (which clips it) when dragged or
// scrolled, keeps gliding after a flick and, with elastic movement, springs back inside its
// bounds. The content should be a child of the viewport.
class ScrollRect : public UIComponent,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() : UIComponent(kScrollRect) {}
  ScrollRect(const ScrollRect& other) = default;

  Ref<Node> content;
  Ref<Node> viewport;  // this node when empty
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // the part of the speed left after one second
  float scrollSensitivity = 1;      // canvas units per unit of scroll
  // Called with the normalized position whenever the content moves.
  Signal<Vec2> onValueChanged;

  Node& GetViewportNode() const;
  Vec2 GetVelocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // 0 at the left or bottom of the content, 1 at the right or top.
  Vec2 GetNormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
  float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);

  void OnEnabled() override;
  void LateUpdate() override;
  void OnDisabled() override;
  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  // The content's box in the viewport's space, grown to the viewport's size where it is smaller.
  Bounds GetContentBounds() const;
  Bounds GetViewBounds() const;
  // How far the content must move to be back inside the view after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  // A movement in the viewport's space as a change of the content's anchored position.
  Vec2 ToContentSpace(Vec2 delta) const;
  static float RubberDelta(float overStretching, float viewSize);

  Vec2 velocity_;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 previousPosition_;
  bool dragging_ = false;
  bool hasPrevious_ = false;
};

}  // namespace engine
