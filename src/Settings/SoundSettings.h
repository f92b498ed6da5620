#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// The music and effects volumes, 0 to 10, each a slider with a minus and a plus button. Every
// change is stored and written to the save file at once; the music follows straight away, the
// effects from the next one played.
class SoundSettings : public engine::Component {
 public:
  static constexpr int kMaxVolume = 10;

  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> musicSlider;
  engine::Ref<engine::Node> sfxSlider;
  engine::Ref<engine::Node> increaseMusicButton;
  engine::Ref<engine::Node> decreaseMusicButton;
  engine::Ref<engine::Node> increaseSfxButton;
  engine::Ref<engine::Node> decreaseSfxButton;

  void Start() override;

  // From the buttons: a level, kept within 0 to 10.
  void UpdateMusicVolume(int level);
  void UpdateSFXVolume(int level);
  // From the sliders: their value, cut to a whole number.
  void HandleMusicSlider(float value);
  void UpdateSfxVolume(float value);

 private:
  void SetMusic(int level);
  void Save() const;
};
