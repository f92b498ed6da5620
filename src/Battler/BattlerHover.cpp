#include "Battler/BattlerHover.h"

#include "Battler/Battler.h"
#include "Battler/BattlerWeaponView.h"
#include "Player/PlayerState.h"
#include "UI/UniveralTooltip.h"
#include "Utils/CardUtils.h"
#include "engine/core/Node.h"

void BattlerHover::ShowTooltip() {
  if (!showsTooltip || !battler || !UniveralTooltip::instance) return;
  if (PlayerState* player = PlayerState::instance) {
    if (player->GetActiveCard() || player->activeBattler) return;
  }
  const bool flipped = battler->isHero;
  if (implantIndex < 0) {
    const BattlerWeaponView* weapon = battler->battlerWeaponView.Get();
    if (!weapon || !battler->battlerWeapon->HasWeapon()) return;
    const engine::Vec2 at = weaponGroup ? weaponGroup->GetWorldPosition() : GetNode().GetWorldPosition();
    UniveralTooltip::instance->Show(weapon->GetDescription(), at, flipped);
    return;
  }
  if (implantIndex >= static_cast<int>(battler->effects.size())) return;
  const auto& effect = battler->effects[static_cast<size_t>(implantIndex)];
  if (!effect) return;
  UniveralTooltip::instance->Show(CardUtils::TranslateTemplate(effect->GetDescription()),
                                  GetNode().GetWorldPosition(), flipped);
}

void BattlerHover::HideTooltip() {
  if (showsTooltip && UniveralTooltip::instance) UniveralTooltip::instance->Hide();
}

void BattlerHover::OnClick() {
  if (battler) battler->HandleClick();
}

void BattlerHover::OnPointerClick(const engine::PointerEvent& event) {
  if (event.button == engine::PointerButton::Left) OnClick();
}
