/*
 * Rewards the carrier when a card enters the hand. The card's source separates the cases: DECK
 * cards count for the two colour types, OTHER cards for OUTSIDE_DECK_BONUS.
 */
#include "Cards/Effects/OnCardDrawn.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnCardDrawn::TYPE>, 3> OnCardDrawn::typeNames = {{
    {"GAIN_DAMAGE", TYPE::GAIN_DAMAGE},
    {"GAIN_BLOCK", TYPE::GAIN_BLOCK},
    {"OUTSIDE_DECK_BONUS", TYPE::OUTSIDE_DECK_BONUS},
}};

std::shared_ptr<CardEffect> OnCardDrawn::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnCardDrawn>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void OnCardDrawn::OnCardCreated(Battle& battle, Battler& source, CardCore& cardCore) const {
  // Both conditions must hold, so a card of the right colour made during the battle earns nothing.
  // A color of NONE matches colourless cards only, not every card.
  const bool drawnOfColor = cardCore.source == CardCore::SOURCE::DECK && cardCore.color == color;
  switch (type) {
    case TYPE::GAIN_DAMAGE:
      if (drawnOfColor) battle.GainDamage(&source, value);
      break;
    case TYPE::GAIN_BLOCK:
      if (drawnOfColor) battle.AddBlock(&source, value);
      break;
    case TYPE::OUTSIDE_DECK_BONUS:
      // The bonus is a fixed 1, whatever value and color hold.
      if (cardCore.source == CardCore::SOURCE::OTHER) battle.GainDamage(&source, 1);
      break;
  }
}
