/*
 * Draws one CardCore and turns clicks and drags into plays. Init makes a card of the view's own,
 * while Show takes over a shared one; both move the listener link to the new card and redraw it
 * through ShowFace. After that, changes arrive by two routes: OnCardEvent reacts to single events
 * with sound, bonus text and fresh labels, and Update compares cost and energy with what is on
 * screen. A drag runs from OnDragStart, which highlights the slots and sets the active card, to
 * OnDragEnd, which plays the card or not and clears the targets.
 */
#include "Cards/CardView.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Battler/Battler.h"
#include "Cards/CardEffect.h"
#include "Cards/CardTarget.h"
#include "Cards/EnergyIcon.h"
#include "Data/SaveData.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "UI/Bonus.h"
#include "UI/Display.h"
#include "UI/TextFit.h"
#include "UI/Tooltip.h"
#include "Utils/CardUtils.h"
#include "Utils/IListExtensions.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace {

// The battle a hand card's effects act on; none for a card shown outside one.
Battle* CurrentBattle() {
  return PlayerState::Current();
}

}  // namespace

void CardView::Init(const CardDataPtr& record, SOURCE source, SaveData* mSaveData) {
  saveData = mSaveData;
  if (card_->GetListener() == this) card_->SetListener(nullptr);
  card_ = std::make_shared<CardCore>();
  Battle* battle = CurrentBattle();
  card_->Init(record, source, battle);
  // The link and the face come before the created hooks, so an event raised by a hook reaches a
  // view that already shows the card.
  card_->SetListener(this);
  ShowFace();
  card_->RunCreatedHooks();
}

// A null card is ignored and the present one stays. Unlike Init, this runs no created hooks,
// because the card already exists.
void CardView::Show(std::shared_ptr<CardCore> card) {
  if (!card) return;
  if (card_->GetListener() == this) card_->SetListener(nullptr);
  card_ = std::move(card);
  card_->SetListener(this);
  ShowFace();
}

void CardView::OnDestroy() {
  // The card is shared and may outlive this view, so its raw pointer back must go. If another view
  // listens to it by now, that link is left alone.
  if (card_->GetListener() == this) card_->SetListener(nullptr);
}

void CardView::ShowFace() {
  const CardDataPtr& cardData = card_->cardData;
  if (!cardData) return;
  Display::SetText(nameLabel, CardUtils::Translate(cardData->GetDisplayName()));
  if (auto* name = nameLabel ? nameLabel->GetComponent<engine::Text>() : nullptr)
    TextFit::Fit(*name, TextFit::kNameSize, TextFit::kNameMinSize);
  // Both numbers are the record's own cost here; Update puts in the card's current cost, except
  // for previews.
  if (energyIcon) energyIcon->UpdateText(cardData->GetCost(), cardData->GetCost(), true);
  Display::SetSprite(art, cardData->GetIcon());
  foil = cardData->IsUpgraded();
  if (background) {
    static const char* const types[] = {"Weapon", "Standard", "Item", "Voucher"};
    static const char* const colours[] = {"None", "Red", "Green", "Blue", "Yellow"};
    // The mask and the clamp keep both indexes inside their tables whatever the enums hold: a
    // colour of 7 would read entry 4, "Yellow".
    Display::SetSprite(background, framePrefix + types[static_cast<int>(cardData->GetCardType()) & 3] + "_" +
                                       colours[std::clamp(static_cast<int>(card_->color), 0, 4)]);
    if (auto* face = background->GetComponent<engine::Image>())
      face->material = foil ? engine::Material::Foil : engine::Material::Default;
  }
  const bool noCost =
      cardData->GetCardType() == CardData::TYPE::ITEM || cardData->GetCardType() == CardData::TYPE::VOUCHER;
  // Items and vouchers show neither cost nor stripe. UpdateColor is skipped for them because it
  // would show the stripe again on a coloured one.
  if (noCost) {
    if (energyIcon) energyIcon->GetNode().SetActive(false);
    Display::Show(iconBg, false);
  } else {
    if (energyIcon) energyIcon->GetNode().SetActive(true);
    UpdateColor();
  }
  RefreshWeaponLabel();
}

