/*
 * Supplies the neutral answer for every hook, so a subclass writes just the hooks it cares about.
 * The void hooks do nothing, and the int hooks return 0 so that they change no sum.
 */
#include "Cards/CardEffect.h"

void CardEffect::OnPurchase(const CardDataPtr&, SaveData&) const {}
void CardEffect::OnTurnStart(CardCore&) const {}
void CardEffect::OnTurnEnd(CardCore&) const {}
void CardEffect::OnCreated(CardCore&) const {}
// The default has to be true: false would hold a card in the hand although its effect has no
// interest in discards.
bool CardEffect::OnDiscarded(CardCore&) const {
  return true;
}
int CardEffect::GetCostBonus(CardCore&) const {
  return 0;
}
void CardEffect::OnBlock(CardCore&) const {}
void CardEffect::OnCardPlayed(CardCore&, CardCore&) const {}
void CardEffect::OnDamageTaken(CardCore&, int) const {}
int CardEffect::VictoryBonus() const {
  return 0;
}
void CardEffect::OnSummon() const {}
void CardEffect::OnDeath() const {}
void CardEffect::OnPlayed(const CardDataPtr&, Battler*) const {}
void CardEffect::OnEquip(Battler&, const CardDataPtr&, int) const {}
// Shares its name with the card form above, so a subclass that overrides one form hides the other
// unless it adds a using declaration, as Block does.
void CardEffect::OnTurnStart(Battler&) const {}
void CardEffect::OnTurnEnd(Battler&) const {}
int CardEffect::GetDamageBonus(Battler&) const {
  return 0;
}
void CardEffect::OnAttack(Battler&, Battler&, int) const {}
void CardEffect::OnCardPlayed(Battler&, CardCore&) const {}
void CardEffect::OnBlock(Battler&) const {}
bool CardEffect::OnCardDiscarded(Battler&, CardCore&) const {
  return true;
}
void CardEffect::OnDamageTaken(Battler&, Battler*, int) const {}
void CardEffect::OnCardCreated(Battler&, CardCore&) const {}
void CardEffect::OnColorChange(Battler&, CardData::COLOR) const {}
void CardEffect::OnWeaponBreak(Battler&) const {}
void CardEffect::OnUnEquip(Battler&) const {}
void CardEffect::OnMove(Battler&) const {}
int CardEffect::GetAttackBonus(Battler&, Battler&) const {
  return 0;
}
