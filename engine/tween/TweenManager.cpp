/*
 * Runs tweens out of a pool of slots. A factory method fills a slot through Acquire and returns a
 * handle of index and generation. Each Tween phase, OnFrame advances the slots that have no
 * parent: Update turns elapsed time into tween time, and Render writes a value to the target or,
 * for a sequence, plays its children through PlayTo. A tween ends through Finish or KillNow, which
 * both go through Retire. While depth_ is above zero, retired slots wait in releases_, so code
 * that has just run a callback can still read its slot.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

// Frame lengths are sums of floats; a tween that is this close to its end has reached it.
constexpr double kTimeEpsilon = 1e-6;
// Infinite length keeps an endless loop from ever counting as ended in Update; CompleteNow tests
// for this exact value to choose an end itself.
constexpr double kForever = std::numeric_limits<double>::infinity();

// Values of one to four floats share one type, with the unused lanes at zero; the slot's `dims`
// says how many lanes are animated.
TweenValue Pack(float x) {
  return {{x, 0, 0, 0}};
}
TweenValue Pack(Vec2 v) {
  return {{v.x, v.y, 0, 0}};
}
TweenValue Pack(Vec3 v) {
  return {{v.x, v.y, v.z, 0}};
}
TweenValue Pack(Color c) {
  return {{c.r, c.g, c.b, c.a}};
}

// The inverse of Pack. `T` must be the type that was packed; anything other than float, Vec2 and
// Vec3 is built from four lanes, as a Color is.
template <typename T>
T Unpack(const TweenValue& value) {
  const float* v = value.v;
  if constexpr (std::is_same_v<T, float>) {
    return v[0];
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return {v[0], v[1]};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return {v[0], v[1], v[2]};
  } else {
    return {v[0], v[1], v[2], v[3]};
  }
}

// The lane count Custom stores in a slot, so it has to agree with what Pack and Unpack do for the
// same type.
template <typename T>
constexpr uint8_t DimsOf() {
  if constexpr (std::is_same_v<T, float>) {
    return 1;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return 2;
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return 3;
  } else {
    return 4;
  }
}

// A sequence is measured by its span, which grows as items are added; its `duration` plays no
// part.
double CycleLength(const TweenSlot& slot) {
  return slot.kind == TweenKind::Sequence ? slot.span : static_cast<double>(slot.duration);
}

// All cycles together: 0 for a tween with no length, forever for endless loops.
double FullLength(const TweenSlot& slot) {
  // The zero test comes before the loop test, so an endless tween with no length is 0 long and
  // ends at its first update instead of running forever. A 0.5 s cycle with 3 loops gives 1.5.
  const double cycle = CycleLength(slot);
  if (cycle <= 0) return 0;
  if (slot.loops < 0) return kForever;
  return cycle * slot.loops;
}

struct CyclePoint {
  int64_t cycle = 0;
  double fraction = 0;  // 0 to 1 within the cycle, turned round on the way back of a yoyo
};

// Finds the cycle and the place within it for a tween time. With 0.5 s cycles and 3 yoyo loops,
// 0.6 gives 1.2 cycles: cycle 1, fraction 0.2, turned round to 0.8. At the full 1.5 the quotient
// would name a fourth cycle, so the end is pinned to cycle 2, fraction 1. With 2 yoyo loops the
// pinned cycle is 1, so the fraction becomes 0 and the tween ends where it began.
CyclePoint Locate(const TweenSlot& slot, double time) {
  const double cycle = CycleLength(slot);
  const bool yoyo = slot.loopType == LoopType::Yoyo;
  CyclePoint point;
  if (cycle <= 0 || (slot.loops >= 0 && time >= FullLength(slot))) {
    point.cycle = slot.loops < 0 ? 0 : slot.loops - 1;
    point.fraction = 1;
  } else {
    // Time is never negative, so truncating the quotient is its floor.
    const double cycles = time / cycle;
    point.cycle = static_cast<int64_t>(cycles);
    point.fraction = std::clamp(cycles - static_cast<double>(point.cycle), 0.0, 1.0);
  }
  if (yoyo && (point.cycle & 1)) point.fraction = 1 - point.fraction;
  return point;
}

// A linear sequence keeps its playhead in double precision; only the curves go through float. A
// curve that overshoots can put the playhead outside the span, which PlayTo absorbs by limiting
// each child's time.
double EaseTime(Ease ease, double fraction) {
  if (ease == Ease::Linear) return fraction;
  return EaseValue(ease, static_cast<float>(fraction));
}

// A punch's offset as a share of the punch vector: `swings` half waves, each smaller than the last,
// the back swings scaled by `elasticity`; 0 at both ends.
float PunchWave(float u, int swings, float elasticity) {
  // With 4 swings and elasticity 0.5, u = 0.375 gives x = 1.5: swing 1, amplitude 3/4, side -0.5
  // and the sine at its peak, so the result is -0.375.
  if (u <= 0 || u >= 1 || swings <= 0) return 0;
  const float x = u * static_cast<float>(swings);
  // The product can round up to `swings` when `u` is just below 1; the limit keeps that in the
  // last swing.
  const int swing = std::min(static_cast<int>(x), swings - 1);
  const float amplitude = static_cast<float>(swings - swing) / static_cast<float>(swings);
  const float side = swing % 2 == 0 ? 1.0f : -elasticity;
  return amplitude * side * std::sin(kPi * (x - static_cast<float>(swing)));
}

// A shake's direction at `u`: from rest through each waypoint and back to rest, easing in and out
// of every turn.
Vec3 ShakePoint(const std::vector<Vec3>& waypoints, float u) {
  // N waypoints make N + 1 legs, because the path also leaves from and returns to rest. With 3
  // waypoints, u = 0.5 gives x = 2: the start of leg 2, which is exactly waypoints[1].
  const size_t count = waypoints.size();
  if (u <= 0 || u >= 1 || count == 0) return {};
  const float x = u * static_cast<float>(count + 1);
  const size_t leg = std::min(static_cast<size_t>(x), count);
  const float along = EaseValue(Ease::InOutSine, x - static_cast<float>(leg));
  const Vec3 from = leg == 0 ? Vec3{} : waypoints[leg - 1];
  const Vec3 to = leg == count ? Vec3{} : waypoints[leg];
  return Lerp(from, to, along);
}

// `vibrato` is a rate per second: 10 over 0.25 s is 2.5, rounded to 3 swings. A zero or negative
// rate still gives one swing, and the upper limit bounds the waypoints Shake has to store.
int SwingCount(int vibrato, float duration) {
  const long swings = std::lround(static_cast<double>(std::max(vibrato, 0)) * duration);
  return static_cast<int>(std::clamp(swings, 1L, 10000L));
}

// Either tie is enough, so killing by object also reaches tweens that are merely linked to it.
bool Matches(const TweenSlot& slot, const Object& target) {
  return (slot.hasTarget && slot.target.GetObject() == &target) ||
         (slot.hasLink && slot.link.GetObject() == &target);
}

}  // namespace

// Slots are released only when no update or callback is running, so a slot that a callback
// kills stays readable until the code that called the callback has returned.
class TweenManager::Busy {
 public:
  // Guards nest: only the outermost one flushes. A KillNow inside OnFrame therefore leaves its
  // slot readable until the frame's own guard goes.
  explicit Busy(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
  ~Busy() {
    if (--manager_.depth_ == 0) manager_.FlushReleases();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  TweenManager& manager_;
};

// The clocks are sampled here so that the first frame measures from the manager's creation and not
// from time zero.
TweenManager::TweenManager(World& world) : world_(world) {
  lastTime_ = world.GetTime().time;
  lastUnscaledTime_ = world.GetTime().unscaledTime;
  world.AddSystem(FramePhase::Tween, *this);
}

TweenManager::~TweenManager() {
  world_.RemoveSystem(*this);
  // Callbacks dropped here may still ask about tweens; they find none.
  ++depth_;
  // slots_ is emptied before the slots themselves are destroyed, so a handle used by a dying
  // callback fails the range check in Find instead of reaching a half-destroyed slot.
  std::vector<std::unique_ptr<TweenSlot>> slots = std::move(slots_);
  slots_.clear();
  slots.clear();
}

// ---------------------------------------------------------------- making tweens

Tween TweenManager::Handle(const TweenSlot& slot) const {
  return Tween(const_cast<TweenManager*>(this), slot.index, slot.generation);
}

// Resolves a handle, or gives null when it belongs to another manager or its generation no longer
// matches. A Dead slot awaiting release is still returned, so callers that change a tween must
// check for Active as well.
TweenSlot* TweenManager::Find(const Tween& tween) const {
  if (tween.manager_ != this || tween.index_ >= slots_.size()) return nullptr;
  TweenSlot* slot = slots_[tween.index_].get();
  return slot->generation == tween.generation_ && slot->state != TweenState::Free ? slot : nullptr;
}

// Stricter than Find: Dead slots give null too. Use it to look a slot up again after anything that
// may have run a callback.
TweenSlot* TweenManager::Live(uint32_t index, uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  TweenSlot* slot = slots_[index].get();
  return slot->generation == generation && slot->state == TweenState::Active ? slot : nullptr;
}

// Takes a free slot or grows the pool, and registers the tween in active_. The caller still has to
// fill in the values and duration; nothing reads the target yet.
TweenSlot& TweenManager::Acquire(TweenKind kind, TweenProperty property, const Object* target, uint8_t dims) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    // Each slot is its own allocation, so a TweenSlot reference held across a callback stays valid
    // when that callback makes tweens and slots_ grows.
    slots_.push_back(std::make_unique<TweenSlot>());
    slots_.back()->index = index;
  }
  TweenSlot& slot = *slots_[index];
  slot.state = TweenState::Active;
  slot.kind = kind;
  slot.property = property;
  slot.dims = dims;
  // Only plain value tweens ease by default. A punch or shake already has its shape in its wave or
  // waypoints, and an ease on a sequence would bend the time of its children.
  slot.ease = kind == TweenKind::Value ? Ease::OutQuad : Ease::Linear;
  // OnFrame compares this with the current frame and leaves a new tween alone until the next one.
  slot.createdFrame = world_.GetTime().frameCount;
  if (target) {
    slot.target = RefBase(target);
    slot.hasTarget = true;
  }
  active_.push_back({index, slot.generation});
  return slot;
}

// Stores only the end value; the start is read by Begin at the first render. A negative duration
// becomes 0, and such a tween writes its end value at its first update.
Tween TweenManager::NodeTween(Node& node, TweenProperty property, uint8_t dims, TweenValue end,
                              float duration) {
  TweenSlot& slot = Acquire(TweenKind::Value, property, &node, dims);
  slot.to = end;
  slot.duration = std::max(0.0f, duration);
  return Handle(slot);
}

Tween TweenManager::MoveAnchored(Node& node, Vec2 end, float duration) {
  return NodeTween(node, TweenProperty::AnchoredPosition, 2, Pack(end), duration);
}
Tween TweenManager::MoveAnchoredX(Node& node, float end, float duration) {
  return NodeTween(node, TweenProperty::AnchoredX, 1, Pack(end), duration);
}
Tween TweenManager::MoveAnchoredY(Node& node, float end, float duration) {
  return NodeTween(node, TweenProperty::AnchoredY, 1, Pack(end), duration);
}
Tween TweenManager::MoveLocal(Node& node, Vec2 end, float duration) {
  return NodeTween(node, TweenProperty::LocalPosition, 2, Pack(end), duration);
}
Tween TweenManager::MoveLocalX(Node& node, float end, float duration) {
  return NodeTween(node, TweenProperty::LocalX, 1, Pack(end), duration);
}
Tween TweenManager::MoveLocalY(Node& node, float end, float duration) {
  return NodeTween(node, TweenProperty::LocalY, 1, Pack(end), duration);
}
Tween TweenManager::Move(Node& node, Vec2 worldEnd, float duration) {
  return NodeTween(node, TweenProperty::WorldPosition, 2, Pack(worldEnd), duration);
}
Tween TweenManager::SizeTo(Node& node, Vec2 sizeDelta, float duration) {
  return NodeTween(node, TweenProperty::SizeDelta, 2, Pack(sizeDelta), duration);
}
Tween TweenManager::ScaleTo(Node& node, Vec3 end, float duration) {
  return NodeTween(node, TweenProperty::LocalScale, 3, Pack(end), duration);
}
Tween TweenManager::ScaleTo(Node& node, float end, float duration) {
  return NodeTween(node, TweenProperty::LocalScale, 3, Pack(Vec3{end, end, end}), duration);
}
// The angle is interpolated as a plain number, with no search for the shorter way: from 350 to 10
// it turns back through 340 degrees.
Tween TweenManager::RotateTo(Node& node, float degreesZ, float duration) {
  return NodeTween(node, TweenProperty::RotationZ, 1, Pack(degreesZ), duration);
}
Tween TweenManager::RotateTo(Node& node, Vec3 eulerDegrees, float duration) {
  return NodeTween(node, TweenProperty::EulerAngles, 3, Pack(eulerDegrees), duration);
}

// Here `to` holds the size of the offset and not an end value: RenderLeaf adds a share of it to
// the value found at the start. Elasticity 0 removes the back swings, 1 makes them as strong as
// the forward ones.
Tween TweenManager::Punch(Node& node, TweenProperty property, uint8_t dims, TweenValue punch, float duration,
                          int vibrato, float elasticity) {
  TweenSlot& slot = Acquire(TweenKind::Punch, property, &node, dims);
  slot.to = punch;
  slot.duration = std::max(0.0f, duration);
  slot.swings = SwingCount(vibrato, slot.duration);
  slot.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return Handle(slot);
}

Tween TweenManager::PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenProperty::LocalScale, 3, Pack(punch), duration, vibrato, elasticity);
}
Tween TweenManager::PunchRotation(Node& node, float degreesZ, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenProperty::RotationZ, 1, Pack(degreesZ), duration, vibrato, elasticity);
}
Tween TweenManager::PunchRotation(Node& node, Vec3 degrees, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenProperty::EulerAngles, 3, Pack(degrees), duration, vibrato, elasticity);
}
Tween TweenManager::PunchAnchored(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenProperty::AnchoredPosition, 2, Pack(punch), duration, vibrato, elasticity);
}

// The random path is drawn once, when the shake is made, so each cycle of a looping shake repeats
// it. As with Punch, `to` is a strength per lane that scales the path.
Tween TweenManager::Shake(Node& node, TweenProperty property, uint8_t dims, TweenValue strength,
                          float duration, int vibrato, float randomness, bool fadeOut) {
  TweenSlot& slot = Acquire(TweenKind::Shake, property, &node, dims);
  slot.to = strength;
  slot.duration = std::max(0.0f, duration);
  // Every swing turns back from the last one by 180 degrees, give or take the randomness. A
  // one-axis shake (a rotation about z) alternates sides, its swings shortened by the randomness.
  const int swings = SwingCount(vibrato, slot.duration);
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  float angle = Random::Presentation().Range(0.0f, 360.0f);
  slot.waypoints.reserve(static_cast<size_t>(swings));
  for (int i = 0; i < swings; ++i) {
    const float turn = Random::Presentation().Range(-spread, spread);
    // The first direction is the random starting angle itself. With randomness 0 the later ones
    // differ by exactly 180 degrees, so the shake runs to and fro along one line.
    if (i > 0) angle += 180.0f + turn;
    // Five swings fade as 1, 0.8, 0.6, 0.4, 0.2; the last is still above zero because ShakePoint
    // adds the final leg to rest.
    const float fade = fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
    // The turn is at most 180 degrees either way, so half of it has a cosine of 0 or more and the
    // sides keep alternating. A turn of 90 shortens the swing to about 0.71.
    const float side = (i % 2 == 0 ? 1.0f : -1.0f) * std::cos(turn * 0.5f * kDegToRad);
    const float radians = angle * kDegToRad;
    slot.waypoints.push_back(Vec3{std::cos(radians), std::sin(radians), side} * fade);
  }
  return Handle(slot);
}

Tween TweenManager::ShakeAnchored(Node& node, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return ShakeAnchored(node, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}
Tween TweenManager::ShakeAnchored(Node& node, float duration, Vec2 strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Shake(node, TweenProperty::AnchoredPosition, 2, Pack(strength), duration, vibrato, randomness,
               fadeOut);
}
Tween TweenManager::ShakeRotation(Node& node, float duration, float strengthZ, int vibrato, float randomness,
                                  bool fadeOut) {
  return Shake(node, TweenProperty::RotationZ, 1, Pack(strengthZ), duration, vibrato, randomness, fadeOut);
}
Tween TweenManager::ShakeRotation(Node& node, float duration, Vec3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Shake(node, TweenProperty::EulerAngles, 3, Pack(strength), duration, vibrato, randomness, fadeOut);
}

// Animates through the caller's accessors. `target` is never handed to them; it decides how long
// the tween lives and lets Kill and IsTweening find it.
template <typename T>
Tween TweenManager::Custom(Object& target, std::function<T()> get, std::function<void(T)> set, T end,
                           float duration) {
  // Calling an empty std::function throws, so the tween is refused up front. The default handle
  // returned has no manager, so Find does not resolve it.
  if (!get || !set) {
    Log::Error("A tween needs both a getter and a setter");
    return {};
  }
  TweenSlot& slot = Acquire(TweenKind::Value, TweenProperty::Custom, &target, DimsOf<T>());
  slot.custom = TweenAccessor<T>{std::move(get), std::move(set)};
  slot.to = Pack(end);
  slot.duration = std::max(0.0f, duration);
  return Handle(slot);
}

Tween TweenManager::To(Object& target, std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
  return Custom<float>(target, std::move(get), std::move(set), end, duration);
}
Tween TweenManager::To(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                       float duration) {
  return Custom<Vec2>(target, std::move(get), std::move(set), end, duration);
}
Tween TweenManager::To(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                       float duration) {
  return Custom<Vec3>(target, std::move(get), std::move(set), end, duration);
}
Tween TweenManager::To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                       float duration) {
  return Custom<Color>(target, std::move(get), std::move(set), end, duration);
}

// A timer writes no value and has no target, so it outlives any object unless it is linked to one.
// The callback is an ordinary completion callback: a plain kill drops it, and with several loops
// it runs once, after the last.
Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback) {
  TweenSlot& slot = Acquire(TweenKind::Timer, TweenProperty::None, nullptr, 0);
  slot.duration = std::max(0.0f, seconds);
  slot.onComplete = std::move(callback);
  return Handle(slot);
}

Sequence TweenManager::NewSequence() {
  TweenSlot& slot = Acquire(TweenKind::Sequence, TweenProperty::None, nullptr, 0);
  return Sequence(this, slot.index, slot.generation);
}

// ---------------------------------------------------------------- building sequences

TweenSlot* TweenManager::OpenSequence(const Sequence& sequence, const char* what) {
  // Returns the sequence if it can still take items, or logs and returns null. A nested sequence
  // is closed because its length was already measured into its parent; one that has started is
  // closed because PlayTo holds references into `items` while callbacks run.
  TweenSlot* owner = Find(sequence);
  if (!owner || owner->state != TweenState::Active || owner->kind != TweenKind::Sequence) {
    Log::Error("Cannot add ", what, " to a sequence that has ended");
    return nullptr;
  }
  if (owner->parent != kNoTweenSlot) {
    Log::Error("Cannot add ", what, " to a sequence inside another sequence");
    return nullptr;
  }
  if (owner->locked) {
    Log::Error("Cannot add ", what, " to a sequence that has already started");
    return nullptr;
  }
  return owner;
}

namespace {
// Keeps `items` sorted by `at`, which lets PlayTo stop at the first item beyond the playhead.
void InsertItem(TweenSlot& owner, SequenceItem item) {
  // After the items of the same time, so that they run in the order they were added.
  auto place = std::upper_bound(owner.items.begin(), owner.items.end(), item.at,
                                [](double time, const SequenceItem& other) { return time < other.at; });
  owner.items.insert(place, std::move(item));
}
}  // namespace

// Lays the child out at once and fixes its length. On an empty sequence, appending A (1 s) puts it
// at 0 with span 1; joining B (2 s, delay 0.5) uses the same start, so B plays from 0.5 and the
// span becomes 2.5; the next append starts at 2.5. An owner has no parent and a child may have
// none either, so sequences cannot contain each other in a ring.
void TweenManager::AddToSequence(const Sequence& sequence, const Tween& tween, Placement placement,
                                 float seconds) {
  TweenSlot* owner = OpenSequence(sequence, "a tween");
  if (!owner) return;
  TweenSlot* child = Find(tween);
  if (!child || child->state != TweenState::Active) {
    Log::Error("Cannot add a tween that has ended to a sequence");
    return;
  }
  if (child == owner) {
    Log::Error("Cannot add a sequence to itself");
    return;
  }
  if (child->parent != kNoTweenSlot) {
    Log::Error("Cannot add a tween that is already in a sequence");
    return;
  }
  // `position` also grows during the delay, so a tween that is still waiting but has seen a frame
  // is refused too.
  if (child->started || child->position > 0) {
    Log::Error("Cannot add a tween that has already started to a sequence");
    return;
  }
  // An endless child would make the span infinite, and nothing could be appended after it.
  if (child->loops < 0) {
    Log::Warning("A tween inside a sequence cannot loop forever; it plays once");
    child->loops = 1;
  }
  double at = owner->span;
  if (placement == Placement::Join) at = owner->lastStart;
  if (placement == Placement::Insert) at = std::max(0.0, double{seconds});
  owner->lastStart = at;
  SequenceItem item;
  // The delay moves into the item's place on the timeline and is cleared on the child below, so it
  // is not counted twice. lastStart leaves it out, so a joined tween lines up with the start
  // before the delay.
  item.at = at + child->delay;
  item.length = FullLength(*child);
  item.index = child->index;
  item.generation = child->generation;
  child->delay = 0;
  child->parent = owner->index;
  // From here on the parent's playhead drives the child, so a pause set earlier is dropped.
  child->paused = false;
  child->locked = true;
  // A joined or inserted child may end before the current span, which must not shrink.
  owner->span = std::max(owner->span, item.at + item.length);
  InsertItem(*owner, std::move(item));
}

// A gap needs no item; it only lengthens the span, so a trailing interval still delays the end or
// the next cycle. Something joined after it starts together with the gap.
void TweenManager::AddInterval(const Sequence& sequence, float seconds) {
  TweenSlot* owner = OpenSequence(sequence, "an interval");
  if (!owner) return;
  owner->lastStart = owner->span;
  owner->span += std::max(0.0, double{seconds});
}

// A callback takes no time, but one inserted past the end stretches the span to reach it. It also
// becomes the point at which a following Join starts.
void TweenManager::AddCallback(const Sequence& sequence, std::function<void()> callback, bool append,
                               float seconds) {
  TweenSlot* owner = OpenSequence(sequence, "a callback");
  if (!owner) return;
  SequenceItem item;
  item.at = append ? owner->span : std::max(0.0, double{seconds});
  item.callback = std::move(callback);
  owner->lastStart = item.at;
  owner->span = std::max(owner->span, item.at);
  InsertItem(*owner, std::move(item));
}

// ---------------------------------------------------------------- the frame

void TweenManager::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Tween) return;
  const TimeState& time = world_.GetTime();
  // A clock that has been set back gives a step of 0, so tween time does not run backwards.
  const double scaled = std::max(0.0, time.time - lastTime_);
  const double unscaled = std::max(0.0, time.unscaledTime - lastUnscaledTime_);
  lastTime_ = time.time;
  lastUnscaledTime_ = time.unscaledTime;
  {
    Busy busy(*this);
    // Tweens made by callbacks join the end of the list; they were made this frame and wait.
    for (size_t i = 0; i < active_.size(); ++i) {
      // Copied, and the loop goes by index, because a callback may append to active_ and move its
      // storage.
      const Entry entry = active_[i];
      TweenSlot* slot = Live(entry.index, entry.generation);
      if (!slot || slot->parent != kNoTweenSlot) continue;
      // Tested before the pause, so a paused tween whose target is destroyed is cleared away as
      // well.
      if (!TargetsAlive(*slot)) {
        KillNow(*slot);
        continue;
      }
      if (slot->paused || slot->createdFrame == time.frameCount) continue;
      Update(*slot, slot->unscaled ? unscaled : scaled);
    }
  }
  // Drops ended tweens and those that have since joined a sequence; the latter are reached through
  // their parent's items from then on.
  std::erase_if(active_, [this](const Entry& entry) {
    const TweenSlot* slot = Live(entry.index, entry.generation);
    return !slot || slot->parent != kNoTweenSlot;
  });
}

// `position` counts from the start of the delay. With a delay of 0.2, position 0.3 is tween time
// 0.1, so the part of a frame that runs past the delay is not lost. During the delay nothing is
// rendered, and the start value is not yet read.
void TweenManager::Update(TweenSlot& slot, double deltaTime) {
  slot.position += deltaTime;
  if (slot.position + kTimeEpsilon < slot.delay) return;
  double time = std::max(0.0, slot.position - slot.delay);
  const double full = FullLength(slot);
  const bool ends = time + kTimeEpsilon >= full;
  // Snapping to the full length makes Locate return its pinned end, so the last write is the exact
  // end value.
  if (ends) time = full;
  Render(slot, time);
  // The render may have run a callback that killed or completed this tween; it must not finish
  // twice.
  if (ends && slot.state == TweenState::Active) Finish(slot);
}

// `rendering` tells CompleteNow that this tween is on the call stack. A completion asked for
// meanwhile is only noted in pendingComplete and carried out here, after the pass has unwound.
void TweenManager::Render(TweenSlot& slot, double time) {
  slot.rendering = true;
  if (slot.kind == TweenKind::Sequence) {
    RenderSequence(slot, time);
  } else {
    RenderLeaf(slot, time);
  }
  slot.rendering = false;
  if (slot.pendingComplete) {
    slot.pendingComplete = false;
    CompleteNow(slot);
  }
}

// The flags tell a tween that never had a target or link from one whose object is gone, since both
// give a null object.
bool TweenManager::TargetsAlive(const TweenSlot& slot) const {
  return (!slot.hasTarget || slot.target.GetObject()) && (!slot.hasLink || slot.link.GetObject());
}

// Asked after each step that may run a callback. A pending completion stops the pass too, because
// CompleteNow will play the rest to the end itself.
bool TweenManager::Continues(const TweenSlot& slot) const {
  return slot.state == TweenState::Active && !slot.pendingComplete;
}

// Runs at the first render: after the delay, or for a child when the playhead reaches it. A punch
// or shake reads the current value even if From was set, because Restore later writes it back as
// the rest value.
void TweenManager::Begin(TweenSlot& slot) {
  slot.started = true;
  if (slot.kind == TweenKind::Value) {
    slot.start = slot.hasFrom ? slot.from : Read(slot);
  } else if (slot.kind == TweenKind::Punch || slot.kind == TweenKind::Shake) {
    slot.start = Read(slot);
  }
}

void TweenManager::RenderLeaf(TweenSlot& slot, double time) {
  // OnFrame checks only top-level tweens, and an earlier callback in the same frame may have
  // destroyed this target.
  if (!TargetsAlive(slot)) {
    KillNow(slot);
    return;
  }
  if (!slot.started) Begin(slot);
  if (slot.kind != TweenKind::Timer) {
    const float eased = EaseValue(slot.ease, static_cast<float>(Locate(slot, time).fraction));
    TweenValue value = slot.start;
    const int dims = slot.dims;
    switch (slot.kind) {
      case TweenKind::Value:
        // The ends are taken straight from the stored values, so rounding in the interpolation
        // cannot leave the target slightly off.
        if (eased == 1) {
          value = slot.to;
        } else if (eased != 0) {
          for (int i = 0; i < dims; ++i) value.v[i] = Lerp(slot.start.v[i], slot.to.v[i], eased);
        }
        break;
      case TweenKind::Punch: {
        const float wave = PunchWave(eased, slot.swings, slot.elasticity);
        for (int i = 0; i < dims; ++i) value.v[i] += slot.to.v[i] * wave;
        // Notes whether the target is off its rest value now, so that Restore writes only when
        // there is something to undo.
        slot.displaced = wave != 0;
        break;
      }
      case TweenKind::Shake: {
        const Vec3 point = ShakePoint(slot.waypoints, eased);
        // A one-lane shake uses the alternating side kept in z; the x and y directions serve
        // shakes of two or more lanes.
        if (dims == 1) {
          value.v[0] += slot.to.v[0] * point.z;
        } else {
          const float along[3] = {point.x, point.y, point.z};
          for (int i = 0; i < std::min(dims, 3); ++i) value.v[i] += slot.to.v[i] * along[i];
        }
        slot.displaced = eased > 0 && eased < 1;
        break;
      }
      default:
        break;
    }
    Write(slot, value);
  }
  // Runs after the write, so the callback sees this update's value on the target.
  RunUpdateCallback(slot);
}

void TweenManager::RenderSequence(TweenSlot& slot, double time) {
  if (!TargetsAlive(slot)) {
    KillNow(slot);
    return;
  }
  if (!slot.started) {
    slot.started = true;
    slot.locked = true;
    slot.cycle = 0;
    // -1 lies before the first possible item, so the first PlayTo to 0 counts as going forward and
    // reaches the items placed at 0.
    slot.head = -1;
  }
  const double length = slot.span;
  // With no length there are no cycles to locate: the items all sit at 0 and play in one pass.
  if (length <= 0) {
    PlayTo(slot, 0);
    if (Continues(slot)) RunUpdateCallback(slot);
    return;
  }
  const CyclePoint point = Locate(slot, time);
  const bool yoyo = slot.loopType == LoopType::Yoyo;
  // Finish each cycle passed over before playing into the new one.
  while (slot.cycle < point.cycle) {
    // With a 1 s restart loop, a step from 0.9 to 2.2 plays to 1, rewinds, plays to 1, rewinds,
    // and then plays to 0.2. Even a long frame thus runs the callbacks of each cycle it skips
    // over.
    const bool back = yoyo && (slot.cycle & 1);
    PlayTo(slot, back ? 0 : length);
    if (!Continues(slot)) return;
    ++slot.cycle;
    if (!yoyo) {
      Rewind(slot);
      if (!Continues(slot)) return;
    }
  }
  // Only a nested sequence under a yoyo goes back over its own cycles.
  while (slot.cycle > point.cycle) {
    // The mirror image: leave the current cycle by the end it was entered from. A restart loop
    // then has to jump to the end of the cycle before, which FastForward does; a yoyo is already
    // there.
    const bool back = yoyo && (slot.cycle & 1);
    PlayTo(slot, back ? length : 0);
    if (!Continues(slot)) return;
    --slot.cycle;
    if (!yoyo) {
      FastForward(slot);
      if (!Continues(slot)) return;
    }
  }
  PlayTo(slot, length * EaseTime(slot.ease, point.fraction));
  if (Continues(slot)) RunUpdateCallback(slot);
}

// Moves the playhead to `head` and brings each item it passes up to date. `childTime` is a child's
// own time, negative while it has not been reached. The loops may hold item references because a
// started sequence takes no more items. If a callback ends the sequence, the pass stops at that
// item.
void TweenManager::PlayTo(TweenSlot& sequence, double head) {
  if (head >= sequence.head) {
    for (size_t i = 0; i < sequence.items.size(); ++i) {
      SequenceItem& item = sequence.items[i];
      if (item.at > head + kTimeEpsilon) break;
      if (item.index == kNoTweenSlot) {
        if (item.fired) continue;
        // Marked before the call: if the callback completes this same sequence, the pass made by
        // CompleteNow skips it.
        item.fired = true;
        if (item.callback) item.callback();
      } else {
        // A child at 0.5 of length 1 is at 0.5 when the head is 1, and stays at 1 once the head
        // passes 1.5.
        double time = std::min(head - item.at, item.length);
        if (time + kTimeEpsilon >= item.length) time = item.length;
        // A child already at this time is left alone, so a finished one does not keep writing over
        // its target. The epsilon above can let an item in slightly early, hence the floor at 0.
        if (time > item.childTime) RenderChild(sequence, item, std::max(time, 0.0));
      }
      if (!Continues(sequence)) return;
    }
  } else {
    // Last to first, so where children share a property the earlier one writes last on the way
    // back.
    for (size_t i = sequence.items.size(); i-- > 0;) {
      SequenceItem& item = sequence.items[i];
      if (item.index == kNoTweenSlot) {
        // Only re-armed, not run; the callback fires again when the playhead next passes it going
        // forward.
        if (item.at > head) item.fired = false;
        continue;
      }
      if (item.childTime < 0) continue;
      const double time = std::clamp(head - item.at, 0.0, item.length);
      if (time < item.childTime) RenderChild(sequence, item, time);
      if (!Continues(sequence)) return;
    }
  }
  sequence.head = head;
}

// Renders a child at `time`, its own clock, and runs its completion callback when this step takes
// it to its end. A killed child keeps its place on the timeline but draws nothing.
void TweenManager::RenderChild(TweenSlot& sequence, SequenceItem& item, double time) {
  const double before = item.childTime;
  // Stored before rendering, because a callback may lead CompleteNow to compare it with the
  // child's length.
  item.childTime = time;
  TweenSlot* child = Live(item.index, item.generation);
  if (!child) return;
  Render(*child, time);
  // Needs the step from before the end to the end, so it fires once per forward pass. A child of
  // length 0 qualifies as well: it goes from -1 to 0.
  if (child->state == TweenState::Active && time >= item.length && before < item.length &&
      Continues(sequence)) {
    RunChildComplete(*child);
  }
}

// Puts the children back to their start for the next restart cycle. For a fade from 0 to 1
// followed by one from 1 to 0, the second writes 1 first and the first writes 0 last, so the cycle
// opens at 0. `started` stays set, so start values taken in the first cycle are kept.
void TweenManager::Rewind(TweenSlot& sequence) {
  // Backwards, so that the earliest child of a property leaves its start value.
  for (size_t i = sequence.items.size(); i-- > 0;) {
    SequenceItem& item = sequence.items[i];
    item.fired = false;
    if (item.index == kNoTweenSlot || item.childTime < 0) continue;
    if (TweenSlot* child = Live(item.index, item.generation)) {
      if (item.childTime > 0) {
        item.childTime = 0;
        Render(*child, 0);
        if (!Continues(sequence)) return;
      }
      // Rendering a nested sequence back to 0 leaves a callback placed at 0 marked as fired, since
      // PlayTo re-arms only those beyond the head. ResetHead clears it.
      if (child->kind == TweenKind::Sequence) ResetHead(*child);
    }
    item.childTime = -1;
  }
  sequence.head = -1;
}

// Brings the sequence to its end state without running its own callbacks or its children's
// completion callbacks: items are only marked as fired, and Render is called without RenderChild.
void TweenManager::FastForward(TweenSlot& sequence) {
  for (size_t i = 0; i < sequence.items.size(); ++i) {
    SequenceItem& item = sequence.items[i];
    if (item.index == kNoTweenSlot) {
      item.fired = true;
      continue;
    }
    if (item.childTime >= item.length) continue;
    item.childTime = item.length;
    if (TweenSlot* child = Live(item.index, item.generation)) {
      Render(*child, item.length);
      if (!Continues(sequence)) return;
    }
  }
  sequence.head = sequence.span;
}

// Resets bookkeeping only and writes nothing to targets; Rewind has rendered the children back
// beforehand.
void TweenManager::ResetHead(TweenSlot& sequence) {
  sequence.head = -1;
  sequence.cycle = 0;
  for (SequenceItem& item : sequence.items) {
    item.fired = false;
    if (item.index == kNoTweenSlot) continue;
    TweenSlot* child = Live(item.index, item.generation);
    if (child && child->kind == TweenKind::Sequence) ResetHead(*child);
  }
}

void TweenManager::RunUpdateCallback(TweenSlot& slot) {
  if (!slot.onUpdate || slot.state != TweenState::Active) return;
  // Moved out while it runs, so that a callback that replaces or kills its own tween is safe.
  std::function<void()> callback = std::move(slot.onUpdate);
  slot.onUpdate = nullptr;
  callback();
  // Put back only if the tween lives on and the callback did not set a new one in its place.
  if (slot.state == TweenState::Active && !slot.onUpdate) slot.onUpdate = std::move(callback);
}

// Unlike Finish, this leaves the child active, since its sequence may play it again. While
// firingComplete is set, CompleteNow ignores the child.
void TweenManager::RunChildComplete(TweenSlot& child) {
  if (!child.onComplete) return;
  std::function<void()> callback = std::move(child.onComplete);
  child.onComplete = nullptr;
  child.firingComplete = true;
  callback();
  child.firingComplete = false;
  // A child completes again on each cycle of a looping sequence.
  if (child.state == TweenState::Active && !child.onComplete) child.onComplete = std::move(callback);
}

// ---------------------------------------------------------------- reading and writing targets

TweenValue TweenManager::Read(const TweenSlot& slot) const {
  TweenValue value;
  if (slot.property == TweenProperty::Custom) {
    std::visit(
        [&value](const auto& access) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(access)>, std::monostate>)
            value = Pack(access.get());
        },
        slot.custom);
    return value;
  }
  // The cast holds because the properties below are set only by factories that take a Node; tweens
  // on other objects use Custom and have returned above.
  const Node* node = static_cast<const Node*>(slot.target.GetObject());
  if (!node) return value;
  switch (slot.property) {
    case TweenProperty::AnchoredPosition:
      return Pack(node->anchoredPosition);
    case TweenProperty::AnchoredX:
      return Pack(node->anchoredPosition.x);
    case TweenProperty::AnchoredY:
      return Pack(node->anchoredPosition.y);
    case TweenProperty::LocalPosition:
      return Pack(node->GetLocalPosition());
    case TweenProperty::LocalX:
      return Pack(node->GetLocalPosition().x);
    case TweenProperty::LocalY:
      return Pack(node->GetLocalPosition().y);
    case TweenProperty::WorldPosition:
      return Pack(node->GetWorldPosition());
    case TweenProperty::SizeDelta:
      return Pack(node->sizeDelta);
    case TweenProperty::LocalScale:
      return Pack(node->localScale);
    case TweenProperty::RotationZ:
      return Pack(node->localEulerAngles.z);
    case TweenProperty::EulerAngles:
      return Pack(node->localEulerAngles);
    case TweenProperty::None:
    case TweenProperty::Custom:
      break;
  }
  return value;
}

// Writes only the lanes the property names, so separate tweens can move x and y of one node
// together. A target that is gone is skipped.
void TweenManager::Write(TweenSlot& slot, const TweenValue& value) {
  const float* v = value.v;
  if (slot.property == TweenProperty::Custom) {
    std::visit(
        [&value](const auto& access) {
          using Access = std::decay_t<decltype(access)>;
          if constexpr (!std::is_same_v<Access, std::monostate>) {
            // The value type comes from what the getter returns, matching the type Read packed.
            access.set(Unpack<std::decay_t<decltype(access.get())>>(value));
          }
        },
        slot.custom);
    return;
  }
  Node* node = static_cast<Node*>(slot.target.GetObject());
  if (!node) return;
  switch (slot.property) {
    case TweenProperty::AnchoredPosition:
      node->anchoredPosition = {v[0], v[1]};
      break;
    case TweenProperty::AnchoredX:
      node->anchoredPosition.x = v[0];
      break;
    case TweenProperty::AnchoredY:
      node->anchoredPosition.y = v[0];
      break;
    case TweenProperty::LocalPosition:
      // Moves the anchored position by the gap to the wanted local one: at local x 30 with 50
      // wanted, it adds 20, whatever offset lies between the two.
      node->anchoredPosition += Vec2{v[0], v[1]} - node->GetLocalPosition();
      break;
    case TweenProperty::LocalX:
      node->anchoredPosition.x += v[0] - node->GetLocalPosition().x;
      break;
    case TweenProperty::LocalY:
      node->anchoredPosition.y += v[0] - node->GetLocalPosition().y;
      break;
    case TweenProperty::WorldPosition:
      node->SetWorldPosition({v[0], v[1]});
      break;
    case TweenProperty::SizeDelta:
      node->sizeDelta = {v[0], v[1]};
      break;
    case TweenProperty::LocalScale:
      node->localScale = {v[0], v[1], v[2]};
      break;
    case TweenProperty::RotationZ:
      node->localEulerAngles.z = v[0];
      break;
    case TweenProperty::EulerAngles:
      node->localEulerAngles = {v[0], v[1], v[2]};
      break;
    case TweenProperty::None:
    case TweenProperty::Custom:
      break;
  }
}

// ---------------------------------------------------------------- ending tweens

void TweenManager::Release(TweenSlot& slot) {
  // Only queues the slot while a guard is held. Resetting it now could destroy state that a caller
  // further up the stack still reads.
  if (depth_ > 0) {
    releases_.push_back(slot.index);
    return;
  }
  slot.Reset();
  free_.push_back(slot.index);
}

void TweenManager::FlushReleases() {
  while (!releases_.empty()) {
    // The index leaves the list before Reset, and the loop tests the list afresh each time, so
    // anything that Reset sets off may add to it.
    const uint32_t index = releases_.back();
    releases_.pop_back();
    slots_[index]->Reset();
    free_.push_back(index);
  }
}

// Ends the tween and, for a sequence, its live children, without running callbacks or touching
// targets. The state test makes a second call do nothing, so an index cannot enter the free list
// twice.
void TweenManager::Retire(TweenSlot& slot) {
  if (slot.state != TweenState::Active) return;
  slot.state = TweenState::Dead;
  if (slot.kind == TweenKind::Sequence) {
    for (const SequenceItem& item : slot.items) {
      if (TweenSlot* child = Live(item.index, item.generation)) Retire(*child);
    }
  }
  Release(slot);
}

// The slot is retired before the callback runs, so the callback finds this tween inactive and can
// start another on the same target. Call it only under a Busy guard, as Update and CompleteNow do.
void TweenManager::Finish(TweenSlot& slot) {
  std::function<void()> callback = std::move(slot.onComplete);
  slot.onComplete = nullptr;
  Retire(slot);
  if (callback) callback();
}

void TweenManager::KillNow(TweenSlot& slot) {
  if (slot.state != TweenState::Active) return;
  Busy busy(*this);
  // Must come before Retire, since Restore reaches the children through Live and would find none
  // once they are dead.
  Restore(slot);
  Retire(slot);
}

void TweenManager::Restore(TweenSlot& slot) {
  // Punches and shakes caught mid-swing go back to rest, children last to first.
  if ((slot.kind == TweenKind::Punch || slot.kind == TweenKind::Shake) && slot.displaced &&
      slot.target.GetObject()) {
    Write(slot, slot.start);
    slot.displaced = false;
  }
  // Of two overlapping punches, the later one took its start while the first had the target
  // displaced. Undoing it first lets the earlier one write the true rest value last.
  for (size_t i = slot.items.size(); i-- > 0;) {
    if (TweenSlot* child = Live(slot.items[i].index, slot.items[i].generation)) Restore(*child);
  }
}

SequenceItem* TweenManager::FindItem(TweenSlot& sequence, const TweenSlot& child) {
  for (SequenceItem& item : sequence.items) {
    if (item.index == child.index && item.generation == child.generation) return &item;
  }
  return nullptr;
}

// Jumps a tween to its end and runs its completion callback. A top-level tween goes through Render
// and Finish; a child goes through its parent's item, so that the sequence's record of its time
// stays right.
void TweenManager::CompleteNow(TweenSlot& slot) {
  if (slot.state != TweenState::Active || slot.firingComplete) return;
  if (slot.rendering) {
    // Asked from one of its own callbacks: done once the current update has unwound.
    slot.pendingComplete = true;
    return;
  }
  Busy busy(*this);
  if (slot.parent == kNoTweenSlot) {
    double end = FullLength(slot);
    if (end == kForever) {
      // An endless loop completes at the end of the cycle it is in.
      const double cycle = CycleLength(slot);
      // The length is infinite only when the cycle is longer than 0, so the division below never
      // has a zero divisor.
      const double played = std::max(0.0, slot.position - slot.delay);
      end = (std::floor(played / cycle) + 1) * cycle;
    }
    slot.position = slot.delay + end;
    Render(slot, end);
    if (slot.state == TweenState::Active) Finish(slot);
    return;
  }
  // Retiring a sequence also retires its children, so an active child's parent slot has not been
  // given to another tween.
  TweenSlot& sequence = *slots_[slot.parent];
  if (SequenceItem* item = FindItem(sequence, slot); item && item->childTime < item->length) {
    RenderChild(sequence, *item, item->length);
  }
  // Completed on its own, a child stays at its end for the rest of its sequence.
  if (slot.state == TweenState::Active) Retire(slot);
}

// Handles that no longer resolve are ignored. The guard keeps the slot readable after CompleteNow
// has run callbacks.
void TweenManager::KillTween(const Tween& tween, bool complete) {
  TweenSlot* slot = Find(tween);
  if (!slot || slot->state != TweenState::Active) return;
  Busy busy(*this);
  if (complete) CompleteNow(*slot);
  // If completion was merely postponed, the slot has to stay active for Render to carry it out;
  // anything else still active is stopped here.
  if (slot->state == TweenState::Active && !slot->pendingComplete) KillNow(*slot);
}

// Returns how many tweens it ended itself. Children match by their own target or link, so one can
// be killed while its sequence plays on; a child that already went down with its sequence is not
// counted.
int TweenManager::Kill(const Object& target, bool complete) {
  Busy busy(*this);
  int count = 0;
  if (!complete) {
    // No callback runs while killing, so the pool can be walked as it is.
    for (const auto& slot : slots_) {
      if (slot->state == TweenState::Active && Matches(*slot, target)) {
        KillNow(*slot);
        ++count;
      }
    }
    return count;
  }
  // Completion callbacks may start or kill tweens: decide the list first.
  std::vector<Entry> matched;
  for (const auto& slot : slots_) {
    if (slot->state == TweenState::Active && Matches(*slot, target))
      matched.push_back({slot->index, slot->generation});
  }
  for (const Entry& entry : matched) {
    // An earlier completion in this loop may have ended the tween; the generation test also
    // rejects a slot that has been reused.
    TweenSlot* slot = Live(entry.index, entry.generation);
    if (!slot) continue;
    CompleteNow(*slot);
    if (slot->state == TweenState::Active && !slot->pendingComplete) KillNow(*slot);
    ++count;
  }
  return count;
}

// Works from a copied list of top-level tweens; children end with their sequence and are not
// counted. Tweens started by completion callbacks are not on the list and live on.
int TweenManager::KillAll(bool complete) {
  Busy busy(*this);
  std::vector<Entry> top;
  for (const Entry& entry : active_) {
    const TweenSlot* slot = Live(entry.index, entry.generation);
    if (slot && slot->parent == kNoTweenSlot) top.push_back(entry);
  }
  int count = 0;
  for (const Entry& entry : top) {
    TweenSlot* slot = Live(entry.index, entry.generation);
    if (!slot) continue;
    if (complete) CompleteNow(*slot);
    if (slot->state == TweenState::Active && !slot->pendingComplete) KillNow(*slot);
    ++count;
  }
  return count;
}

// Looks at the target only, so a tween merely linked to the object does not count, unlike in Kill.
// Paused and delayed tweens and sequence children do. One whose link is destroyed is left out even
// before OnFrame has removed it.
bool TweenManager::IsTweening(const Object& target) const {
  for (const auto& slot : slots_) {
    if (slot->state == TweenState::Active && slot->hasTarget && slot->target.GetObject() == &target &&
        TargetsAlive(*slot)) {
      return true;
    }
  }
  return false;
}

// A sequence counts as one, whatever it contains. Tweens whose target or link is gone are left out
// even though OnFrame has yet to kill them.
size_t TweenManager::GetActiveCount() const {
  size_t count = 0;
  for (const Entry& entry : active_) {
    const TweenSlot* slot = Live(entry.index, entry.generation);
    if (slot && slot->parent == kNoTweenSlot && TargetsAlive(*slot)) ++count;
  }
  return count;
}

}  // namespace engine
