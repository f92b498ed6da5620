/*
 * Shows a tooltip beside a fighter while one of its areas is hovered or selected, and passes left
 * clicks on to the fighter's HandleClick. The area's implantIndex decides whether the text comes
 * from the weapon or from an entry in the fighter's effects.
 */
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
  // Heroes stand on the left: their tooltips open to the right, an enemy's to the left, both beside
  // the fighter's weapon, in the lane between the sides.
  const bool right = battler->isHero;
  const BattlerWeaponView* weapon = battler->battlerWeaponView.Get();
  // The area's own group comes first, then the weapon view's, then this node, so the tooltip has a
  // place to open even without a weapon view.
  engine::Node* lane = weaponGroup                     ? weaponGroup.Get()
                       : weapon && weapon->weaponGroup ? weapon->weaponGroup.Get()
                                                       : &GetNode();
  if (implantIndex < 0) {
    if (!weapon || !battler->battlerWeapon || !battler->battlerWeapon->HasWeapon()) return;
    UniveralTooltip::instance->ShowBeside(weapon->GetDescription(), *lane, right);
    return;
  }
  // With one effect on the fighter, the box with index 1 stops here.
  if (implantIndex >= static_cast<int>(battler->effects.size())) return;
  const auto& effect = battler->effects[static_cast<size_t>(implantIndex)];
  if (!effect) return;
  UniveralTooltip::instance->ShowBeside(CardUtils::TranslateTemplate(effect->GetDescription()), *lane, right);
}

void BattlerHover::HideTooltip() {
  // An area without a tooltip of its own must not close one that another area opened.
  if (showsTooltip && UniveralTooltip::instance) UniveralTooltip::instance->Hide();
}

void BattlerHover::OnClick() {
  if (battler) battler->HandleClick();
}

void BattlerHover::OnPointerClick(const engine::PointerEvent& event) {
  if (event.button == engine::PointerButton::Left) OnClick();
}
