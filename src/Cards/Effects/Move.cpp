/*
 * Reads from the record which end of the side to use and, when the card is played, leaves the move
 * itself to the battle. BOTTOM is the else branch, being the only other type.
 */
#include "Cards/Effects/Move.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<Move::TYPE>, 2> Move::typeNames = {{
    {"TOP", TYPE::TOP},
    {"BOTTOM", TYPE::BOTTOM},
}};

std::shared_ptr<CardEffect> Move::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<Move>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

void Move::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  if (type == TYPE::TOP) {
    battle.MoveToTop(target);
  } else {
    battle.MoveToBottom(target);
  }
}
