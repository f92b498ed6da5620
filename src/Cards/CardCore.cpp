/*
 * Holds one card's own color, damage, charges and cost, and passes battle moments on to the
 * effects of its record. Init copies the values from the record, so later changes stay with this
 * card. The change methods alter a value first and then tell the listener. Hooks need both a
 * record and a battle; without either they do nothing.
 */
#include "Cards/CardCore.h"

#include <algorithm>
#include <vector>

#include "Cards/CardEffect.h"
#include "Utils/IListExtensions.h"

void CardCore::Init(const CardDataPtr& record, SOURCE mSource, Battle* battle) {
  cardData = record;
  source = mSource;
  battle_ = battle;
  // Without a record the numbers keep their previous values.
  if (!cardData) return;
  color = cardData->GetColor();
  damage = cardData->GetDamage();
  charges = cardData->GetCharges();
  cost = cardData->GetCost();
}

void CardCore::RunCreatedHooks() {
  if (!cardData || !battle_) return;
  ::Battle* battle = battle_->HookBattle();
  if (!battle) return;
  // Holds the record through the loop, as a hook may replace the card's own and free the list
  // being walked.
  CardDataPtr record = cardData;
  for (const auto& effect : record->GetEffects())
    if (effect) effect->OnCreated(*battle, *this);
}

int CardCore::GetCost() const {
  int total = cost;
  // A preview shows the card's own cost, without battle buffs or effect bonuses.
  if (source != SOURCE::PREVIEW && battle_ && cardData) {
    total += battle_->CostBuff(color);
    if (::Battle* battle = battle_->HookBattle())
      for (const auto& effect : cardData->GetEffects())
        if (effect) total += effect->GetCostBonus(*battle, const_cast<CardCore&>(*this));
  }
  // Floored once, after the whole sum: cost 2, buff -3 and bonus 2 give 1, where flooring midway
  // would give 2.
  return std::max(total, 0);
}

void CardCore::Emit(CardCoreEvent::Kind kind, int amount) {
  if (listener_) listener_->OnCardEvent(CardCoreEvent{kind, amount});
}

void CardCore::IncreaseDamage(int increment) {
  damage += increment;
  Emit(CardCoreEvent::Kind::DamageRaised, increment);
}

void CardCore::ReduceDamage(int increment) {
  // Damage 2 reduced by 5 stops at 0, while the event still carries 5, the amount asked for.
  damage = std::max(damage - increment, 0);
  Emit(CardCoreEvent::Kind::DamageLowered, increment);
}

void CardCore::IncreaseCost(int increment) {
  cost += increment;
  Emit(CardCoreEvent::Kind::CostRaised, increment);
}

void CardCore::IncreaseCharges(int increment) {
  charges += increment;
  Emit(CardCoreEvent::Kind::ChargesGained, increment);
}

void CardCore::ReduceCost(int increment) {
  // Floors the card's own cost; GetCost adds buffs on top of it afterwards.
  cost = std::max(cost - increment, 0);
  Emit(CardCoreEvent::Kind::CostLowered, increment);
}

void CardCore::ChangeColor(CardData::COLOR newColor) {
  color = newColor;
  Emit(CardCoreEvent::Kind::ColorChanged);
}

void CardCore::RandomiseColor() {
  std::vector<CardData::COLOR> colours = {CardData::COLOR::BLUE, CardData::COLOR::GREEN, CardData::COLOR::RED,
                                          CardData::COLOR::YELLOW};
  // Removing the current color guarantees a different one. At least three remain, so the first
  // entry exists after the shuffle.
  std::erase(colours, color);
  IListExtensions::Shuffle(colours);
  ChangeColor(colours[0]);
}

void CardCore::Glitch() {
  glitched = true;
  Emit(CardCoreEvent::Kind::Glitched);
}

namespace {

// Runs `hook` on each effect of the card's record, with the battle the card belongs to; a card
// outside a battle runs none. The record is held, as a hook may replace the card's.
template <typename F>
void EachEffect(CardCore& card, CardCore::Battle* owner, F hook) {
  if (!card.cardData || !owner) return;
  ::Battle* battle = owner->HookBattle();
  if (!battle) return;
  CardDataPtr record = card.cardData;
  for (const auto& effect : record->GetEffects())
    if (effect) hook(*effect, *battle);
}

}  // namespace

void CardCore::OnTurnStart() {
  EachEffect(*this, battle_, [this](const CardEffect& e, ::Battle& b) { e.OnTurnStart(b, *this); });
}

void CardCore::OnTurnEnd() {
  EachEffect(*this, battle_, [this](const CardEffect& e, ::Battle& b) { e.OnTurnEnd(b, *this); });
}

void CardCore::OnBlock() {
  EachEffect(*this, battle_, [this](const CardEffect& e, ::Battle& b) { e.OnBlock(b, *this); });
}

void CardCore::OnDamageTaken(int damageTaken) {
  // The hook receives the damage as passed in, along with this card, so an effect can act on the
  // card that carries it.
  EachEffect(*this, battle_, [this, damageTaken](const CardEffect& e, ::Battle& b) {
    e.OnDamageTaken(b, *this, damageTaken);
  });
}

void CardCore::OnCardPlayed(CardCore& played) {
  // Two cards are passed: this one, whose effects are reacting, and then the one that was played.
  // Capturing the played card by reference works because the hooks run before EachEffect returns.
  EachEffect(*this, battle_,
             [this, &played](const CardEffect& e, ::Battle& b) { e.OnCardPlayed(b, *this, played); });
}
