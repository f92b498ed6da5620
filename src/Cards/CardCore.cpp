#include "Cards/CardCore.h"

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

void CardCore::Init(const CardDataPtr& mCardData, SOURCE mSource, SaveData* mSaveData) {
  cardData = mCardData;
  saveData = mSaveData;
  source = mSource;
  if (!cardData) return;
  Display::SetText(nameLabel, CardUtils::Translate(cardData->GetDisplayName()));
  if (auto* name = nameLabel ? nameLabel->GetComponent<engine::Text>() : nullptr)
    TextFit::Fit(*name, TextFit::kNameSize, TextFit::kNameMinSize);
  if (energyIcon) energyIcon->UpdateText(cardData->GetCost(), cardData->GetCost(), true);
  Display::SetSprite(art, cardData->GetIcon());
  color = cardData->GetColor();
  damage = cardData->GetDamage();
  charges = cardData->GetCharges();
  cost = cardData->GetCost();
  foil = cardData->IsUpgraded();
  if (background) {
    static const char* const types[] = {"Weapon", "Standard", "Item", "Voucher"};
    static const char* const colours[] = {"None", "Red", "Green", "Blue", "Yellow"};
    Display::SetSprite(background, framePrefix + types[static_cast<int>(cardData->GetCardType()) & 3] + "_" +
                                       colours[std::clamp(static_cast<int>(color), 0, 4)]);
    if (auto* face = background->GetComponent<engine::Image>())
      face->material = foil ? engine::Material::Foil : engine::Material::Default;
  }
  const bool noCost =
      cardData->GetCardType() == CardData::TYPE::ITEM || cardData->GetCardType() == CardData::TYPE::VOUCHER;
  if (noCost) {
    if (energyIcon) energyIcon->GetNode().SetActive(false);
    Display::Show(iconBg, false);
  } else {
    if (energyIcon) energyIcon->GetNode().SetActive(true);
    UpdateColor();
  }
  RefreshWeaponLabel();
  if (Battle* battle = CurrentBattle()) {
    for (const auto& effect : cardData->GetEffects())
      if (effect) effect->OnCreated(*battle, *this);
  }
}

int CardCore::GetCost() const {
  int total = cost;
  PlayerState* player = PlayerState::instance;
  if (source != SOURCE::PREVIEW && player && cardData) {
    total += player->tempCostBuff;
    for (const auto& effect : cardData->GetEffects())
      if (effect) total += effect->GetCostBonus(player->GetBattle(), const_cast<CardCore&>(*this));
    if (color == CardData::COLOR::BLUE) total += player->ongoingBlueBuff;
    if (color == CardData::COLOR::RED) total += player->ongoingRedBuff;
  }
  return std::max(total, 0);
}

void CardCore::Pop(const char* sound, const std::string& text, const char* colour) {
  AudioManager::PlaySound(sound);
  if (bonus) bonus->Show(text, colour);
}

void CardCore::IncreaseDamage(int increment) {
  damage += increment;
  Pop("PowerUp", CardUtils::Signed('+', increment), "green");
  RefreshWeaponLabel();
}

void CardCore::ReduceDamage(int increment) {
  damage = std::max(damage - increment, 0);
  Pop("Error", CardUtils::Signed('-', increment), "red");
  RefreshWeaponLabel();
}

void CardCore::IncreaseCost(int increment) {
  cost += increment;
  Pop("Error", CardUtils::Signed('+', increment), "blue");
}

void CardCore::IncreaseCharges(int increment) {
  charges += increment;
  Pop("PowerUp", CardUtils::Signed('+', increment), "yellow");
  RefreshWeaponLabel();
}

void CardCore::ReduceCost(int increment) {
  cost = std::max(cost - increment, 0);
  Pop("CostDown", CardUtils::Signed('-', increment), "red");
}

void CardCore::ChangeColor(CardData::COLOR newColor) {
  color = newColor;
  UpdateColor();
}

void CardCore::RandomiseColor() {
  std::vector<CardData::COLOR> colours = {CardData::COLOR::BLUE, CardData::COLOR::GREEN, CardData::COLOR::RED,
                                          CardData::COLOR::YELLOW};
  std::erase(colours, color);
  IListExtensions::Shuffle(colours);
  ChangeColor(colours[0]);
}

