#pragma once

#include "Battler/BattlerXP.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Battler;

// Shows a hero's experience: the bar, the floating gain, each level's burst and badge, and says a
// level aloud, as the fighter's BattlerXP reports them.
class BattlerXPView : public engine::Behaviour, public BattlerXP::Listener {
 public:
  engine::Ref<engine::Node> fill;
  int maxWidth = 10;
  engine::Ref<engine::Node> xpPrefab;    // template of the floating gain label
  engine::Ref<engine::Node> yellowPlus;  // template of the level-up burst
  engine::Ref<engine::Node> levelUpBox;
  // Levels shown by the last animation (the bursts played).
  int burstsShown = 0;

  void Attach(Battler& battler);
  void OnXpEvent(const BattlerXPEvent& event) override;
  void OnDestroy() override;

 private:
  engine::Routine AnimateXp(int startLevel);
  engine::Ref<Battler> battler_;
};
