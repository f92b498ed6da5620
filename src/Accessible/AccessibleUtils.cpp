/*
 * Turns the reader shortcuts into speech. Update polls the component's own controls each frame and
 * calls a handler, which builds a text and hands it to the one shared ScreenReader. Details climbs
 * from the focused node to the nearest card, fighter or implant with a tooltip, strips its tags
 * and adds the explanations of glossary keywords. Help joins a screen text found by scene name
 * with the keys as bound at that moment. The static methods use only the reader and shared tables,
 * so they work without an instance, while Help needs the component's scene and world.
 */
#include "Accessible/AccessibleUtils.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Battler/Battler.h"
#include "Battler/BattlerHover.h"
#include "Battler/BattlerWeapon.h"
#include "Battler/BattlerWeaponView.h"
#include "Cards/CardView.h"
#include "Controller/InputBindings.h"
#include "Data/SaveData.h"
#include "Player/ActorCard.h"
#include "Settings/KeywordOverlay.h"
#include "Shop/SelectableCard.h"
#include "Shop/ShopCard.h"
#include "UI/ImplantBox.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/Utils.h"
#include "engine/access/AccessibleElement.h"
#include "engine/access/ScreenReader.h"
#include "engine/access/SpeechDispatcherScreenReader.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputService.h"

namespace {

// The codes are compared as they stand with the locale saved in the settings, so a row has to use
// the game's own spelling of a code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kReaderLanguages = {{
    {"en", "english"},
    {"de", "german"},
    {"cn", "chinese"},
    {"jp", "japenese"},
    {"pr", "portuguese"},
    {"es", "spanish"},
}};

// The array size is written out: a thirteenth scene needs the 12 raised as well, or the table does
// not compile.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kHelpKeys = {{
    {"StartScene", "HELP_START"},
    {"CrewScene", "HELP_CREW"},
    {"IntroScene", "HELP_INTRO"},
    {"NewsScene", "HELP_NEWS"},
    {"BattleScene", "HELP_BATTLE"},
    {"ShopScene", "HELP_SHOP"},
    {"InventoryScene", "HELP_INVENTORY"},
    {"QuestScene", "HELP_QUEST"},
    {"CreditsScene", "HELP_CREDITS"},
    {"SettingsScene", "HELP_SETTINGS"},
    {"HistoryScene", "HELP_HISTORY"},
    {"RunSummaryScene", "HELP_RUN_SUMMARY"},
}};

// How far up from the focus the owner of a tooltip is looked for: a card's or slot's parts sit a
// few levels under it.
constexpr int kOwnerDepth = 4;

// Bytes of a multi-byte UTF-8 character lie outside A to Z, so changing byte by byte cannot break
// one.
std::string Lower(std::string_view text) {
  std::string lower(text);
  // Only ASCII changes case; the other scripts are matched as they are.
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Joins sentences for speech: "A" and "B" give "A. B". An empty part adds no separator, so callers
// can pass optional texts without testing them.
void Append(std::string& text, const std::string& more) {
  if (more.empty()) return;
  if (!text.empty()) text += ". ";
  text += more;
}

// An unknown implant name or a missing collection gives an empty text, which Append then drops.
std::string ImplantText(std::string_view name) {
  CardEffectPtr implant =
      CollectionManager::instance ? CollectionManager::instance->GetImplant(name) : nullptr;
  return implant ? CardUtils::TranslateTemplate(implant->GetDescription()) : std::string();
}

std::string CardText(const CardView& view) {
  const CardCore& card = view.Card();
  // A glitched card returns here, before its name or description is read, so the reader tells no
  // more than that the card is obscured.
  if (card.glitched) return CardUtils::Translate("CARD_OBSCURED");
  std::string text = card.cardData ? CardUtils::Translate(card.cardData->GetName()) : std::string();
  Append(text, view.GetDescription());
  return text;
}

// A fighter's tooltips together: its weapon or move, then each effect box.
std::string FighterText(const Battler& battler) {
  std::string text = battler.accessibleLabel;
  if (battler.battlerWeapon && battler.battlerWeapon->cardData && battler.battlerWeaponView)
    Append(text, battler.battlerWeaponView->GetDescription());
  for (const CardEffectPtr& effect : battler.effects)
    if (effect) Append(text, CardUtils::TranslateTemplate(effect->GetDescription()));
  return text;
}

// The tooltip text of what `node` is or is part of; empty when it has none.
std::string TooltipOf(const engine::Node& node) {
  // Depth 0 is the node itself, so with kOwnerDepth at 4 at most five nodes are tried. The nearest
  // owner wins, which lets a part with a tooltip of its own answer before the fighter it sits
  // under.
  const engine::Node* at = &node;
  for (int depth = 0; at && depth <= kOwnerDepth; ++depth, at = at->GetParent()) {
    if (const auto* hover = at->GetComponent<BattlerHover>();
        hover && hover->battler && hover->implantIndex >= 0) {
      const Battler& battler = *hover->battler;
      // The index is checked against the list as it is now, since effects can be cleared while the
      // box still exists. When it no longer fits, the search goes on with the other kinds and then
      // the parent.
      const auto index = static_cast<size_t>(hover->implantIndex);
      if (index < battler.effects.size() && battler.effects[index])
        return CardUtils::TranslateTemplate(battler.effects[index]->GetDescription());
    }
    if (const auto* card = at->GetComponent<CardView>()) return CardText(*card);
    if (const auto* shop = at->GetComponent<ShopCard>(); shop && shop->cardCore)
      return CardText(*shop->cardCore);
    if (const auto* pick = at->GetComponent<SelectableCard>(); pick && pick->cardCore)
      return CardText(*pick->cardCore);
    if (const auto* hero = at->GetComponent<ActorCard>(); hero && hero->crewMember) {
      const CrewMember& member = *hero->crewMember;
      std::string text = CardUtils::Translate(member.crewName) + ", " + CardUtils::Translate("HEALTH") +
                         ": " + std::to_string(member.health) + "/" + std::to_string(member.maxHealth) +
                         ", " + CardUtils::Translate("XP_TILL") + ": " +
                         std::to_string(CardUtils::XpTillNextLevel(member));
      for (const std::string& implant : member.implants) Append(text, ImplantText(implant));
      return text;
    }
    if (const auto* battler = at->GetComponent<Battler>()) return FighterText(*battler);
    if (const auto* box = at->GetComponent<ImplantBox>(); box && box->implant)
      return CardUtils::TranslateTemplate(box->implant->GetDescription());
  }
  return {};
}

}  // namespace

