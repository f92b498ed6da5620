/*
 * Steps through sprite names in a routine that Play starts and Stop ends, going back to frame 0.
 */
#include "UI/ImageAnimation.h"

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
  // The floor of 1 avoids a division by zero; 10 fps gives 0.1 seconds a frame.
  const double step = 1.0 / std::max(fps, 1);
  int i = 0;
  while (true) {
    ShowFrame(i);
    co_await engine::Wait(step);
    ++i;
    if (i < static_cast<int>(sprites.size())) continue;
    if (loop) {
      // With 4 sprites and loopedFrame 1 the order is 0, 1, 2, 3, 1, 2, 3.
      i = loopedFrame;
      continue;
    }
    if (destroyOnEnd) GetWorld().Destroy(GetNode());
    co_return;
  }
}
