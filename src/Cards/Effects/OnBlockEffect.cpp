/*
 * Reacts to a blocked hit through two overloads that split the kinds between them. The one taking
 * a fighter strengthens its weapon or cheapens a random hand card, while the one taking a card
 * reduces that card's own cost.
 */
#include "Cards/Effects/OnBlockEffect.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

const std::array<engine::EnumName<OnBlockEffect::TYPE>, 3> OnBlockEffect::typeNames = {{
    {"INCREASE_DAMAGE", TYPE::INCREASE_DAMAGE},
    {"REDUCE_COST", TYPE::REDUCE_COST},
    {"REDUCE_COST_HAND", TYPE::REDUCE_COST_HAND},
}};

std::shared_ptr<CardEffect> OnBlockEffect::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnBlockEffect>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void OnBlockEffect::OnBlock(Battler& source) const {
  switch (type) {
    case TYPE::INCREASE_DAMAGE:
      B::GainDamage(&source, value);
      break;
    // Needs the card itself, so the card overload below handles it.
    case TYPE::REDUCE_COST:
      break;
    case TYPE::REDUCE_COST_HAND:
      if (B::Hand()) B::Hand()->RandomReduceCost(1);
      break;
  }
}

void OnBlockEffect::OnBlock(CardCore& cardCore) const {
  if (type == TYPE::REDUCE_COST) cardCore.ReduceCost(value);
}
