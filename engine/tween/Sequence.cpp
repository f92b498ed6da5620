/*
 * Builds a timeline by passing each addition to the TweenManager along with this handle, which
 * holds no children itself. Each call returns the handle for chaining, and a default-made handle,
 * having no manager, ignores them all.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Append(Tween tween) const {
  if (manager_) manager_->AddToSequence(*this, tween, TweenManager::Placement::Append, 0);
  return *this;
}

Sequence Sequence::Join(Tween tween) const {
  if (manager_) manager_->AddToSequence(*this, tween, TweenManager::Placement::Join, 0);
  return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
  if (manager_) manager_->AddToSequence(*this, tween, TweenManager::Placement::Insert, seconds);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (manager_) manager_->AddInterval(*this, seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  // The flag selects appending, so the time is passed as 0; InsertCallback passes false with a
  // real time.
  if (manager_) manager_->AddCallback(*this, std::move(callback), true, 0);
  return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
  if (manager_) manager_->AddCallback(*this, std::move(callback), false, seconds);
  return *this;
}

}  // namespace engine
