#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Node;

// A value between a minimum and a maximum, set by pressing or dragging along it, or step by step
// with left and right (up and down for vertical sliders) while selected. The fill node stretches
// from the start to the value; the handle node sits at the value.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& other) = default;

  Ref<Node> fillRect;
  Ref<Node> handleRect;
  Direction direction = Direction::LeftToRight;
  // Called with the new value whenever it changes (not by SetValueWithoutNotify).
  Signal<float> onValueChanged;

  float GetMinValue() const { return minValue_; }
  float GetMaxValue() const { return maxValue_; }
  bool GetWholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool wholeNumbers);
  float GetValue() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float GetNormalizedValue() const;
  void SetNormalizedValue(float normalized);
  // One keyboard or pad step: 1 for whole numbers, else a tenth of the range.
  float GetStepSize() const;

  void OnEnabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnMove(MoveDirection direction) override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  bool IsHorizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  }
  bool IsReversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  }
  void UpdateVisuals();
  void UpdateDrag(const PointerEvent& event);
  Node& GetTrack() const;

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Vec2 handleOffset_;  // where on the handle the press began, so the handle does not jump
};

}  // namespace engine
