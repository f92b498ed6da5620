/*
 * Moves a content node behind a viewport by dragging, wheel and code, and lets it glide and spring
 * back. The drag handlers and OnScroll position the content directly; LateUpdate measures its
 * velocity during a drag and, after release, applies that velocity and the pull back to the edges.
 * GetContentBounds and CalculateOffset work in the viewport's space, ToContentSpace turns moves
 * into the space of the content's parent, and SetContentPosition makes the change and reports it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Critically damped spring toward `target`; `velocity` is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps `omega` finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // The polynomial approximates e to the power -x, so a long frame still gives a stable step.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

float& Axis(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

Node& ScrollRect::GetViewportNode() const {
  Node* node = viewport.Get();
  return node ? *node : GetNode();
}

// Forgetting the previous position keeps a move made while disabled from being measured as drag
// speed.
void ScrollRect::OnEnabled() {
  dragging_ = false;
  hasPrevious_ = false;
  velocity_ = {};
}

// Ends a drag in progress: OnDrag ignores events until the next OnBeginDrag.
void ScrollRect::OnDisabled() {
  dragging_ = false;
  hasPrevious_ = false;
  velocity_ = {};
}

ScrollRect::Bounds ScrollRect::GetViewBounds() const {
  const Rect rect = GetViewportNode().GetLocalRect();
  return {rect.min, rect.max()};
}

ScrollRect::Bounds ScrollRect::GetContentBounds() const {
  const Node* node = content.Get();
  if (!node) return GetViewBounds();
  const Node& view = GetViewportNode();
  const Affine2 toView = view.GetWorldMatrix().Inverse() * node->GetWorldMatrix();
  const Rect rect = node->GetLocalRect();
  const Vec2 corners[4] = {rect.min, {rect.max().x, rect.min.y}, rect.max(), {rect.min.x, rect.max().y}};
  Vec2 lo = toView.Apply(corners[0]), hi = lo;
  // Taking all four corners gives rotated content its upright box in the view's space.
  for (const Vec2& corner : corners) {
    const Vec2 p = toView.Apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view behaves as if it filled the view, about its pivot.
  const Bounds viewBounds = GetViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float size = Axis(hi, axis) - Axis(lo, axis);
    const float viewSize = Axis(viewBounds.max, axis) - Axis(viewBounds.min, axis);
    if (size < viewSize) {
      // For a view 100 high and content 60 high with pivot 1, the 40 missing units are added at
      // the bottom and the top edge stays.
      const float excess = viewSize - size;
      const float pivot = Axis(node->pivot, axis);
      Axis(lo, axis) -= excess * pivot;
      Axis(hi, axis) += excess * (1 - pivot);
    }
  }
  return {lo, hi};
}

// Returns the correction that brings the content back to the view's edges after a move by `delta`
// that is not yet applied; zero when the content covers the view or may move freely.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Bounds bounds = GetContentBounds();
  const Bounds view = GetViewBounds();
  bounds.min += delta;
  bounds.max += delta;
  if (horizontal) {
    // Content from 10 to 210 in a view from 0 to 100 leaves a gap on the left: the offset is -10.
    const float minOffset = view.min.x - bounds.min.x;
    const float maxOffset = view.max.x - bounds.max.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    // Lists start at the top: a short list is pulled up, not down.
    const float maxOffset = view.max.y - bounds.max.y;
    const float minOffset = view.min.y - bounds.min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// Grows ever more slowly and stays below the view size: pulled 100 past the edge of a view 100
// wide, the content moves about 35.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

Vec2 ScrollRect::ToContentSpace(Vec2 delta) const {
  const Node* node = content.Get();
  const Node& view = GetViewportNode();
  if (!node || node->GetParent() == &view || !node->GetParent()) return delta;
  const Vec2 world = view.GetWorldMatrix().ApplyVector(delta);
  return node->GetParent()->GetWorldMatrix().Inverse().ApplyVector(world);
}

void ScrollRect::SetContentPosition(Vec2 position) {
  Node* node = content.Get();
  if (!node) return;
  // A locked axis keeps its position whatever the caller computed.
  if (!horizontal) position.x = node->anchoredPosition.x;
  if (!vertical) position.y = node->anchoredPosition.y;
  if (position == node->anchoredPosition) return;
  node->anchoredPosition = position;
  onValueChanged.Invoke(GetNormalizedPosition());
}

Vec2 ScrollRect::GetNormalizedPosition() const {
  const Bounds bounds = GetContentBounds();
  const Bounds view = GetViewBounds();
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden =
        (Axis(bounds.max, axis) - Axis(bounds.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    // Content from -50 to 250 in a view from 0 to 100 hides 200 units, 50 of them before the
    // view's minimum: 0.25. On the vertical axis 1 is therefore the top.
    const float shown = Axis(view.min, axis) - Axis(bounds.min, axis);
    Axis(result, axis) = hidden <= 0.001f ? (shown > 0.001f ? 1.0f : 0.0f) : shown / hidden;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  Node* node = content.Get();
  if (!node) return;
  const Bounds bounds = GetContentBounds();
  const Bounds view = GetViewBounds();
  Vec2 delta;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden =
        (Axis(bounds.max, axis) - Axis(bounds.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    // The reverse of the getter: 0.25 of 200 hidden units puts the content's minimum at -50.
    const float wantedMin = Axis(view.min, axis) - std::clamp(Axis(position, axis), 0.0f, 1.0f) * hidden;
    Axis(delta, axis) = wantedMin - Axis(bounds.min, axis);
  }
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  SetContentPosition(node->anchoredPosition + ToContentSpace(delta));
  // Stops a glide that would carry the content on from the requested place.
  velocity_ = {};
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  // The other axis is read back and set again, so it is clamped to 0..1 too.
  SetNormalizedPosition({value, GetNormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedPosition({GetNormalizedPosition().x, value});
}

void ScrollRect::LateUpdate() {
  Node* node = content.Get();
  if (!node) return;
  // Real time, so lists still scroll while the game is paused.
  const float dt = GetWorld().GetTime().unscaledDeltaTime;
  if (dt > 0) {
    const Vec2 offset = CalculateOffset({});
    // At rest inside the edges there is nothing to do; during a drag OnDrag has control.
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
      Vec2 position = node->anchoredPosition;
      const Vec2 contentOffset = ToContentSpace(offset);
      for (int axis = 0; axis < 2; ++axis) {
        float& speed = Axis(velocity_, axis);
        if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
          float& p = Axis(position, axis);
          const float target = p + Axis(contentOffset, axis);
          p = SmoothDamp(p, target, speed, elasticity, dt);
          // The spring's tail is invisible: settle on the edge instead of creeping towards it.
          if (std::fabs(target - p) < 0.01f) {
            p = target;
            speed = 0;
          }
        } else if (inertia) {
          // A power of the frame time makes the slowdown independent of the frame rate: a rate of
          // 0.25 halves the speed in half a second.
          speed *= std::pow(decelerationRate, dt);
          if (std::fabs(speed) < 1) speed = 0;
          Axis(position, axis) += speed * dt;
        } else {
          speed = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        const Vec2 clamp = CalculateOffset(position - node->anchoredPosition);
        position += ToContentSpace(clamp);
        // Against an edge there is nowhere left to glide.
        if (clamp.x != 0) velocity_.x = 0;
        if (clamp.y != 0) velocity_.y = 0;
      }
      SetContentPosition(position);
    }
    if (dragging_ && inertia && hasPrevious_) {
      // In a frame of 0.02 s the velocity goes a fifth of the way to the new measurement, so one
      // jerky frame does not decide the glide after release.
      const Vec2 newVelocity = (node->anchoredPosition - previousPosition_) / dt;
      velocity_ = Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
  }
  // Recorded outside drags too, so a drag's first frame has a position to measure from.
  previousPosition_ = node->anchoredPosition;
  hasPrevious_ = true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  // Gliding content is caught here, even when no drag follows.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  Node* node = content.Get();
  if (event.button != PointerButton::Left || !node) return;
  pointerStart_ = GetViewportNode().WorldToLocal(event.position);
  contentStart_ = node->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  Node* node = content.Get();
  if (!dragging_ || event.button != PointerButton::Left || !node) return;
  const Vec2 pointer = GetViewportNode().WorldToLocal(event.position);
  // Measured from the start of the drag rather than added up per event, so corrections at an edge
  // do not build up and the content meets the pointer again on the way back.
  Vec2 position = contentStart_ + ToContentSpace(pointer - pointerStart_);
  const Vec2 offset = CalculateOffset(position - node->anchoredPosition);
  // This puts the content at the edge; the rubber part below then lets it out again by the reduced
  // amount.
  position += ToContentSpace(offset);
  if (movementType == MovementType::Elastic) {
    // Past the edge the content follows the pointer less and less, like a stretched band.
    const Bounds view = GetViewBounds();
    const Vec2 viewSize = view.max - view.min;
    Vec2 rubber;
    if (offset.x != 0) rubber.x = RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) rubber.y = RubberDelta(offset.y, viewSize.y);
    position -= ToContentSpace(rubber);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  // The velocity is kept, and LateUpdate glides on with it.
  dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
  Node* node = content.Get();
  if (!node || !IsActiveAndEnabled()) return;
  Vec2 delta = event.scrollDelta;
  delta.y = -delta.y;  // the wheel turned away shows what is above: the content moves down
  if (vertical && !horizontal) {
    // With one axis free the larger component drives it, so a sideways wheel also scrolls a
    // vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = node->anchoredPosition + ToContentSpace(delta * scrollSensitivity);
  // Elastic content may pass the edge here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped) {
    position += ToContentSpace(CalculateOffset(position - node->anchoredPosition));
  }
  SetContentPosition(position);
}

}  // namespace engine
