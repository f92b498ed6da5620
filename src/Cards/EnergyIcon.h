#pragma once

#include <array>
#include <string>

#include "Cards/CardData.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The cost badge of a card: its colour and a one- or two-digit number, green when the cost is
// lowered, red when it is raised.
class EnergyIcon : public engine::Component {
 public:
  engine::Ref<engine::Node> badge;
  std::string white = "UI/EnergyWhite";
  std::string red = "UI/EnergyRed";
  std::string green = "UI/EnergyGreen";
  std::string blue = "UI/EnergyBlue";
  std::string yellow = "UI/EnergyYellow";
  // Digit sprites are "<set>/<digit>".
  std::string numbers = "UI/Digits";
  std::string redNumbers = "UI/DigitsRed";
  std::string greenNumbers = "UI/DigitsGreen";
  engine::Ref<engine::Node> manaText;
  engine::Ref<engine::Node> digitOne;
  engine::Ref<engine::Node> digitTwo;

  void UpdateColor(CardData::COLOR colour);
  void UpdateText(int baseCost, int totalCost, bool force);
  // The digit set in use: numbers, redNumbers or greenNumbers.
  const std::string& GetDigitSet(int baseCost, int totalCost) const;
};
