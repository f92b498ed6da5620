/*
 * Loads the save into saveData, applies its settings and wires the title menu. The order in Start
 * matters: LoadStoredData comes first because the display, motion, input and language steps read
 * the settings it fills, and the texts are updated after the locale has been looked up. The menu
 * handlers then leave through SceneExit, open the language picker or call the platform. The locale
 * in saveData links the picker, the texts and the flag icon.
 */
#include "UI/StartScreen.h"

#include "Controller/InputBindings.h"

#include "AudioManager/ThemeManager.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "Language/LanguagePicker.h"
#include "Language/TranslateText.h"
#include "Settings/FullscreenToggle.h"
#include "Settings/MotionSettings.h"
#include "States/SceneExit.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSettings.h"

#ifndef VEXLANE_COMMUNITY_URL
#error "VEXLANE_COMMUNITY_URL must be set by the build"
#endif

namespace {

// The order must match that of flags, because UpdateFlagIcon uses one index for both arrays.
constexpr std::array<const char*, 6> kLocales{"en", "de", "cn", "jp", "pr", "es"};

}  // namespace

const char* StartScreen::DefaultDiscordLink() {
  return VEXLANE_COMMUNITY_URL;
}

void StartScreen::LoadStoredData(SaveData& saveData) {
  // A part the file lacks starts fresh, as does everything when there is no readable file.
  std::optional<StoredData> stored = SaveSystem().LoadGame();
  if (!stored) stored.emplace();
  saveData.standardData = stored->standardData.value_or(PersitentData());
  saveData.questData = stored->questData.value_or(PersitentData());
  saveData.settings = stored->settings.value_or(GameSettings());
}

// Translates the platform's codes to the game's own, which differ for three languages: "zh"
// becomes "cn", "ja" becomes "jp" and "pt" becomes "pr". The match is exact, so a code with a
// region added would give the empty result.
std::string StartScreen::GetSystemLanguage() {
  const std::string system = engine::Platform::Get().GetSystemLanguage();
  if (system == "en") return "en";
  if (system == "zh") return "cn";
  if (system == "ja") return "jp";
  if (system == "de") return "de";
  if (system == "es") return "es";
  if (system == "pt") return "pr";
  return {};
}

void StartScreen::Awake() {
  // Only the iPhone's own reader can be detected; elsewhere the player turns ours on.
  if (engine::Platform::Get().GetKind() == engine::PlatformKind::IOS)
    engine::ScreenReader::Get().SetDetectSystemReader(true);
}

void StartScreen::Start() {
  // Without save data nothing below runs, so the buttons get no handlers either.
  if (!saveData) return;
  LoadStoredData(*saveData);
  if (rendererData) rendererData->SetCrtEnabled(saveData->settings.crtOn);
  FullscreenToggle::Apply(GetWorld(), *saveData);
  GetWorld().GetService<MotionSettings>().Apply(saveData->settings);
  InputBindings::Apply(GetWorld(), saveData->settings);
  if (ThemeManager::instance) ThemeManager::instance->Play("Title");

  // A negative zone means there is no run to continue; zone 0 already counts as one. Continue
  // makes the same test.
  const bool running = saveData->standardData.zone >= 0;
  Display::SetInteractable(continueButton, running);
  if (continueButton) Display::SetAlpha(continueButton->FindChild("Label"), running ? 1.0f : 0.4f);
  Display::OnClick(continueButton, [this] { Continue(); });
  Display::OnClick(newGameButton, [this] { NewGame(); });
  Display::OnClick(questButton, [this] { Quest(); });
  Display::OnClick(historyButton, [this] { History(); });
  Display::OnClick(settingsButton, [this] { Settings(); });
  Display::OnClick(discordButton, [this] { OpenDiscord(); });
  Display::OnClick(languageButton, [this] { OpenLanguagePicker(); });
  Display::OnClick(quitButton, [] { engine::Platform::Get().Quit(); });
  // Phones and consoles leave through the system; every desktop has the button.
  const engine::PlatformKind platform = engine::Platform::Get().GetKind();
  Display::Show(quitButton, platform == engine::PlatformKind::Windows ||
                                platform == engine::PlatformKind::MacOS ||
                                platform == engine::PlatformKind::Linux);

  // A stored locale wins. The system's language fills in only for an empty one, and the picker
  // opens when that gives nothing either: a "ja" system starts in "jp" without being asked.
  if (saveData->settings.locale.empty()) {
    saveData->settings.locale = GetSystemLanguage();
    if (saveData->settings.locale.empty()) OpenLanguagePicker();
  }
  // Has to follow the locale choice above, or a first start would miss the language just taken
  // from the system.
  TranslateText::UpdateAll(GetWorld());
  LanguagePicker::UpdateScreenReaderLanguage(*saveData);

  // An open picker keeps the focus; it goes to the settings button when the picker closes.
  if (!languagePicker || !languagePicker->GetNode().IsActiveSelf())
    InputGroup::SelectButton(running ? continueButton.Get() : newGameButton.Get());
  UpdateFlagIcon();
  if (inputGroup) {
    // The locale may have changed while the group was frozen, so the flag is looked up again.
    inputGroup->AddThawListener([this](engine::Node*) {
      UpdateFlagIcon();
      InputGroup::SelectButton(settingsButton.Get());
    });
  }
}

void StartScreen::Continue() {
  // Continue is public, so it checks for a run itself and does not rely on the button being
  // disabled.
  if (!saveData || saveData->standardData.zone < 0) return;
  saveData->settings.mode = "standard";
  // A run with shop cards stored resumes in the shop; one without them goes to the news first.
  SceneExit::Exit(GetWorld(), saveData->standardData.shopCards.empty() ? "NewsScene" : "ShopScene");
}

void StartScreen::NewGame() {
  SceneExit::Exit(GetWorld(), "CrewScene");
}

void StartScreen::Quest() {
  SceneExit::Exit(GetWorld(), "QuestScene");
}

void StartScreen::History() {
  SceneExit::Exit(GetWorld(), "HistoryScene");
}

void StartScreen::Settings() {
  SceneExit::Exit(GetWorld(), "SettingsScene");
}

void StartScreen::OpenDiscord() {
  engine::Platform::Get().OpenUrl(discordLink);
}

void StartScreen::OpenLanguagePicker() {
  if (!languagePicker) return;
  // Without a language yet the picker stays until one is chosen.
  if (auto* group = languagePicker->GetComponent<InputGroup>())
    group->closeOnKey = saveData && !saveData->settings.locale.empty();
  // Activated last, so that closeOnKey already holds when the picker opens.
  languagePicker->GetNode().SetActive(true);
}

// Shows the flag at the locale's index in kLocales: "jp" is at 3 and gives "Flags/jp". An empty or
// unlisted locale leaves the icon as it is.
void StartScreen::UpdateFlagIcon() {
  if (!saveData) return;
  for (size_t i = 0; i < kLocales.size(); ++i) {
    if (saveData->settings.locale == kLocales[i]) {
      Display::SetSprite(flagIcon, flags[i]);
      return;
    }
  }
}