void CardCore::UpdateColor() {
  if (energyIcon) energyIcon->UpdateColor(color);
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

void CardCore::Glitch() {
  Display::Show(glitchOverlay, true);
  glitched = true;
  Display::PunchRotation(engine::Ref<engine::Node>(&GetNode()), 2.5f, 0.2f, 20, 1);
}

void CardCore::OnTurnStart() {
  Battle* battle = CurrentBattle();
  if (!cardData || !battle) return;
  CardDataPtr card = cardData;
  for (const auto& effect : card->GetEffects())
    if (effect) effect->OnTurnStart(*battle, *this);
}

void CardCore::OnTurnEnd() {
  Battle* battle = CurrentBattle();
  if (!cardData || !battle) return;
  CardDataPtr card = cardData;
  for (const auto& effect : card->GetEffects())
    if (effect) effect->OnTurnEnd(*battle, *this);
}

void CardCore::OnBlock() {
  Battle* battle = CurrentBattle();
  if (!cardData || !battle) return;
  CardDataPtr card = cardData;
  for (const auto& effect : card->GetEffects())
    if (effect) effect->OnBlock(*battle, *this);
}

void CardCore::OnDamageTaken(int damageTaken) {
  Battle* battle = CurrentBattle();
  if (!cardData || !battle) return;
  CardDataPtr card = cardData;
  for (const auto& effect : card->GetEffects())
    if (effect) effect->OnDamageTaken(*battle, *this, damageTaken);
}

void CardCore::OnCardPlayed(CardCore& played) {
  Battle* battle = CurrentBattle();
  if (!cardData || !battle) return;
  CardDataPtr card = cardData;
  for (const auto& effect : card->GetEffects())
    if (effect) effect->OnCardPlayed(*battle, *this, played);
}

std::string CardCore::GetDescription() const {
  if (!cardData) return {};
  const bool showColor = saveData && saveData->settings.colorBlindLabels &&
                         cardData->GetCardType() != CardData::TYPE::ITEM &&
                         cardData->GetCardType() != CardData::TYPE::VOUCHER;
  return CardUtils::GetDescription(*cardData, damage, charges, true, color, showColor);
}

void CardCore::ShowTooltip() {
  if (!showTooltip || !tooltip) return;
  PlayerState* player = PlayerState::instance;
  bool flipped = false;
  if (player && player->playerHand) {
    const int index = player->playerHand->IndexOf(*this);
    flipped = index >= 0 && index < static_cast<int>(player->playerHand->HandSize()) / 2;
  }
  if (glitched) {
    tooltip->Show(CardUtils::Translate("CARD_OBSCURED"), flipped);
  } else if (!player || !player->GetActiveCard()) {
    tooltip->Show(GetDescription(), flipped);
  }
}

void CardCore::HideTooltip() {
  if (showTooltip && tooltip) tooltip->Hide();
}

void CardCore::HandleClick() {
  PlayerState* player = PlayerState::instance;
  if (!player || !cardData || !player->CanPlayCard(*this)) return;
  const auto& rule = cardData->GetTarget();
  if (rule && rule->TargetRequired()) {
    player->ShowClickTargets(*this, *rule);
  } else {
    player->PlayCard(*this, nullptr);
  }
}

void CardCore::OnDragStart() {
  PlayerState* player = PlayerState::instance;
  if (!player || !cardData) return;
  if (cardData->GetTarget()) player->HighlightTargets(*cardData->GetTarget());
  player->SetActiveCard(this);
}

bool CardCore::OnDragEnd() {
  PlayerState* player = PlayerState::instance;
  if (!player || !cardData) return false;
  const auto& rule = cardData->GetTarget();
  const bool required = rule && rule->TargetRequired();
  const bool released =
      required ? static_cast<bool>(player->activeTarget) : GetNode().anchoredPosition.y > 65;
  // Only a card let go where it would play is checked (and a refusal said); one put back is not.
  bool played = false;
  if (released && player->CanPlayCard(*this)) {
    player->PlayCard(*this, required ? player->activeTarget.Get() : nullptr);
    played = true;
  }
  player->ClearTargets();
  return played;
}

bool CardCore::IsUnplayableShown() const {
  return Display::IsShown(overlay);
}

void CardCore::RefreshWeaponLabel() {
  const bool weapon = cardData && cardData->GetCardType() == CardData::TYPE::WEAPON;
  Display::Show(weaponLabel, weapon);
  Display::Show(chargesLabel, weapon);
  if (!weapon || (damage == shownDamage_ && charges == shownCharges_)) return;
  shownDamage_ = damage;
  shownCharges_ = charges;
  Display::SetText(weaponLabel, std::to_string(damage));
  Display::SetText(chargesLabel, std::to_string(charges));
}

void CardCore::Update() {
  PlayerState* player = PlayerState::instance;
  if (!player || !cardData || source == SOURCE::PREVIEW) return;
  const int current = GetCost();
  if (energyIcon && current != shownCost_) {
    shownCost_ = current;
    energyIcon->UpdateText(cardData->GetCost(), current, false);
  }
  const int energy = player->GetBattle().Mana()->energy;
  const bool disabled = std::find(player->disabledColors.begin(), player->disabledColors.end(), color) !=
                        player->disabledColors.end();
  Display::Show(overlay, energy < current || disabled);
  if (engine::ScreenReader::Get().IsActive())
    Display::SetText(accessibleButton,
                     CardUtils::GetAudioDescription(*cardData, color, current, damage, charges));
}
