/*
 * Gives block either when the card is played or at a slot's turn start, with `type` choosing which
 * hook acts. The amount is the record's `block`, except for the two counting types, which take it
 * from the battle's state.
 */
#include "Cards/Effects/Block.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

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

void Block::OnPlayed(const CardDataPtr&, Battler* target) const {
  switch (type) {
    case TYPE::SINGLE:
      B::AddBlock(target, block);
      break;
    case TYPE::ALL:
      for (Battler* hero : B::Crew()) B::AddBlock(hero, block);
      break;
    // Nothing on play: OnTurnStart pays this type, and adding block here would pay it once more.
    case TYPE::ON_TURN_START:
      break;
    case TYPE::TOTAL_CARDS_PLAYED:
      B::AddBlock(target, B::PlayedCount());
      break;
    case TYPE::CARDS_IN_HAND:
      // One more than the hand size, so 4 cards in hand give 5 block.
      B::AddBlock(target, B::HandSize() + 1);
      break;
    // Goes through the crew and ignores the target; unarmed heroes are passed over.
    case TYPE::WEAPON_EQUIPPED:
      for (Battler* hero : B::Crew())
        if (B::HasWeapon(hero)) B::AddBlock(hero, block);
      break;
  }
}

void Block::OnTurnStart(Battler& source) const {
  if (type == TYPE::ON_TURN_START) B::AddBlock(&source, block);
}
