#include "UI/ImageAnimation.h"

#include "Settings/MotionSettings.h"
#include "UI/Display.h"
#include "engine/core/World.h"

void ImageAnimation::OnEnable() {
  if (autoStart) Play();
}

void ImageAnimation::OnDisable() {
  // Disabling also removes the node, unless its destruction is already under way.
  if (destroyOnEnd && !GetNode().IsDestroyPending()) GetWorld().Destroy(GetNode());
}

void ImageAnimation::ShowFrame(int index) {
  frame_ = index;
  if (index >= 0 && index < static_cast<int>(sprites.size()))
    Display::SetSprite(engine::Ref<engine::Node>(image ? image : &GetNode()),
                       sprites[static_cast<size_t>(index)]);
}

void ImageAnimation::Play() {
  if (running_) StopRoutine(running_);
  if (IsActiveAndEnabled()) running_ = StartRoutine(Animate());
}

void ImageAnimation::Stop() {
  if (running_) StopRoutine(running_);
  running_ = {};
  ShowFrame(0);
}

engine::Routine ImageAnimation::Animate() {
  const double step = 1.0 / std::max(fps, 1);
  // Reduced motion: a one-off animation shows one steady picture for the same time instead of a
  // flicker of frames; an effect shows its first frame fading away, a picture the frame it settles
  // on. The frames may be given just after the animation starts, so the picture waits for them.
  const bool still = !loop && MotionSettings::IsReduced();
  bool held = false;
  int i = 0;
  while (true) {
    if (!still) {
      ShowFrame(i);
    } else if (!held && !sprites.empty()) {
      held = true;
      const int count = static_cast<int>(sprites.size());
      ShowFrame(destroyOnEnd ? 0 : count - 1);
      if (destroyOnEnd)
        Display::FadeTo(engine::Ref<engine::Node>(image ? image : &GetNode()), 0,
                        static_cast<float>(step * std::max(count - i, 1)));
    }
    co_await engine::Wait(step);
    ++i;
    if (i < static_cast<int>(sprites.size())) continue;
    if (loop) {
      i = loopedFrame;
      continue;
    }
    if (destroyOnEnd) GetWorld().Destroy(GetNode());
    co_return;
  }
}
