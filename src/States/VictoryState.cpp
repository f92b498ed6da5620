/*
 * Decides whether a battle is won and plays the victory screen up to the move to the shop. Check
 * picks the next state; entering this one starts Sequence, which has the battle pay its bonuses,
 * fills the table and goes on to AnimateCredits, directly or after the implant choice.
 * AnimateCredits counts the bonuses into the shown total and ends in Leave, which the leave button
 * can also start early. The leaving flag lets that exit happen only once.
 */
#include "States/VictoryState.h"

#include <numeric>

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Data/SaveData.h"
#include "Player/PlayerState.h"
#include "Settings/MotionSettings.h"
#include "States/Battle.h"
#include "States/DefeatState.h"
#include "States/SceneExit.h"
#include "States/StatsState.h"
#include "UI/Display.h"
#include "UI/VictoryText.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"

VictoryState* VictoryState::instance = nullptr;

void VictoryState::Awake() {
  instance = this;
}

void VictoryState::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void VictoryState::Start() {
  Display::OnClick(leaveButton, [this] { HandleLeave(); });
}

// Returns true when the last enemy is gone and the outcome has been handled, which includes a
// defeat. It returns false while enemies remain or when the player's state or the state machine is
// absent.
bool VictoryState::Check() {
  if (!playerState || !playerState->GetBattle().Enemies().empty()) return false;
  if (!stateMachine) return false;
  // The last enemy falling with the last hero loses the battle: a run carried on with no hero
  // standing could place nobody in its next battle's set-up.
  if (playerState && playerState->GetCrew().empty()) {
    if (DefeatState::instance) DefeatState::instance->Check();
    return true;
  }
  if (finalBoss && statsState) {
    stateMachine->ChangeState(statsState.Get());
  } else {
    stateMachine->ChangeState(this);
  }
  return true;
}

void VictoryState::StateEnter() {
  AudioManager::PlaySound("Cheer");
  Display::Show(confetti, true);
  StartRoutine(Sequence());
}

// Writes one amount per row in the order of the bonus lines, so both columns of the table stay
// level. It is called again after each step of the count-up.
void VictoryState::RefreshValues() {
  std::string values;
  for (size_t i = 0; i < credits.size(); ++i) {
    if (i > 0) values += "\n";
    values += std::to_string(credits[i]);
  }
  Display::SetText(bonusValues, values);
}

namespace {

// The large number of the panel says what it counts.
std::string CreditsLine(int credits) {
  return CardUtils::Translate("TOTAL_CREDITS") + ": " + std::to_string(credits);
}

}  // namespace

