#include "Battler/BattlerXP.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/XpBar.h"
#include "Data/Values.h"
#include "UI/Bonus.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"

namespace {

int Threshold(int index) {
  const auto& t = Values::levelThresholds;
  return t[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(t.size()) - 1))];
}

}  // namespace

void BattlerXP::Init(CrewMember& member) {
  crewMember = &member;
  if (fill) fill->sizeDelta.x = XpBar::GetWidth(member, maxWidth);
}

void BattlerXP::AddXp(int increment) {
  if (!crewMember) return;
  const int startLevel = crewMember->level;
  crewMember->xp = std::min(crewMember->xp + increment, Threshold(static_cast<int>(XpBar::kCapIndex)));
  LevelUp();
  if (xpPrefab && battler && FxGroup::instance) {
    engine::Node* label = FxGroup::SpawnAt(xpPrefab, &battler->GetNode());
    if (label) {
      if (!CanvasManager::IsMobile())
        label->SetWorldPosition(battler->GetNode().GetWorldPosition() + engine::Vec2{5, 0});
      if (auto* bonus = label->GetComponent<Bonus>()) bonus->Show(CardUtils::Signed('+', increment), "red");
    }
  }
  if (IsActiveAndEnabled()) StartRoutine(AnimateXp(startLevel));
}

void BattlerXP::LevelUp() {
  if (!crewMember) return;
  const int count = static_cast<int>(Values::levelThresholds.size());
  for (int i = 0; i < count; ++i) {
    if (i < crewMember->level || crewMember->xp < Threshold(i)) continue;
    crewMember->level += 1;
    if (battler && battler->battlerHealth) battler->battlerHealth->IncreaseMaxHealth(2);
    const std::string name =
        battler && battler->crewData ? CardUtils::Translate(battler->crewData->GetName()) : "";
    CardUtils::Speak(name + " " + CardUtils::Translate("LEVEL") + " " + std::to_string(crewMember->level));
  }
}

engine::Routine BattlerXP::AnimateXp(int startLevel) {
  int i = startLevel;
  AudioManager::PlaySound("XpUp");
  burstsShown = 0;
  while (crewMember && i < crewMember->level) {
    Display::SizeTo(fill, {static_cast<float>(maxWidth), 3}, 0.5f);
    co_await engine::Wait(0.5);
    if (battler) FxGroup::SpawnAt(yellowPlus, battler->portrait.Get());
    AudioManager::PlaySound("LevelUp");
    Display::Show(levelUpBox, true);
    ++burstsShown;
    if (fill) {
      Display::Kill(fill);
      fill->sizeDelta = {0, 3};
    }
    i += 1;
  }
  if (crewMember && i == crewMember->level) {
    Display::SizeTo(fill, {XpBar::GetWidth(*crewMember, maxWidth), 3}, 0.5f);
    co_await engine::Wait(0.5);
  }
  co_await engine::Wait(0.5);
  Display::Show(levelUpBox, false);
}
