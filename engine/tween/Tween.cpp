/*
 * Resolves a small handle to its slot in the TweenManager on each call, then reads or edits that
 * slot. Setters go through Editable, which turns a missing or inactive slot into null, so calls on
 * an ended tween fall through and still return the handle. Timing and pausing belong to the
 * outermost tween, so those setters also refuse a slot that has a parent.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Folds the two reasons not to edit, no slot and no longer active, into one null that callers
// test.
TweenSlot* Editable(TweenSlot* slot) {
  return slot && slot->state == TweenState::Active ? slot : nullptr;
}

void SetFrom(TweenSlot* slot, TweenValue value, uint8_t dims) {
  if (!slot) return;
  // The component count must match exactly: a Vec2 given to a three-component tween is logged and
  // ignored.
  if (slot->kind != TweenKind::Value || slot->dims != dims) {
    Log::Error("A start value must be of the kind the tween moves");
    return;
  }
  // The start value is settled once the tween has started, so a later one is refused.
  if (slot->started) {
    Log::Error("Cannot give a start value to a tween that has already started");
    return;
  }
  slot->from = value;
  slot->hasFrom = true;
}

// True when the slot has no parent; otherwise logs `what` and tells the caller to leave the slot
// alone.
bool AtTopLevel(const TweenSlot& slot, const char* what) {
  if (slot.parent == kNoTweenSlot) return true;
  Log::Error("Cannot change the ", what, " of a tween inside a sequence; its sequence plays it");
  return false;
}

}  // namespace

bool Tween::IsActive() const {
  const TweenSlot* slot = manager_ ? manager_->Find(*this) : nullptr;
  // The state alone is not enough: a slot may still be marked active after its target is
  // destroyed.
  return slot && slot->state == TweenState::Active && manager_->TargetsAlive(*slot);
}

bool Tween::IsPlaying() const {
  if (!IsActive()) return false;
  // Climbs from the tween through its parents, since a pause is set on the outermost sequence and
  // not copied to its children. One paused ancestor is enough to answer false.
  for (const TweenSlot* slot = manager_->Find(*this); slot;) {
    if (slot->paused) return false;
    slot = slot->parent == kNoTweenSlot ? nullptr : manager_->slots_[slot->parent].get();
  }
  return true;
}

float Tween::GetDuration() const {
  const TweenSlot* slot = manager_ ? manager_->Find(*this) : nullptr;
  if (!slot) return 0;
  // Delay and loops are not included: 0.5 seconds looped three times still reads 0.5.
  return slot->kind == TweenKind::Sequence ? static_cast<float>(slot->span) : slot->duration;
}

Tween Tween::SetEase(Ease ease) const {
  // No AtTopLevel check here, so a child in a sequence can have its own curve.
  if (TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr)) slot->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr);
  // A negative delay becomes 0.
  if (slot && AtTopLevel(*slot, "delay")) slot->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr);
  if (slot && AtTopLevel(*slot, "loops")) {
    // Negative counts become -1 and 0 becomes 1, so -5 gives -1 and 3 stays 3.
    slot->loops = count < 0 ? -1 : std::max(count, 1);
    slot->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr);
  if (slot && AtTopLevel(*slot, "clock")) slot->unscaled = unscaled;
  return *this;
}

Tween Tween::SetLink(const Object& owner) const {
  if (TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr)) {
    // A tween holds one link, so a second call replaces the first owner.
    slot->link = RefBase(&owner);
    slot->hasLink = true;
  }
  return *this;
}

// Unused components are zero, and the last argument tells SetFrom how many count.
Tween Tween::From(float value) const {
  SetFrom(Editable(manager_ ? manager_->Find(*this) : nullptr), {{value, 0, 0, 0}}, 1);
  return *this;
}
Tween Tween::From(Vec2 value) const {
  SetFrom(Editable(manager_ ? manager_->Find(*this) : nullptr), {{value.x, value.y, 0, 0}}, 2);
  return *this;
}
Tween Tween::From(Vec3 value) const {
  SetFrom(Editable(manager_ ? manager_->Find(*this) : nullptr), {{value.x, value.y, value.z, 0}}, 3);
  return *this;
}
Tween Tween::From(Color value) const {
  SetFrom(Editable(manager_ ? manager_->Find(*this) : nullptr), {{value.r, value.g, value.b, value.a}}, 4);
  return *this;
}

// One callback is kept; setting another replaces it. OnUpdate works the same way.
Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr))
    slot->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr))
    slot->onUpdate = std::move(callback);
  return *this;
}

void Tween::Pause() const {
  TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr);
  if (slot && AtTopLevel(*slot, "pause")) slot->paused = true;
}

void Tween::Play() const {
  TweenSlot* slot = Editable(manager_ ? manager_->Find(*this) : nullptr);
  if (slot && AtTopLevel(*slot, "pause")) slot->paused = false;
}

void Tween::Kill(bool complete) const {
  // Skips Editable, leaving it to the manager to deal with a handle whose tween has ended.
  if (manager_) manager_->KillTween(*this, complete);
}

}  // namespace engine
