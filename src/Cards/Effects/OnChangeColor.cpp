/*
 * Grants one energy when the energy pool's count of colour changes reaches three.
 */
#include "Cards/Effects/OnChangeColor.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<OnChangeColor::TYPE>, 1> OnChangeColor::typeNames = {{
    {"GAIN_ENERGY", TYPE::GAIN_ENERGY},
}};

std::shared_ptr<CardEffect> OnChangeColor::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<OnChangeColor>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

// The battler and the last colour play no part; the pool's counter alone decides, and without a
// pool nothing happens. The test is for equality, so the second and fourth changes give nothing.
void OnChangeColor::OnColorChange(Battle& battle, Battler&, CardData::COLOR) const {
  // The pool has already counted this change.
  if (type == TYPE::GAIN_ENERGY && battle.Mana() && battle.Mana()->colorChanges == 3)
    battle.IncreaseEnergy(1);
}
