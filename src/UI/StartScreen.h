#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class InputGroup;
class LanguagePicker;
class SaveData;
namespace engine {
class RenderSettings;
}

// The first scene: it reads the save file once per visit and sends the player on (continue the
// run, a new run, the daily quest, the runs played lately, the settings), and offers the language, the
// community link and, on desktops, quitting.
class StartScreen : public engine::Component {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> continueButton;
  engine::Ref<engine::Node> newGameButton;
  engine::Ref<engine::Node> questButton;
  engine::Ref<engine::Node> historyButton;
  engine::Ref<engine::Node> settingsButton;
  engine::Ref<engine::Node> quitButton;
  engine::Ref<engine::Node> languageButton;
  engine::Ref<engine::Node> discordButton;
  engine::Ref<LanguagePicker> languagePicker;
  engine::Ref<engine::Node> flagIcon;
  // In the order "en", "de", "cn", "jp", "pr", "es".
  std::array<std::string, 6> flags{"Flags/en", "Flags/de", "Flags/cn", "Flags/jp", "Flags/pr", "Flags/es"};
  engine::Ref<InputGroup> inputGroup;
  engine::RenderSettings* rendererData = nullptr;
  // The community chat's invite, opened in the browser; a build setting.
  std::string discordLink;

  // The build's community link (VEXLANE_COMMUNITY_URL).
  static const char* DefaultDiscordLink();

  // The save file's runs and settings into `saveData`, or fresh records when there is none.
  static void LoadStoredData(SaveData& saveData);
  // The locale of the system's language; empty when the game has no such language.
  static std::string GetSystemLanguage();

  void Continue();
  void NewGame();
  void Quest();
  // The runs played lately, each with its summary.
  void History();
  void Settings();
  void OpenDiscord();
  void OpenLanguagePicker();
  void UpdateFlagIcon();

  void Awake() override;
  void Start() override;
};