// Without an input system no controls are made, and Update then returns at its first test.
void AccessibleUtils::Start() {
  if (!inputSystem) return;
  controls = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
  controls->Enable();
}

void AccessibleUtils::Update() {
  if (!controls || !controls->IsEnabled()) return;
  auto& keys = controls->Accessibility;
  // Toggle and the two rate keys come before the IsActive test, because a silent reader must still
  // be able to be switched on. The test then sees the new state within the same frame.
  if (keys.Toggle.WasPerformedThisFrame()) Toggle();
  if (keys.IncreaseSpeechRate.WasPerformedThisFrame()) IncreaseSpeechRate();
  if (keys.ReduceSpeechRate.WasPerformedThisFrame()) ReduceSpeechRate();
  // The review keys speak only to a player who hears the reader.
  if (!engine::ScreenReader::Get().IsActive()) return;
  if (keys.Help.WasPerformedThisFrame()) Help();
  if (keys.Repeat.WasPerformedThisFrame()) Review(0);
  if (keys.PreviousAnnouncement.WasPerformedThisFrame()) Review(1);
  if (keys.NextAnnouncement.WasPerformedThisFrame()) Review(-1);
  if (keys.Details.WasPerformedThisFrame()) Details();
}

// Zero steps takes the newest entry; 1 moves to an older one and -1 to a newer one. With nothing
// to return to, nothing is said.
void AccessibleUtils::Review(int steps) {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  engine::SpeechHistory& history = reader.GetHistory();
  const std::string* text = steps == 0 ? history.Newest() : history.Step(steps);
  if (!text) return;
  const std::string said = *text;  // the reader may remember into the slot it points at
  // Lives until the end of the method and so covers the Speak below; created after it, the
  // repeated text would be spoken as a new announcement.
  engine::SpeechHistory::Replay replay(history);
  reader.Speak(said, true);
}

