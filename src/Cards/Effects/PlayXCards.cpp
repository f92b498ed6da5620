/*
 * Rewards the play of one particular card in a turn, counted by the battle rather than here. Read
 * sets the position and the reward, and OnCardPlayed checks the first before paying the second.
 */
#include "Cards/Effects/PlayXCards.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<PlayXCards::TYPE>, 4> PlayXCards::typeNames = {{
    {"DRAW_CARD", TYPE::DRAW_CARD},
    {"GAIN_ENERGY", TYPE::GAIN_ENERGY},
    {"RECHARGE", TYPE::RECHARGE},
    {"GAIN_BLOCK", TYPE::GAIN_BLOCK},
}};

std::shared_ptr<CardEffect> PlayXCards::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<PlayXCards>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->requiredCards = fields.Int("requiredCards", effect->requiredCards);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

// With requiredCards 3, two earlier cards give 2 + 1 = 3 and the reward is paid; the fourth card
// gives 4 and is not. The default 0 is never matched.
void PlayXCards::OnCardPlayed(Battle& battle, Battler& source, CardCore&) const {
  // The card just played is not yet among the turn's played cards.
  if (battle.PlayedCount() + 1 != requiredCards) return;
  switch (type) {
    case TYPE::DRAW_CARD:
      battle.Draw(value);
      break;
    case TYPE::GAIN_ENERGY:
      battle.IncreaseEnergy(value);
      break;
    case TYPE::RECHARGE:
      battle.GainCharges(&source, value);
      break;
    case TYPE::GAIN_BLOCK:
      battle.AddBlock(&source, value);
      break;
  }
}