void CardView::Pop(const char* sound, const std::string& text, const char* colour) {
  AudioManager::PlaySound(sound);
  if (bonus) bonus->Show(text, colour);
}

void CardView::OnCardEvent(const CardCoreEvent& event) {
  using Kind = CardCoreEvent::Kind;
  switch (event.kind) {
    case Kind::DamageRaised:
      Pop("PowerUp", CardUtils::Signed('+', event.amount), "green");
      RefreshWeaponLabel();
      break;
    case Kind::DamageLowered:
      Pop("Error", CardUtils::Signed('-', event.amount), "red");
      RefreshWeaponLabel();
      break;
    // The cost events only announce the change; the number on the icon follows in Update, which
    // asks the card for its cost.
    case Kind::CostRaised:
      Pop("Error", CardUtils::Signed('+', event.amount), "blue");
      break;
    case Kind::CostLowered:
      Pop("CostDown", CardUtils::Signed('-', event.amount), "red");
      break;
    case Kind::ChargesGained:
      Pop("PowerUp", CardUtils::Signed('+', event.amount), "yellow");
      RefreshWeaponLabel();
      break;
    case Kind::ColorChanged:
      UpdateColor();
      break;
    case Kind::Glitched:
      Display::Show(glitchOverlay, true);
      Display::PunchRotation(engine::Ref<engine::Node>(&GetNode()), 2.5f, 0.2f, 20, 1);
      break;
  }
}

void CardView::UpdateColor() {
  const CardData::COLOR color = card_->color;
  const CardDataPtr& cardData = card_->cardData;
  if (energyIcon) energyIcon->UpdateColor(color);
  // Weapons and colourless cards have no stripe, so the sprite is chosen only for the four real
  // colours.
  const bool stripe =
      cardData && cardData->GetCardType() != CardData::TYPE::WEAPON && color != CardData::COLOR::NONE;
  Display::Show(iconBg, stripe);
  if (!stripe) return;
  switch (color) {
    case CardData::COLOR::RED:
      Display::SetSprite(iconBg, redBg);
      break;
    case CardData::COLOR::GREEN:
      Display::SetSprite(iconBg, greenBg);
      break;
    case CardData::COLOR::BLUE:
      Display::SetSprite(iconBg, blueBg);
      break;
    case CardData::COLOR::YELLOW:
      Display::SetSprite(iconBg, yellowBg);
      break;
    default:
      break;
  }
}

std::string CardView::GetDescription() const {
  const CardCore& card = *card_;
  const CardDataPtr& cardData = card.cardData;
  if (!cardData) return {};
  // The colour is named in words only when the player has asked for colour-blind labels, and not
  // for items or vouchers. Without save data it stays off.
  const bool showColor = saveData && saveData->settings.colorBlindLabels &&
                         cardData->GetCardType() != CardData::TYPE::ITEM &&
                         cardData->GetCardType() != CardData::TYPE::VOUCHER;
  return CardUtils::GetDescription(*cardData, card.damage, card.charges, true, card.color, showColor);
}

void CardView::ShowTooltip() {
  if (!showTooltip || !tooltip) return;
  PlayerState* player = PlayerState::instance;
  bool flipped = false;
  if (player && player->playerHand) {
    const int index = player->playerHand->IndexOf(*card_);
    // True for the left half of the hand: with five cards 5 / 2 is 2, so indexes 0 and 1 flip and
    // 2 does not. A card outside the hand is expected to give a negative index and stays
    // unflipped.
    flipped = index >= 0 && index < static_cast<int>(player->playerHand->HandSize()) / 2;
  }
  // A glitched card shows the obscured text even while another card is active; an ordinary
  // description waits until no card is active.
  if (card_->glitched) {
    tooltip->Show(CardUtils::Translate("CARD_OBSCURED"), flipped);
  } else if (!player || !player->GetActiveCard()) {
    tooltip->Show(GetDescription(), flipped);
  }
}

void CardView::HideTooltip() {
  if (showTooltip && tooltip) tooltip->Hide();
}

