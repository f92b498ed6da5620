/*
 * Reads an energy effect from a JSON record and, when its card is played, raises the battle's
 * energy or hands the amount to the energy pool's Underload. JUNK ignores the energy field and
 * counts cards instead.
 */
#include "Cards/Effects/GainEnergy.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<GainEnergy::TYPE>, 3> GainEnergy::typeNames = {{
    {"INSTANT", TYPE::INSTANT},
    {"UNDERLOAD", TYPE::UNDERLOAD},
    {"JUNK", TYPE::JUNK},
}};

std::shared_ptr<CardEffect> GainEnergy::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<GainEnergy>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->energy = fields.Int("energy", effect->energy);
  return effect;
}

void GainEnergy::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  switch (type) {
    case TYPE::INSTANT:
      battle.IncreaseEnergy(energy);
      break;
    case TYPE::UNDERLOAD:
      B::PlaySound("Gadget");
      if (battle.Mana()) battle.Mana()->Underload(energy);
      break;
    case TYPE::JUNK:
      // Three junk cards in the hand give 3 energy, none give 0.
      battle.IncreaseEnergy(
          static_cast<int>(battle.HandCards([](const CardCore& c) { return B::IsJunk(c); }).size()));
      break;
  }
}
