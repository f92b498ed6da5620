/*
 * Shows one crew member as a card and turns a click or drag into a placement through the shared
 * PlayerState. Init fills the card from the member; a drag then highlights the targets and makes
 * the card active, and OnDragEnd hands the member to the Battler in activeTarget. Pointer and
 * selection start a routine that opens the tooltips one by one, and its handle in showing_ lets a
 * deselect stop it midway.
 */
#include "Player/ActorCard.h"

#include "Battler/Battler.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerState.h"
#include "UI/Display.h"
#include "UI/TextFit.h"
#include "UI/Tooltip.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

bool ActorCard::IsInjured() const {
  // A card without a member counts as injured, so clicks and drags before Init do nothing.
  return !crewMember || crewMember->health <= 0;
}

void ActorCard::Init(CrewMember& member) {
  // The card keeps just the address and reads health and implants through it later, so the member
  // must outlive the card.
  crewMember = &member;
  crewData =
      CollectionManager::instance ? CollectionManager::instance->GetCrewData(member.crewName) : nullptr;
  Display::SetSprite(icon, crewData ? crewData->GetPortrait() : std::string());
  Display::SetText(nameText, CardUtils::Translate(crewData ? crewData->GetName() : member.crewName));
  if (auto* name = nameText ? nameText->GetComponent<engine::Text>() : nullptr)
    TextFit::Fit(*name, TextFit::kNameSize, TextFit::kNameMinSize);
  SetAccessibleLabel();
  Display::Show(injuredBox, member.health == 0);
}

void ActorCard::SetAccessibleLabel() {
  // With no reader active the label stays empty, and that emptiness is what makes Update try again
  // later.
  if (!engine::ScreenReader::Get().IsActive() || !crewMember) return;
  std::string label = CardUtils::Translate(crewMember->crewName) + ", " + CardUtils::Translate("HEALTH") +
                      " " + std::to_string(crewMember->health) + "/" + std::to_string(crewMember->maxHealth) +
                      ", " + CardUtils::Translate("XP_TILL") + " " +
                      std::to_string(CardUtils::XpTillNextLevel(*crewMember));
  if (!crewMember->implants.empty() && CollectionManager::instance) {
    CardEffectPtr implant = CollectionManager::instance->GetImplant(crewMember->implants[0]);
    label += std::string(", ") + CardUtils::Translate("IMPLANT") + ", " +
             (implant ? CardUtils::TranslateTemplate(implant->GetDescription()) : std::string());
  }
  accessibleLabel = label;
  Display::SetText(accessibleButton, label);
}

void ActorCard::Update() {
  if (accessibleLabel.empty() && engine::ScreenReader::Get().IsActive()) SetAccessibleLabel();
}

void ActorCard::HandleClick() {
  PlayerState* player = PlayerState::instance;
  if (!player || IsInjured() || !heroTargets) return;
  player->ShowClickTargets(*this, *heroTargets);
}

void ActorCard::OnDragStart() {
  PlayerState* player = PlayerState::instance;
  if (!player || IsInjured() || !heroTargets) return;
  player->HighlightTargets(*heroTargets);
  player->SetActiveCard(this);
}

bool ActorCard::OnDragEnd() {
  PlayerState* player = PlayerState::instance;
  if (!player) return false;
  bool placed = false;
  Battler* slot = player->activeTarget.Get();
  if (slot && crewMember && !IsInjured()) {
    // RemoveCard destroys this card's node, so the member is bound to a local first and slot->Init
    // doesn't have to go through the card.
    CrewMember& member = *crewMember;
    if (player->playerCrewHand) player->playerCrewHand->RemoveCard(*this);
    slot->Init(member);
    placed = true;
  }
  // Runs after a missed drop too, so the highlights from OnDragStart don't stay on.
  player->ClearTargets();
  return placed;
}

void ActorCard::OnPointerEnter(const engine::PointerEvent&) {
  PlayerState* player = PlayerState::instance;
  // While a card is active, passing over others must not open their tooltips. Selection has no
  // such test.
  if (player && player->GetActiveCard()) return;
  StartShowing();
}

void ActorCard::OnSelect() {
  StartShowing();
}

void ActorCard::StartShowing() {
  // An earlier run is stopped first, otherwise two routines would fill and place the same
  // tooltips.
  if (showing_) StopRoutine(showing_);
  showing_ = {};
  if (IsActiveAndEnabled()) showing_ = StartRoutine(ShowTooltips());
}

void ActorCard::OnDeselect() {
  HideTooltips();
}

void ActorCard::HideTooltips() {
  if (showing_) StopRoutine(showing_);
  showing_ = {};
  for (auto& tooltip : tooltips)
    if (tooltip) tooltip->Hide();
}

// Tooltip 0 holds health and XP, and tooltip i + 1 holds implant i. Implants beyond the last
// tooltip are left out.
engine::Routine ActorCard::ShowTooltips() {
  if (!crewMember || tooltips.empty()) co_return;
  PlayerState* player = PlayerState::instance;
  int index = 0;
  int count = 1;
  if (player && player->playerCrewHand) {
    index = player->playerCrewHand->IndexOf(*this);
    count = static_cast<int>(player->playerCrewHand->cards.size());
  }
  // Cards in the left half are flipped: in a hand of five, 5 / 2 is 2, so cards 0 and 1 are.
  // Without a crew hand, 0 < 0 is false and nothing is flipped.
  const bool flipped = index < count / 2;
  if (tooltips[0])
    tooltips[0]->Show(CardUtils::Translate("HEALTH") + ": " + std::to_string(crewMember->health) + " /" +
                          std::to_string(crewMember->maxHealth) + "\n" + CardUtils::Translate("XP_TILL") +
                          ": " + std::to_string(CardUtils::XpTillNextLevel(*crewMember)),
                      flipped);
  // Copied because the routine pauses inside the loop, and the member's list could change
  // meanwhile.
  const std::vector<std::string> implants = crewMember->implants;
  for (size_t i = 0; i < implants.size() && i + 1 < tooltips.size(); ++i) {
    Tooltip* tooltip = tooltips[i + 1].Get();
    if (!tooltip) continue;
    CardEffectPtr implant =
        CollectionManager::instance ? CollectionManager::instance->GetImplant(implants[i]) : nullptr;
    tooltip->Show(implant ? CardUtils::TranslateTemplate(implant->GetDescription()) : std::string(), flipped);
    co_await engine::NextFrame();
    Tooltip* previous = tooltips[i].Get();
    // Each tooltip is placed from the one before it, so the order matters: a previous y of 10 and
    // height of 40 put this one at 50.
    if (previous && tooltip)
      tooltip->GetNode().anchoredPosition.y =
          previous->GetNode().anchoredPosition.y + previous->GetNode().sizeDelta.y;
  }
}
