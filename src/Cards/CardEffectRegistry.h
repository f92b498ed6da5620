#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Cards/CardEffect.h"
#include "Data/AnimationData.h"
#include "engine/content/JsonReader.h"

// What an effect may refer to besides its own values: a card to create or equip, an explosion
// animation. The content loader resolves the name (or Data/ path) and reports one that does not
// resolve under the effect's field.
class EffectReferences {
 public:
  virtual ~EffectReferences() = default;
  // Null when the field is absent or does not resolve.
  virtual CardDataPtr Card(engine::JsonReader& fields, std::string_view key) = 0;
  virtual AnimationDataPtr Animation(engine::JsonReader& fields, std::string_view key) = 0;
};

// Effect records name their class ("class": "CardEffect"); the registry makes the object of that
// class and lets it read its own fields. The fields every effect has (icon, price, classType,
// description, tag) are read by the content loader afterwards.
class CardEffectRegistry {
 public:
  using Factory = std::function<std::shared_ptr<CardEffect>(engine::JsonReader& fields)>;
  using LinkedFactory =
      std::function<std::shared_ptr<CardEffect>(engine::JsonReader& fields, EffectReferences& references)>;

  // `valueNames` lists the names of the class's own enumeration (empty for a class without one),
  // so tools and tests can see every behaviour a class offers.
  void Register(std::string className, Factory factory, std::vector<std::string> valueNames = {});
  void Register(std::string className, LinkedFactory factory, std::vector<std::string> valueNames = {});
  bool Has(std::string_view className) const;
  // Null when no class of that name is registered. Without `references` every reference reads as
  // absent.
  std::shared_ptr<CardEffect> Create(std::string_view className, engine::JsonReader& fields) const;
  std::shared_ptr<CardEffect> Create(std::string_view className, engine::JsonReader& fields,
                                     EffectReferences& references) const;

  // Registered class names, in name order.
  std::vector<std::string> ClassNames() const;
  // The value names of one class's enumeration; empty for an unknown class.
  const std::vector<std::string>& ValueNames(std::string_view className) const;

 private:
  struct Entry {
    LinkedFactory factory;
    std::vector<std::string> valueNames;
  };
  std::map<std::string, Entry, std::less<>> factories_;
};
