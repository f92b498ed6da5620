#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Controller/PlayerControls.h"
#include "engine/core/Component.h"

class SaveData;

// The screen reader's keyboard shortcuts, live in every scene: F8 or Alt+L switches the reader
// on or off (and says so), Alt+P speaks faster and Alt+O slower, in steps of 10.
class AccessibleUtils : public engine::Component {
 public:
  static constexpr int kRateStep = 10;
  static constexpr int kMaxRate = 100;

  // Its own instance of the input actions, made at start when the scene gives an input system.
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;
  std::unique_ptr<PlayerControls> controls;

  void Start() override;
  void Update() override;

  static void Toggle();
  static void IncreaseSpeechRate();
  static void ReduceSpeechRate();

  // The window's reader: speech through speech-dispatcher (libspeechd, which starts the server
  // when it is installed and not running). A machine without one logs a line once and plays on
  // silently. The start screen then gives it the player's language.
  static void InstallSpeechReader();

  // The reader's name of a language ("english" for "en" ...); none for a code the game lacks.
  static std::optional<std::string_view> GetReaderLanguage(std::string_view locale);
  // Tells the reader the language of the player's chosen locale; nothing for another code.
  static void UpdateReaderLanguage(const SaveData& saveData);
};
