#include "Scenes/ShopScene.h"

#include <algorithm>

#include "Accessible/AccessibleUtils.h"
#include "AudioManager/AudioManager.h"
#include "Cards/CardView.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "CrewScreen/ClassOverlay.h"
#include "Data/SaveData.h"
#include "Inventory/CrewState.h"
#include "Inventory/DeckState.h"
#include "NewsScreen/BossOverlay.h"
#include "Scenes/BackgroundsBuilder.h"
#include "Scenes/BlackJackOverlayBuilder.h"
#include "Scenes/BossOverlayBuilder.h"
#include "Scenes/ChooseImplantOverlayBuilder.h"
#include "Scenes/ClassOverlayBuilder.h"
#include "Scenes/CrewOverlayBuilder.h"
#include "Scenes/InventoryBuilder.h"
#include "Scenes/MultiSelectOverlayBuilder.h"
#include "Scenes/OptionsOverlayBuilder.h"
#include "Scenes/PreviewCardBuilder.h"
#include "Scenes/SceneAudio.h"
#include "Scenes/SceneTransitionBuilder.h"
#include "Scenes/ShopKit.h"
#include "Settings/OptionsOverlay.h"
#include "Shop/BlackJackOverlay.h"
#include "Shop/MultiSelectOverlay.h"
#include "Shop/ShopCard.h"
#include "Shop/ShopCardSelect.h"
#include "Shop/ShopPanel.h"
#include "Shop/ShopState.h"
#include "Shop/SureOverlay.h"
#include "UI/CanvasManager.h"
#include "UI/ChooseImplantOverlay.h"
#include "UI/CrewOverlay.h"
#include "UI/Display.h"
#include "UI/SafeArea.h"
#include "UI/ScrollViewDefaults.h"
#include "UI/Tooltip.h"
#include "UI/TutorialPopup.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using engine::Color;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

