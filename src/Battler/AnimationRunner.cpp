/*
 * Asks FxGroup for the template's frame count and builds a node that plays those frames once, at
 * 10 a second. Without a group, name, frames or place there is no picture, but a target run can
 * still sound.
 */
#include "Battler/AnimationRunner.h"

#include "AudioManager/AudioManager.h"
#include "UI/FxGroup.h"
#include "UI/ImageAnimation.h"
#include "engine/core/World.h"

void AnimationRunner::Run(const AnimationData* animationData, bool isTarget, bool flipped,
                          const engine::Node* at) {
  if (!animationData) return;
  const std::string& name =
      isTarget ? animationData->GetTargetAnimation() : animationData->GetSourceAnimation();
  const int frames = !name.empty() && FxGroup::instance ? FxGroup::instance->GetFrameCount(name) : 0;
  if (frames > 0 && at) {
    // The node hangs under the group and copies the fighter's position once, so it does not follow
    // a later move.
    engine::Node& fx = FxGroup::instance->GetNode().CreateChild(name);
    fx.sizeDelta = {32, 32};
    fx.SetWorldPosition(at->GetWorldPosition());
    fx.localScale = {flipped ? -1.0f : 1.0f, 1, 1};
    auto& animation = fx.AddComponent<ImageAnimation>();
    // Frames are "<template>/0", "<template>/1", ...
    for (int i = 0; i < frames; ++i) animation.sprites.push_back(name + "/" + std::to_string(i));
    animation.fps = 10;
    animation.loop = false;
  }
  if (isTarget && !animationData->GetSoundEffect().empty())
    AudioManager::PlaySound(animationData->GetSoundEffect());
}
