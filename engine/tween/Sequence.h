#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween that plays other tweens and callbacks on one timeline (TweenManager::NewSequence).
// Children are laid out as they are added and must not have started; once the sequence has
// started it takes no more. A child's start value is taken when the playhead first reaches it,
// so a fade out after a fade in starts from the faded-in value. Callbacks run when the playhead
// passes them going forward (the way back of a yoyo runs none). Looping restarts put every
// child back to its start value before the next cycle.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything added so far (including intervals).
  Sequence Append(Tween tween) const;
  // At the same time as the last thing added.
  Sequence Join(Tween tween) const;
  // At `seconds` from the sequence's start.
  Sequence Insert(float seconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float seconds, std::function<void()> callback) const;

 private:
  friend class TweenManager;
  Sequence(TweenManager* manager, uint32_t index, uint32_t generation) : Tween(manager, index, generation) {}
};

}  // namespace engine
