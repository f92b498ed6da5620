#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class Node;
class Object;

// Plays every tween of a world: `world.GetService<TweenManager>()`. It runs in the world's tween
// phase, after Update and the timed sequences that are due, before LateUpdate and drawing. A
// tween counts its time from the frame it is made in, as a timed sequence's Wait does: one made
// during a frame first moves in the next.
//
// A tween holds a weak reference to its target (and to its link, Tween::SetLink): when either is
// destroyed the tween stops silently and none of its callbacks run. Getters and setters passed to
// To are only called while the target lives, so they may capture the target by pointer.
//
// Moves and fades start from the value the property has when the tween starts (after its
// delay) unless From gives one. Eases default to OutQuad for moves, fades, sizes, scales and
// rotations; punches, shakes and sequences follow their own shape (Linear). Angles are
// plain numbers: a rotation from 350 to 0 turns back 350 degrees.
//
// Fades are made with To on the component that holds the alpha; engine/ui adds its helpers on
// top, for example:
//   Tween FadeImage(TweenManager& tweens, Image& image, float alpha, float duration) {
//     Image* p = &image;  // the tween stops when the image is destroyed, so this never dangles
//     return tweens.To(image, [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha,
//                      duration);
//   }
//
// Starting a tween may allocate (its callbacks, a new pool slot); updating never does.
class TweenManager : public WorldService, public FrameSystem {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // --- moves, sizes, scales and rotations of a node's rect transform
  Tween MoveAnchored(Node& node, Vec2 end, float duration);
  Tween MoveAnchoredX(Node& node, float end, float duration);
  Tween MoveAnchoredY(Node& node, float end, float duration);
  // The pivot's position in the parent's space (Node::GetLocalPosition).
  Tween MoveLocal(Node& node, Vec2 end, float duration);
  Tween MoveLocalX(Node& node, float end, float duration);
  Tween MoveLocalY(Node& node, float end, float duration);
  // A position on the canvas (Node::GetWorldPosition).
  Tween Move(Node& node, Vec2 worldEnd, float duration);
  Tween SizeTo(Node& node, Vec2 sizeDelta, float duration);
  Tween ScaleTo(Node& node, Vec3 end, float duration);
  Tween ScaleTo(Node& node, float end, float duration);  // all three axes
  // About the view axis only, leaving the tilts about x and y to whoever sets them.
  Tween RotateTo(Node& node, float degreesZ, float duration);
  Tween RotateTo(Node& node, Vec3 eulerDegrees, float duration);

  // --- punches: out to start + `punch`, then swinging back with less each time (`vibrato`
  // swings a second; `elasticity` 0 to 1 is how far each back swing goes past the start) to
  // end exactly on the start value.
  Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween PunchRotation(Node& node, float degreesZ, float duration, int vibrato = 10, float elasticity = 1);
  Tween PunchRotation(Node& node, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
  Tween PunchAnchored(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

  // --- shakes: `vibrato` random swings a second of up to `strength`, each turning back from
  // the last by 180 degrees give or take `randomness` (0 to 180), shrinking to nothing when
  // `fadeOut`; ends exactly on the rest value. Values are never snapped to whole units. The
  // random directions are drawn from engine::Random when the shake is made.
  Tween ShakeAnchored(Node& node, float duration, float strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
  Tween ShakeAnchored(Node& node, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
  Tween ShakeRotation(Node& node, float duration, float strengthZ, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
  Tween ShakeRotation(Node& node, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

  // --- any value of any object (fades of images, texts and canvas groups, colours, volumes)
  Tween To(Object& target, std::function<float()> get, std::function<void(float)> set, float end,
           float duration);
  Tween To(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
           float duration);
  Tween To(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
           float duration);
  Tween To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
           float duration);

  // --- timers and sequences
  // Runs `callback` after `seconds` (link it to its owner with SetLink).
  Tween DelayedCall(float seconds, std::function<void()> callback);
  Sequence NewSequence();

  // --- stopping and asking
  // Every tween whose target or link is `target` (children inside sequences too); returns how
  // many were stopped. See Tween::Kill for `complete`.
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object& target) const;
  // Tweens playing or waiting at the top level (a sequence counts once).
  size_t GetActiveCount() const;

  void OnFrame(FramePhase phase) override;

 private:
  friend class Tween;
  friend class Sequence;

  struct Entry {
    uint32_t index;
    uint32_t generation;
  };
  // Holds callbacks off releasing slots while any update or callback is running.
  class Busy;

  template <typename T>
  Tween Custom(Object& target, std::function<T()> get, std::function<void(T)> set, T end, float duration);
  void KillTween(const Tween& tween, bool complete);
  Tween Handle(const TweenSlot& slot) const;
  TweenSlot* Find(const Tween& tween) const;
  TweenSlot* Live(uint32_t index, uint32_t generation) const;
  TweenSlot& Acquire(TweenKind kind, TweenProperty property, const Object* target, uint8_t dims);
  Tween NodeTween(Node& node, TweenProperty property, uint8_t dims, TweenValue end, float duration);
  Tween Punch(Node& node, TweenProperty property, uint8_t dims, TweenValue punch, float duration, int vibrato,
              float elasticity);
  Tween Shake(Node& node, TweenProperty property, uint8_t dims, TweenValue strength, float duration,
              int vibrato, float randomness, bool fadeOut);
  void Release(TweenSlot& slot);
  void FlushReleases();

  // Playing.
  void Update(TweenSlot& slot, double deltaTime);
  void Render(TweenSlot& slot, double time);
  void RenderLeaf(TweenSlot& slot, double time);
  void RenderSequence(TweenSlot& slot, double time);
  void PlayTo(TweenSlot& sequence, double head);
  void RenderChild(TweenSlot& sequence, SequenceItem& item, double time);
  void Rewind(TweenSlot& sequence);
  void FastForward(TweenSlot& sequence);
  void ResetHead(TweenSlot& sequence);
  void Begin(TweenSlot& slot);
  bool TargetsAlive(const TweenSlot& slot) const;
  bool Continues(const TweenSlot& slot) const;
  TweenValue Read(const TweenSlot& slot) const;
  void Write(TweenSlot& slot, const TweenValue& value);
  void RunUpdateCallback(TweenSlot& slot);
  void RunChildComplete(TweenSlot& child);

  // Ending.
  void CompleteNow(TweenSlot& slot);
  void KillNow(TweenSlot& slot);
  void Restore(TweenSlot& slot);
  void Retire(TweenSlot& slot);
  void Finish(TweenSlot& slot);
  SequenceItem* FindItem(TweenSlot& sequence, const TweenSlot& child);

  // Building sequences.
  enum class Placement { Append, Join, Insert };
  TweenSlot* OpenSequence(const Sequence& sequence, const char* what);
  void AddToSequence(const Sequence& sequence, const Tween& tween, Placement placement, float seconds);
  void AddInterval(const Sequence& sequence, float seconds);
  void AddCallback(const Sequence& sequence, std::function<void()> callback, bool append, float seconds);

  World& world_;
  double lastTime_ = 0;
  double lastUnscaledTime_ = 0;
  int depth_ = 0;
  std::vector<std::unique_ptr<TweenSlot>> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> releases_;
  std::vector<Entry> active_;
  std::vector<Entry> scratch_;
};

}  // namespace engine
