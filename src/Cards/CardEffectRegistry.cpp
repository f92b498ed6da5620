#include "Cards/CardEffectRegistry.h"

void CardEffectRegistry::Register(std::string className, Factory factory) {
  factories_[std::move(className)] = std::move(factory);
}

bool CardEffectRegistry::Has(std::string_view className) const {
  return factories_.find(className) != factories_.end();
}

std::shared_ptr<CardEffect> CardEffectRegistry::Create(std::string_view className,
                                                       engine::JsonReader& fields) const {
  auto it = factories_.find(className);
  if (it == factories_.end()) return nullptr;
  return it->second(fields);
}

CardEffectRegistry CardEffectRegistry::Standard() {
  CardEffectRegistry registry;
  // The plain effect: no behaviour of its own, only a tag and a description.
  registry.Register("CardEffect", [](engine::JsonReader&) { return std::make_shared<CardEffect>(); });
  // Effect classes register here, one line each:
  //   registry.Register("DamageEffect", &DamageEffect::Read);
  return registry;
}
