/*
 * Sends the target to one end of its own side when the card is played. Read picks the end, TOP
 * unless the data says otherwise, and an absent target is left to the helpers, which ignore it.
 */
#include "Cards/Effects/Move.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

const std::array<engine::EnumName<Move::TYPE>, 2> Move::typeNames = {{
    {"TOP", TYPE::TOP},
    {"BOTTOM", TYPE::BOTTOM},
}};

std::shared_ptr<CardEffect> Move::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<Move>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

void Move::OnPlayed(const CardDataPtr&, Battler* target) const {
  if (type == TYPE::TOP) {
    B::MoveToTop(target);
  } else {
    B::MoveToBottom(target);
  }
}
