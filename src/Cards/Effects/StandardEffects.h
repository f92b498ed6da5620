#pragma once

#include <array>
#include <string>
#include <vector>

#include "Cards/CardEffectRegistry.h"
#include "engine/content/JsonReader.h"

// Registers every effect class of the game, each with its enumeration's value names. The catalog is
// given the registry by whoever makes it, so the records and the catalog never reach the effects'
// code, which acts on the battle.
class StandardEffects {
 public:
  // Every effect class of the game, the plain CardEffect among them. New effect classes add their
  // line in StandardEffects.cpp.
  static CardEffectRegistry Registry();
  static void RegisterAll(CardEffectRegistry& registry);

  template <typename E, std::size_t N>
  static std::vector<std::string> Names(const std::array<engine::EnumName<E>, N>& table) {
    std::vector<std::string> names;
    for (const auto& entry : table) names.emplace_back(entry.name);
    return names;
  }
};
