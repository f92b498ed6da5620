/*
 * On play, scans the cards already played this turn and draws if at least one fits the rule.
 */
#include "Cards/Effects/Combo.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<Combo::TYPE>, 2> Combo::typeNames = {{
    {"DRAW", TYPE::DRAW},
    {"JUNK_DRAW", TYPE::JUNK_DRAW},
}};

std::shared_ptr<CardEffect> Combo::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<Combo>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  return effect;
}

void Combo::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  // A flag and not a count, so three matching cards still draw a single card.
  bool found = false;
  for (CardCore* played : battle.PlayedThisTurn()) {
    // NONE is no wildcard here: it matches played cards whose colour is NONE.
    if (type == TYPE::DRAW && played->color == color) found = true;
    if (type == TYPE::JUNK_DRAW && B::IsJunk(*played)) found = true;
  }
  if (found) battle.Draw(1);
}
