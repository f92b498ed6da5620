#pragma once

#include <string>

#include "Player/PlayerMana.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Bonus;
class PlayerHandView;
class PlayerState;

// Shows the energy pool: the energy text and its spoken label, the pool's colour, the bonus of a
// gain, and whether the draw button can be used, as the battle's PlayerMana reports them.
class PlayerManaView : public engine::Component, public PlayerMana::Listener {
 public:
  engine::Ref<PlayerHandView> playerHand;
  engine::Ref<engine::Node> manaText;
  engine::Ref<engine::Node> energyIcon;
  std::string noEnergy = "UI/EnergyPool";
  std::string redEnergy = "UI/EnergyPoolRed";
  std::string greenEnergy = "UI/EnergyPoolGreen";
  std::string blueEnergy = "UI/EnergyPoolBlue";
  std::string yellowEnergy = "UI/EnergyPoolYellow";
  engine::Ref<Bonus> bonusBox;
  engine::Ref<engine::Node> accessibleLabel;

  // Starts showing the energy of the battle the player's turn holds.
  void Attach(PlayerState& player);
  void OnManaEvent(const PlayerManaEvent& event) override;
  // Says the energy aloud, as the reader's key asks.
  void ReadText() const;

  void OnDestroy() override;

 private:
  PlayerMana* Model() const;
  void UpdateText();
  void ShowColor(CardData::COLOR colour);
  engine::Ref<PlayerState> player_;
};
