/*
 * Works in two stages on play: it gathers the fighters the target mode selects, then hits them one
 * by one. Apart from SINGLE, the modes draw on heroes and enemies alike.
 */
#include "Cards/Effects/Damage.h"

#include "States/Battle.h"

using B = Battle;

const std::array<engine::EnumName<Damage::TARGET>, 4> Damage::targetNames = {{
    {"SINGLE", TARGET::SINGLE},
    {"ALL", TARGET::ALL},
    {"RANDOM", TARGET::RANDOM},
    {"NO_BLOCK", TARGET::NO_BLOCK},
}};

std::shared_ptr<CardEffect> Damage::Read(engine::JsonReader& fields, EffectReferences& references) {
  auto effect = std::make_shared<Damage>();
  effect->target = fields.Enum<TARGET>("target", targetNames, effect->target);
  effect->damage = fields.Int("damage", effect->damage);
  effect->explodeAnimation = references.Animation(fields, "explodeAnimation");
  return effect;
}

void Damage::OnPlayed(Battle& battle, const CardDataPtr&, Battler* chosen) const {
  std::vector<Battler*> hit;
  switch (target) {
    case TARGET::SINGLE:
      // Without a chosen fighter the list stays empty and nobody is hit.
      if (chosen) hit.push_back(chosen);
      break;
    case TARGET::ALL:
      hit = battle.All();
      break;
    case TARGET::RANDOM:
      hit = battle.All();
      IListExtensions::Shuffle(hit);
      // Cutting a shuffled list gives a random pick without repeats; with only two fighters alive,
      // both are hit.
      if (hit.size() > 3) hit.resize(3);
      break;
    case TARGET::NO_BLOCK:
      // Block is checked for everyone before any damage lands, so a fighter whose block is used up
      // during the hits is not added.
      for (Battler* fighter : battle.All())
        if (B::Block(fighter) == 0) hit.push_back(fighter);
      break;
  }
  // A hit can kill and reorder the slots; the list was taken before the first one.
  std::vector<engine::Ref<Battler>> handles(hit.begin(), hit.end());
  for (auto& fighter : handles)
    if (fighter) battle.Hit(fighter.Get(), damage, explodeAnimation, nullptr);
}
