/*
 * Supplies the neutral answer for each hook an effect class leaves alone: events do nothing,
 * bonuses are 0, and the two discard questions answer true, so the discard goes ahead. Callers can
 * therefore run a hook on any effect without asking which ones it overrides.
 */
#include "Cards/CardEffect.h"

void CardEffect::OnPurchase(Shop&, const CardDataPtr&, SaveData&) const {}
void CardEffect::OnTurnStart(Battle&, CardCore&) const {}
void CardEffect::OnTurnEnd(Battle&, CardCore&) const {}
void CardEffect::OnCreated(Battle&, CardCore&) const {}
// True lets the card leave the hand; an effect that holds on to its card must override this.
bool CardEffect::OnDiscarded(Battle&, CardCore&) const {
  return true;
}
int CardEffect::GetCostBonus(Battle&, CardCore&) const {
  return 0;
}
void CardEffect::OnBlock(Battle&, CardCore&) const {}
void CardEffect::OnCardPlayed(Battle&, CardCore&, CardCore&) const {}
void CardEffect::OnDamageTaken(Battle&, CardCore&, int) const {}
int CardEffect::VictoryBonus(Battle&) const {
  return 0;
}
void CardEffect::OnSummon(Battle&, Battler&) const {}
void CardEffect::OnDeath(Battle&, Battler&) const {}
void CardEffect::OnPlayed(Battle&, const CardDataPtr&, Battler*) const {}
void CardEffect::OnEquip(Battle&, Battler&, const CardDataPtr&, int) const {}
// Shares its name with the card form above. A subclass that overrides just one of the two hides
// the other from calls made through the subclass type, while calls through CardEffect still reach
// both.
void CardEffect::OnTurnStart(Battle&, Battler&) const {}
void CardEffect::OnTurnEnd(Battle&, Battler&) const {}
int CardEffect::GetDamageBonus(Battle&, Battler&) const {
  return 0;
}
void CardEffect::OnAttack(Battle&, Battler&, Battler&, int) const {}
void CardEffect::OnCardPlayed(Battle&, Battler&, CardCore&) const {}
void CardEffect::OnBlock(Battle&, Battler&) const {}
// True lets the card go back to the draw pile.
bool CardEffect::OnCardDiscarded(Battle&, Battler&, CardCore&) const {
  return true;
}
void CardEffect::OnDamageTaken(Battle&, Battler&, Battler*, int) const {}
void CardEffect::OnCardCreated(Battle&, Battler&, CardCore&) const {}
void CardEffect::OnColorChange(Battle&, Battler&, CardData::COLOR) const {}
void CardEffect::OnWeaponBreak(Battle&, Battler&) const {}
void CardEffect::OnUnEquip(Battle&, Battler&) const {}
void CardEffect::OnMove(Battle&, Battler&) const {}
int CardEffect::GetAttackBonus(Battle&, Battler&, Battler&) const {
  return 0;
}
