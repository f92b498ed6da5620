/*
 * Declares the energy pool that cards are paid from. PlayerState refills it at the start of the
 * player's turn and takes card costs out of it, while the colour follows the last coloured card
 * played.
 */
#pragma once

#include "Cards/CardData.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class PlayerHand;
class Bonus;

// The energy pool and its colour.
class PlayerMana : public engine::Component {
 public:
  int energy = 4;
  int maxEnergy = 4;
  // Waits for the next OnTurnStart(), which adds it to the refill once and zeroes it.
  int underload = 0;
  CardData::COLOR color = CardData::COLOR::NONE;
  int colorChanges = 0;

  engine::Ref<PlayerHand> playerHand;
  engine::Ref<engine::Node> manaText;
  engine::Ref<engine::Node> energyIcon;
  std::string noEnergy = "UI/EnergyPool";
  std::string redEnergy = "UI/EnergyPoolRed";
  std::string greenEnergy = "UI/EnergyPoolGreen";
  std::string blueEnergy = "UI/EnergyPoolBlue";
  std::string yellowEnergy = "UI/EnergyPoolYellow";
  engine::Ref<Bonus> bonusBox;
  engine::Ref<engine::Node> accessibleLabel;

  void OnTurnStart();
  void ReduceMana(int n);
  void IncreaseEnergy(int n);
  void Underload(int n);
  void UpdateColor(CardData::COLOR colour);
  void UpdateText();
  void ReadText();
};
