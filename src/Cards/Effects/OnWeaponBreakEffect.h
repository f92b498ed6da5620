#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts whenever any fighter's weapon breaks: the carrier's own weapon gains damage.
class OnWeaponBreakEffect : public CardEffect {
 public:
  enum class TYPE { DAMAGE_BONUS = 0 };
  static const std::array<engine::EnumName<TYPE>, 1> typeNames;

  TYPE type = TYPE::DAMAGE_BONUS;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnWeaponBreak(Battle& battle, Battler& source) const override;
};
