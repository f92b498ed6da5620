/*
 * Shows and speaks a hero's experience as BattlerXP reports it. Placed sets the bar at once,
 * LevelledUp is spoken, and Gained spawns the label and starts AnimateXp. The rules have finished
 * by then, so the animation replays the climb from the event's start level to the level the member
 * already has.
 */
#include "Battler/BattlerXPView.h"

#include "AudioManager/AudioManager.h"
#include "Battler/Battler.h"
#include "Battler/XpBar.h"
#include "UI/Bonus.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"

void BattlerXPView::Attach(Battler& battler) {
  battler_ = &battler;
  battler.battlerXP->Subscribe(*this);
}

// BattlerXP keeps a plain pointer to this listener, so it must be removed before the view goes.
void BattlerXPView::OnDestroy() {
  if (battler_) battler_->battlerXP->Unsubscribe(*this);
}

void BattlerXPView::OnXpEvent(const BattlerXPEvent& event) {
  const CrewMember* member = battler_ ? battler_->battlerXP->crewMember : nullptr;
  switch (event.kind) {
    case BattlerXPEvent::Kind::Placed:
      if (fill && member) fill->sizeDelta.x = XpBar::GetWidth(*member, maxWidth);
      break;
    case BattlerXPEvent::Kind::LevelledUp: {
      const std::string name =
          battler_ && battler_->crewData ? CardUtils::Translate(battler_->crewData->GetName()) : "";
      CardUtils::Speak(name + " " + CardUtils::Translate("LEVEL") + " " + std::to_string(event.level));
      break;
    }
    case BattlerXPEvent::Kind::Gained:
      if (xpPrefab && battler_ && FxGroup::instance) {
        engine::Node* label = FxGroup::SpawnAt(xpPrefab, &battler_->GetNode());
        if (label) {
          if (!CanvasManager::IsMobile())
            label->SetWorldPosition(battler_->GetNode().GetWorldPosition() + engine::Vec2{5, 0});
          if (auto* bonus = label->GetComponent<Bonus>())
            bonus->Show(CardUtils::Signed('+', event.amount), "red");
        }
      }
      // An inactive view skips the animation, and its bar keeps the old width.
      if (IsActiveAndEnabled()) StartRoutine(AnimateXp(event.startLevel));
      break;
  }
}

engine::Routine BattlerXPView::AnimateXp(int startLevel) {
  int i = startLevel;
  AudioManager::PlaySound("XpUp");
  burstsShown = 0;
  // Looked up afresh after each wait, since the fighter or its member may have changed meanwhile.
  auto member = [this]() -> const CrewMember* {
    return battler_ ? battler_->battlerXP->crewMember : nullptr;
  };
  // From level 1 to 3 the bar fills and bursts twice, then the last step draws the progress within
  // level 3.
  while (member() && i < member()->level) {
    Display::SizeTo(fill, {static_cast<float>(maxWidth), 3}, 0.5f);
    co_await engine::Wait(0.5);
    if (battler_) FxGroup::SpawnAt(yellowPlus, battler_->portrait.Get());
    AudioManager::PlaySound("LevelUp");
    Display::Show(levelUpBox, true);
    ++burstsShown;
    if (fill) {
      // The running resize is stopped first, or it could overwrite the empty width set next.
      Display::Kill(fill);
      fill->sizeDelta = {0, 3};
    }
    i += 1;
  }
  if (member() && i == member()->level) {
    Display::SizeTo(fill, {XpBar::GetWidth(*member(), maxWidth), 3}, 0.5f);
    co_await engine::Wait(0.5);
  }
  co_await engine::Wait(0.5);
  Display::Show(levelUpBox, false);
}
