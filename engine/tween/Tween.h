#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenManager;

// How a looping tween starts its next cycle: from the start again, or back the way it came.
enum class LoopType : uint8_t { Restart, Yoyo };

// A handle to a tween made by a TweenManager: a small value (manager, slot and generation) that
// stays safe to use after the tween has ended; it then reads as inactive and every call on it
// does nothing. The setters return the handle so they chain:
//   tweens.ScaleTo(card, 1.1f, 0.2f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Set delay and loops before the tween is added to a sequence; a sequence lays out its children
// when they are added. A handle must not be used after its world is gone.
class Tween {
 public:
  Tween() = default;

  // Playing or waiting out its delay; false once finished, killed or its target is destroyed.
  bool IsActive() const;
  // Active and not paused (a sequence's child follows its sequence).
  bool IsPlaying() const;
  // The length of one cycle in seconds (a sequence: the span of its children).
  float GetDuration() const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `count` cycles in all (-1: forever; 0 counts as 1).
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Plays on real time, so a time scale of 0 (the pause menu) does not stop it.
  Tween SetUnscaled(bool unscaled = true) const;
  // Ties the tween to `owner` as well as to its target: once either is destroyed the tween stops
  // silently. Use it when a callback reaches into a component other than the target.
  Tween SetLink(const Object& owner) const;
  // A fixed start value for a move or fade, taken when the tween starts instead of the current one.
  Tween From(float value) const;
  Tween From(Vec2 value) const;
  Tween From(Vec3 value) const;
  Tween From(Color value) const;
  // Runs once, when the tween reaches its end (also through Complete), never after a plain kill.
  Tween OnComplete(std::function<void()> callback) const;
  // Runs after each update of the tween while it plays.
  Tween OnUpdate(std::function<void()> callback) const;

  void Pause() const;
  void Play() const;
  // Stops the tween where it is; a punch or shake goes back to its rest value. With `complete`
  // it jumps to its end first and runs its completion callback.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }

  bool operator==(const Tween& other) const = default;

 protected:
  friend class TweenManager;
  Tween(TweenManager* manager, uint32_t index, uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}

  TweenManager* manager_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
