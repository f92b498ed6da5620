#pragma once

#include <array>

#include "Cards/CardData.h"
#include "Data/AnimationData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Battler;

// Health, block, burn, freeze and death of one fighter slot.
class BattlerHealth : public engine::Behaviour {
 public:
  engine::Ref<Battler> battler;
  int health = 0;
  int maxHealth = 1;
  int block = 0;
  int burn = 0;
  int freeze = 0;
  int pendingFreeze = 0;
  bool isClone = false;
  CardDataPtr lootCard;
  AnimationDataPtr burnAnimation;

  // Display.
  engine::Ref<engine::Node> deadOverlay;
  engine::Ref<engine::Node> healthText;
  std::array<engine::Ref<engine::Node>, 4> statusBoxes;  // each with a child "Value" text
  engine::Ref<engine::Node> greenPlus;                   // template
  engine::Ref<engine::Node> poofFx;                      // template
  std::string blockSprite = "UI/Block";
  std::string burnSprite = "UI/Burn";
  std::string freezeSprite = "UI/Freeze";
  std::string implantSprite = "UI/Implant";
  std::string blueFrame = "UI/FrameBlue";
  std::string whiteFrame = "UI/Frame";

  static bool IsAlive(const Battler* battler);

  void Init(int mHealth, int mMaxHealth);
  void SetClonedHealth(const BattlerHealth& copied);
  void Revive();
  void OnTurnStart();
  // The damage that reached health.
  int ApplyDamage(int damage, const AnimationData* animationData, Battler* source);
  void ApplyHeal(int heal);
  void IncreaseMaxHealth(int n);
  void ReduceMaxHealth(int n);
  void AddBlock(int value);
  void RemoveBlock(int value);
  void AddFreeze(int value);
  void AddBurn(int value);
  void RunBurn();
  void ClearBurn();
  void RecordStats(Battler* source, int total);
  // Starts the death sequence.
  void HandleDeath(bool reorder);
  void UpdateText();
  void UpdateStatusText();
  bool IsDeadShown() const { return deadShown_; }
  // Puts back the dimmed, unclickable look of a dead fighter after a selection changed it.
  void ShowDeadLook() {
    if (deadShown_) SetClickable(false);
  }

 private:
  engine::Routine DeathSequence(bool reorder);
  void SetClickable(bool clickable);
  bool deadShown_ = false;
};
