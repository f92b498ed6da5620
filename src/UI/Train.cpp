/*
 * Sends the train back and forth across x = 0 for as long as its node exists.
 */
#include "UI/Train.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

void Train::Start() {
  StartRoutine(Run());
}

void Train::OnDestroy() {
  tween.Kill();
}

engine::Routine Train::Run() {
  while (train) {
    co_await engine::Wait(12);
    // The node may have gone during the wait.
    if (!train) co_return;
    // From x = 500 the target is -500, and 500 again next time.
    tween = GetWorld()
                .GetService<engine::TweenManager>()
                .MoveLocalX(*train, -train->GetLocalPosition().x, 4)
                .SetEase(engine::Ease::Linear);
    co_await engine::Wait(4);
    co_await engine::Wait(4);
  }
}
