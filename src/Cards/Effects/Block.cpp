/*
 * Turns a block effect read from JSON into AddBlock calls on the battle. The type decides both who
 * gets the block and when: OnPlayed serves the types that act at once, OnTurnStart the single type
 * that waits.
 */
#include "Cards/Effects/Block.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<Block::TYPE>, 6> Block::typeNames = {{
    {"SINGLE", TYPE::SINGLE},
    {"ALL", TYPE::ALL},
    {"ON_TURN_START", TYPE::ON_TURN_START},
    {"TOTAL_CARDS_PLAYED", TYPE::TOTAL_CARDS_PLAYED},
    {"CARDS_IN_HAND", TYPE::CARDS_IN_HAND},
    {"WEAPON_EQUIPPED", TYPE::WEAPON_EQUIPPED},
}};

std::shared_ptr<CardEffect> Block::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<Block>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->block = fields.Int("block", effect->block);
  return effect;
}

void Block::OnPlayed(Battle& battle, const CardDataPtr&, Battler* target) const {
  switch (type) {
    case TYPE::SINGLE:
      battle.AddBlock(target, block);
      break;
    case TYPE::ALL:
      for (Battler* hero : battle.Crew()) battle.AddBlock(hero, block);
      break;
    // Playing the card gives nothing for this type; its block comes from OnTurnStart.
    case TYPE::ON_TURN_START:
      break;
    case TYPE::TOTAL_CARDS_PLAYED:
      // The count itself is the amount, and `block` is not used: 3 cards played give 3.
      battle.AddBlock(target, battle.PlayedCount());
      break;
    case TYPE::CARDS_IN_HAND:
      // One more than the hand size, again without `block`: a hand of 4 gives 5.
      battle.AddBlock(target, battle.HandSize() + 1);
      break;
    case TYPE::WEAPON_EQUIPPED:
      for (Battler* hero : battle.Crew())
        if (B::HasWeapon(hero)) battle.AddBlock(hero, block);
      break;
  }
}

void Block::OnTurnStart(Battle& battle, Battler& source) const {
  if (type == TYPE::ON_TURN_START) battle.AddBlock(&source, block);
}
