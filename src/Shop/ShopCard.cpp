/*
 * Runs one shop slot: it shows a card's price and description, offers the purchase and opens a
 * tooltip on hover. Init loads the card; Refresh and BuyCard then read the record back from
 * cardCore and do nothing without one. A purchase is only passed on to ShopState, and the slot
 * locks when SetSold is called. The sold flag ties these together: it blocks buying, clicks and
 * tooltips until the next Init with a card.
 */
#include "Shop/ShopCard.h"

#include "Cards/CardView.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "Shop/ShopState.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "Utils/CardUtils.h"
#include "engine/access/ScreenReader.h"

void ShopCard::Start() {
  // The reader speaks the slot's label; a tooltip would only cover the shelf.
  if (engine::ScreenReader::Get().IsActive() && tooltip) tooltip->GetNode().SetActive(false);
  Display::OnClick(buyButton, [this] { BuyCard(); });
  // The face gets its own click handler besides the button; HandleClick decides whether that click
  // may buy.
  if (cardCore) Display::OnClick(engine::Ref<engine::Node>(&cardCore->GetNode()), [this] { HandleClick(); });
}

void ShopCard::Init(const CardDataPtr& card, SaveData* mSaveData) {
  saveData = mSaveData;
  if (!card || !cardCore) {
    // A stored entry whose record is gone: the slot stays empty and cannot be bought.
    sold = true;
    GetNode().SetActive(false);
    return;
  }
  GetNode().SetActive(true);
  cardCore->Init(card, CardCore::SOURCE::PREVIEW, saveData);
  // Cleared before Refresh, which reads it: a slot sold earlier would otherwise keep its buy
  // button locked after a restock.
  sold = false;
  Display::Show(soldLabel, false);
  Display::Show(priceLabel, true);
  Display::Show(creditsIcon, true);
  if (saveData) {
    Display::SetText(priceLabel, std::to_string(card->GetPrice(*saveData)));
    Refresh(*saveData);
  }
  Display::SetText(description, cardCore->GetDescription());
}

CardDataPtr ShopCard::GetCard() const {
  return cardCore ? cardCore->Record() : nullptr;
}

void ShopCard::Refresh(SaveData& mSaveData) {
  const CardDataPtr card = GetCard();
  if (!card) return;
  // The shop's own rules win when a ShopState exists. Otherwise the run decides: 5 credits buy a
  // card priced 5, provided CanPurchase agrees.
  const bool canBuy = ShopState::instance ? ShopState::instance->CanBuy(*card)
                                          : mSaveData.GetData().credits >= card->GetPrice(mSaveData) &&
                                                card->CanPurchase(mSaveData);
  Display::SetInteractable(buyButton, canBuy && !sold);
  Display::SetText(accessibleLabel, CardUtils::GetShopAudioDescription(*card, mSaveData, sold));
}

void ShopCard::SetSold() {
  sold = true;
  Display::Show(soldLabel, true);
  Display::Show(priceLabel, false);
  Display::Show(creditsIcon, false);
  Display::SetInteractable(buyButton, false);
  if (saveData && GetCard())
    Display::SetText(accessibleLabel, CardUtils::GetShopAudioDescription(*GetCard(), *saveData, true));
}

void ShopCard::BuyCard() {
  const CardDataPtr card = GetCard();
  ShopState* shop = ShopState::instance;
  // Checked again here because a click on the face does not depend on the button being
  // interactable.
  if (sold || !card || !shop || !shop->CanBuy(*card)) return;
  // The shop's rules decide; its report marks this slot sold.
  shop->Buy(*this);
}

void ShopCard::HandleClick() {
  if (sold) return;
  if (controllerInUse || InputGroup::HasController() || engine::ScreenReader::Get().IsActive()) BuyCard();
}

void ShopCard::OnPointerEnter(const engine::PointerEvent&) {
  if (sold || CanvasManager::IsMobile() || !tooltip || !IsActiveAndEnabled()) return;
  // A second enter restarts the wait, so at most one delayed tooltip is pending.
  if (pending_) StopRoutine(pending_);
  pending_ = StartRoutine(ShowTooltipSoon());
}

void ShopCard::OnPointerExit(const engine::PointerEvent&) {
  HideTooltip();
}

engine::Routine ShopCard::ShowTooltipSoon() {
  co_await engine::Wait(0.1);
  // The wait is over, so the handle is dropped first; HideTooltip then has no finished routine to
  // stop.
  pending_ = {};
  ShowTooltipNow();
}

void ShopCard::ShowTooltipNow() {
  if (sold || CanvasManager::IsMobile() || !tooltip || !cardCore) return;
  // The hovered slot draws over its neighbours, and its shelf over the other shelf.
  GetNode().SetAsLastSibling();
  if (engine::Node* shelf = GetNode().GetParent()) shelf->SetAsLastSibling();
  tooltip->Show(cardCore->GetDescription(), flipTooltip);
}

void ShopCard::HideTooltip() {
  if (pending_) StopRoutine(pending_);
  pending_ = {};
  if (tooltip) tooltip->Hide();
}
