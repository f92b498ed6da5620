#include "Shop/ShopState.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Cards/CardEffect.h"
#include "Controller/InputGroup.h"
#include "Controller/PlayerControls.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Data/Values.h"
#include "Shop/BlackJackOverlay.h"
#include "Shop/MultiSelectOverlay.h"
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

namespace {

// The record name of a stock entry: the text before its first ":".
std::string StockName(const std::string& entry) {
  return entry.substr(0, entry.find(':'));
}

bool StockSold(const std::string& entry) {
  return entry.find(':') != std::string::npos;
}

}  // namespace

ShopState::ShopState() = default;

ShopState::~ShopState() = default;

void ShopState::Awake() {
  instance = this;
  if (inputSystem) {
    controls_ = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    controls_->Disable();
  }
}

void ShopState::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ShopState::Start() {
  // 1. Music.
  IListExtensions::Shuffle(shopThemes);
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
  // 4. The stock: a fresh one, or the one the run was left with.
  if (saveData && saveData->GetData().shopCards.empty())
    DrawStock();
  else
    RestoreStock();
  // 5. Credits and the hints.
  UpdateCredits();
  if (tutorial) tutorial->Open();
  if (implantTutorial && saveData && !saveData->GetData().implants.empty()) implantTutorial->Open();
  // 6. The run is now saved inside the shop.
  Save();
}

void ShopState::WireButtons() {
  if (inputGroup) {
    inputGroup->AddFreezeListener([this] {
      if (controls_) controls_->Disable();
    });
    inputGroup->AddThawListener([this](engine::Node* last) {
      if (InputGroup::IsSelectable(last)) InputGroup::SelectButton(last);
      // The key that closed the dialog above must not also act on the shop.
      thawedFrame_ = GetWorld().GetTime().frameCount;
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
  Display::SetInteractable(rerollButton, saveData && saveData->GetData().credits > 4);
  if (CanvasManager::IsMobile()) {
    Display::OnClick(menuToggle, [this] { Display::Show(menuPanel, !Display::IsShown(menuPanel)); });
    Display::OnClick(menuCloseButton, [this] { Display::Show(menuPanel, false); });
    Display::OnClick(cardsTabButton, [this] { UpdateTab("cards"); });
    Display::OnClick(vouchersTabButton, [this] { UpdateTab("vouchers"); });
    UpdateTab("cards");
  }
}

void ShopState::ShowWiredButtons() {
  Display::Show(optionsButton, static_cast<bool>(optionsOverlay));
  Display::Show(bossButton, static_cast<bool>(bossOverlay));
  Display::SetInteractable(deckButton, static_cast<bool>(deckState));
  Display::SetInteractable(crewButton, static_cast<bool>(crewState));
}

void ShopState::DrawStock() {
  if (!saveData) return;
  PersitentData& run = saveData->GetData();
  CollectionManager* catalog = CollectionManager::instance;
  std::vector<CardDataPtr> forSale, vouchersForSale;
  if (catalog) {
    forSale = catalog->GetCardsForSale(*saveData, static_cast<int>(cards.size()));
    vouchersForSale = catalog->GetVouchersForSale(*saveData);
  }
  run.shopCards.clear();
  run.shopVouchers.clear();
  for (size_t i = 0; i < cards.size(); ++i) {
    const CardDataPtr card = i < forSale.size() ? forSale[i] : nullptr;
    if (card) run.shopCards.push_back(card->GetName());
    if (cards[i]) cards[i]->Init(card, saveData);
  }
  for (size_t i = 0; i < vouchers.size(); ++i) {
    const CardDataPtr card = i < vouchersForSale.size() ? vouchersForSale[i] : nullptr;
    if (card) run.shopVouchers.push_back(card->GetName());
    if (vouchers[i]) vouchers[i]->Init(card, saveData);
  }
}

void ShopState::RestoreStock() {
  if (!saveData) return;
  const PersitentData& run = saveData->GetData();
  CollectionManager* catalog = CollectionManager::instance;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i]) continue;
    const bool stocked = i < run.shopCards.size();
    const CardDataPtr card = stocked && catalog ? catalog->GetCardData(StockName(run.shopCards[i])) : nullptr;
    if (stocked && !card) engine::Log::Warning("The shop's card ", run.shopCards[i], " is no longer made");
    cards[i]->Init(card, saveData);
    if (card && StockSold(run.shopCards[i])) cards[i]->SetSold();
  }
  for (size_t i = 0; i < vouchers.size(); ++i) {
    if (!vouchers[i]) continue;
    const bool stocked = i < run.shopVouchers.size();
    const CardDataPtr card =
        stocked && catalog ? catalog->GetVoucher(StockName(run.shopVouchers[i])) : nullptr;
    if (stocked && !card)
      engine::Log::Warning("The shop's voucher ", run.shopVouchers[i], " is no longer made");
    vouchers[i]->Init(card, saveData);
    if (card && StockSold(run.shopVouchers[i])) vouchers[i]->SetSold();
  }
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
  RefreshCards();
  if (CanvasManager::IsMobile()) UpdateTab("cards");
  if (controls_ && (!inputGroup || inputGroup->IsActive())) controls_->Enable();
}

void ShopState::StateExit() {
  Display::SetSprite(shopButton, shopButtonDefault);
  Display::Show(container, false);
  if (controls_) controls_->Disable();
}

