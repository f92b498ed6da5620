#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cards/CardData.h"
#include "Data/AudioData.h"
#include "Shop/Shop.h"
#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

class BlackJackOverlay;
class InputGroup;
class MultiSelectOverlay;
class PlayerControls;
class SaveData;
class ShopCard;
class StateMachine;
class SureOverlay;
class TutorialPopup;

// The shop scene's view of the `Shop` it owns: the shelves of six cards and four vouchers, the
// credits, restock and leave, the question on leaving with implants waiting, the hints and music.
// What a purchase opens (deck edit, blackjack table, implant chooser, boss preview) it hands to the
// dialog that shows it, as the shop's events report it. The rules are all the shop's; the stock
// lives in the run record, so leaving the program and continuing shows the same shelves.
class ShopState : public State {
 public:
  static ShopState* instance;
  static constexpr int kRerollCost = Shop::kRerollCost;

  std::array<engine::Ref<ShopCard>, 6> cards;
  std::array<engine::Ref<ShopCard>, 4> vouchers;
  SaveData* saveData = nullptr;
  std::string saveFolder;  // where the shop saves; empty: the platform's data folder
  engine::Ref<StateMachine> stateMachine;

  engine::Ref<SureOverlay> sureOverlay;
  engine::Ref<MultiSelectOverlay> multiSelectOverlay;
  engine::Ref<BlackJackOverlay> blackJackOverlay;
  // Overlays and views that other parts of the game build; the scene wires them. While one is
  // empty its button stays hidden and the service that needs it logs that it is missing.
  std::function<void()> bossOverlay;           // opens the boss preview (BossOverlay.Open)
  std::function<void()> chooseImplantOverlay;  // offers three implants (ChooseImplantOverlay.Open)
  std::function<void()> optionsOverlay;        // toggles the options menu (OptionsOverlay.Open)
  engine::Ref<State> deckState;                // the deck view (DeckState)
  engine::Ref<State> crewState;                // the crew view (CrewState)

  std::vector<Sound> shopThemes;
  engine::Ref<TutorialPopup> tutorial;
  engine::Ref<TutorialPopup> implantTutorial;

  // Widgets.
  engine::Ref<engine::Node> container;  // the shop view
  engine::Ref<engine::Node> creditsText;
  engine::Ref<engine::Node> rerollButton;
  engine::Ref<engine::Node> leaveButton;
  engine::Ref<engine::Node> bossButton;
  engine::Ref<engine::Node> optionsButton;
  engine::Ref<engine::Node> challengeText;
  // The three view buttons; the deck and crew views mark their own.
  engine::Ref<engine::Node> shopButton;
  engine::Ref<engine::Node> deckButton;
  engine::Ref<engine::Node> crewButton;
  std::string shopButtonSelected;
  std::string shopButtonDefault;
  // The phone layout's menu and tabs; absent on the desktop canvas.
  engine::Ref<engine::Node> menuPanel;
  engine::Ref<engine::Node> menuToggle;
  engine::Ref<engine::Node> menuCloseButton;
  engine::Ref<engine::Node> scrollContent;
  engine::Ref<engine::Node> cardsTab;
  engine::Ref<engine::Node> vouchersTab;
  engine::Ref<engine::Node> cardsTabButton;
  engine::Ref<engine::Node> vouchersTabButton;

  // The shop's focus group: while a dialog freezes it, the shop's shortcuts wait.
  engine::Ref<InputGroup> inputGroup;
  // The shop's own shortcuts (Cancel leaves), when the scene has input.
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;

  ShopState();
  ~ShopState() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void StateEnter() override;
  void StateExit() override;

  // The shop's rules; null until the scene has started with a run and a catalog.
  Shop* GetShop() const { return shop_.get(); }

  bool CanBuy(const CardData& card) const;
  // Buys what the slot view stands for, on its shelf.
  void Buy(const ShopCard& slot);
  void ReRoll();
  // Asks first when implants wait to be installed; else leaves.
  void Leave();
  void SaveAndLeave();
  void SwitchToShop();
  void Refresh();
  void UpdateCredits();
  void RefreshCards();
  void UpdateTab(const std::string& tab);
  // Writes the whole save file; false (logged) when it could not.
  bool Save() const;

  // True while a dialog is over the shop: its shortcuts then wait.
  bool IsFrozen() const;

 private:
  void OnShopEvent(const ShopEvent& event);
  // Shows the shop's slots on the slot views.
  void ShowStock();
  void ShowSlot(ShopCard* view, const Shop::Slot& slot);
  void OpenImplantOverlay();
  void WireButtons();
  // The buttons of what is wired show (boss, options) or work (deck, crew) only when it is there.
  void ShowWiredButtons();
  std::unique_ptr<PlayerControls> controls_;
  std::unique_ptr<Shop> shop_;
  int64_t thawedFrame_ = -1;
};
