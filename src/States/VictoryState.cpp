#include "States/VictoryState.h"

#include <numeric>

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Data/SaveData.h"
#include "Player/PlayerState.h"
#include "Settings/MotionSettings.h"
#include "States/DefeatState.h"
#include "States/EnemyState.h"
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

bool VictoryState::Check() {
  if (enemyState && !enemyState->GetAll().empty()) return false;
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
  const int turn = playerState ? playerState->turn : 0;
  auto add = [this](const std::string& line, int amount) {
    lines.push_back(line);
    credits.push_back(amount);
  };
  auto total = [](const char* key, const char* value) {
    return CardUtils::ReplaceAll(CardUtils::Translate(key), "{TOTAL}", value);
  };
  add(CardUtils::Translate("VICTORY"), 10);
  if (turn >= 1 && turn <= 8)
    add(CardUtils::ReplaceAll(CardUtils::Translate("VICTORY_TOTAL_TURNS"), "{TOTAL}", std::to_string(turn)),
        turnRewards[static_cast<size_t>(turn - 1)]);
  if (maxDamageOneTurn >= 40) {
    add(total("VICTORY_MAX_DAMAGE", "40"), 20);
  } else if (maxDamageOneTurn >= 30) {
    add(total("VICTORY_MAX_DAMAGE", "30"), 15);
  } else if (maxDamageOneTurn >= 20) {
    add(total("VICTORY_MAX_DAMAGE", "20"), 10);
  } else if (maxDamageOneTurn >= 10) {
    add(total("VICTORY_MAX_DAMAGE", "10"), 5);
  }
  if (maxKillsOneTurn == 3) {
    add(total("VICTORY_MAX_KILLS", "3"), 20);
  } else if (maxKillsOneTurn == 2) {
    add(total("VICTORY_MAX_KILLS", "2"), 10);
  }
  if (saveData && CollectionManager::instance) {
    PersitentData& run = saveData->GetData();
    const std::vector<std::string> vouchers = run.vouchers;
    for (const auto& name : vouchers) {
      CardDataPtr voucher = CollectionManager::instance->GetVoucher(name);
      if (!voucher) continue;
      const auto& effects = voucher->GetEffects();
      bool pays = false;
      if (CardUtils::HasTag("NEXT_ROUND_TOUGH", effects)) {
        add(CardUtils::Translate("TOUGH_BATTLE"), 25);
        pays = true;
      } else if (CardUtils::HasTag("JUNK_CHALLENGE", effects)) {
        add(CardUtils::Translate("JUNK_CHALLENGE"), 20);
        std::erase_if(run.deck,
                      [](const std::string& card) { return card.find("Junk") != std::string::npos; });
        pays = true;
      } else if (CardUtils::HasTag("TURN_LIMIT_CHALLENGE", effects)) {
        add(CardUtils::Translate("TURN_CHALLENGE"), 20);
        pays = true;
      }
      if (pays) {
        auto it = std::find(run.vouchers.begin(), run.vouchers.end(), name);
        if (it != run.vouchers.end()) run.vouchers.erase(it);
      }
    }
  }
  currentCredits = saveData ? saveData->GetData().credits : 0;
  const int sum = std::accumulate(credits.begin(), credits.end(), 0);
  if (saveData) saveData->GetData().credits += sum;
  const bool reader = engine::ScreenReader::Get().IsActive();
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
  if (groupRect) groupRect->sizeDelta = {175, 14.0f * static_cast<float>(lines.size()) + 108};
  co_await engine::Wait(2.0);
  const bool boss = saveData && saveData->GetData().battle == 3;
  if (boss && saveData->GetData().difficulty.noBossImplants == 0 && chooseImplantOverlay) {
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
  if (saveData) {
    if (saveData->GetData().battle == 3) {
      saveData->SetBossDefeated();
    } else {
      saveData->GetData().battle += 1;
    }
  }
  SceneExit::Exit(GetWorld(), "ShopScene");
}