engine::Routine VictoryState::Sequence() {
  lines.clear();
  credits.clear();
  // Read before PayVictory adds the bonuses, so the count-up starts from the old total: with 100
  // held and bonuses of 10 and 5, the panel shows 100, 110, 115. Read later, it would count the
  // bonuses twice.
  currentCredits = saveData ? saveData->GetData().credits : 0;
  // The rules pay at once; the table shows what they paid.
  if (playerState) {
    using Kind = Battle::VictoryBonus::Kind;
    auto total = [](const char* key, int value) {
      return CardUtils::ReplaceAll(CardUtils::Translate(key), "{TOTAL}", std::to_string(value));
    };
    for (const Battle::VictoryBonus& bonus : playerState->GetBattle().PayVictory()) {
      switch (bonus.kind) {
        case Kind::Victory:
          lines.push_back(CardUtils::Translate("VICTORY"));
          break;
        case Kind::Turns:
          lines.push_back(total("VICTORY_TOTAL_TURNS", bonus.value));
          break;
        case Kind::MaxDamage:
          lines.push_back(total("VICTORY_MAX_DAMAGE", bonus.value));
          break;
        case Kind::MaxKills:
          lines.push_back(total("VICTORY_MAX_KILLS", bonus.value));
          break;
        case Kind::Tough:
          lines.push_back(CardUtils::Translate("TOUGH_BATTLE"));
          break;
        case Kind::JunkChallenge:
          lines.push_back(CardUtils::Translate("JUNK_CHALLENGE"));
          break;
        case Kind::TurnChallenge:
          lines.push_back(CardUtils::Translate("TURN_CHALLENGE"));
          break;
      }
      // Each case above adds exactly one line, so lines[i] and credits[i] describe the same bonus.
      // A new kind needs its own case, or the two lists go out of step.
      credits.push_back(bonus.credits);
    }
  }
  const bool reader = engine::ScreenReader::Get().IsActive();
  // With a screen reader the amounts go into one spoken text beside their lines, and the total is
  // read after payment, because no count-up follows to correct it.
  if (reader) {
    std::string summary;
    for (size_t i = 0; i < lines.size(); ++i)
      summary += CardUtils::Format("{0} {1} {2},",
                                   {lines[i], std::to_string(credits[i]), CardUtils::Translate("CREDITS")});
    Display::SetText(bonusText, summary);
    Display::SetText(creditsText, CardUtils::Translate("TOTAL_CREDITS") + " " +
                                      std::to_string(saveData ? saveData->GetData().credits : 0));
  } else {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
    Display::SetText(bonusText, text);
    RefreshValues();
    Display::SetText(creditsText, CreditsLine(currentCredits));
  }
  // The panel grows by 14 units a row over a base of 108: three bonuses give 42 + 108 = 150.
  if (groupRect) groupRect->sizeDelta = {175, 14.0f * static_cast<float>(lines.size()) + 108};
  co_await engine::Wait(2.0);
  if (saveData && saveData->BossImplantDue() && chooseImplantOverlay) {
    // Sequence ends after handing over this callback. The count-up then runs as a routine of its
    // own, and only if this state is still active when the choice is made.
    chooseImplantOverlay([this] {
      if (IsActiveAndEnabled()) StartRoutine(AnimateCredits());
    });
  } else {
    co_await AnimateCredits();
  }
}

engine::Routine VictoryState::AnimateCredits() {
  Display::Show(overlay, true);
  Display::SetAlpha(overlay, 0);
  Display::FadeTo(overlay, 1, 0.3f);
  if (engine::ScreenReader::Get().IsActive()) {
    // A listener hears it all at once, then waits on the button that goes on: nothing else
    // would tell that the battle is won and what it paid.
    engine::ScreenReader& reader = engine::ScreenReader::Get();
    reader.SetFocus(leaveButton.Get());
    reader.Speak(Display::GetText(bonusText) + " " + Display::GetText(creditsText), false);
    // No automatic exit follows on this path: the screen stays until the leave button is pressed.
    co_return;
  }
  co_await engine::Wait(0.3);
  Display::Show(stripe, true);
  if (MotionSettings::IsReduced()) {
    // Fades in where it would have slid to.
    if (stripe) stripe->anchoredPosition.x = 0;
    Display::SetAlpha(stripe, 0);
    Display::FadeTo(stripe, 1, 0.15f);
  } else {
    Display::MoveX(stripe, 0, 0.15f);
  }
  co_await engine::Wait(0.15);
  if (victoryText) victoryText->Display();
  Display::Show(flair, true);
  co_await engine::Wait(2.5);
  // Each pass moves one amount from its row to the total, leaving 0 in the row. Only the display
  // changes here, since the bonuses were paid in Sequence; leaving halfway loses no credits.
  for (size_t i = 0; i < credits.size(); ++i) {
    co_await engine::Wait(0.6);
    AudioManager::PlaySound("Sell");
    currentCredits += credits[i];
    Display::SetText(creditsText, CreditsLine(currentCredits));
    credits[i] = 0;
    RefreshValues();
  }
  co_await engine::Wait(2.0);
  co_await Leave();
}

// The flag is tested before the routines are stopped. Otherwise a second press would stop a Leave
// that is waiting, and the scene would never change. Stopping them also keeps the count-up from
// playing on during the exit.
void VictoryState::HandleLeave() {
  if (leaving) return;
  StopAllRoutines();
  StartRoutine(Leave());
}

engine::Routine VictoryState::Leave() {
  if (leaving) co_return;
  leaving = true;
  Display::SetInteractable(leaveButton, false);
  if (ThemeManager::instance) ThemeManager::instance->StartStop();
  co_await engine::Wait(0.3);
  // The run moves on before the scene change is requested, so the shop is loaded after that step.
  if (saveData) saveData->MoveOn();
  SceneExit::Exit(GetWorld(), "ShopScene");
}
