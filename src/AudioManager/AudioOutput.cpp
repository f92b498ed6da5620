/*
 * Keeps the world's audio system and a cache of clips by name. The constructor registers it for
 * the Late phase, where OnFrame advances the system by unscaled time, so sound goes on while game
 * time is scaled or stopped.
 */
#include "AudioManager/AudioOutput.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/UIContext.h"

AudioOutput::AudioOutput(engine::World& world)
    : world_(world),
      system_(std::make_unique<engine::AudioSystem>()),
      folder_(engine::UIContext::FindResourcesFolder()) {
  world_.AddSystem(engine::FramePhase::Late, *this);
}

AudioOutput::~AudioOutput() {
  // The world must let go of this object before its members are destroyed.
  world_.RemoveSystem(*this);
}

void AudioOutput::SetSystem(std::unique_ptr<engine::AudioSystem> system) {
  // A null system is ignored, so GetSystem has one to return.
  if (system) system_ = std::move(system);
}

std::shared_ptr<engine::AudioClip> AudioOutput::GetClip(std::string_view name) {
  auto it = clips_.find(std::string(name));
  if (it != clips_.end()) return it->second;
  std::shared_ptr<engine::AudioClip> clip;
  const std::filesystem::path file = engine::AudioClip::FindFile(folder_, name);
  if (!file.empty())
    clip = engine::AudioClip::Load(file);  // a file it cannot read is logged there
  else
    engine::Log::Warning("No sound file ", folder_, "/", name, ".wav or .ogg; it plays as silence");
  if (!clip) {
    // Silence of the same name keeps the rules (which player, which clip) as they are.
    const std::string base = std::filesystem::path(std::string(name)).filename().string();
    clip = std::make_shared<engine::AudioClip>(base, 1, 22050, std::vector<int16_t>(2205, 0));
  }
  clips_.emplace(std::string(name), clip);
  return clip;
}

void AudioOutput::OnFrame(engine::FramePhase phase) {
  if (phase == engine::FramePhase::Late) system_->Update(world_.GetTime().unscaledDeltaTime);
}
