/*
 * On play, brings cards into the hand and, in some modes, changes or copies one. The modes that
 * alter drawn cards use the list Draw returns, while the pile modes use the single card from
 * TakeFromPile. totalDraws is the number to draw, except in DRAW_TILL, where it is the hand size
 * to reach; the pile modes ignore it.
 */
#include "Cards/Effects/DrawCards.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<DrawCards::TYPE>, 8> DrawCards::typeNames = {{
    {"STANDARD", TYPE::STANDARD},
    {"SET_COST_ZERO", TYPE::SET_COST_ZERO},
    {"MELEE_WEAPON", TYPE::MELEE_WEAPON},
    {"RANGED_WEAPON", TYPE::RANGED_WEAPON},
    {"COPY_CARD", TYPE::COPY_CARD},
    {"WEAPON_AND_BUFF", TYPE::WEAPON_AND_BUFF},
    {"BUFF_IF_WEAPONS", TYPE::BUFF_IF_WEAPONS},
    {"DRAW_TILL", TYPE::DRAW_TILL},
}};

std::shared_ptr<CardEffect> DrawCards::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<DrawCards>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->totalDraws = fields.Int("totalDraws", effect->totalDraws);
  return effect;
}

void DrawCards::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  switch (type) {
    case TYPE::STANDARD:
      battle.Draw(totalDraws);
      break;
    case TYPE::SET_COST_ZERO: {
      const std::vector<CardCore*> drawn = battle.Draw(totalDraws);
      // Only the first card drawn becomes free: with totalDraws at 3 the other two keep their
      // cost. The test is needed because front on an empty vector is undefined.
      if (!drawn.empty()) drawn.front()->SetCost(0);
      break;
    }
    case TYPE::MELEE_WEAPON:
      battle.TakeFromPile(
          [](const CardData& r) { return B::IsWeaponRecord(&r, CardData::WEAPON_TYPE::MELEE); });
      break;
    case TYPE::RANGED_WEAPON:
      battle.TakeFromPile(
          [](const CardData& r) { return B::IsWeaponRecord(&r, CardData::WEAPON_TYPE::RANGED); });
      break;
    case TYPE::COPY_CARD: {
      battle.Draw(totalDraws);
      const std::vector<CardCore*> hand = battle.HandCards();
      // Copies the last card in the hand, even if the draw brought nothing.
      if (!hand.empty()) battle.Create(hand.back()->cardData, CardCore::SOURCE::OTHER, false);
      break;
    }
    case TYPE::WEAPON_AND_BUFF:
      // Either kind of weapon qualifies here.
      if (CardCore* card = battle.TakeFromPile(
              [](const CardData& r) { return r.GetCardType() == CardData::TYPE::WEAPON; }))
        card->IncreaseDamage(1);
      break;
    case TYPE::BUFF_IF_WEAPONS:
      for (CardCore* card : battle.Draw(totalDraws))
        if (B::IsWeaponCard(*card)) card->IncreaseDamage(2);
      break;
    case TYPE::DRAW_TILL:
      // A hand of 3 with totalDraws 5 draws 2; a hand of 5 or more draws none, so Draw is not
      // given a negative count.
      if (totalDraws - battle.HandSize() > 0) battle.Draw(totalDraws - battle.HandSize());
      break;
  }
}
