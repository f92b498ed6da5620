/*
 * Gives a fighter's side something as its turn begins: block, health, energy or a cheaper card.
 * OnTurnStart acts on the carrier for the first two and on the player's hand for the cost types.
 */
#include "Cards/Effects/OnTurnStartEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnTurnStartEffect::TYPE>, 5> OnTurnStartEffect::typeNames = {{
    {"GAIN_BLOCK", TYPE::GAIN_BLOCK},
    {"GAIN_HEALTH", TYPE::GAIN_HEALTH},
    {"GAIN_ENERGY", TYPE::GAIN_ENERGY},
    {"REDUCE_COST", TYPE::REDUCE_COST},
    {"REDUCE_WEAPON", TYPE::REDUCE_WEAPON},
}};

std::shared_ptr<CardEffect> OnTurnStartEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnTurnStartEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void OnTurnStartEffect::OnTurnStart(Battle& battle, Battler& source) const {
  switch (type) {
    case TYPE::GAIN_BLOCK:
      battle.AddBlock(&source, value);
      break;
    case TYPE::GAIN_HEALTH:
      battle.Heal(&source, value);
      break;
    case TYPE::GAIN_ENERGY:
      // Pays out on the player's first turn only, and 1 energy whatever value says.
      if (battle.Player() && battle.Player()->turn == 1) battle.IncreaseEnergy(1);
      break;
    case TYPE::REDUCE_COST:
      // Cards that cost 0 are filtered out before the pick, so the reduction is not wasted on
      // them. If color is NONE, colourless cards are the ones that match.
      if (CardCore* card = B::Pick(
              battle.HandCards([this](const CardCore& c) { return c.color == color && c.GetCost() > 0; })))
        card->ReduceCost(1);
      break;
    case TYPE::REDUCE_WEAPON:
      if (CardCore* card = B::Pick(
              battle.HandCards([](const CardCore& c) { return B::IsWeaponCard(c) && c.GetCost() > 0; })))
        card->ReduceCost(1);
      break;
  }
}
