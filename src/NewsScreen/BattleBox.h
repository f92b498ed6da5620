#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// One battle of the sector on the news screen: won ones are marked defeated, the next one can be
// started, later waves stay hidden while the boss is always shown.
class BattleBox : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> portrait;
  engine::Ref<engine::Node> gangName;
  engine::Ref<engine::Node> battleButton;
  engine::Ref<engine::Node> defeatedOverlay;
  engine::Ref<engine::Node> defeatedLabel;
  engine::Ref<engine::Node> mystreyBox;
  engine::Ref<engine::Node> bossLabel;
  engine::Ref<engine::Node> henchmenLabel;

  void Start() override;
  // Fills box `index` (0 to 3) of the current sector.
  void Init(const SaveData& saveData, int index);
  // Stops the music and goes into the battle.
  void Battle();
};