void CardView::HandleClick() {
  PlayerState* player = PlayerState::instance;
  // Copied rather than referenced, so the record stays alive through the play even if the card
  // lets go of it.
  const CardDataPtr cardData = card_->cardData;
  if (!player || !cardData || !player->CanPlayCard(*card_)) return;
  const auto& rule = cardData->GetTarget();
  if (rule && rule->TargetRequired()) {
    // A click names no slot, so a card that needs one only opens the choice of targets here; the
    // others are played at once with a null target.
    player->ShowClickTargets(*this, *rule);
  } else {
    player->PlayCard(*card_, nullptr);
  }
}

void CardView::OnDragStart() {
  PlayerState* player = PlayerState::instance;
  const CardDataPtr& cardData = card_->cardData;
  if (!player || !cardData) return;
  // A card without a rule highlights nothing but still becomes the active card, which holds back
  // the descriptions of the cards it passes over.
  if (cardData->GetTarget()) player->HighlightTargets(*cardData->GetTarget());
  player->SetActiveCard(this);
}

// Returns true only if the card was played, so the caller can tell a play from a card put back.
bool CardView::OnDragEnd() {
  PlayerState* player = PlayerState::instance;
  const CardDataPtr cardData = card_->cardData;
  if (!player || !cardData) return false;
  const auto& rule = cardData->GetTarget();
  const bool required = rule && rule->TargetRequired();
  // A targeted card must be over a slot; an untargeted one must be above 65 in its parent's space,
  // so 65 itself puts it back and 66 plays it.
  const bool released =
      required ? static_cast<bool>(player->activeTarget) : GetNode().anchoredPosition.y > 65;
  // Only a card let go where it would play is checked (and a refusal said); one put back is not.
  bool played = false;
  if (released && player->CanPlayCard(*card_)) {
    player->PlayCard(*card_, required ? player->activeTarget.Get() : nullptr);
    played = true;
  }
  // Reached whether the card was played or not, and only after PlayCard has been handed the active
  // target.
  player->ClearTargets();
  return played;
}

bool CardView::IsUnplayableShown() const {
  return Display::IsShown(overlay);
}

void CardView::RefreshWeaponLabel() {
  const CardDataPtr& cardData = card_->cardData;
  const int damage = card_->damage;
  const int charges = card_->charges;
  const bool weapon = cardData && cardData->GetCardType() == CardData::TYPE::WEAPON;
  Display::Show(weaponLabel, weapon);
  Display::Show(chargesLabel, weapon);
  // Texts are rewritten only when a number differs from the last one shown. The shown values start
  // at -1000, so the first ordinary weapon gets its labels written.
  if (!weapon || (damage == shownDamage_ && charges == shownCharges_)) return;
  shownDamage_ = damage;
  shownCharges_ = charges;
  Display::SetText(weaponLabel, std::to_string(damage));
  Display::SetText(chargesLabel, std::to_string(charges));
}

void CardView::Update() {
  PlayerState* player = PlayerState::instance;
  const CardCore& card = *card_;
  const CardDataPtr& cardData = card.cardData;
  // A preview keeps the cost that ShowFace wrote and gets no overlay, since it is not there to be
  // played.
  if (!player || !cardData || card.source == SOURCE::PREVIEW) return;
  const int current = card.GetCost();
  if (energyIcon && current != shownCost_) {
    shownCost_ = current;
    energyIcon->UpdateText(cardData->GetCost(), current, false);
  }
  const int energy = player->GetBattle().Mana()->energy;
  const bool disabled = std::find(player->disabledColors.begin(), player->disabledColors.end(), card.color) !=
                        player->disabledColors.end();
  // Energy equal to the cost is enough: 2 energy with cost 2 leaves the card clear, cost 3 covers
  // it. A disabled colour covers it at any cost.
  Display::Show(overlay, energy < current || disabled);
  // This text is put together anew on every update, so it is made only while a screen reader is
  // active.
  if (engine::ScreenReader::Get().IsActive())
    Display::SetText(accessibleButton, CardUtils::GetAudioDescription(*cardData, card.color, current,
                                                                      card.damage, card.charges));
}
