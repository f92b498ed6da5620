/*
 * Reads the effect's fields from JSON and, when the card is played, makes the new cards for its
 * location. The two random locations gather matching records and leave the draw to CreateRandom.
 */
#include "Cards/Effects/AddCard.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<AddCard::LOCATION>, 5> AddCard::locationNames = {{
    {"HAND", LOCATION::HAND},
    {"DECK", LOCATION::DECK},
    {"RANDOM_COLOR", LOCATION::RANDOM_COLOR},
    {"CLONE_WEAPON", LOCATION::CLONE_WEAPON},
    {"RANDOM_ALL_COLORS", LOCATION::RANDOM_ALL_COLORS},
}};

std::shared_ptr<CardEffect> AddCard::Read(engine::JsonReader& fields, EffectReferences& references) {
  auto effect = std::make_shared<AddCard>();
  // The effect's own value is passed as the fallback, so the defaults stand in one place, the
  // header.
  effect->location = fields.Enum<LOCATION>("location", locationNames, effect->location);
  effect->cardToAdd = references.Card(fields, "cardToAdd");
  effect->total = fields.Int("total", effect->total);
  effect->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, effect->color);
  return effect;
}

namespace {

// Shuffles a copy and takes its front, so no entry is drawn twice: a total of 5 with 3 candidates
// creates 3 cards, and a negative total creates none.
void CreateRandom(Battle& battle, const std::vector<CardDataPtr>& candidates, int total) {
  std::vector<CardDataPtr> shuffled = candidates;
  IListExtensions::Shuffle(shuffled);
  const size_t count = std::min(shuffled.size(), static_cast<size_t>(std::max(total, 0)));
  for (size_t i = 0; i < count; ++i) battle.Create(shuffled[i], CardCore::SOURCE::OTHER, false);
}

}  // namespace

void AddCard::OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const {
  switch (location) {
    case LOCATION::HAND:
      for (int i = 0; i < total; ++i) {
        // A copy that does not fit is skipped; the copies take the played card's colour.
        if (CardCore* card = battle.Create(cardToAdd, CardCore::SOURCE::OTHER, false))
          card->ChangeColor(cardData ? cardData->GetColor() : CardData::COLOR::NONE);
      }
      break;
    case LOCATION::DECK:
      if (PlayerHand* hand = battle.Hand())
        for (int i = 0; i < total; ++i) hand->AddToDeck(cardToAdd);
      break;
    case LOCATION::RANDOM_COLOR: {
      std::vector<CardDataPtr> candidates;
      // The record's colour must equal the effect's exactly; with the default NONE this draws from
      // the colourless records.
      for (const auto& record : battle.AllRecords())
        if (record->GetColor() == color) candidates.push_back(record);
      CreateRandom(battle, candidates, total);
      break;
    }
    case LOCATION::CLONE_WEAPON:
      // Makes one copy whatever `total` says, and nothing if the target has no weapon.
      if (B::HasWeapon(target)) battle.Create(target->battlerWeapon->cardData, CardCore::SOURCE::OTHER, true);
      break;
    case LOCATION::RANDOM_ALL_COLORS: {
      std::vector<CardDataPtr> candidates;
      // Colourless records are left out, and the effect's own `color` plays no part.
      for (const auto& record : battle.AllRecords())
        if (record->GetColor() != CardData::COLOR::NONE) candidates.push_back(record);
      CreateRandom(battle, candidates, total);
      break;
    }
  }
}
