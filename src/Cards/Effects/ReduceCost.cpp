/*
 * Lowers the cost of cards in hand when played. Read takes the kind and value from the record;
 * OnPlayed turns the colour and OUTSIDE_DECK kinds into a filter for one shared loop, and leaves
 * RANDOM to the hand itself.
 */
#include "Cards/Effects/ReduceCost.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<ReduceCost::TYPE>, 5> ReduceCost::typeNames = {{
    {"ALL_BLUE", TYPE::ALL_BLUE},
    {"ALL_RED", TYPE::ALL_RED},
    {"RANDOM", TYPE::RANDOM},
    {"ALL_GREEN", TYPE::ALL_GREEN},
    {"OUTSIDE_DECK", TYPE::OUTSIDE_DECK},
}};

std::shared_ptr<CardEffect> ReduceCost::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<ReduceCost>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  return effect;
}

void ReduceCost::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  // The step is fixed at 1 and value plays no part here, so a record with ALL_RED and value 3
  // still lowers red cards by 1.
  auto reduceAll = [&battle](const std::function<bool(const CardCore&)>& keep) {
    for (CardCore* card : battle.HandCards(keep)) card->ReduceCost(1);
  };
  switch (type) {
    case TYPE::ALL_BLUE:
      reduceAll([](const CardCore& c) { return c.color == CardData::COLOR::BLUE; });
      break;
    case TYPE::ALL_RED:
      reduceAll([](const CardCore& c) { return c.color == CardData::COLOR::RED; });
      break;
    case TYPE::RANDOM:
      // Only this kind uses value, and it does nothing when the battle has no hand.
      if (battle.Hand()) battle.Hand()->RandomReduceCost(value);
      break;
    case TYPE::ALL_GREEN:
      reduceAll([](const CardCore& c) { return c.color == CardData::COLOR::GREEN; });
      break;
    case TYPE::OUTSIDE_DECK:
      reduceAll([](const CardCore& c) { return c.source == CardCore::SOURCE::OTHER; });
      break;
  }
}