namespace {

// Distance between slot centres. Slots are 58 wide, so neighbours keep a gap of 5.
constexpr float kSlotStep = 63;
Color Gold() {
  return Hex("#f8b800");
}

// Shorthand for the common case of a node measured from its parent's centre.
Node& Centered(Node& parent, std::string name, Vec2 position, Vec2 size) {
  return Place(parent, std::move(name), {0.5f, 0.5f}, position, size);
}

// One slot of a shelf: the card face, the price on the buy button, the sold mark and the tooltip.
ShopCard& MakeSlot(Node& shelf, int index, float x, SaveData& saveData, bool controller) {
  Node& slot = Centered(shelf, "Slot" + std::to_string(index), {x, -6}, {58, 110});
  auto& shopCard = slot.AddComponent<ShopCard>();
  shopCard.controllerInUse = controller;
  CardView& core = PreviewCardBuilder::Build(slot, saveData);
  core.GetNode().anchoredPosition = {0, 16};
  shopCard.cardCore = &core;

  Node& buy = ShopKit::Button(slot, "Buy", {0.5f, 0.5f}, {0, -32}, {46, 16}, "Gold", "");
  shopCard.buyButton = &buy;
  Node& icon = Centered(buy, "Credits", {-11, 0}, {8, 8});
  AddImage(icon, ShopKit::iconCredits);
  shopCard.creditsIcon = &icon;
  Node& price = Centered(buy, "Price", {5, 0}, {22, 10});
  AddText(price, "", 8, engine::TextAnchor::MiddleCenter, Hex("#2b1a06"));
  shopCard.priceLabel = &price;
  auto& select = buy.AddComponent<ShopCardSelect>();
  select.shopCard = &shopCard;
  select.buttonImage = &buy;
  select.selectedSprite = ShopKit::ButtonSprite("Gold", "Selected");
  select.defaultSprite = ShopKit::ButtonSprite("Gold", "Normal");

  // Sold: a stamp across the card face.
  Node& sold = Centered(slot, "Sold", {0, 16}, {54, 14});
  AddImage(sold, nullptr, Hex("#1a1426e6"));
  sold.localEulerAngles.z = 12;
  Node& soldText = Centered(sold, "Text", {0, 0}, {54, 14});
  AddText(soldText, CardUtils::Translate("SOLD"), 8, engine::TextAnchor::MiddleCenter, Hex("#e40058"));
  sold.SetActive(false);
  shopCard.soldLabel = &sold;

  Node& tip = Centered(slot, "Tooltip", {80, 16}, {100, 30});
  ShopKit::Panel(tip, ShopKit::panelTooltip);
  auto& tooltip = tip.AddComponent<Tooltip>();
  tooltip.verticalPadding = 10;
  tip.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  Node& tipText = Centered(tip, "Text", {0, 0}, {90, 26});
  tipText.anchorMin = {0, 0};
  tipText.anchorMax = {1, 1};
  tipText.sizeDelta = {-10, -6};
  AddText(tipText, "", 6, engine::TextAnchor::MiddleLeft);
  tooltip.text = &tipText;
  Display::SetAlpha(Ref<Node>(&tip), 0);
  shopCard.tooltip = &tooltip;
  shopCard.accessibleLabel = &ShopKit::SpokenLabel(slot);
  return shopCard;
}

// A shelf: a panel with its heading and `count` slots side by side.
Node& MakeShelf(Node& parent, std::string name, Vec2 position, int count, std::string_view heading) {
  // Six slots give 63 * 6 + 14 = 392 and four give 266. The slot positions computed in Build use
  // the same step, so a shelf and its slots grow together.
  const float width = kSlotStep * static_cast<float>(count) + 14;
  Node& shelf = Centered(parent, std::move(name), position, {width, 128});
  ShopKit::Panel(shelf, ShopKit::panelDark, true);
  shelf.AddComponent<ShopPanel>();
  // The pivot at the left edge makes x = 8 the start of the heading, whatever its width.
  Node& title = Place(shelf, "Heading", {0, 1}, {8, -9}, {120, 10}, {0, 0.5f});
  AddText(title, heading, 8, engine::TextAnchor::MiddleLeft, Gold());
  return shelf;
}

// A hint of two pages, shown once per player.
TutorialPopup& MakeTutorial(Node& canvas, SaveData& saveData, const std::string& saveFolder, const char* key,
                            const char* first, const char* second) {
  Node& node = Centered(canvas, std::string("Tutorial_") + key, {0, 10}, {240, 96});
  ShopKit::Panel(node, ShopKit::panelPopup, true);
  auto& popup = node.AddComponent<TutorialPopup>();
  popup.tutorialKey = key;
  popup.saveData = &saveData;
  popup.saveFolder = saveFolder;
  Node& one = Centered(node, "First", {0, 10}, {220, 60});
  AddText(one, CardUtils::Translate(first), 8, engine::TextAnchor::MiddleCenter);
  Node& next =
      ShopKit::Button(one, "Next", {0.5f, 0.5f}, {0, -40}, {60, 16}, "Primary", CardUtils::Translate("NEXT"));
  Node& two = Centered(node, "Second", {0, 10}, {220, 60});
  AddText(two, CardUtils::Translate(second), 8, engine::TextAnchor::MiddleCenter);
  Node& done =
      ShopKit::Button(two, "Done", {0.5f, 0.5f}, {0, -40}, {60, 16}, "Primary", CardUtils::Translate("DONE"));
  two.SetActive(false);
  popup.firstGroup = &one;
  popup.secondGroup = &two;
  popup.nextButton = &next;
  popup.doneButton = &done;
  ShopKit::OverlayGroup(node, &next, true);
  node.SetActive(false);
  return popup;
}

// The question asked before leaving. Focus starts on Stay, so confirming at once keeps the player
// in the shop. The root is switched off at the end, after its children and references are
// complete.
SureOverlay& MakeSureOverlay(Node& canvas, ShopState& shop, const ShopScene::Options& options) {
  Node& root = ShopKit::Dimmer(canvas, "SureOverlay");
  auto& sure = root.AddComponent<SureOverlay>();
  sure.shopState = &shop;
  sure.inputSystem = options.input;
  sure.controlsAsset = options.controls;
  Node& box = Centered(root, "Box", {0, 0}, {240, 84});
  ShopKit::Panel(box, ShopKit::panelPopup, true);
  Node& text = Centered(box, "Text", {0, 14}, {220, 40});
  AddText(text, CardUtils::Translate("LEAVE_SHOP_SURE"), 8, engine::TextAnchor::MiddleCenter);
  sure.leaveButton = &ShopKit::Button(box, "Leave", {0.5f, 0.5f}, {-50, -24}, {80, 18}, "Danger",
                                      CardUtils::Translate("LEAVE"));
  sure.stayButton = &ShopKit::Button(box, "Stay", {0.5f, 0.5f}, {50, -24}, {80, 18}, "Primary",
                                     CardUtils::Translate("STAY"));
  // Its Cancel means leave, so the group controller must not take it for "close".
  ShopKit::OverlayGroup(root, sure.stayButton.Get(), false);
  root.SetActive(false);
  return sure;
}

// The desktop canvas: the top bar (credits, the three views, boss intel, options) over both
// shelves side by side, with restock and leave beside the vouchers.
void BuildDesktopShop(Node& root, ShopState& shop, SaveData& saveData, bool controller) {
  // Top bar: credits, the three views, boss intel and options.
  Node& top = Place(root, "Top", {0.5f, 1}, {0, -14}, {576, 28});
  ShopKit::Panel(top, ShopKit::panelDark);
  Node& credits = Place(top, "Credits", {0, 0.5f}, {12, 0}, {130, 12}, {0, 0.5f});
  AddText(credits, "", 9, engine::TextAnchor::MiddleLeft, Gold());
  shop.creditsText = &credits;
  shop.shopButtonSelected = ShopKit::ButtonSprite("Default", "Selected");
  shop.shopButtonDefault = ShopKit::ButtonSprite("Default", "Normal");
  shop.shopButton = &ShopKit::Button(top, "ShopButton", {0.5f, 0.5f}, {-66, 0}, {62, 18}, "Default",
                                     CardUtils::Translate("SHOP"));
  shop.deckButton = &ShopKit::Button(top, "DeckButton", {0.5f, 0.5f}, {0, 0}, {62, 18}, "Default",
                                     CardUtils::Translate("DECK"));
  shop.crewButton = &ShopKit::Button(top, "CrewButton", {0.5f, 0.5f}, {66, 0}, {62, 18}, "Default",
                                     CardUtils::Translate("CREW"));
  shop.bossButton = &ShopKit::Button(top, "BossButton", {1, 0.5f}, {-74, 0}, {84, 18}, "Default",
                                     CardUtils::Translate("BOSS_INFO"));
  Node& gear = ShopKit::Button(top, "Options", {1, 0.5f}, {-16, 0}, {20, 18}, "Default", "");
  AddImage(Centered(gear, "Icon", {0, 0}, {12, 12}), ShopKit::iconGear);
  shop.optionsButton = &gear;

  // The shop view: the two shelves, restock and leave.
  Node& view = Place(root, "ShopView", {0.5f, 0.5f}, {0, -14}, {576, 296});
  shop.container = &view;
  Node& cardShelf = MakeShelf(view, "Cards", {0, 76}, 6, CardUtils::Translate("CARDS_TAB"));
  for (int i = 0; i < 6; ++i) {
    ShopCard& slot = MakeSlot(cardShelf, i, (static_cast<float>(i) - 2.5f) * kSlotStep, saveData, controller);
    // The right half of the shelf explains its cards toward the middle.
    slot.flipTooltip = i >= 3;
    shop.cards[static_cast<size_t>(i)] = &slot;
  }
  Node& voucherShelf = MakeShelf(view, "Vouchers", {-63, -58}, 4, CardUtils::Translate("VOUCHERS_TAB"));
  for (int i = 0; i < 4; ++i)
    shop.vouchers[static_cast<size_t>(i)] =
        &MakeSlot(voucherShelf, i, (static_cast<float>(i) - 1.5f) * kSlotStep, saveData, controller);

  Node& side = Centered(view, "Side", {136, -58}, {120, 128});
  ShopKit::Panel(side, ShopKit::panelDark);
  Node& reroll = ShopKit::Button(side, "Reroll", {0.5f, 0.5f}, {0, 30}, {96, 20}, "Default", "");
  Node& rerollText = Centered(reroll, "Label", {-8, 0}, {70, 12});
  AddText(rerollText, CardUtils::Translate("REROLL"), 8, engine::TextAnchor::MiddleCenter);
  AddImage(Centered(reroll, "Credits", {30, 0}, {8, 8}), ShopKit::iconCredits);
  Node& rerollPrice = Centered(reroll, "Price", {40, 0}, {12, 10});
  AddText(rerollPrice, std::to_string(ShopState::kRerollCost), 8, engine::TextAnchor::MiddleCenter, Gold());
  shop.rerollButton = &reroll;
  shop.leaveButton = &ShopKit::Button(side, "Leave", {0.5f, 0.5f}, {0, -34}, {96, 24}, "Primary",
                                      CardUtils::Translate("LEAVE"), 9);
  Node& challenge = Centered(view, "Challenge", {0, -140}, {400, 12});
  AddText(challenge, "", 7, engine::TextAnchor::MiddleCenter, Hex("#e40058"));
  challenge.SetActive(false);
  shop.challengeText = &challenge;
}

// The phone canvas: one shelf at a time in a scrolled list, switched by two tabs, with big
// touch targets; the views, boss intel, options, restock and leave move into a menu panel that
// the menu button opens and its close button (or choosing anything in it) shuts.
void BuildPhoneShop(Node& root, Vec2 canvasSize, ShopState& shop, SaveData& saveData, bool controller) {
  // Upright or sideways, the list takes the whole screen under the top bar.
  const float width = canvasSize.x;
  const float viewHeight = canvasSize.y - 28;
  Node& top = Place(root, "Top", {0.5f, 1}, {0, -14}, {width, 28});
  ShopKit::Panel(top, ShopKit::panelDark);
  Node& credits = Place(top, "Credits", {0, 0.5f}, {12, 0}, {150, 12}, {0, 0.5f});
  AddText(credits, "", 10, engine::TextAnchor::MiddleLeft, Gold());
  shop.creditsText = &credits;
  shop.shopButtonSelected = ShopKit::ButtonSprite("Default", "Selected");
  shop.shopButtonDefault = ShopKit::ButtonSprite("Default", "Normal");
  Node& toggle = ShopKit::Button(top, "MenuToggle", {1, 0.5f}, {-34, 0}, {56, 22}, "Default", "");
  for (int i = 0; i < 3; ++i)
    AddImage(Centered(toggle, "Bar" + std::to_string(i), {-16, 5 - 5.0f * i}, {10, 2}), nullptr,
             engine::Color::White());
  Node& toggleText = Centered(toggle, "Label", {6, 0}, {36, 12});
  AddText(toggleText, CardUtils::Translate("MENU"), 8, engine::TextAnchor::MiddleCenter);
  shop.menuToggle = &toggle;

  Node& view = Place(root, "ShopView", {0.5f, 0.5f}, {0, -14}, {width, viewHeight});
  shop.container = &view;
  shop.cardsTabButton = &ShopKit::Button(view, "CardsTab", {0.5f, 1}, {-62, -14}, {118, 22}, "Default",
                                         CardUtils::Translate("CARDS_TAB"), 9);
  shop.vouchersTabButton = &ShopKit::Button(view, "VouchersTab", {0.5f, 1}, {62, -14}, {118, 22}, "Default",
                                            CardUtils::Translate("VOUCHERS_TAB"), 9);
  Node& viewport = Place(view, "Viewport", {0.5f, 0}, {0, 0}, {width, viewHeight - 28}, {0.5f, 0});
  viewport.AddComponent<engine::RectMask>();
  AddImage(viewport, nullptr, Color::Clear(), true);
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  viewport.AddComponent<ScrollViewDefaults>().scrollRect = &scroll;
  Node& content = Place(viewport, "Content", {0.5f, 1}, {0, 0}, {width, viewHeight - 28}, {0.5f, 1});
  scroll.content = &content;
  shop.scrollContent = &content;

  // Three slots a row, larger than on the desktop, rows 128 apart.
  constexpr float kStepX = 104, kStepY = 128, kScale = 1.15f;
  auto tab = [&](const char* name, int count) -> Node& {
    const int rows = (count + 2) / 3;
    Node& node =
        Place(content, name, {0.5f, 1}, {0, -8}, {width, kStepY * static_cast<float>(rows)}, {0.5f, 1});
    return node;
  };
  Node& cardsTab = tab("Cards", 6);
  Node& vouchersTab = tab("Vouchers", 4);
  shop.cardsTab = &cardsTab;
  shop.vouchersTab = &vouchersTab;
  auto fill = [&](Node& shelf, int count, auto store) {
    for (int i = 0; i < count; ++i) {
      const int row = i / 3, column = i % 3;
      const int inRow = std::min(3, count - row * 3);
      const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * kStepX;
      ShopCard& slot = MakeSlot(shelf, i, x, saveData, controller);
      Node& node = slot.GetNode();
      node.anchorMin = node.anchorMax = {0.5f, 1};
      node.anchoredPosition = {x, -kStepY * (static_cast<float>(row) + 0.5f)};
      node.localScale = {kScale, kScale, 1};
      // The right column explains its cards toward the middle.
      slot.flipTooltip = column == 2 || (inRow == 2 && column == 1);
      store(i, slot);
    }
  };
  fill(cardsTab, 6, [&](int i, ShopCard& slot) { shop.cards[static_cast<size_t>(i)] = &slot; });
  fill(vouchersTab, 4, [&](int i, ShopCard& slot) { shop.vouchers[static_cast<size_t>(i)] = &slot; });

  // The menu panel, over the right of the screen.
  Node& menu = Place(root, "MenuPanel", {1, 1}, {-6, -32}, {170, 210}, {1, 1});
  ShopKit::Panel(menu, ShopKit::panelPopup, true);
  shop.menuPanel = &menu;
  shop.menuCloseButton = &ShopKit::Button(menu, "Close", {1, 1}, {-16, -14}, {22, 20}, "Danger", "");
  AddImage(Centered(*shop.menuCloseButton, "Icon", {0, 0}, {10, 10}), "Icons/Cross");
  struct Entry {
    const char* name;
    const char* key;
    const char* style;
    engine::Ref<Node>* field;
  };
  const Entry entries[] = {
      {"ShopButton", "SHOP", "Default", &shop.shopButton},
      {"DeckButton", "DECK", "Default", &shop.deckButton},
      {"CrewButton", "CREW", "Default", &shop.crewButton},
      {"BossButton", "BOSS_INFO", "Default", &shop.bossButton},
      {"Options", "OPTIONS", "Default", &shop.optionsButton},
      {"Leave", "LEAVE", "Primary", &shop.leaveButton},
  };
  float y = -38;
  for (const Entry& entry : entries) {
    *entry.field = &ShopKit::Button(menu, entry.name, {0.5f, 1}, {0, y}, {140, 20}, entry.style,
                                    CardUtils::Translate(entry.key), 9);
    y -= 24;
  }
  Node& reroll = ShopKit::Button(menu, "Reroll", {0.5f, 1}, {0, y}, {140, 20}, "Default", "");
  Node& rerollText = Centered(reroll, "Label", {-10, 0}, {90, 12});
  AddText(rerollText, CardUtils::Translate("REROLL"), 9, engine::TextAnchor::MiddleCenter);
  AddImage(Centered(reroll, "Credits", {42, 0}, {8, 8}), ShopKit::iconCredits);
  Node& rerollPrice = Centered(reroll, "Price", {54, 0}, {12, 10});
  AddText(rerollPrice, std::to_string(ShopState::kRerollCost), 8, engine::TextAnchor::MiddleCenter, Gold());
  shop.rerollButton = &reroll;
  // A quest's challenge reads at the foot of the menu, which grows to hold it.
  Node& challenge = Place(menu, "Challenge", {0.5f, 0}, {0, 14}, {150, 20});
  AddText(challenge, "", 7, engine::TextAnchor::MiddleCenter, Hex("#e40058"));
  challenge.SetActive(false);
  shop.challengeText = &challenge;
  // The menu is a group of its own: a pad and the reader move among its entries and Cancel shuts it
  // (not the shop). The menu button stays usable over it, since it shuts the menu too.
  ShopKit::OverlayGroup(menu, shop.shopButton.Get(), true);
  toggle.AddComponent<engine::CanvasGroup>().ignoreParentGroups = true;
  menu.SetActive(false);
}

}  // namespace

