/*
 * Reads a one-type effect from JSON and, when its card is discarded, lowers that card's cost by
 * value.
 */
#include "Cards/Effects/OnDiscardedEffect.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnDiscardedEffect::TYPE>, 1> OnDiscardedEffect::typeNames = {{
    {"REDUCE_COST", TYPE::REDUCE_COST},
}};

std::shared_ptr<CardEffect> OnDiscardedEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnDiscardedEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

// Returns false once the cost is cut, which keeps the card in the hand, and true when nothing was
// done.
bool OnDiscardedEffect::OnDiscarded(Battle&, CardCore& cardCore) const {
  if (type != TYPE::REDUCE_COST) return true;
  cardCore.ReduceCost(value);
  return false;
}
