/*
 * Works out extra weapon damage on request from the turn, the hand, the cards played, the fighters
 * or the source's own state. Some rules multiply the stored value by a count, and others grant it
 * once when a condition holds. TURN_RAMP, BLOCK, DECK_SIZE and DIFFERENT_COLORS do not use it.
 * Nothing is cached, so the answer changes with the battle.
 */
#include "Cards/Effects/DamageBonus.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<DamageBonus::TYPE>, 12> DamageBonus::typeNames = {{
    {"TURN_RAMP", TYPE::TURN_RAMP},
    {"BLOCK", TYPE::BLOCK},
    {"CARDS_IN_HAND", TYPE::CARDS_IN_HAND},
    {"SMALL_HAND", TYPE::SMALL_HAND},
    {"ANOTHER_ASTRA", TYPE::ANOTHER_ASTRA},
    {"CARDS_PLAYED", TYPE::CARDS_PLAYED},
    {"LOW_HEALTH", TYPE::LOW_HEALTH},
    {"DECK_SIZE", TYPE::DECK_SIZE},
    {"JUNK_HAND", TYPE::JUNK_HAND},
    {"THREE_WEAPONS_EQUIPPED", TYPE::THREE_WEAPONS_EQUIPPED},
    {"DIFFERENT_COLORS", TYPE::DIFFERENT_COLORS},
    {"COLOR_CARDS_NOT_FROM_DECK", TYPE::COLOR_CARDS_NOT_FROM_DECK},
}};

std::shared_ptr<CardEffect> DamageBonus::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<DamageBonus>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->value = fields.Int("value", effect->value);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  return effect;
}

int DamageBonus::GetDamageBonus(Battle& battle, Battler& source) const {
  PlayerState* player = battle.Player();
  if (!player) return 0;
  // NONE accepts every colour here. With value 2 and three cards in the hand, two of them red,
  // CARDS_IN_HAND gives 6 for NONE and 4 for RED.
  const auto ofColor = [this](const CardCore& c) {
    return color == CardData::COLOR::NONE || c.color == color;
  };
  switch (type) {
    case TYPE::TURN_RAMP:
      return player->turn;
    case TYPE::BLOCK:
      return B::Block(&source);
    case TYPE::CARDS_IN_HAND:
      return value * battle.CountHand(ofColor);
    case TYPE::SMALL_HAND:
      // Zero or one card qualifies; two do not.
      return battle.HandSize() < 2 ? value : 0;
    case TYPE::ANOTHER_ASTRA: {
      const auto otherAstra = [&source](const Battler& b) {
        // The address comparison keeps the source from counting itself, and HasWeapon has to come
        // before the weapon is dereferenced.
        return &b != &source && B::HasWeapon(&b) &&
               b.battlerWeapon->cardData->GetKnown() == CardData::KNOWN::ASTRA;
      };
      return battle.CountFighters(otherAstra, false) > 0 ? value : 0;
    }
    case TYPE::CARDS_PLAYED:
      return value * battle.CountPlayed(ofColor);
    case TYPE::LOW_HEALTH:
      // Health of exactly 6 still qualifies, and a source without a health part gets 0.
      return source.battlerHealth && source.battlerHealth->health <= 6 ? value : 0;
    case TYPE::DECK_SIZE:
      return battle.Hand() ? static_cast<int>(battle.Hand()->deck.size()) : 0;
    case TYPE::JUNK_HAND:
      return value * battle.CountHand([](const CardCore& c) { return B::IsJunk(c); });
    case TYPE::THREE_WEAPONS_EQUIPPED:
      // Needs exactly three armed living heroes; the source counts if it is one of them.
      return battle.CountFighters([](const Battler& b) { return B::HasWeapon(&b); }, false) == 3 ? value : 0;
    case TYPE::DIFFERENT_COLORS: {
      int count = 0;
      for (auto c :
           {CardData::COLOR::RED, CardData::COLOR::GREEN, CardData::COLOR::BLUE, CardData::COLOR::YELLOW})
        count += battle.PlayedCount(c) > 0;
      // A colour counts once however often it was played: red, red and blue give 2 * 2 = 4.
      return 2 * count;
    }
    case TYPE::COLOR_CARDS_NOT_FROM_DECK:
      // Unlike ofColor, this compares directly, so NONE means colourless cards only.
      return value * battle.CountHand([this](const CardCore& c) {
        return c.color == color && c.source != CardCore::SOURCE::DECK;
      });
  }
  return 0;
}
