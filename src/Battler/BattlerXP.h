#pragma once

#include "Data/CrewMember.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Battler;

// Experience and levels of the hero in a crew slot, with its bar.
class BattlerXP : public engine::Behaviour {
 public:
  CrewMember* crewMember = nullptr;
  engine::Ref<Battler> battler;
  engine::Ref<engine::Node> fill;
  int maxWidth = 10;
  engine::Ref<engine::Node> xpPrefab;    // template of the floating gain label
  engine::Ref<engine::Node> yellowPlus;  // template of the level-up burst
  engine::Ref<engine::Node> levelUpBox;

  void Init(CrewMember& member);
  void AddXp(int increment);
  void LevelUp();
  engine::Routine AnimateXp(int startLevel);
  // Levels gained by the last animation (the bursts shown).
  int burstsShown = 0;
};
