/*
 * Gives the player energy when a card is played: at once, through the mana's underload, or by
 * counting hand cards. Read fills the kind and the amount from the card data, and OnPlayed acts on
 * them without looking at the target.
 */
#include "Cards/Effects/GainEnergy.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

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

void GainEnergy::OnPlayed(const CardDataPtr&, Battler*) const {
  switch (type) {
    case TYPE::INSTANT:
      B::IncreaseEnergy(energy);
      break;
    case TYPE::UNDERLOAD:
      B::PlaySound("Gadget");
      if (B::Mana()) B::Mana()->Underload(energy);
      break;
    case TYPE::JUNK:
      // The amount is the number of junk cards, so three give three energy and the energy field is
      // ignored.
      B::IncreaseEnergy(
          static_cast<int>(B::HandCards([](const CardCore& c) { return B::IsJunk(c); }).size()));
      break;
  }
}
