/*
 * Connects the shop's rules to its widgets. Start wires the buttons, builds the Shop with a save
 * callback and a listener, and opens it. From then on a click goes to the Shop, and its answer
 * comes back as an event in OnShopEvent, which updates slots, credits and sounds or opens a
 * dialog. Slot views reach this object through the static instance, set in Awake. The shortcuts in
 * controls_ run only while this is the current view and no dialog is over it; StateEnter,
 * StateExit and the input group's freeze and thaw listeners keep that rule together.
 */
#include "Shop/ShopState.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Cards/CardEffect.h"
#include "Controller/InputGroup.h"
#include "Controller/PlayerControls.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Shop/BlackJackOverlay.h"
#include "Shop/MultiSelectOverlay.h"
#include "Shop/Shop.h"
#include "Shop/ShopCard.h"
#include "Shop/SureOverlay.h"
#include "States/SceneExit.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/TutorialPopup.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "Utils/SaveSystem.h"
#include "Utils/StateMachine.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"

ShopState* ShopState::instance = nullptr;

// Constructor and destructor are defined here, where PlayerControls is a complete type. The header
// only forward-declares it, and std::unique_ptr needs the full type to delete it.
ShopState::ShopState() = default;

ShopState::~ShopState() = default;

void ShopState::Awake() {
  instance = this;
  if (inputSystem) {
    controls_ = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    // The shortcuts start off; StateEnter or a thaw turns them on.
    controls_->Disable();
  }
}

void ShopState::OnDestroy() {
  // Cleared only if it still points here, so a newer ShopState that has already registered itself
  // is not wiped out.
  if (instance == this) instance = nullptr;
}

void ShopState::Start() {
  // 1. Music (a view's draw: never on the rules' generator).
  IListExtensions::Shuffle(shopThemes, engine::Random::Presentation());
  if (!shopThemes.empty() && ThemeManager::instance) ThemeManager::instance->Play(shopThemes.front().name);
  // 2. Buttons.
  WireButtons();
  // 3. A quest run names its challenge.
  if (saveData && saveData->settings.mode == "quest" && !saveData->GetData().challenge.empty()) {
    Display::Show(challengeText, true);
    Display::SetText(challengeText, CardUtils::TranslateTemplate("{" + saveData->GetData().challenge + "}"));
    if (CanvasManager::IsMobile() && menuPanel) menuPanel->sizeDelta.y = 235;
  } else {
    Display::Show(challengeText, false);
  }
  // 4. The shop's rules: a fresh stock, or the one the run was left with; the run is now saved
  // inside the shop.
  if (saveData && CollectionManager::instance) {
    // The folder is captured by value: changing saveFolder after this point does not move the
    // shop's saves. An empty folder selects the default SaveSystem.
    shop_ = std::make_unique<Shop>(
        *saveData, *CollectionManager::instance, [folder = saveFolder](const SaveData& data) {
          const SaveSystem system = folder.empty() ? SaveSystem() : SaveSystem(folder, VEXLANE_SAVE_KEY);
          return system.SaveGame(data);
        });
    // The listener goes in before Open so that the Opened event can fill the shelves. shop_ is
    // assigned by then too, which matters because ShowStock returns at once without it.
    shop_->SetListener([this](const ShopEvent& event) { OnShopEvent(event); });
    shop_->Open();
  } else {
    engine::Log::Error("The shop opened without ", saveData ? "a content catalog" : "a run",
                       ": nothing to sell");
  }
  // 5. Credits and the hints.
  UpdateCredits();
  if (tutorial) tutorial->Open();
  if (implantTutorial && saveData && !saveData->GetData().implants.empty()) implantTutorial->Open();
}

void ShopState::OnShopEvent(const ShopEvent& event) {
  using Kind = ShopEvent::Kind;
  switch (event.kind) {
    case Kind::Opened:
      ShowStock();
      break;
    case Kind::Bought: {
      AudioManager::PlaySound("Buy");
      // A negative slot means there is no view to mark; the sound and the refresh below still
      // happen.
      if (event.slot >= 0) {
        const auto index = static_cast<size_t>(event.slot);
        // An index past the end of the view array gives null, so the purchase stands without a
        // slot to update.
        ShopCard* view = event.voucher ? (index < vouchers.size() ? vouchers[index].Get() : nullptr)
                                       : (index < cards.size() ? cards[index].Get() : nullptr);
        if (view) {
          // Hiding comes first: it also cancels a tooltip still waiting to open over the slot.
          view->HideTooltip();
          view->SetSold();
        }
      }
      // The purchase changed the credits, so the other slots must work out again whether they can
      // be bought.
      Refresh();
      break;
    }
    case Kind::Restocked:
      AudioManager::PlaySound("Buy");
      ShowStock();
      Refresh();
      break;
    case Kind::Stocked: {
      // The event must name a slot that has a view: at() throws std::out_of_range for any other
      // index, including a negative one after the cast.
      const auto index = static_cast<size_t>(event.slot);
      const Shop::Shelf shelf = event.voucher ? Shop::Shelf::VOUCHERS : Shop::Shelf::CARDS;
      ShowSlot(event.voucher ? vouchers.at(index).Get() : cards.at(index).Get(), shop_->SlotAt(shelf, index));
      break;
    }
    case Kind::DeckEditOpened:
      if (multiSelectOverlay)
        multiSelectOverlay->Open(shop_->SharedEditing());
      else
        engine::Log::Warning("The shop has no deck editor to show the edit");
      break;
    case Kind::DeckEditApplied:
    case Kind::TableSettled:
      Refresh();
      break;
    case Kind::TableOpened:
      if (blackJackOverlay)
        blackJackOverlay->Open(shop_->SharedTable());
      else
        engine::Log::Warning("The shop has no blackjack table");
      break;
    case Kind::ImplantChoiceDue:
      OpenImplantOverlay();
      break;
    case Kind::BossRerolled:
      if (bossOverlay)
        bossOverlay();
      else
        engine::Log::Warning("The shop has no boss preview to show the new boss");
      break;
    case Kind::CrewHealed:
      AudioManager::PlaySound("Heal");
      break;
    case Kind::CrewLevelled:
      AudioManager::PlaySound("LevelUp");
      break;
    case Kind::DeckEditSkipped:
    case Kind::CoinsAdded:
    case Kind::Left:
      break;
  }
}

