/*
 * Runs the class grid: picks heroes, previews portraits and spends coins. Picks are written
 * straight into the crew screen's selectedCrew, so nothing is copied back on closing; Close only
 * has that screen redraw its boxes. The panel's state is selectedClass plus portraitIndex, an
 * index into that class's GetAllCrew list, and UpdatePanel sets both together. Purchases change
 * the settings in saveData and then call Save. Open supplies the crew screen, without which
 * picking and closing do nothing.
 */
#include "CrewScreen/ClassSelectOverlay.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Controller/InputGroup.h"
#include "Controller/PlayerControls.h"
#include "CrewScreen/ClassOverlay.h"
#include "CrewScreen/CrewScreen.h"
#include "CrewScreen/PickCrewBox.h"
#include "CrewScreen/SelectPortrait.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Data/Values.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/IStringExtensions.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Heroes are compared by name, not by pointer, so two records of one hero count as the same. A
// null on either side matches nothing, not even another null.
bool SameHero(const CrewDataPtr& a, const CrewDataPtr& b) {
  return a && b && a->GetName() == b->GetName();
}

bool OnPhone() {
  const auto kind = engine::Platform::Get().GetKind();
  return kind == engine::PlatformKind::Android || kind == engine::PlatformKind::IOS;
}

// The class of the tile the screen reader is on, if it is on one.
ClassDataPtr ReaderClass() {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  if (!reader.IsActive() || !reader.GetFocus()) return nullptr;
  // The reader's focus may sit on something inside a tile, so the search goes up through its
  // parents. Focus outside the tiles gives null, and callers then keep the class the panel already
  // shows.
  PickCrewBox* box = reader.GetFocus()->GetComponentInParent<PickCrewBox>(true);
  return box ? box->classData : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// PlayerControls, and the unique_ptr needs the complete type to destroy it.
ClassSelectOverlay::ClassSelectOverlay() = default;
ClassSelectOverlay::~ClassSelectOverlay() = default;

// The shortcuts start disabled and Open turns them on. Without an input system `controls` stays
// null, which is why each use tests it first.
void ClassSelectOverlay::Awake() {
  if (inputSystem) {
    controls = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    controls->Disable();
  }
}

void ClassSelectOverlay::Start() {
  // Only the top-most group hears its shortcuts; focus comes back where it was.
  if (inputGroup) {
    inputGroup->AddFreezeListener([this] {
      if (controls) controls->Disable();
    });
    inputGroup->AddThawListener([this](engine::Node* last) {
      InputGroup::SelectButton(last);
      // A thaw can arrive while the overlay is hidden; the IsOpen test keeps its shortcuts from
      // coming on over the crew screen.
      if (controls && IsOpen()) controls->Enable();
    });
  }
}

// Polls the shortcuts once per frame. The freeze listener disables them while another group is on
// top, so a key meant for that group is not acted on here too.
void ClassSelectOverlay::Update() {
  if (!controls || !controls->IsEnabled() || !IsOpen()) return;
  if (controls->UI.Cancel.WasPerformedThisFrame()) Close();
  if (controls->UI.Secondary.WasPerformedThisFrame()) HandleSecondary();
  if (controls->UI.Tertiary.WasPerformedThisFrame()) HandleTertiary();
  if (controls->UI.LeftBumper.WasPerformedThisFrame()) ChangePortrait(-1);
  if (controls->UI.RightBumper.WasPerformedThisFrame()) ChangePortrait(1);
}

bool ClassSelectOverlay::IsOpen() const {
  return Display::IsShown(overlay);
}

bool ClassSelectOverlay::HasController() const {
  return InputGroup::HasController(GetWorld());
}

// The crew screen is stored before anything else because CountCrowns and RefreshPickCrew read it.
// Handlers and crown totals are set up on the first opening only, guarded by wired_; tiles, texts
// and coins are refreshed on each one. Away from the mobile layout the panel starts on the first
// class.
void ClassSelectOverlay::Open(CrewScreen& screen) {
  crewScreen = &screen;
  Display::Show(overlay, true);
  if (!wired_) {
    wired_ = true;
    Display::OnClick(doneButton, [this] { Close(); });
    Display::OnClick(infoButton, [this] { OpenClassOverlay(); });
    Display::OnClick(unlockButton, [this] { UnlockClass(); });
    Display::OnClick(nextButton, [this] { ChangePortrait(1); });
    Display::OnClick(lastButton, [this] { ChangePortrait(-1); });
    Display::OnClick(closePanelButton, [this] { Display::Show(panelOverlay, false); });
    Display::Show(nextButton, !HasController());
    Display::Show(lastButton, !HasController());
    if (engine::ScreenReader::Get().IsActive() && !OnPhone()) Display::Show(panelOverlay, false);
    CountCrowns();
  }
  RefreshPickCrew();
  UpdateCoinText();
  if (!CanvasManager::IsMobile() && !screen.classData.empty()) UpdatePanel(screen.classData.front());
  if (controls) controls->Enable();
}

// Refuses to close while the crew has the wrong size or the class page is open above it. The
// shortcuts go off before the overlay is hidden, and the crew screen redraws last, from the final
// selection.
void ClassSelectOverlay::Close() {
  if (!crewScreen || !IsOpen()) return;
  if (crewScreen->selectedCrew.size() != static_cast<size_t>(Values::totalStartCrew)) return;
  if (classOverlay && classOverlay->IsOpen()) return;
  if (controls) controls->Disable();
  Display::Show(overlay, false);
  crewScreen->UpdateSelectedCrew();
}

// Finds each class's highest victory and adds one to that crown and every lower one. A class
// listed under expert has highest 2, so crowns 0, 1 and 2 each go up by one and crown 3 does not.
// A class without victories keeps -1 and the loop adds nothing. Victory lists are searched by
// upper-case name, unlike unlockedClasses, which uses the name as it is.
void ClassSelectOverlay::CountCrowns() {
  crowns = {0, 0, 0, 0};
  if (!crewScreen || !saveData) return;
  const GameSettings& settings = saveData->settings;
  for (const auto& classData : crewScreen->classData) {
    if (!classData) continue;
    const std::string key = IStringExtensions::ToUpper(classData->GetName());
    int highest = -1;
    if (Contains(settings.nightmareVictories, key))
      highest = 3;
    else if (Contains(settings.expertVictories, key))
      highest = 2;
    else if (Contains(settings.hardVictories, key))
      highest = 1;
    else if (Contains(settings.normalVictories, key))
      highest = 0;
    for (int level = 0; level <= highest; ++level) ++crowns[static_cast<size_t>(level)];
  }
  Display::SetText(whiteCrown, std::to_string(crowns[0]));
  Display::SetText(goldCrown, std::to_string(crowns[1]));
  Display::SetText(blueCrown, std::to_string(crowns[2]));
  Display::SetText(redCrown, std::to_string(crowns[3]));
}

bool ClassSelectOverlay::IsUnlocked(const ClassData& classData) const {
  return saveData && Contains(saveData->settings.unlockedClasses, classData.GetName());
}

bool ClassSelectOverlay::IsSelected(const CrewDataPtr& crew) const {
  if (!crewScreen || !crew) return false;
  const auto& chosen = crewScreen->selectedCrew;
  return std::any_of(chosen.begin(), chosen.end(), [&](const CrewDataPtr& c) { return SameHero(c, crew); });
}

// A hero of this class already in the crew wins. Otherwise the save's preselected hero is used, or
// the class default when there is no save.
CrewDataPtr ClassSelectOverlay::GetSelectedPortrait(const ClassData& classData) const {
  if (crewScreen) {
    for (const auto& chosen : crewScreen->selectedCrew) {
      const auto& all = classData.GetAllCrew();
      if (std::any_of(all.begin(), all.end(), [&](const CrewDataPtr& c) { return SameHero(c, chosen); }))
        return chosen;
    }
  }
  return saveData ? classData.GetPreSelectedCrew(*saveData) : classData.GetDefaultCrewData();
}

// Tile j shows class j, so both lists must keep the same order. The loop stops at the shorter
// list, and tiles beyond the last class are left untouched.
void ClassSelectOverlay::RefreshPickCrew() {
  if (crewScreen) {
    const auto& classes = crewScreen->classData;
    for (size_t j = 0; j < pickCrewBoxes.size() && j < classes.size(); ++j) {
      if (!pickCrewBoxes[j] || !classes[j]) continue;
      const CrewDataPtr portrait = GetSelectedPortrait(*classes[j]);
      pickCrewBoxes[j]->Init(classes[j], portrait, IsUnlocked(*classes[j]), IsSelected(portrait), *this);
    }
  }
  UpdateSelectedText();
  UpdateCoinText();
}

// Any size other than the required crew turns the text red and locks the done button, so too many
// heroes block it just as too few do. This is the same test that Close applies.
void ClassSelectOverlay::UpdateSelectedText() {
  const size_t count = crewScreen ? crewScreen->selectedCrew.size() : 0;
  const bool complete = count == static_cast<size_t>(Values::totalStartCrew);
  Display::SetText(selectedText, CardUtils::Format("{0}: {1}/3", {CardUtils::Translate("SELECTED"),
                                                                  std::to_string(count)}));
  Display::SetColor(selectedText, complete ? engine::Color::White() : engine::Color{1, 0, 0, 1});
  Display::SetInteractable(doneButton, complete);
}

void ClassSelectOverlay::UpdateCoinText() {
  const int coins = saveData ? saveData->settings.coins : 0;
  Display::SetText(coinText, CardUtils::Translate("COINS") + ": " + std::to_string(coins));
}

void ClassSelectOverlay::UpdatePanel(const ClassDataPtr& classData) {
  if (!classData || !saveData) return;
  selectedClass = classData;
  const bool unlocked = IsUnlocked(*classData);
  Display::Show(panelLockedGroup, !unlocked);
  Display::Show(infoButton, unlocked);
  // With classCost at 2, more than 1 coin means the class is affordable. This literal and the one
  // in HandleSecondary must change along with classCost.
  Display::SetInteractable(unlockButton, saveData->settings.coins > 1);
  const std::string key = IStringExtensions::ToUpper(classData->GetName());
  Display::SetText(titleText, CardUtils::Translate(key));
  Display::SetText(subText, CardUtils::Translate(key + "_DESCRIPTION"));
  const CrewDataPtr portrait = GetSelectedPortrait(*classData);
  const auto& all = classData->GetAllCrew();
  // Points the index at the hero that represents the class, so the bumpers step on from there. If
  // that hero is not in the list, the index stays 0.
  portraitIndex = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (SameHero(all[i], portrait)) portraitIndex = static_cast<int>(i);
  const GameSettings& settings = saveData->settings;
  Display::Show(redCrownIcon, Contains(settings.nightmareVictories, key));
  Display::Show(blueCrownIcon, Contains(settings.expertVictories, key));
  Display::Show(goldCrownIcon, Contains(settings.hardVictories, key));
  Display::Show(whiteCrownIcon, Contains(settings.normalVictories, key));
  UpdatePortraitBox();
}

void ClassSelectOverlay::OpenPanelOverlay(const ClassDataPtr& classData) {
  if (CanvasManager::IsMobile()) Display::Show(panelOverlay, true);
  UpdatePanel(classData);
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  if (!CanvasManager::IsMobile() && reader.IsActive() && OnPhone()) reader.SetFocus(titleText.Get());
}

// The range test also covers a class without portraits: index 0 is already outside an empty list,
// so the box keeps what it showed.
void ClassSelectOverlay::UpdatePortraitBox() {
  if (!selectedClass || !selectPortrait || !saveData) return;
  const auto& all = selectedClass->GetAllCrew();
  if (portraitIndex < 0 || portraitIndex >= static_cast<int>(all.size())) return;
  const CrewDataPtr& crew = all[static_cast<size_t>(portraitIndex)];
  selectPortrait->Init(crew, IsUnlocked(*selectedClass), IsSelected(crew), *saveData, *this);
}

// Adds the hero at the end or removes it by name. It neither replaces a hero of the same class nor
// limits the crew size; Close holds the overlay open until the size fits. The tiles and the panel
// are both redrawn because each shows the selection.
void ClassSelectOverlay::ToggleCrew(const CrewDataPtr& crew) {
  if (!crewScreen || !crew) return;
  auto& chosen = crewScreen->selectedCrew;
  if (!IsSelected(crew)) {
    CardUtils::Speak(CardUtils::Translate("SELECTED"));
    chosen.push_back(crew);
  } else {
    std::erase_if(chosen, [&](const CrewDataPtr& c) { return SameHero(c, crew); });
  }
  RefreshPickCrew();
  if (selectedClass) UpdatePanel(selectedClass);
}

void ClassSelectOverlay::SelectPortrait(const CrewDataPtr& crew, bool toggle) {
  if (!crewScreen || !crew || !saveData) return;
  auto& chosen = crewScreen->selectedCrew;
  if (!IsSelected(crew)) {
    // A class is represented by at most one hero.
    std::erase_if(chosen,
                  [&](const CrewDataPtr& c) { return c && c->GetClassType() == crew->GetClassType(); });
    chosen.push_back(crew);
  } else if (toggle) {
    std::erase_if(chosen, [&](const CrewDataPtr& c) { return SameHero(c, crew); });
  }
  // The last portrait chosen is the class's default for later visits and runs.
  auto& defaults = saveData->settings.defaultPortraits;
  // All the class's names leave the list before the new one is added, so it holds one default per
  // class instead of collecting each portrait ever chosen.
  if (selectedClass) {
    for (const auto& member : selectedClass->GetAllCrew())
      if (member) std::erase(defaults, member->GetName());
  }
  SaveJson::AddOnce(defaults, crew->GetName(), "chosen portraits");
  UpdatePortraitBox();
  RefreshPickCrew();
}

// Steps through the portraits and wraps at both ends: with 4 portraits, index 0 and -1 gives 3,
// and index 3 and +1 gives 0.
void ClassSelectOverlay::ChangePortrait(int increment) {
  if (!selectedClass || !crewScreen || !saveData) return;
  const auto& all = selectedClass->GetAllCrew();
  const int count = static_cast<int>(all.size());
  if (count == 0) return;
  portraitIndex += increment;
  if (portraitIndex < 0) portraitIndex = count - 1;
  if (portraitIndex >= count) portraitIndex = 0;
  const CrewDataPtr& portrait = all[static_cast<size_t>(portraitIndex)];
  const auto& chosen = crewScreen->selectedCrew;
  const bool classChosen = portrait && std::any_of(chosen.begin(), chosen.end(), [&](const CrewDataPtr& c) {
                             return c && c->GetClassType() == portrait->GetClassType();
                           });
  // If the class is already in the crew, stepping to an unlocked portrait swaps the hero at once;
  // otherwise it is just a preview. The false matters with a single portrait: stepping lands on
  // the chosen hero again, and a toggle would remove it.
  if (classChosen && Contains(saveData->settings.unlockedCrew, portrait->GetName()))
    SelectPortrait(portrait, false);
  else
    UpdatePortraitBox();
}

// Returns false, spending nothing, when the class is already unlocked or the coins fall short.
// Exactly 2 coins are enough and leave 0.
bool ClassSelectOverlay::UnlockClass() {
  if (!selectedClass || !saveData || saveData->settings.coins < classCost || IsUnlocked(*selectedClass))
    return false;
  GameSettings& settings = saveData->settings;
  AudioManager::PlaySound("LevelUp");
  settings.coins -= classCost;
  SaveJson::AddOnce(settings.unlockedClasses, selectedClass->GetName(), "unlocked classes");
  // The default hero comes with the class. Left out of unlockedCrew, it would be offered for a
  // further coin by HandleSecondary.
  if (const auto& hero = selectedClass->GetDefaultCrewData())
    SaveJson::AddOnce(settings.unlockedCrew, hero->GetName(), "unlocked heroes");
  Save();
  UpdatePanel(selectedClass);
  RefreshPickCrew();
  UpdateCoinText();
  return true;
}

bool ClassSelectOverlay::UnlockCrewMember(const CrewDataPtr& crew) {
  if (!crew || !saveData || saveData->settings.coins < portraitCost) return false;
  GameSettings& settings = saveData->settings;
  // The name is added before the coin is taken, so when AddOnce reports failure the method returns
  // with the coins unchanged.
  if (!SaveJson::AddOnce(settings.unlockedCrew, crew->GetName(), "unlocked heroes")) return false;
  AudioManager::PlaySound("LevelUp");
  settings.coins -= portraitCost;
  // The bought portrait is chosen at once, in place of the class's current hero.
  SelectPortrait(crew, false);
  // Saving comes after SelectPortrait so that the new default portrait is written along with the
  // purchase.
  Save();
  return true;
}

// Buys what the panel shows: the class while it is locked, else the portrait on view. With the
// screen reader on a tile, the panel first moves to that class. It is left alone when the class is
// the same, because UpdatePanel would reset portraitIndex and lose the portrait the player had
// stepped to.
void ClassSelectOverlay::HandleSecondary() {
  if (ClassDataPtr focused = ReaderClass(); focused && focused != selectedClass) UpdatePanel(focused);
  if (!selectedClass || !saveData) return;
  const auto& all = selectedClass->GetAllCrew();
  if (portraitIndex < 0 || portraitIndex >= static_cast<int>(all.size())) return;
  const CrewDataPtr& portrait = all[static_cast<size_t>(portraitIndex)];
  const int coins = saveData->settings.coins;
  if (!IsUnlocked(*selectedClass)) {
    if (coins > 1) UnlockClass();
  } else if (portrait && !Contains(saveData->settings.unlockedCrew, portrait->GetName()) && coins > 0) {
    UnlockCrewMember(portrait);
  }
}

void ClassSelectOverlay::HandleTertiary() {
  if (ClassDataPtr focused = ReaderClass(); focused && focused != selectedClass) UpdatePanel(focused);
  OpenClassOverlay();
}

void ClassSelectOverlay::OpenClassOverlay() {
  if (selectedClass && classOverlay) classOverlay->Open(selectedClass);
}

void ClassSelectOverlay::Save() const {
  if (saveData) SaveSystem().SaveGame(*saveData);
}
