#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Cards/CardEffect.h"
#include "engine/content/JsonReader.h"

// Effect records name their class ("class": "CardEffect"); the registry makes the object of that
// class and lets it read its own fields. The fields every effect has (icon, price, classType,
// description, tag) are read by the content loader afterwards.
class CardEffectRegistry {
 public:
  using Factory = std::function<std::shared_ptr<CardEffect>(engine::JsonReader& fields)>;

  void Register(std::string className, Factory factory);
  bool Has(std::string_view className) const;
  // Null when no class of that name is registered.
  std::shared_ptr<CardEffect> Create(std::string_view className, engine::JsonReader& fields) const;

  // Every effect class of the game. New effect classes add their line in CardEffectRegistry.cpp.
  static CardEffectRegistry Standard();

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};
