/*
 * Reads a challenge from JSON and, on purchase, writes it into the run's saved data.
 */
#include "Cards/Effects/Challenges.h"

#include "Data/SaveData.h"
#include "Data/SaveJson.h"

const std::array<engine::EnumName<Challenges::TYPE>, 3> Challenges::typeNames = {{
    {"NONE", TYPE::NONE},
    {"JUNK", TYPE::JUNK},
    {"REVIVE", TYPE::REVIVE},
}};

std::shared_ptr<CardEffect> Challenges::Read(engine::JsonReader& fields, EffectReferences& references) {
  auto effect = std::make_shared<Challenges>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  effect->cardData = references.Card(fields, "cardData");
  effect->value = fields.Int("value");
  return effect;
}

void Challenges::OnPurchase(Shop&, const CardDataPtr& bought, SaveData& saveData) const {
  PersitentData& run = saveData.GetData();
  // Done for each type, before the junk check returns early for the others.
  if (bought) SaveJson::Add(run.vouchers, bought->GetName(), "vouchers");
  if (type != TYPE::JUNK) return;
  // Stops at the first card that Add refuses, as the limit passed with it would refuse the rest
  // too.
  for (int i = 0; i < value; ++i)
    if (!SaveJson::Add(run.deck, "Junk", "deck", SaveJson::maxDeck)) break;
}