void ShopState::ShowStock() {
  if (!shop_) return;
  // Slots and views are matched by position, so the shop must hold at least as many slots as there
  // are views: six cards and four vouchers.
  for (size_t i = 0; i < cards.size(); ++i) ShowSlot(cards[i].Get(), shop_->Cards()[i]);
  for (size_t i = 0; i < vouchers.size(); ++i) ShowSlot(vouchers[i].Get(), shop_->Vouchers()[i]);
}

void ShopState::ShowSlot(ShopCard* view, const Shop::Slot& slot) {
  if (!view) return;
  // Init clears the sold mark of a present card, so SetSold has to follow it. An empty slot needs
  // no mark, as Init already locks and hides it.
  view->Init(slot.card, saveData);
  if (slot.card && slot.sold) view->SetSold();
}

void ShopState::WireButtons() {
  if (inputGroup) {
    inputGroup->AddFreezeListener([this] {
      if (controls_) controls_->Disable();
    });
    inputGroup->AddThawListener([this](engine::Node* last) {
      // Focus returns to the button that had it before the dialog, if it can still be selected.
      if (InputGroup::IsSelectable(last)) InputGroup::SelectButton(last);
      // The key that closed the dialog above must not also act on the shop.
      thawedFrame_ = GetWorld().GetTime().frameCount;
      // A dialog can also close over another view; the shop's Cancel must stay off there.
      if (controls_ && stateMachine && stateMachine->IsCurrent(this)) controls_->Enable();
    });
  }
  // On a phone these live in the menu panel, which shuts once one is chosen (it is absent on the
  // desktop canvas).
  Display::OnClick(optionsButton, [this] {
    Display::Show(menuPanel, false);
    if (optionsOverlay) optionsOverlay();
  });
  Display::OnClick(shopButton, [this] {
    Display::Show(menuPanel, false);
    SwitchToShop();
  });
  Display::OnClick(deckButton, [this] {
    Display::Show(menuPanel, false);
    if (stateMachine && deckState) stateMachine->ChangeState(deckState.Get());
  });
  Display::OnClick(crewButton, [this] {
    Display::Show(menuPanel, false);
    if (stateMachine && crewState) stateMachine->ChangeState(crewState.Get());
  });
  Display::OnClick(leaveButton, [this] {
    Display::Show(menuPanel, false);
    Leave();
  });
  Display::OnClick(bossButton, [this] {
    Display::Show(menuPanel, false);
    if (bossOverlay) bossOverlay();
  });
  ShowWiredButtons();
  Display::OnClick(rerollButton, [this] { ReRoll(); });
  // Restocking needs at least 5 credits: 4 leaves the button disabled, 5 enables it. UpdateCredits
  // applies the same test whenever the credits are shown again.
  Display::SetInteractable(rerollButton, saveData && saveData->GetData().credits > 4);
  if (CanvasManager::IsMobile()) {
    Display::OnClick(menuToggle, [this] { Display::Show(menuPanel, !Display::IsShown(menuPanel)); });
    Display::OnClick(menuCloseButton, [this] { Display::Show(menuPanel, false); });
    Display::OnClick(cardsTabButton, [this] { UpdateTab("cards"); });
    Display::OnClick(vouchersTabButton, [this] { UpdateTab("vouchers"); });
    UpdateTab("cards");
  }
}

// Called while wiring and again on each StateEnter, so an overlay or view that was assigned in
// between gets its button.
void ShopState::ShowWiredButtons() {
  Display::Show(optionsButton, static_cast<bool>(optionsOverlay));
  Display::Show(bossButton, static_cast<bool>(bossOverlay));
  Display::SetInteractable(deckButton, static_cast<bool>(deckState));
  Display::SetInteractable(crewButton, static_cast<bool>(crewState));
}

