/*
 * Keeps a value within a range and turns presses, drags and directional moves into changes of it.
 * Public setters and input all end in Set, which clamps, moves the fill and handle anchors, and
 * then tells the listeners. Pointer input is measured along the track as a fraction from 0 to 1
 * before it is mapped onto the range.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

float Slider::ClampValue(float value) const {
  // The limits are sorted because std::clamp needs them in order, while the minimum may be set
  // above the maximum.
  value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float next = ClampValue(value);
  if (next == value_) {
    // The range may have changed although the value did not: 5 in 0 to 10 sits at 0.5, but at 0.25
    // once the maximum is 20.
    UpdateVisuals();
    return;
  }
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float value) {
  if (value == minValue_) return;
  minValue_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  if (wholeNumbers == wholeNumbers_) return;
  wholeNumbers_ = wholeNumbers;
  Set(value_, true);
}

float Slider::GetNormalizedValue() const {
  // Avoids dividing by zero on an empty range.
  if (minValue_ == maxValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  Set(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f), true);
}

float Slider::GetStepSize() const {
  return wholeNumbers_ ? 1 : (maxValue_ - minValue_) * 0.1f;
}

// Writes only the anchors along the slider's axis. When reversed with t at 0.25, the fill spans
// 0.75 to 1 and the handle sits at 0.75.
void Slider::UpdateVisuals() {
  const int axis = IsHorizontal() ? 0 : 1;
  const float t = GetNormalizedValue();
  auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (Node* fill = fillRect.Get()) {
    // The fill runs from the start of the track to the value.
    if (IsReversed()) {
      setAxis(fill->anchorMin, 1 - t);
      setAxis(fill->anchorMax, 1);
    } else {
      setAxis(fill->anchorMin, 0);
      setAxis(fill->anchorMax, t);
    }
  }
  if (Node* handle = handleRect.Get()) {
    const float at = IsReversed() ? 1 - t : t;
    setAxis(handle->anchorMin, at);
    setAxis(handle->anchorMax, at);
  }
}

Node& Slider::GetTrack() const {
  // The area the value is read from: the handle's parent, else the fill's, else the slider.
  if (Node* handle = handleRect.Get(); handle && handle->GetParent()) return *handle->GetParent();
  if (Node* fill = fillRect.Get(); fill && fill->GetParent()) return *fill->GetParent();
  return GetNode();
}

void Slider::UpdateDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  Node& track = GetTrack();
  const Rect rect = track.GetLocalRect();
  const int axis = IsHorizontal() ? 0 : 1;
  // Taking off the grab offset makes the handle's centre, not the pointer, decide the value:
  // grabbed 5 units right of centre and dragged to 65, it lands at 60.
  const Vec2 local = track.WorldToLocal(event.position) - handleOffset_;
  const float length = axis == 0 ? rect.size.x : rect.size.y;
  if (length <= 0) return;
  float t = ((axis == 0 ? local.x - rect.min.x : local.y - rect.min.y)) / length;
  t = std::clamp(t, 0.0f, 1.0f);
  SetNormalizedValue(IsReversed() ? 1 - t : t);
}

void Slider::OnEnabled() {
  Selectable::OnEnabled();
  UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  Selectable::OnPointerDown(event);
  // Cleared first, so that a press beside the handle jumps straight to the pointer without an
  // offset from an earlier grab.
  handleOffset_ = {};
  Node* handle = handleRect.Get();
  if (handle && handle->ContainsWorldPoint(event.position)) {
    // Pressing the handle itself moves it from where it was grabbed.
    Node& track = GetTrack();
    const Vec2 centre = track.WorldToLocal(handle->LocalToWorld(handle->GetLocalRect().center()));
    handleOffset_ = track.WorldToLocal(event.position) - centre;
    return;
  }
  UpdateDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  UpdateDrag(event);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event) {
  event.useDragThreshold = false;
}

void Slider::OnMove(MoveDirection move) {
  if (!IsActiveAndEnabled() || !IsInteractable()) {
    Selectable::OnMove(move);
    return;
  }
  const bool horizontal = IsHorizontal();
  float sign = 0;
  if (horizontal && move == MoveDirection::Left) sign = -1;
  if (horizontal && move == MoveDirection::Right) sign = 1;
  if (!horizontal && move == MoveDirection::Down) sign = -1;
  if (!horizontal && move == MoveDirection::Up) sign = 1;
  // Moves across the slider's axis go on to navigation, so up and down leave a horizontal slider.
  if (sign == 0) {
    Selectable::OnMove(move);
    return;
  }
  // On a right-to-left slider, Left turns from -1 to 1: the value rises and the handle still moves
  // left.
  if (IsReversed()) sign = -sign;
  Set(value_ + sign * GetStepSize(), true);
}

}  // namespace engine
