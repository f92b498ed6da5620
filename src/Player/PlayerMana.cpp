/*
 * Keeps the energy count and the current colour, and passes changes on to the display, the draw
 * button and the fighters. The methods that change energy end in UpdateText(), which also
 * refreshes the draw button; PlayerState::PlayCard() writes energy directly and so calls
 * UpdateText() itself.
 */
#include "Player/PlayerMana.h"

#include "AudioManager/AudioManager.h"
#include "Battler/Battler.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "UI/Bonus.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/core/Node.h"

void PlayerMana::OnTurnStart() {
  // Assigned, not added, so unspent energy is lost. With maxEnergy 4 and underload 2 the turn
  // opens at 6, above the maximum.
  energy = maxEnergy + underload;
  underload = 0;
  colorChanges = 0;
  UpdateText();
}

void PlayerMana::ReduceMana(int n) {
  energy = std::max(energy - n, 0);
  UpdateText();
}

void PlayerMana::IncreaseEnergy(int n) {
  AudioManager::PlaySound("EnergyUp");
  if (bonusBox) {
    if (energyIcon) bonusBox->GetNode().SetWorldPosition(energyIcon->GetWorldPosition() + engine::Vec2{1, 2});
    bonusBox->Show(CardUtils::Signed('+', n), "red");
  }
  energy += n;
  UpdateText();
}

void PlayerMana::Underload(int n) {
  underload += n;
}

void PlayerMana::UpdateColor(CardData::COLOR colour) {
  // NONE or the current colour changes nothing: no count, no sprite, no notice to the fighters.
  if (colour == CardData::COLOR::NONE || colour == color) return;
  const CardData::COLOR old = color;
  color = colour;
  colorChanges += 1;
  switch (colour) {
    case CardData::COLOR::RED:
      Display::SetSprite(energyIcon, redEnergy);
      break;
    case CardData::COLOR::GREEN:
      Display::SetSprite(energyIcon, greenEnergy);
      break;
    case CardData::COLOR::BLUE:
      Display::SetSprite(energyIcon, blueEnergy);
      break;
    case CardData::COLOR::YELLOW:
      Display::SetSprite(energyIcon, yellowEnergy);
      break;
    default:
      break;
  }
  // The new colour is already stored when the fighters are told, so they get the old one as the
  // argument.
  if (PlayerState::instance)
    for (Battler* fighter : PlayerState::instance->GetAllBattlers()) fighter->OnColorChange(old);
}

void PlayerMana::UpdateText() {
  const std::string text = std::to_string(energy) + "/" + std::to_string(maxEnergy);
  Display::SetText(manaText, text);
  Display::SetText(accessibleLabel, CardUtils::Translate("ENERGY") + " " + text);
  if (playerHand) playerHand->UpdateDrawButton();
}

void PlayerMana::ReadText() {
  CardUtils::Speak(CardUtils::Translate("ENERGY") + " " + std::to_string(energy) + "/" +
                   std::to_string(maxEnergy));
}
