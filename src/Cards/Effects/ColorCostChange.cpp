/*
 * Raises a per-colour counter on the player when the carrier is summoned and lowers it by the same
 * step when it dies. The two calls have to stay paired, or the counter remains shifted.
 */
#include "Cards/Effects/ColorCostChange.h"

#include "States/Battle.h"

using B = Battle;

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

// Only red and blue have a counter, so another colour, the default NONE included, changes nothing.
void Change(Battle& battle, CardData::COLOR color, int delta) {
  PlayerState* player = battle.Player();
  if (!player) return;
  if (color == CardData::COLOR::RED) player->ongoingRedBuff += delta;
  if (color == CardData::COLOR::BLUE) player->ongoingBlueBuff += delta;
}

}  // namespace

void ColorCostChange::OnSummon(Battle& battle, Battler&) const {
  Change(battle, color, 1);
}

// Carriers add up: two red ones bring ongoingRedBuff from 0 to 2, and one death leaves 1.
void ColorCostChange::OnDeath(Battle& battle, Battler&) const {
  Change(battle, color, -1);
}
