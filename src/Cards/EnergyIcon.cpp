/*
 * Draws the cost badge by swapping sprites: one for the background colour and one or two for the
 * number. UpdateColor and UpdateText are independent of each other.
 */
#include "Cards/EnergyIcon.h"

#include "UI/Display.h"

void EnergyIcon::UpdateColor(CardData::COLOR colour) {
  switch (colour) {
    case CardData::COLOR::RED:
      Display::SetSprite(badge, red);
      break;
    case CardData::COLOR::GREEN:
      Display::SetSprite(badge, green);
      break;
    case CardData::COLOR::BLUE:
      Display::SetSprite(badge, blue);
      break;
    case CardData::COLOR::YELLOW:
      Display::SetSprite(badge, yellow);
      break;
    default:
      Display::SetSprite(badge, white);
      break;
  }
}

// With a base cost of 3, a total of 2 gives green, 4 red and 3 the plain set. The result refers to
// a member, so it lives as long as the icon.
const std::string& EnergyIcon::GetDigitSet(int baseCost, int totalCost) const {
  if (totalCost < baseCost) return greenNumbers;
  if (totalCost > baseCost) return redNumbers;
  return numbers;
}

void EnergyIcon::UpdateText(int baseCost, int totalCost, bool force) {
  const std::string& set = GetDigitSet(baseCost, totalCost);
  const bool twoDigits = totalCost >= 10;
  if (twoDigits) {
    // A total of 12 shows 1 and then 2.
    Display::SetSprite(digitOne, set + "/" + std::to_string((totalCost / 10) % 10));
    Display::SetSprite(digitTwo, set + "/" + std::to_string(totalCost % 10));
  } else {
    Display::SetSprite(manaText, set + "/" + std::to_string(totalCost));
  }
  // Visibility changes only when asked or wrong, so a steady badge is left alone.
  if (force || Display::IsShown(manaText) == twoDigits) {
    // Going from 9 to 10, manaText is still shown while two digits are needed, so all three nodes
    // are switched together.
    Display::Show(manaText, !twoDigits);
    Display::Show(digitOne, twoDigits);
    Display::Show(digitTwo, twoDigits);
  }
}
