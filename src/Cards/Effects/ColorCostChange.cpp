/*
 * Keeps a surcharge on red or blue cards as a counter in PlayerState. OnSummon adds one and
 * OnDeath takes one back, so the two must come in pairs or the counter drifts.
 */
#include "Cards/Effects/ColorCostChange.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

const std::array<engine::EnumName<ColorCostChange::TYPE>, 1> ColorCostChange::typeNames = {{
    {"INCREASE", TYPE::INCREASE},
}};

std::shared_ptr<CardEffect> ColorCostChange::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<ColorCostChange>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  return effect;
}

namespace {

// Two living carriers stack to 2. Other colours match neither test and change nothing.
void Change(CardData::COLOR color, int delta) {
  PlayerState* player = B::Player();
  if (!player) return;
  if (color == CardData::COLOR::RED) player->ongoingRedBuff += delta;
  if (color == CardData::COLOR::BLUE) player->ongoingBlueBuff += delta;
}

}  // namespace

void ColorCostChange::OnSummon() const {
  Change(color, 1);
}

void ColorCostChange::OnDeath() const {
  Change(color, -1);
}