bool ShopState::IsFrozen() const {
  if (inputGroup && !inputGroup->IsActive()) return true;
  return (sureOverlay && sureOverlay->IsOpen()) || (multiSelectOverlay && multiSelectOverlay->IsOpen()) ||
         (blackJackOverlay && blackJackOverlay->IsOpen());
}

void ShopState::Update() {
  if (!controls_ || !controls_->IsEnabled() || IsFrozen()) return;
  if (GetWorld().GetTime().frameCount == thawedFrame_) return;
  if (controls_->UI.Cancel.WasPerformedThisFrame()) Leave();
}

bool ShopState::CanBuy(const CardData& card) const {
  if (!saveData) return false;
  return saveData->GetData().credits >= card.GetPrice(*saveData) && card.CanPurchase(*saveData);
}

void ShopState::Buy(const CardDataPtr& card) {
  if (!card || !saveData) return;
  PersitentData& run = saveData->GetData();
  AudioManager::PlaySound("Buy");
  run.credits = std::max(run.credits - card->GetPrice(*saveData), 0);
  // Shop cards are never upgraded: the plain record name is the saved name.
  if (card->GetCardType() != CardData::TYPE::VOUCHER)
    SaveJson::Add(run.deck, card->GetName(), "deck", SaveJson::maxDeck);
  UpdateCredits();
  RefreshCards();
  for (const auto& effect : card->GetEffects())
    if (effect) effect->OnPurchase(*this, card, *saveData);
  for (std::vector<std::string>* stock : {&run.shopCards, &run.shopVouchers})
    for (std::string& entry : *stock)
      if (entry == card->GetName()) entry += ":SOLD";
  Save();
}

void ShopState::ReRoll() {
  if (!saveData || saveData->GetData().credits < kRerollCost) return;
  saveData->GetData().credits -= kRerollCost;
  AudioManager::PlaySound("Buy");
  DrawStock();
  UpdateCredits();
  RefreshCards();
  Save();
}

void ShopState::Leave() {
  if (saveData && !saveData->GetData().implants.empty() && sureOverlay) {
    sureOverlay->Open();
    return;
  }
  SaveAndLeave();
}

void ShopState::SaveAndLeave() {
  if (saveData) {
    saveData->GetData().shopCards.clear();
    saveData->GetData().shopVouchers.clear();
  }
  Save();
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
  const bool showCards = tab != "vouchers";
  Display::Show(cardsTab, showCards);
  Display::Show(vouchersTab, !showCards);
  Display::SetSprite(cardsTabButton, showCards ? shopButtonSelected : shopButtonDefault);
  Display::SetSprite(vouchersTabButton, showCards ? shopButtonDefault : shopButtonSelected);
  const engine::Ref<engine::Node>& shown = showCards ? cardsTab : vouchersTab;
  if (scrollContent && shown) scrollContent->sizeDelta.y = shown->sizeDelta.y + 200;
}

bool ShopState::Save() const {
  if (!saveData) return false;
  const SaveSystem system = saveFolder.empty() ? SaveSystem() : SaveSystem(saveFolder, VEXLANE_SAVE_KEY);
  return system.SaveGame(*saveData);
}

void ShopState::OpenBlackJack() {
  if (blackJackOverlay)
    blackJackOverlay->Open();
  else
    engine::Log::Warning("The shop has no blackjack table");
}

void ShopState::OpenDeckSelectOverlay(const std::string& titleKey, const std::string& buttonKey,
                                      OnPurchaseEffect::TYPE action, int selectable, int total) {
  if (multiSelectOverlay) multiSelectOverlay->OpenFromDeck(titleKey, buttonKey, action, selectable, total);
}

void ShopState::OpenItemSelectOverlay(const std::string& titleKey, const std::string& buttonKey,
                                      OnPurchaseEffect::TYPE action, int selectable, int total) {
  if (multiSelectOverlay) multiSelectOverlay->OpenItems(titleKey, buttonKey, action, selectable, total);
}

void ShopState::OpenCardSelectOverlay(const std::string& titleKey, const std::string& buttonKey,
                                      OnPurchaseEffect::TYPE action, int selectable, int total) {
  if (multiSelectOverlay) multiSelectOverlay->OpenCards(titleKey, buttonKey, action, selectable, total);
}

void ShopState::OpenImplantOverlay() {
  if (chooseImplantOverlay)
    chooseImplantOverlay();
  else
    engine::Log::Error("The shop has no implant chooser: the implant voucher gave nothing");
}

void ShopState::LevelUpCrew() {
  if (!saveData) return;
  AudioManager::PlaySound("LevelUp");
  const auto& thresholds = Values::levelThresholds;
  for (CrewMember& member : saveData->GetData().crew) {
    // A hero at the top of the table has no next level to reach.
    if (member.level < 0 || member.level >= static_cast<int>(thresholds.size())) continue;
    member.xp = thresholds[static_cast<size_t>(member.level)];
    member.level += 1;
    member.maxHealth += 2;
    member.health += 2;
  }
}

void ShopState::HealCrew(int heal) {
  if (!saveData) return;
  AudioManager::PlaySound("Heal");
  for (CrewMember& member : saveData->GetData().crew)
    if (member.health > 0) member.health = std::min(member.health + heal, member.maxHealth);
}

void ShopState::ReRollBoss() {
  if (!saveData) return;
  saveData->RerollBoss();
  if (bossOverlay)
    bossOverlay();
  else
    engine::Log::Warning("The shop has no boss preview to show the new boss");
}

void ShopState::AddCoins(int increment) {
  if (saveData) SaveJson::AddCount(saveData->settings.coins, increment);
}