void ShopScene::Register(engine::SceneManager& scenes, SaveData& saveData, Options options) {
  // Options is copied into the callback, which keeps the controls asset alive through its shared
  // pointer. The save and the raw input pointer are not owned here and must outlive the
  // registration.
  scenes.Register(kName, [&saveData, options](engine::Scene& scene) { Build(scene, saveData, options); });
}

ShopState& ShopScene::Build(engine::Scene& scene, SaveData& saveData, const Options& options) {
  engine::World& world = scene.GetWorld();
  world.SetBuildScene(&scene);
  const Vec2 canvasSize = world.GetCanvasSize();
  CollectionManager* catalog = CollectionManager::instance;

  Node& canvas = world.CreateNode("Canvas");
  canvas.anchorMin = canvas.anchorMax = {0.5f, 0.5f};
  canvas.sizeDelta = canvasSize;
  AddImage(canvas, nullptr, Hex("#140f22"));
  // Menu navigation: the shop's views are the initial group; its dialogs stack above it.
  auto& groups = canvas.AddComponent<GroupController>();
  groups.inputSystem = options.input;
  groups.controlsAsset = options.controls;
  auto& shopGroup = canvas.AddComponent<InputGroup>();
  shopGroup.initialGroup = true;
  shopGroup.canvasGroup = &canvas.AddComponent<engine::CanvasGroup>();
  groups.activeGroups.emplace_back(&shopGroup);
  BackgroundsBuilder::Build(canvas, saveData, 0.35f);

  // Services of the scene.
  AudioManager& sounds = SceneAudio::Build(canvas, saveData);
  if (options.input) {
    auto* shortcuts = sounds.GetNode().GetComponent<AccessibleUtils>();
    shortcuts->inputSystem = options.input;
    shortcuts->controlsAsset = options.controls;
  }

  // The views' state machine; the deck and crew views join it when they are built.
  Node& states = canvas.CreateChild("States");
  auto& machine = states.AddComponent<StateMachine>();
  auto& shop = states.AddComponent<ShopState>();
  machine.defaultState = &shop;
  shop.stateMachine = &machine;
  shop.saveData = &saveData;
  shop.saveFolder = options.saveFolder;
  shop.inputSystem = options.input;
  shop.controlsAsset = options.controls;
  shop.inputGroup = &shopGroup;
  if (catalog) {
    if (auto themes = catalog->GetAudio("ShopThemes")) shop.shopThemes = themes->GetSounds();
  }

  // The desktop or the phone canvas of the shop, on the same components.
  Node& layout = canvas.CreateChild("Layout");
  layout.anchorMin = {0, 0};
  layout.anchorMax = {1, 1};
  layout.sizeDelta = {0, 0};
  auto& canvases = canvas.AddComponent<CanvasManager>();
  if (CanvasManager::IsMobile()) {
    layout.name = "Phone";
    canvases.mobileCanvas = &layout;
    // Clear of a notch at the top and of the home bar at the bottom.
    auto& safe = layout.AddComponent<SafeArea>();
    safe.canvas = &canvas;
    safe.safeBottom = true;
    BuildPhoneShop(layout, canvasSize, shop, saveData, options.controllerInUse);
  } else {
    layout.name = "Desktop";
    canvases.desktopCanvas = &layout;
    BuildDesktopShop(layout, shop, saveData, options.controllerInUse);
  }

  // The deck and crew views, states of the machine above, after the shop view and before the
  // dialogs so the dialogs cover them too. They switch through the top bar's tabs: the views' own
  // tabs give way, the crew's alert moving onto the bar's crew button.
  DeckState& deck = InventoryBuilder::BuildDeckView(canvas, saveData);
  CrewState& crew = InventoryBuilder::BuildCrewView(canvas, saveData);
  deck.stateMachine = crew.stateMachine = &machine;
  if (deck.deckButton) world.Destroy(*deck.deckButton);
  if (crew.alertIcon) crew.alertIcon->SetParent(shop.crewButton.Get());
  if (crew.crewButton) world.Destroy(*crew.crewButton);
  deck.deckButton = shop.deckButton;
  // The phone's top bar shows the credits over every view; the deck's own line would repeat them.
  if (shop.menuPanel && deck.creditsText) {
    world.Destroy(*deck.creditsText);
    deck.creditsText = nullptr;
    if (deck.cardPanel) deck.cardPanel->anchoredPosition.y = -8;
  }
  crew.crewButton = shop.crewButton;
  deck.defaultSprite = crew.defaultSprite = shop.shopButtonDefault;
  deck.selectedSprite = crew.selectedSprite = shop.shopButtonSelected;
  shop.deckState = &deck;
  shop.crewState = &crew;
  // The phone's menu holds the way back from those views, so it lies above them.
  if (shop.menuPanel) shop.menuPanel->SetParent(&canvas);
  deck.menuPanel = crew.menuPanel = shop.menuPanel;

  // Dialogs over the shop, then the hints over everything.
  shop.multiSelectOverlay =
      &MultiSelectOverlayBuilder::Build(canvas, saveData, options.input, options.controls);
  shop.blackJackOverlay = &BlackJackOverlayBuilder::Build(canvas, saveData);
  shop.sureOverlay = &MakeSureOverlay(canvas, shop, options);
  BossOverlay& boss = BossOverlayBuilder::Build(canvas, saveData);
  shop.bossOverlay = [&boss] { boss.Open(); };
  ChooseImplantOverlay& implants = ChooseImplantOverlayBuilder::Build(canvas, saveData);
  shop.chooseImplantOverlay = [&implants] { implants.Open(); };
  CrewOverlay& details = CrewOverlayBuilder::Build(canvas, saveData);
  crew.crewOverlay = &details;
  ClassOverlay& classPage = ClassOverlayBuilder::Build(canvas, saveData);
  details.classOverlay = [&classPage](const CrewDataPtr& hero) {
    if (hero) classPage.Open(*hero);
  };
  shop.tutorial =
      &MakeTutorial(canvas, saveData, options.saveFolder, "shop", "TUTORIAL_SHOP_1", "TUTORIAL_SHOP_2");
  shop.implantTutorial = &MakeTutorial(canvas, saveData, options.saveFolder, "implant", "TUTORIAL_IMPLANT_1",
                                       "TUTORIAL_IMPLANT_2");
  // The options menu pauses everything, so it lies above everything.
  OptionsOverlay& menu = OptionsOverlayBuilder::Build(canvas, saveData);
  if (options.input) {
    menu.inputSystem = options.input;
    menu.controlsAsset = options.controls;
  }
  shop.optionsOverlay = [&menu] { menu.Open(); };
  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
  return shop;
}
