#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

// The sound output of the game's world and its clips by name: "Sounds/Card" is read once from
// "<resources>/Sounds/Card.wav", "Music/Boss01" from "<resources>/Music/Boss01.ogg", which stays
// compressed and is decoded as it plays (the build makes them; a .wav wins over an .ogg). A clip whose file
// is missing is logged once and plays as silence, so the game's rules run the same without it. Until the
// window installs the sound device, sound goes to the silent output.
class AudioOutput : public engine::WorldService, public engine::FrameSystem {
 public:
  explicit AudioOutput(engine::World& world);
  ~AudioOutput() override;

  engine::AudioSystem& GetSystem() { return *system_; }
  // Replaces the output (the window's OpenAL device). Players made before fall silent, so the
  // output is installed before the first scene makes any.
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
