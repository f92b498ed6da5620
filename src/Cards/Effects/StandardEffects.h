#pragma once

#include <array>
#include <string>
#include <vector>

#include "Cards/CardEffectRegistry.h"
#include "engine/content/JsonReader.h"

// Registers every effect class of the game, each with its enumeration's value names.
class StandardEffects {
 public:
  static void RegisterAll(CardEffectRegistry& registry);

  template <typename E, std::size_t N>
  static std::vector<std::string> Names(const std::array<engine::EnumName<E>, N>& table) {
    std::vector<std::string> names;
    for (const auto& entry : table) names.emplace_back(entry.name);
    return names;
  }
};
