/*
 * On play, opens the card chooser and gives it a callback that may cheapen the card taken. The
 * discount sits in the callback because the card is known only once the chooser reports it.
 */
#include "Cards/Effects/Discover.h"

#include "Cards/CardChooser.h"
#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<Discover::TYPE>, 4> Discover::typeNames = {{
    {"DISCOVER", TYPE::DISCOVER},
    {"DISCOVER_AND_REDUCE", TYPE::DISCOVER_AND_REDUCE},
    {"REDUCE_MELEE_WEAPON", TYPE::REDUCE_MELEE_WEAPON},
    {"REDUCE_RANGED_WEAPON", TYPE::REDUCE_RANGED_WEAPON},
}};

std::shared_ptr<CardEffect> Discover::Read(engine::JsonReader& fields, EffectReferences&) {
  auto effect = std::make_shared<Discover>();
  effect->type = fields.Enum<TYPE>("type", typeNames, effect->type);
  return effect;
}

void Discover::OnPlayed(Battle& battle, const CardDataPtr&, Battler*) const {
  CardChooser* chooser = battle.Chooser();
  PlayerHand* hand = battle.Hand();
  // With an empty pile there is nothing to offer, and the chooser has no way to close.
  if (!chooser || !hand || hand->deck.empty()) return;
  // Copied so that the callback captures a plain value and not this; it then does not depend on
  // the effect still existing when it runs.
  const TYPE mode = type;
  chooser->Discover([mode](CardCore* card) {
    if (!card) return;
    switch (mode) {
      case TYPE::DISCOVER:
        break;
      case TYPE::DISCOVER_AND_REDUCE:
        card->ReduceCost(2);
        break;
      case TYPE::REDUCE_MELEE_WEAPON:
        // A card of another kind simply keeps its cost.
        if (B::IsWeaponCard(*card, CardData::WEAPON_TYPE::MELEE)) card->ReduceCost(1);
        break;
      case TYPE::REDUCE_RANGED_WEAPON:
        if (B::IsWeaponCard(*card, CardData::WEAPON_TYPE::RANGED)) card->ReduceCost(1);
        break;
    }
  });
}
