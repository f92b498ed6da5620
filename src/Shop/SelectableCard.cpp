/*
 * Animates one card of the grid and passes clicks on, without deciding the selection itself. A
 * click goes out through `callback`, and the check mark changes only when ShowSelected is called
 * in return. Pointer and focus events share Highlight and Shrink, which kill the running scale
 * tween before starting the next, so the two do not compete.
 */
#include "Shop/SelectableCard.h"

#include "AudioManager/AudioManager.h"
#include "Cards/CardView.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "Utils/CardUtils.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"

void SelectableCard::Start() {
  Display::OnClick(button, [this] { HandleClick(); });
}

void SelectableCard::AnimateIn(float delay) {
  engine::Ref<engine::Node> card = rect;
  // Scale and alpha are set at once; the tweens are delayed and would leave the card in full view
  // until they begin.
  if (card) card->localScale = {0.5f, 0.5f, 1};
  Display::SetAlpha(canvasGroup, 0);
  fadeTween = Display::FadeTo(canvasGroup, 1, transitionTime).SetDelay(delay);
  punchTween = Display::PunchRotation(card, 2.5f, transitionTime, 20, 1).SetDelay(delay);
  scaleTween = Display::ScaleTo(card, 1, transitionTime).SetDelay(delay).SetEase(engine::Ease::OutBack);
  StartRoutine(BecomeVisible());
}

engine::Routine SelectableCard::BecomeVisible() {
  co_await engine::Wait(0.2);
  visible = true;
}

void SelectableCard::ShowSelected(bool isSelected) {
  // The overlay calls this for the whole grid after a click, so tooltips close only where the mark
  // really changes.
  if (selected != isSelected) HideTooltips();
  selected = isSelected;
  Display::Show(checkIcon, selected);
}

void SelectableCard::HandleClick() {
  if (callback) callback(*this);
}

void SelectableCard::HideTooltips() {
  if (topTooltip) topTooltip->Hide();
  if (bottomToooltip) bottomToooltip->Hide();
}

void SelectableCard::Highlight() {
  if (!visible) return;
  AudioManager::PlaySound("Card");
  punchTween.Kill();
  punchTween = Display::PunchRotation(rect, 2.5f, transitionTime, 20, 1);
  scaleTween.Kill();
  scaleTween = Display::ScaleTo(rect, 1.1f, transitionTime).SetEase(engine::Ease::OutBack);
  // This changes the node order, but the overlay finds a card by its place in its own list, so
  // picks are unaffected.
  GetNode().SetAsLastSibling();
  if (!cardCore) return;
  // A card in the upper half explains itself below; one to the left of the middle, on the left.
  const float canvasHeight = GetWorld().GetCanvasSize().y;
  const bool upperHalf = GetNode().GetWorldPosition().y > canvasHeight * 0.5f;
  // With five columns the middle is 2.5, so columns 0 to 2 count as left, the centre one included.
  const bool leftSide = static_cast<float>(column) < static_cast<float>(columns) * 0.5f;
  Tooltip* tip = upperHalf ? bottomToooltip.Get() : topTooltip.Get();
  if (tip) tip->Show(cardCore->GetDescription(), leftSide);
}

void SelectableCard::Shrink() {
  scaleTween.Kill();
  scaleTween = Display::ScaleTo(rect, 1, transitionTime).SetEase(engine::Ease::OutBack);
}

void SelectableCard::OnPointerEnter(const engine::PointerEvent&) {
  Highlight();
}

void SelectableCard::OnPointerExit(const engine::PointerEvent&) {
  punchTween.Kill();
  // A punch killed midway can leave the card tilted, so the rotation is reset here.
  if (rect) rect->localEulerAngles = {};
  Shrink();
  HideTooltips();
}

void SelectableCard::OnSelect() {
  Highlight();
}

void SelectableCard::OnDeselect() {
  HideTooltips();
  Shrink();
}

void SelectableCard::Update() {
  if (!engine::ScreenReader::Get().IsActive() || !cardCore || !cardCore->Record()) return;
  const CardCore& card = cardCore->Card();
  std::string label = selected ? CardUtils::Translate("SELECTED") + ", " : std::string();
  label += CardUtils::GetAudioDescription(*card.cardData, card.GetColor(), card.GetCost(), card.GetDamage(),
                                          card.GetCharges());
  // The label is rebuilt each frame while a screen reader is active, but written only when it
  // differs.
  if (label != lastLabel_) {
    Display::SetText(accessibleLabel, label);
    lastLabel_ = std::move(label);
  }
}
