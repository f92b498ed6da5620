/*
 * Makes one battlefield slot a drop target for the card being dragged. Attach gives the slot two
 * callbacks, through which targeting is switched on and off without the slot knowing this class.
 * While it is on, a pointer entering the zone makes the slot the player's active target and
 * highlights it, and a pointer leaving undoes both.
 */
#include "Battler/BattlerDropZone.h"

#include "Battler/Battler.h"
#include "Battler/BattlerHealthView.h"
#include "Player/PlayerState.h"
#include "States/StartState.h"
#include "UI/Display.h"
#include "engine/core/Node.h"

bool BattlerDropZone::IsBoss() const {
  return battler && battler->isBoss;
}

void BattlerDropZone::Attach(Battler& slot) {
  battler = &slot;
  slot.battlerDropZone = this;
  // The callbacks outlive this call, so they hold a Ref and test it each time instead of capturing
  // a bare pointer.
  engine::Ref<BattlerDropZone> self(this);
  slot.showDropTarget = [self](bool required, bool allowed) {
    if (self) self->SetTargetable(required, allowed);
  };
  slot.clearDropTarget = [self] {
    if (self) self->ClearTargetable();
  };
}

void BattlerDropZone::OnDestroy() {
  // A slot that has since been attached to another zone keeps that zone's callbacks.
  if (battler && battler->battlerDropZone == this) {
    battler->showDropTarget = nullptr;
    battler->clearDropTarget = nullptr;
  }
}

void BattlerDropZone::Start() {
  if (!playerState) playerState = GetNode().GetComponentInParent<PlayerState>(true);
  if (!playerState) playerState = PlayerState::instance;
}

void BattlerDropZone::SetTargetable(bool required, bool allowed) {
  const bool setUp = StartState::instance && StartState::instance->IsActive();
  // While the start state is active, a slot without a living fighter is usable too.
  const bool usable = (battler && battler->IsAlive()) || setUp;
  // With required false and allowed true, a living slot gets full alpha but stays hidden and
  // untargetable.
  targetable = required && allowed && usable;
  Display::SetAlpha(zone, allowed && usable ? 1.0f : 0.5f);
  Display::Show(zone, targetable);
  // These images stop taking the pointer whether or not the slot is targetable, until
  // ClearTargetable restores them.
  Display::SetRaycastTarget(borderImage, false);
  Display::SetRaycastTarget(portraitImage, false);
  Display::SetRaycastTarget(weaponImage, false);
  Display::SetRaycastTarget(emptyImage, false);
}

void BattlerDropZone::ClearTargetable() {
  targetable = false;
  Display::SetAlpha(zone, 1);
  Display::Show(zone, false);
  Display::SetRaycastTarget(borderImage, true);
  // Targeting can end with the pointer still over the slot, so the highlight is reset here as well
  // as in PointerExit.
  Display::SetSprite(borderImage, IsBoss() ? defaultBossBorder : defaultBorder);
  Display::SetRaycastTarget(weaponImage, true);
  Display::SetRaycastTarget(portraitImage, true);
  if (battler && battler->battlerHealthView) battler->battlerHealthView->UpdateStatusText();
  if (emptyImage) {
    Display::SetSprite(emptyImage, defaultEmptySprite);
    Display::SetRaycastTarget(emptyImage, true);
  }
}

void BattlerDropZone::PointerEnter() {
  PlayerState* player = playerState ? playerState.Get() : PlayerState::instance;
  if (!targetable || !player || !player->GetActiveCard()) return;
  player->activeTarget = battler;
  Display::SetSprite(borderImage, IsBoss() ? activeBossBorder : activeBorder);
  Display::SetSprite(emptyImage, activeEmptySprite);
}

// Runs without testing targetable, so a highlight is removed even if targeting ended after the
// pointer entered.
void BattlerDropZone::PointerExit() {
  PlayerState* player = playerState ? playerState.Get() : PlayerState::instance;
  if (player) player->activeTarget = nullptr;
  Display::SetSprite(borderImage, IsBoss() ? defaultBossBorder : defaultBorder);
  Display::SetSprite(emptyImage, defaultEmptySprite);
}
