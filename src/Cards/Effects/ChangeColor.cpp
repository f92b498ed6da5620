/*
 * Reads a recolouring mode from JSON and, on play, walks the hand once, sending each card to blue,
 * to red or through its own random recolouring. The played card's record and the target are
 * ignored, so the mode alone decides what happens.
 */
#include "Cards/Effects/ChangeColor.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<ChangeColor::TYPE>, 3> ChangeColor::typeNames = {{
    {"ALL_BLUE", TYPE::ALL_BLUE},
    {"ALL_RED", TYPE::ALL_RED},
    {"RANDOM", TYPE::RANDOM},
}};

std::shared_ptr<CardEffect> ChangeColor::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<ChangeColor>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

void ChangeColor::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  for (CardCore* card : battle.HandCards()) {
    switch (type) {
      case TYPE::ALL_BLUE:
        card->ChangeColor(CardData::COLOR::BLUE);
        break;
      case TYPE::ALL_RED:
        card->ChangeColor(CardData::COLOR::RED);
        break;
      case TYPE::RANDOM:
        card->RandomiseColor();
        break;
    }
  }
}
