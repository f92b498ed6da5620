/*
 * Declares the effect for a change of position: type picks the reward and value its size. OnMove
 * is const, so repeated moves cannot alter these settings.
 */
#pragma once

#include <array>
#include <memory>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"

// Acts when its living carrier changes position.
class OnMoveEffect : public CardEffect {
 public:
  enum class TYPE { INCREASE_DAMAGE = 0, INCREASE_CHARGES = 1, INCREASE_BLOCK = 2 };
  static const std::array<engine::EnumName<TYPE>, 3> typeNames;

  TYPE type = TYPE::INCREASE_DAMAGE;
  int value = 0;

  static std::shared_ptr<CardEffect> Read(engine::JsonReader& fields, EffectReferences& references);

  void OnMove(Battle& battle, Battler& source) const override;
};
