#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

// The sound output of the game's world and its clips by name: "Sounds/Card" is read once from
// "<resources>/Sounds/Card.wav". A clip whose file is missing plays as silence, so the game runs
// the same before its sounds exist. Until the back end installs a device, sound goes nowhere.
class AudioOutput : public engine::WorldService, public engine::FrameSystem {
 public:
  explicit AudioOutput(engine::World& world);
  ~AudioOutput() override;

  engine::AudioSystem& GetSystem() { return *system_; }
  // Replaces the output (the back end's OpenAL device); players made before keep the old one.
  void SetSystem(std::unique_ptr<engine::AudioSystem> system);
  void SetResourcesFolder(std::string folder) { folder_ = std::move(folder); }
  std::shared_ptr<engine::AudioClip> GetClip(std::string_view name);

  void OnFrame(engine::FramePhase phase) override;

 private:
  engine::World& world_;
  std::unique_ptr<engine::AudioSystem> system_;
  std::string folder_;
  std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
};
