#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// The value of any animated property: up to four floats (float, Vec2, Vec3 or Color).
struct TweenValue {
  float v[4] = {0, 0, 0, 0};
};

// What a tween writes: a property of its target node, or a pair of accessors on any object.
enum class TweenProperty : uint8_t {
  None,
  AnchoredPosition,
  AnchoredX,
  AnchoredY,
  LocalPosition,
  LocalX,
  LocalY,
  WorldPosition,
  SizeDelta,
  LocalScale,
  RotationZ,
  EulerAngles,
  Custom,
};

enum class TweenKind : uint8_t { Value, Punch, Shake, Sequence, Timer };
enum class TweenState : uint8_t { Free, Active, Dead };

template <typename T>
struct TweenAccessor {
  std::function<T()> get;
  std::function<void(T)> set;
};
using TweenCustom = std::variant<std::monostate, TweenAccessor<float>, TweenAccessor<Vec2>,
                                 TweenAccessor<Vec3>, TweenAccessor<Color>>;

inline constexpr uint32_t kNoTweenSlot = std::numeric_limits<uint32_t>::max();

// One entry of a sequence's timeline: a child tween or a callback.
struct SequenceItem {
  double at = 0;          // start within one cycle of the sequence
  double length = 0;      // the child's whole length (all its loops)
  double childTime = -1;  // where the child was last put; -1 until the playhead reaches it
  uint32_t index = kNoTweenSlot;
  uint32_t generation = 0;
  bool fired = false;  // a callback that has run in this pass
  std::function<void()> callback;
};

// The pooled state of one tween. Slots are reused; `generation` tells a handle whether the slot
// still holds its tween.
struct TweenSlot {
  uint32_t index = 0;  // where the slot sits in its manager's pool
  uint32_t generation = 1;
  TweenState state = TweenState::Free;
  TweenKind kind = TweenKind::Value;
  TweenProperty property = TweenProperty::None;
  uint8_t dims = 0;  // floats in the animated value
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;  // -1: forever
  float duration = 0;
  float delay = 0;
  double position = 0;  // seconds played, delay included (top-level tweens)
  int64_t createdFrame = 0;
  uint32_t parent = kNoTweenSlot;

  bool hasTarget = false;
  bool hasLink = false;
  bool hasFrom = false;
  bool started = false;
  bool unscaled = false;
  bool paused = false;
  bool locked = false;     // a sequence that has started or been nested takes no more children
  bool displaced = false;  // a punch or shake away from its rest value
  bool rendering = false;
  bool pendingComplete = false;
  bool firingComplete = false;

  RefBase target;
  RefBase link;
  TweenCustom custom;
  TweenValue from;
  TweenValue to;     // end value; the punch vector; the shake strength
  TweenValue start;  // captured when the tween starts: start or rest value

  // Punch and shake.
  int swings = 0;
  float elasticity = 1;
  std::vector<Vec3> waypoints;  // shake directions, already faded

  // Sequence.
  std::vector<SequenceItem> items;
  double span = 0;  // one cycle of the sequence
  double lastStart = 0;
  int64_t cycle = 0;
  double head = -1;  // playhead within the cycle; -1 before the sequence has entered it

  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // Back to a free slot; the vectors keep their capacity for the next tween.
  void Reset() {
    const uint32_t keptIndex = index;
    const uint32_t nextGeneration = generation + 1;
    std::vector<Vec3> keptWaypoints = std::move(waypoints);
    std::vector<SequenceItem> keptItems = std::move(items);
    keptWaypoints.clear();
    keptItems.clear();
    *this = TweenSlot{};
    index = keptIndex;
    generation = nextGeneration == 0 ? 1 : nextGeneration;
    waypoints = std::move(keptWaypoints);
    items = std::move(keptItems);
  }
};

}  // namespace engine
