/*
 * Brings cards into the hand when its card is played. Some rules draw from the pile in the normal
 * way through Draw, others search it for a weapon through TakeFromPile, and several then change
 * the cards they got. Each copes with getting fewer cards than asked for, or none.
 */
#include "Cards/Effects/DrawCards.h"

#include "Cards/Effects/EffectBattle.h"

using B = EffectBattle;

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

void DrawCards::OnPlayed(const CardDataPtr&, Battler*) const {
  switch (type) {
    case TYPE::STANDARD:
      B::Draw(totalDraws);
      break;
    case TYPE::SET_COST_ZERO: {
      const std::vector<CardCore*> drawn = B::Draw(totalDraws);
      // Only the first card drawn becomes free, even if totalDraws is larger.
      if (!drawn.empty()) drawn.front()->SetCost(0);
      break;
    }
    case TYPE::MELEE_WEAPON:
      B::TakeFromPile([](const CardData& r) { return B::IsWeaponRecord(&r, CardData::WEAPON_TYPE::MELEE); });
      break;
    case TYPE::RANGED_WEAPON:
      B::TakeFromPile([](const CardData& r) { return B::IsWeaponRecord(&r, CardData::WEAPON_TYPE::RANGED); });
      break;
    case TYPE::COPY_CARD: {
      B::Draw(totalDraws);
      // Fetched after the draw so that it includes the new cards. The last card in the hand is
      // copied, even if the draw brought nothing.
      const std::vector<CardCore*> hand = B::HandCards();
      if (!hand.empty()) B::Create(hand.back()->cardData, CardCore::SOURCE::OTHER, false);
      break;
    }
    case TYPE::WEAPON_AND_BUFF:
      // A pile without weapons gives null, and the buff is skipped.
      if (CardCore* card =
              B::TakeFromPile([](const CardData& r) { return r.GetCardType() == CardData::TYPE::WEAPON; }))
        card->IncreaseDamage(1);
      break;
    case TYPE::BUFF_IF_WEAPONS:
      // Each weapon among the drawn cards gains 2; other cards stay in hand unchanged.
      for (CardCore* card : B::Draw(totalDraws))
        if (B::IsWeaponCard(*card)) card->IncreaseDamage(2);
      break;
    case TYPE::DRAW_TILL:
      // Tops the hand up to totalDraws: with a target of 5 and 3 held it draws 2, with 5 or more
      // it draws nothing.
      if (totalDraws - B::HandSize() > 0) B::Draw(totalDraws - B::HandSize());
      break;
  }
}
