/*
 * Turns the stored speed and reduced-motion choice into the pace of one world. Stored settings
 * arrive through Apply and the hurry key through OnFrame; both change a member and then let
 * UpdateWorld push the combined factor, so the world's speed is set in one place. The static
 * helpers work on percent values and need no instance, and IsReduced looks the service up in the
 * current world.
 */
#include "Settings/MotionSettings.h"

#include <algorithm>

#include "Data/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/input/InputService.h"

MotionSettings::MotionSettings(engine::World& world) : world_(world) {
  world_.AddSystem(engine::FramePhase::Input, *this);
}

MotionSettings::~MotionSettings() {
  world_.RemoveSystem(*this);
}

void MotionSettings::Apply(const GameSettings& settings) {
  if (!IsOffered(settings.gameSpeed))
    engine::Log::Warning("Game speed ", settings.gameSpeed,
                         "% is not one of 100, 150, 200 or 300; playing at 100%");
  // Dividing by a float keeps the fraction: 150 gives 1.5, where whole-number division would give
  // 1.
  speed_ = static_cast<float>(Played(settings.gameSpeed)) / 100.0f;
  reducedMotion_ = settings.reducedMotion;
  UpdateWorld();
}

void MotionSettings::SetHurry(bool hurry) {
  // OnFrame calls this every frame, so the world hears only of a press or a release.
  if (hurry_ == hurry) return;
  hurry_ = hurry;
  UpdateWorld();
}

void MotionSettings::UpdateWorld() {
  // The factors multiply: 150% with the key held gives 1.5 * 3 = 4.5.
  world_.SetSpeed(speed_ * (hurry_ ? kHurryFactor : 1.0f));
}

bool MotionSettings::IsReduced() {
  const engine::World* world = engine::World::Current();
  const MotionSettings* motion = world ? world->FindService<MotionSettings>() : nullptr;
  return motion && motion->reducedMotion_;
}

bool MotionSettings::IsOffered(int percent) {
  return std::find(kSpeeds.begin(), kSpeeds.end(), percent) != kSpeeds.end();
}

int MotionSettings::NextSpeed(int percent) {
  // An unknown speed plays at 1×, so the press moves on from there.
  auto it = std::find(kSpeeds.begin(), kSpeeds.end(), IsOffered(percent) ? percent : kSpeeds.front());
  // The search cannot fail, because an unknown value was replaced by the first speed, so it + 1 is
  // valid. 200 gives 300, 300 wraps to 100, and an unknown 120 gives 150.
  return it + 1 == kSpeeds.end() ? kSpeeds.front() : *(it + 1);
}

int MotionSettings::Played(int percent) {
  return IsOffered(percent) ? percent : kSpeeds.front();
}

std::string MotionSettings::Label(int percent) {
  // Built piece by piece: GCC 12 at -O3 raises a false overlap alarm on a chained "+".
  std::string label = std::to_string(percent / 100);
  if (percent % 100 != 0) {
    label += '.';
    // For 150 the rest is 50, and 50 / 10 adds the single digit 5.
    label += std::to_string(percent % 100 / 10);
  }
  label += "\u00d7";
  return label;
}

void MotionSettings::OnFrame(engine::FramePhase phase) {
  if (phase != engine::FramePhase::Input) return;
  if (!controls_ && !controlsTried_) {
    // The controls come with the resources folder, which the game gives the input service at start.
    auto* input = world_.FindService<engine::InputService>();
    // Returning before controlsTried_ is set lets the next frame try again.
    if (!input || input->GetResourcesFolder().empty()) return;
    controlsTried_ = true;
    controls_ = std::make_unique<PlayerControls>(input->GetInput(), input->GetControlsAsset());
    controls_->Enable();
  }
  if (controls_) SetHurry(controls_->UI.Hurry.IsPressed());
}