void ShopState::StateEnter() {
  Display::Show(menuPanel, false);
  if (scrollContent) {
    if (auto* scroll = scrollContent->GetComponentInParent<engine::ScrollRect>())
      scroll->SetVerticalNormalizedPosition(1);
  }
  Display::SetSprite(shopButton, shopButtonSelected);
  ShowWiredButtons();
  Display::Show(container, true);
  // The run may have changed while another view was up, so buy buttons and spoken labels are
  // worked out again.
  RefreshCards();
  if (CanvasManager::IsMobile()) UpdateTab("cards");
  // If a dialog still holds the group frozen, the thaw listener enables the controls later
  // instead.
  if (controls_ && (!inputGroup || inputGroup->IsActive())) controls_->Enable();
}

void ShopState::StateExit() {
  Display::SetSprite(shopButton, shopButtonDefault);
  Display::Show(container, false);
  if (controls_) controls_->Disable();
}

bool ShopState::IsFrozen() const {
  // An inactive group is enough to freeze the shop. The overlays are also asked directly, which
  // covers a scene without an input group.
  if (inputGroup && !inputGroup->IsActive()) return true;
  return (sureOverlay && sureOverlay->IsOpen()) || (multiSelectOverlay && multiSelectOverlay->IsOpen()) ||
         (blackJackOverlay && blackJackOverlay->IsOpen());
}

void ShopState::Update() {
  if (!controls_ || !controls_->IsEnabled() || IsFrozen()) return;
  // If a dialog closes in frame 500, Cancel is ignored for the rest of frame 500 and works again
  // from frame 501.
  if (GetWorld().GetTime().frameCount == thawedFrame_) return;
  if (controls_->UI.Cancel.WasPerformedThisFrame()) Leave();
}

bool ShopState::CanBuy(const CardData& card) const {
  return shop_ && shop_->CanBuy(card);
}

void ShopState::Buy(const ShopCard& slot) {
  if (!shop_) return;
  // The view is found by its address, and its position is the slot number the shop expects. A view
  // in neither array buys nothing. The result is not returned: it arrives as an event.
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i].Get() == &slot) shop_->Buy(Shop::Shelf::CARDS, i);
  for (size_t i = 0; i < vouchers.size(); ++i)
    if (vouchers[i].Get() == &slot) shop_->Buy(Shop::Shelf::VOUCHERS, i);
}

void ShopState::ReRoll() {
  if (shop_) shop_->ReRoll();
}

void ShopState::Leave() {
  // Without a SureOverlay the question cannot be asked, so the shop is left directly even with
  // implants waiting.
  if (saveData && !saveData->GetData().implants.empty() && sureOverlay) {
    sureOverlay->Open();
    return;
  }
  SaveAndLeave();
}

void ShopState::SaveAndLeave() {
  // The shop is told before the scene change is requested, while its rules and the run are still
  // at hand.
  if (shop_) shop_->Leave();
  SceneExit::Exit(GetWorld(), "NewsScene");
}

void ShopState::SwitchToShop() {
  if (stateMachine) stateMachine->ChangeState(this);
}

void ShopState::Refresh() {
  UpdateCredits();
  RefreshCards();
}

void ShopState::UpdateCredits() {
  // Without a run the label reads 0 and the restock button is disabled.
  const int credits = saveData ? saveData->GetData().credits : 0;
  Display::SetText(creditsText,
                   CardUtils::Format("{0}: {1}", {CardUtils::Translate("CREDITS"), std::to_string(credits)}));
  Display::SetInteractable(rerollButton, credits > 4);
}

void ShopState::RefreshCards() {
  if (!saveData) return;
  for (const auto& slot : cards)
    if (slot) slot->Refresh(*saveData);
  for (const auto& slot : vouchers)
    if (slot) slot->Refresh(*saveData);
}

void ShopState::UpdateTab(const std::string& tab) {
  // Any name other than "vouchers" shows the cards, so one tab is always visible.
  const bool showCards = tab != "vouchers";
  Display::Show(cardsTab, showCards);
  Display::Show(vouchersTab, !showCards);
  Display::SetSprite(cardsTabButton, showCards ? shopButtonSelected : shopButtonDefault);
  Display::SetSprite(vouchersTabButton, showCards ? shopButtonDefault : shopButtonSelected);
  const engine::Ref<engine::Node>& shown = showCards ? cardsTab : vouchersTab;
  // The scroll area follows the visible tab: a tab 900 high gives content 1100 high. Without this,
  // the range would still fit the tab shown before.
  if (scrollContent && shown) scrollContent->sizeDelta.y = shown->sizeDelta.y + 200;
}

bool ShopState::Save() const {
  return shop_ && shop_->Save();
}

void ShopState::OpenImplantOverlay() {
  if (chooseImplantOverlay) {
    // The chooser takes the choice over; it saves the implant the player picks.
    if (shop_) shop_->ImplantChoiceTaken();
    chooseImplantOverlay();
  } else {
    engine::Log::Error("The shop has no implant chooser: the implant voucher gave nothing");
  }
}
