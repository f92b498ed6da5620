#pragma once

#include <array>
#include <string>

#include "Battler/BattlerHealth.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Battler;

// Shows one fighter's health: the health text, the status boxes, the hit and heal effects and
// the dead look, as the fighter's BattlerHealth reports them.
class BattlerHealthView : public engine::Behaviour, public BattlerHealth::Listener {
 public:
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

  // Starts showing the fighter's health and everything that happens to it.
  void Attach(Battler& owner);
  void OnHealthEvent(const BattlerHealthEvent& event) override;

  void UpdateText();
  void UpdateStatusText();
  // The visible end of a death: the puff, the sound and the dimmed, unclickable fighter.
  void ShowDeath();
  bool IsDeadShown() const { return deadShown_; }
  // Puts back the dimmed, unclickable look of a dead fighter after a selection changed it.
  void ShowDeadLook() {
    if (deadShown_) SetClickable(false);
  }

  void OnDestroy() override;

 private:
  void ClearDeadLook();
  void SpawnHeal();
  void SetClickable(bool clickable);
  engine::Ref<Battler> battler_;
  bool deadShown_ = false;
};
