/*
 * Keeps the energy display in step with the battle's energy pool. The pool calls OnManaEvent,
 * which plays the gain's effects, rewrites the text or changes the icon. Values are read from the
 * pool through Model at that moment, and nothing is drawn when there is no pool.
 */
#include "Player/PlayerManaView.h"

#include "AudioManager/AudioManager.h"
#include "Player/PlayerHandView.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "UI/Bonus.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"

void PlayerManaView::Attach(PlayerState& player) {
  // Model still goes through the old player_ here, so leaving the old pool has to come before
  // player_ changes. The other way round, the old pool would keep a pointer to this view.
  if (PlayerMana* old = Model()) old->Unsubscribe(*this);
  player_ = &player;
  player.playerManaView = this;
  if (PlayerMana* mana = Model()) mana->Subscribe(*this);
}

void PlayerManaView::OnDestroy() {
  if (PlayerMana* mana = Model()) mana->Unsubscribe(*this);
}

PlayerMana* PlayerManaView::Model() const {
  return player_ ? player_->GetBattle().Mana() : nullptr;
}

void PlayerManaView::OnManaEvent(const PlayerManaEvent& event) {
  switch (event.kind) {
    case PlayerManaEvent::Kind::EnergyGained:
      AudioManager::PlaySound("EnergyUp");
      if (bonusBox) {
        // Without an icon the bonus still shows, at the place it already has.
        if (energyIcon)
          bonusBox->GetNode().SetWorldPosition(energyIcon->GetWorldPosition() + engine::Vec2{1, 2});
        bonusBox->Show(CardUtils::Signed('+', event.amount), "red");
      }
      break;
    case PlayerManaEvent::Kind::EnergyChanged:
      UpdateText();
      break;
    case PlayerManaEvent::Kind::ColorChanged:
      if (const PlayerMana* mana = Model()) ShowColor(mana->color);
      break;
  }
}

void PlayerManaView::ShowColor(CardData::COLOR colour) {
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
    // A colour without a case here, NONE included, leaves the icon as it is.
    default:
      break;
  }
}

// Writes the same figures twice: bare for the eye, and with the translated word in front for the
// spoken label.
void PlayerManaView::UpdateText() {
  const PlayerMana* mana = Model();
  if (!mana) return;
  const std::string text = std::to_string(mana->energy) + "/" + std::to_string(mana->maxEnergy);
  Display::SetText(manaText, text);
  Display::SetText(accessibleLabel, CardUtils::Translate("ENERGY") + " " + text);
  // The draw button costs energy, so it is lit or not with every change.
  if (playerHand) playerHand->UpdateDrawButton();
}

void PlayerManaView::ReadText() const {
  const PlayerMana* mana = Model();
  if (!mana) return;
  CardUtils::Speak(CardUtils::Translate("ENERGY") + " " + std::to_string(mana->energy) + "/" +
                   std::to_string(mana->maxEnergy));
}
