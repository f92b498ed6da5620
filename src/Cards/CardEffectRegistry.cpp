/*
 * Maps class names to factories that build effects from their records. Both kinds of factory are
 * stored in the linked form, so Create has a single path: look up the name, then hand the factory
 * the fields and a resolver. Callers without a resolver get one that answers null.
 */
#include "Cards/CardEffectRegistry.h"

namespace {

// Stands in when a caller has no loader behind it: every reference reads as absent.
class NoReferences : public EffectReferences {
 public:
  CardDataPtr Card(engine::JsonReader& fields, std::string_view key) override {
    // An absent field is no error, so effects with optional references still load here; a field
    // that is present is reported rather than silently dropped.
    if (fields.Has(key)) fields.Error(key, "references cannot be resolved here");
    return nullptr;
  }
  AnimationDataPtr Animation(engine::JsonReader& fields, std::string_view key) override {
    if (fields.Has(key)) fields.Error(key, "references cannot be resolved here");
    return nullptr;
  }
};

}  // namespace

void CardEffectRegistry::Register(std::string className, Factory factory,
                                  std::vector<std::string> valueNames) {
  // Wraps the plain factory to take the resolver and ignore it. The declared type also selects the
  // other overload below; passing a Factory would call this one again.
  LinkedFactory linked = [factory = std::move(factory)](engine::JsonReader& fields, EffectReferences&) {
    return factory(fields);
  };
  Register(std::move(className), std::move(linked), std::move(valueNames));
}

void CardEffectRegistry::Register(std::string className, LinkedFactory factory,
                                  std::vector<std::string> valueNames) {
  // Registering a name a second time replaces its factory and value names.
  factories_[std::move(className)] = Entry{std::move(factory), std::move(valueNames)};
}

bool CardEffectRegistry::Has(std::string_view className) const {
  return factories_.find(className) != factories_.end();
}

std::shared_ptr<CardEffect> CardEffectRegistry::Create(std::string_view className,
                                                       engine::JsonReader& fields) const {
  // Lives only for this call, so a factory must not keep the resolver it is given.
  NoReferences none;
  return Create(className, fields, none);
}

std::shared_ptr<CardEffect> CardEffectRegistry::Create(std::string_view className, engine::JsonReader& fields,
                                                       EffectReferences& references) const {
  auto it = factories_.find(className);
  if (it == factories_.end()) return nullptr;
  return it->second.factory(fields, references);
}

std::vector<std::string> CardEffectRegistry::ClassNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : factories_) names.push_back(name);
  return names;
}

const std::vector<std::string>& CardEffectRegistry::ValueNames(std::string_view className) const {
  // Static because the result is returned by reference and must outlive the call.
  static const std::vector<std::string> none;
  auto it = factories_.find(className);
  return it == factories_.end() ? none : it->second.valueNames;
}
