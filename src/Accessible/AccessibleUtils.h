#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Controller/PlayerControls.h"
#include "engine/core/Component.h"

namespace engine {
class Node;
}

class SaveData;

// The screen reader's keyboard shortcuts, live in every scene: F8 or Alt+L switches the reader
// on or off (and says so), Alt+P speaks faster and Alt+O slower, in steps of 10. With the reader
// on, F1 says what the screen is and its keys, F2 says the last announcement again, Page Up and
// Page Down step back and forth through the last 50, and F3 (or the pad's select button) reads
// the focused element's tooltip in full, with the keywords in it explained.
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
  // The reader's review: the newest announcement again, or one `steps` older (negative: newer)
  // than the last one reviewed. Said again without joining the history.
  static void Review(int steps);
  // Says the help of the screen this component is in.
  void Help() const;
  // Says the focused element's details; without a focus, that there is none.
  static void Details();

  // The help text's key of a scene ("HELP_BATTLE" for "BattleScene"); empty for another name.
  static std::string_view GetHelpKey(std::string_view sceneName);
  // What the details key says for `node`: the tooltip of the card, fighter, hero card or implant
  // it is (or is part of), else its own spoken text; then each keyword met in it, explained.
  static std::string GetDetails(const engine::Node& node);
  // `text` followed by the explanation of each glossary keyword named in it, in glossary order.
  static std::string ExplainKeywords(std::string text);

  // The window's reader: speech through speech-dispatcher (libspeechd, which starts the server
  // when it is installed and not running). A machine without one logs a line once and plays on
  // silently. The start screen then gives it the player's language.
  static void InstallSpeechReader();

  // The reader's name of a language ("english" for "en" ...); none for a code the game lacks.
  static std::optional<std::string_view> GetReaderLanguage(std::string_view locale);
  // Tells the reader the language of the player's chosen locale; nothing for another code.
  static void UpdateReaderLanguage(const SaveData& saveData);
};
