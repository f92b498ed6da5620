/*
 * Shows the cards of an attached CardChooser and reports the pick back by index. The chooser
 * drives it by events: Opened fills and shows the overlay, and any other kind hides it. A button
 * press only calls Choose and hides nothing itself.
 */
#include "UI/ChooseOverlay.h"

#include "AudioManager/AudioManager.h"
#include "Cards/CardView.h"
#include "UI/Display.h"

ChooseOverlay* ChooseOverlay::instance = nullptr;

void ChooseOverlay::Awake() {
  instance = this;
}

void ChooseOverlay::OnDestroy() {
  // The chooser must not keep a subscriber that is being destroyed.
  if (chooser_) chooser_->Unsubscribe(*this);
  if (instance == this) instance = nullptr;
}

void ChooseOverlay::Attach(CardChooser& chooser) {
  // Set before subscribing, because Show uses the pointer without a check.
  chooser_ = &chooser;
  chooser.Subscribe(*this);
}

void ChooseOverlay::Start() {
  for (size_t i = 0; i < buttons.size(); ++i)
    Display::OnClick(buttons[i], [this, i] {
      if (chooser_) chooser_->Choose(static_cast<int>(i));
    });
  // A choice that opened before Start ran stays on screen.
  if (!IsOpen()) Hide();
}

bool ChooseOverlay::IsOpen() const {
  return Display::IsShown(canvasGroup) && chooser_ && chooser_->IsOpen();
}

void ChooseOverlay::OnChooserEvent(const CardChooserEvent& event) {
  if (event.kind == CardChooserEvent::Kind::Opened) {
    Show();
  } else {
    Hide();
  }
}

void ChooseOverlay::Show() {
  AudioManager::PlaySound("Gadget");
  // Every slot is cleared first, so two cards after an earlier three leave the third slot hidden.
  for (size_t i = 0; i < cardCores.size(); ++i) {
    if (cardCores[i]) Display::Show(engine::Ref<engine::Node>(&cardCores[i]->GetNode()), false);
    Display::Show(cardText[i], false);
    Display::Show(buttons[i], false);
  }
  Display::Show(canvasGroup, true);
  const auto& cards = chooser_->cards;
  for (size_t i = 0; i < cards.size() && i < cardCores.size(); ++i) Fill(i, cards[i]);
  Display::Show(infoText, chooser_->mode == CardChooser::MODE::REWARD);
}

void ChooseOverlay::Fill(size_t slot, const CardDataPtr& record) {
  // A missing record leaves its slot hidden, while the later cards keep their own index for
  // Choose.
  if (slot >= cardCores.size() || !record) return;
  if (CardView* card = cardCores[slot].Get()) {
    card->Init(record, CardCore::SOURCE::PREVIEW, saveData);
    Display::Show(engine::Ref<engine::Node>(&card->GetNode()), true);
    Display::SetText(cardText[slot], card->GetDescription());
  }
  Display::Show(cardText[slot], true);
  Display::Show(buttons[slot], true);
}

void ChooseOverlay::Hide() {
  for (size_t i = 0; i < cardCores.size(); ++i) {
    if (cardCores[i]) Display::Show(engine::Ref<engine::Node>(&cardCores[i]->GetNode()), false);
    Display::Show(cardText[i], false);
    Display::Show(buttons[i], false);
  }
  Display::Show(canvasGroup, false);
}