void AccessibleUtils::Help() const {
  const engine::Scene* scene = GetNode().GetScene();
  // The key points into the static table and not into the scene's name, so it stays valid after
  // this statement. A node without a scene looks up an empty name and gets an empty key.
  const std::string_view key = GetHelpKey(scene ? std::string_view(scene->GetName()) : std::string_view());
  std::string text = key.empty() ? std::string() : CardUtils::Translate(key);
  // The reader's keys as bound now: a player who moved one hears its new key.
  std::string keys = CardUtils::Translate("HELP_READER_KEYS");
  struct ReaderKey {
    const char* placeholder;
    const char* action;
    const char* unbound;  // said when the world's input knows no binding (the file's own key)
  };
  for (const ReaderKey& key :
       {ReaderKey{"{HELP}", "Accessibility/Help", "F1"}, ReaderKey{"{REPEAT}", "Accessibility/Repeat", "F2"},
        ReaderKey{"{EARLIER}", "Accessibility/PreviousAnnouncement", "Page Up"},
        ReaderKey{"{LATER}", "Accessibility/NextAnnouncement", "Page Down"},
        ReaderKey{"{DETAILS}", "Accessibility/Details", "F3"}}) {
    const std::string bound = InputBindings::KeyText(GetWorld(), key.action);
    keys = CardUtils::ReplaceAll(keys, key.placeholder, bound.empty() ? std::string(key.unbound) : bound);
  }
  // On a screen without a help text the speech begins directly with the reader's keys.
  Append(text, keys);
  // A player with a pad in hand hears its buttons too, as bound now.
  auto* input = GetWorld().FindService<engine::InputService>();
  const engine::Gamepad* pad = inputSystem ? inputSystem->GetCurrentGamepad() : nullptr;
  // The button help needs a connected pad, the world's controls and their bound copy; if one is
  // absent, only the keyboard part is spoken. The pad's layout is passed on so that the buttons
  // are named for that pad.
  if (pad && input && input->GetControlsAsset() && input->GetBoundControls()) {
    const engine::InputActionAsset& bound = *input->GetBoundControls();
    std::string buttons = CardUtils::Translate("HELP_READER_PAD");
    for (const auto& [placeholder, action] :
         {std::pair{"{CONFIRM}", "UI/Primary"}, std::pair{"{BACK}", "UI/Cancel"},
          std::pair{"{HELP}", "Accessibility/Help"}, std::pair{"{REPEAT}", "Accessibility/Repeat"},
          std::pair{"{DETAILS}", "Accessibility/Details"}})
      buttons = CardUtils::ReplaceAll(
          buttons, placeholder,
          InputBindings::SlotText(bound, action, InputBindings::SLOT::PAD, pad->GetLayout()));
    Append(text, buttons);
  }
  engine::ScreenReader::Get().Speak(text, true);
}

void AccessibleUtils::Details() {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  const engine::Node* focus = reader.GetFocus();
  // A focus left on a hidden node counts as no focus, so the player does not hear about something
  // that is no longer on screen.
  if (!focus || !focus->IsActiveInHierarchy()) {
    reader.Speak(CardUtils::Translate("NO_FOCUS"), true);
    return;
  }
  reader.Speak(GetDetails(*focus), true);
}

// Needs the exact scene name. The result refers to a string literal, so callers may keep it.
std::string_view AccessibleUtils::GetHelpKey(std::string_view sceneName) {
  for (const auto& [scene, key] : kHelpKeys)
    if (scene == sceneName) return key;
  return {};
}

std::string AccessibleUtils::GetDetails(const engine::Node& node) {
  std::string text = TooltipOf(node);
  // Nodes without a tooltip, such as plain buttons, fall back to the text the reader would speak
  // for them.
  if (text.empty()) text = engine::AccessibleElement::SpokenTextOf(&node);
  return ExplainKeywords(Utils::StripTags(text));
}

std::string AccessibleUtils::ExplainKeywords(std::string text) {
  // The search copy is taken once from the original text. Keywords that turn up only inside an
  // explanation therefore do not pull in further explanations.
  const std::string lower = Lower(text);
  std::string explained;
  for (const KeywordOverlay::Keyword& keyword : KeywordOverlay::kKeywords) {
    const std::string name = CardUtils::Translate(keyword.name);
    // An empty name would be found in any text, so it is skipped. The search is for a substring
    // regardless of ASCII case: "Burn" is also met in "burns".
    if (name.empty() || lower.find(Lower(name)) == std::string::npos) continue;
    Append(explained, name + ": " + Utils::StripTags(CardUtils::Translate(keyword.text)));
  }
  Append(text, explained);
  return text;
}

void AccessibleUtils::Toggle() {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  // Said in the language of the moment, which may have changed since the last toggle.
  const std::string name = CardUtils::Translate("SCREEN_READER") + ": ";
  // The texts have to be in place before SetActive, which announces the switch with them.
  reader.SetNotificationTexts(name + CardUtils::Translate("ON"), name + CardUtils::Translate("OFF"));
  reader.SetActive(!reader.IsActive(), true);
}

void AccessibleUtils::InstallSpeechReader() {
  engine::ScreenReader::Install(std::make_unique<engine::SpeechDispatcherScreenReader>("vexlane", true));
}

void AccessibleUtils::IncreaseSpeechRate() {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  // The sum is capped at kMaxRate: a rate of 95 goes to 100, not 105.
  reader.SetSpeechRate(std::min(reader.GetSpeechRate() + kRateStep, kMaxRate));
}

void AccessibleUtils::ReduceSpeechRate() {
  // The reader keeps the rate at 1 or more.
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  reader.SetSpeechRate(reader.GetSpeechRate() - kRateStep);
}

// Only an exact code matches: "en" gives "english", while "en-US" gives nothing.
std::optional<std::string_view> AccessibleUtils::GetReaderLanguage(std::string_view locale) {
  for (const auto& [code, name] : kReaderLanguages)
    if (code == locale) return name;
  return std::nullopt;
}

void AccessibleUtils::UpdateReaderLanguage(const SaveData& saveData) {
  // A locale without a reader name leaves the reader's language as it was.
  if (auto name = GetReaderLanguage(saveData.settings.locale)) engine::ScreenReader::Get().SetLanguage(*name);
}
