/*
 * Reacts to damage through two OnDamageTaken overloads, one for a battler and one for a card. The
 * battler overload can strengthen that battler, help the hand, cost energy or answer the attacker;
 * REDUCE_COST acts only in the card overload. DAMAGE_BONUS alone uses value, while the other types
 * work with fixed amounts.
 */
#include "Cards/Effects/OnDamageTakenEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnDamageTakenEffect::TYPE>, 8> OnDamageTakenEffect::typeNames = {{
    {"DAMAGE_BONUS", TYPE::DAMAGE_BONUS},
    {"REDUCE_CARD", TYPE::REDUCE_CARD},
    {"DRAW_CARD", TYPE::DRAW_CARD},
    {"BUFF_HAND", TYPE::BUFF_HAND},
    {"LOSE_ENERGY", TYPE::LOSE_ENERGY},
    {"BLOW_BACK", TYPE::BLOW_BACK},
    {"REDUCE_SOURCE_DAMAGE", TYPE::REDUCE_SOURCE_DAMAGE},
    {"REDUCE_COST", TYPE::REDUCE_COST},
}};

std::shared_ptr<CardEffect> OnDamageTakenEffect::Read(engine::JsonReader& fields,
                                                      EffectReferences& references) {
  auto effect = std::make_shared<OnDamageTakenEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  // Shown only by the hit that BLOW_BACK deals.
  effect->explodeAnimation = references.Animation(fields, "explodeAnimation");
  return effect;
}

// The source may be null, as it is for the hit BLOW_BACK itself deals, so the two types that
// answer the attacker test it first. The amount of damage is ignored.
void OnDamageTakenEffect::OnDamageTaken(Battle& battle, Battler& battler, Battler* source, int) const {
  switch (type) {
    case TYPE::DAMAGE_BONUS:
      battle.GainDamage(&battler, value);
      break;
    case TYPE::REDUCE_CARD:
      if (CardCore* card = B::Pick(battle.HandCards())) card->ReduceCost(1);
      break;
    case TYPE::DRAW_CARD:
      battle.Draw(1);
      break;
    case TYPE::BUFF_HAND:
      // A single picked weapon card gains 2; with none in the hand nothing happens.
      if (CardCore* card = B::Pick(battle.HandCards([](const CardCore& c) { return B::IsWeaponCard(c); })))
        card->IncreaseDamage(2);
      break;
    case TYPE::LOSE_ENERGY:
      if (battle.Mana()) battle.Mana()->ReduceMana(1);
      break;
    case TYPE::BLOW_BACK:
      // Sourceless, so the attacker's own damage hooks cannot answer back.
      if (source) battle.Hit(source, 1, explodeAnimation, nullptr);
      break;
    case TYPE::REDUCE_SOURCE_DAMAGE:
      if (source && source->battlerWeapon) source->battlerWeapon->ReduceAttackDamage(1);
      break;
    case TYPE::REDUCE_COST:
      break;
  }
}

// Takes 1 off the cost on each call, whether the damage was small or large.
void OnDamageTakenEffect::OnDamageTaken(Battle&, CardCore& cardCore, int) const {
  if (type == TYPE::REDUCE_COST) cardCore.ReduceCost(1);
}
