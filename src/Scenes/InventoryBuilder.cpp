/*
 * Builds the deck and crew views of the inventory, each a full-size root on the canvas with its
 * state component, a hidden scroll view and a tab button. Both go through the same scroll view and
 * tab helpers, so their containers cover the same area under the top bar. The deck gets one card
 * template and an empty panel, while the crew rows are all built up front. Text that depends on
 * the run is left blank, and the state components receive pointers to the nodes. Sizes derive from
 * the canvas, so it must have its size before either view is built.
 */
#include "Scenes/InventoryBuilder.h"

#include <algorithm>
#include <string>

#include "Battler/XpBar.h"
#include "Cards/CardView.h"
#include "Cards/EnergyIcon.h"
#include "Inventory/CrewState.h"
#include "Inventory/DeckState.h"
#include "Inventory/InventoryCard.h"
#include "Inventory/InventoryCrew.h"
#include "Scenes/BattleSprites.h"
#include "Scenes/CardFaceBuilder.h"
#include "Scenes/PanelKit.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/ScrollItem.h"
#include "UI/ScrollViewDefaults.h"
#include "UI/Tooltip.h"
#include "Utils/CardUtils.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace S = BattleSprites;
using engine::Color;
using engine::Node;
using engine::Ref;
using engine::TextAnchor;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

namespace {

constexpr float kTopBar = 28;  // the shop's bar of tabs and credits above the views

const std::string kTabSprite = "UI/Button/Default/Normal";
const std::string kTabSelectedSprite = "UI/Button/Default/Selected";

// The view's container under the top bar, a vertical scroll view in it, and its content anchored
// at the top.
struct ScrollView {
  // Built inactive. The tab is a child of the root, not of this node, so hiding the container
  // leaves the tab in place.
  Node* container;
  Node* content;
};

ScrollView MakeScrollView(Node& root) {
  const Vec2 size = root.sizeDelta;
  // The top pivot puts the upper edge right under the bar: on a root 324 high the container takes
  // the lower 296.
  Node& container = Place(root, "Container", {0.5f, 1}, {0, -kTopBar}, {size.x, size.y - kTopBar}, {0.5f, 1});
  Node& viewport = Place(container, "Viewport", {0.5f, 0.5f}, {0, 0}, container.sizeDelta);
  viewport.AddComponent<engine::RectMask>();
  AddImage(viewport, nullptr, Color::Clear(), true);
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  viewport.AddComponent<ScrollViewDefaults>().scrollRect = &scroll;
  // Anchored and pivoted at its top, so a change of height extends the content downwards and
  // leaves the first entries where they are.
  Node& content = Place(viewport, "Content", {0.5f, 1}, {0, 0}, container.sizeDelta, {0.5f, 1});
  scroll.content = &content;
  container.SetActive(false);
  return {&container, &content};
}

Node& MakeTab(Node& root, const char* name, float x, const char* key) {
  // The centre lies 14 down, the middle of the 28 high bar. Tabs are 56 wide, so the callers' x of
  // 100 and 160 leave 4 between them.
  Node& tab = PanelKit::Button(root, name, {0, 1}, {x, -14}, {56, 16}, "Default", CardUtils::Translate(key));
  return tab;
}

Tooltip& MakeTooltip(Node& card, const char* name, Vec2 position) {
  Node& tip = Place(card, name, {0.5f, 0.5f}, position, {100, 40});
  PanelKit::Panel(tip, "Tooltip");
  auto& tooltip = tip.AddComponent<Tooltip>();
  // Keeps the tooltip from catching the pointer in place of what lies under it. It is hidden
  // through its alpha, not by deactivation, so without this it would still block while invisible.
  tip.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  Node& text = Place(tip, "Text", {0.5f, 0.5f}, {0, 0}, {90, 36});
  AddText(text, "", 6, TextAnchor::MiddleLeft);
  tooltip.text = &text;
  Display::SetAlpha(Ref<Node>(&tip), 0);
  return tooltip;
}

// The deck view's card: a card face for show, with its rules text in a tooltip beside it.
Node& MakeCardView(Node& parent, SaveData& saveData) {
  Node& card = Place(parent, "Card", {0.5f, 1}, {0, 0}, {48, 66});
  AddImage(card, nullptr, Color::Clear(), true);
  card.AddComponent<engine::Button>();
  auto& core = card.AddComponent<CardView>();
  core.saveData = &saveData;
  // The face's own tooltip is turned off because the InventoryCard below brings three of its own.
  core.showTooltip = false;
  Node& face = Place(card, "Face", {0.5f, 0.5f}, {0, 0}, {48, 66});
  AddImage(face, nullptr);
  CardFaceBuilder::Build(face, core);
  core.accessibleButton = &card;

  auto& view = card.AddComponent<InventoryCard>();
  view.cardCore = &core;
  // One tooltip for each side a card may have room on. Each clears the 48 by 66 card: to the
  // right, 24 and 50 for the half widths leave a gap of 2; above and below, 33 and 20 for the half
  // heights leave 3.
  view.tooltip = &MakeTooltip(card, "Tooltip", {76, 0});
  view.topTooltip = &MakeTooltip(card, "TopTooltip", {0, 56});
  view.bottomTooltip = &MakeTooltip(card, "BottomTooltip", {0, -56});
  card.AddComponent<ScrollItem>();
  return card;
}

// One crew row: portrait, name, level, health or the injured mark, experience bar, implant mark
// and the button that opens the member's details.
// On a narrow (upright) screen the row closes up: the experience, the implant mark and the button
// move in beside the name.
InventoryCrew& MakeCrewRow(Node& parent, size_t index) {
  // A parent 576 wide gives the full 440. One 324 wide gives 312, and any width under 440 switches
  // to the narrow layout, whose positions below are fixed numbers chosen for that case.
  const float width = std::min(440.0f, parent.sizeDelta.x - 12);
  const bool narrow = width < 440;
  // Rows are 58 high and 62 apart, which leaves 4 between them: the first centre is 46 below the
  // top of the content, the second 108.
  Node& node = Place(parent, "Member" + std::to_string(index), {0.5f, 1},
                     {0, -46 - 62 * static_cast<float>(index)}, {width, 58});
  PanelKit::Panel(node, "Dark");
  auto& row = node.AddComponent<InventoryCrew>();

  Node& frame = Place(node, "Frame", {0, 0.5f}, {32, 0}, {52, 52});
  SceneKit::Sliced(AddImage(frame, S::slotFrame), 6);
  Node& portrait = Place(frame, "Portrait", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(portrait, nullptr);
  row.portrait = &portrait;
  // Lies exactly over the portrait, at the same size, as a mark on top of it.
  Node& injuredBox = Place(frame, "Injured", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(injuredBox, S::dead);
  row.injuredBox = &injuredBox;

  // Makes a blank label whose position is its left edge, measured from the row's left side and
  // middle height. Its width parameter hides the row's width inside the lambda.
  auto label = [&node](const char* name, Vec2 position, float width, float size,
                       const char* colour) -> Node& {
    Node& text = Place(node, name, {0, 0.5f}, position, {width, size + 4}, {0, 0.5f});
    AddText(text, "", size, TextAnchor::MiddleLeft, Hex(colour));
    return text;
  };
  row.nameText = &label("Name", {66, 13}, narrow ? 80.0f : 140.0f, 10, PanelKit::kGold);
  row.levelText = &label("Level", {66, 0}, narrow ? 80.0f : 90.0f, 8, "#ffffff");
  Node& heart = Place(node, "HealthIcon", {0, 0.5f}, {71, -14}, {11, 10});
  AddImage(heart, S::iconHealth);
  row.healthIcon = &heart;
  row.healthText = &label("Health", {80, -14}, 60, 8, "#ffffff");
  // Shares the line at -14 with the heart and the health number, so showing both sets at once
  // would overlap them.
  Node& injured = label("InjuredLabel", {66, -14}, 80, 8, PanelKit::kAlert);
  engine::Text* injuredText = injured.GetComponent<engine::Text>();
  injuredText->SetText(CardUtils::Translate("INJURED"));
  row.injuredLabel = &injured;

  const float xpX = narrow ? 150.0f : 190.0f;
  const float xpWidth = narrow ? 62.0f : 82.0f;
  Node& xpLabel = label("XpLabel", {xpX, 4}, 90, 7, PanelKit::kMuted);
  xpLabel.GetComponent<engine::Text>()->SetText(CardUtils::Translate("XP"));
  Node& back = Place(node, "XpBar", {0, 0.5f}, {xpX, -8}, {xpWidth, 5}, {0, 0.5f});
  SceneKit::Sliced(AddImage(back, S::xpBack), 2);
  // Starts at zero width and is pivoted on its left edge, so it grows to the right. Its limit is
  // the bar's width less 2, for instance 80 of 82, which leaves a border of 1 at both ends.
  Node& fill = Place(back, "Fill", {0, 0.5f}, {1, 0}, {0, 3}, {0, 0.5f});
  AddImage(fill, S::xpFill);
  auto& bar = back.AddComponent<XpBar>();
  bar.fill = &fill;
  bar.maxWidth = xpWidth - 2;
  row.xpBar = &bar;

  // In a narrow row the bar ends at 212, this box spans about 217 to 235, and the button of a 312
  // wide row begins at 258. Moving one of them means checking its neighbours.
  Node& implant = Place(node, "Implant", {0, 0.5f}, {narrow ? 226.0f : 300.0f, 0}, {17, 17});
  SceneKit::Sliced(AddImage(implant, S::implantBox), 4);
  Node& implantIcon = Place(implant, "Icon", {0.5f, 0.5f}, {0, 0}, {11, 11});
  AddImage(implantIcon, S::iconImplant);
  // Points at the box, not at the icon inside it, so switching it on or off takes both along.
  row.implantIcon = &implant;

  row.viewButton = &PanelKit::Button(node, "View", {1, 0.5f}, {narrow ? -30.0f : -44.0f, 0},
                                     {narrow ? 48.0f : 64.0f, 18}, "Primary", CardUtils::Translate("INFO"));
  row.accessibleLabel = &PanelKit::AccessibleLabel(node);
  return row;
}

}  // namespace

DeckState& InventoryBuilder::BuildDeckView(Node& canvas, SaveData& saveData) {
  Node& root = Place(canvas, "DeckView", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  auto& deck = root.AddComponent<DeckState>();
  deck.saveData = &saveData;
  // Read once during the build; it also picks the card panel's width below, 180 or 336.
  deck.mobile = CanvasManager::IsMobile();
  const ScrollView view = MakeScrollView(root);
  deck.container = view.container;
  deck.scrollContent = view.content;

  Node& credits = Place(*view.content, "Credits", {0.5f, 1}, {0, -12}, {300, 12});
  AddText(credits, "", 9, TextAnchor::MiddleCenter, Hex(PanelKit::kGold));
  deck.creditsText = &credits;
  // The top pivot holds the panel's upper edge at 26 below the content's top, so a taller panel
  // reaches further down and stays clear of the credits line.
  Node& panel =
      Place(*view.content, "Cards", {0.5f, 1}, {0, -26}, {deck.mobile ? 180.0f : 336.0f, 86}, {0.5f, 1});
  PanelKit::Panel(panel, "Inset");
  deck.cardPanel = &panel;

  Node& templates = root.CreateChild("Templates");
  // The parent is switched off, not the card: the template stays out of sight, while a copy placed
  // under an active parent shows without being activated.
  templates.SetActive(false);
  deck.cardTemplate = &MakeCardView(templates, saveData);

  Node& tab = MakeTab(root, "DeckButton", 100, "DECK");
  deck.deckButton = &tab;
  deck.defaultSprite = kTabSprite;
  deck.selectedSprite = kTabSelectedSprite;
  return deck;
}

CrewState& InventoryBuilder::BuildCrewView(Node& canvas, SaveData& saveData) {
  Node& root = Place(canvas, "CrewView", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  auto& crew = root.AddComponent<CrewState>();
  crew.saveData = &saveData;
  const ScrollView view = MakeScrollView(root);
  crew.container = view.container;
  crew.scrollContent = view.content;

  Node& implants =
      Place(*view.content, "Implants", {0.5f, 1}, {0, -12}, {std::min(440.0f, root.sizeDelta.x - 12), 12});
  AddText(implants, "", 8, TextAnchor::MiddleCenter, Hex(PanelKit::kGold));
  crew.implantsText = &implants;
  // The row count is fixed by the array in CrewState. Rows take their width from the content node,
  // so the scroll view has to exist first.
  for (size_t i = 0; i < crew.inventoryCrew.size(); ++i)
    crew.inventoryCrew[i] = &MakeCrewRow(*view.content, i);

  Node& tab = MakeTab(root, "CrewButton", 160, "CREW");
  crew.crewButton = &tab;
  crew.defaultSprite = kTabSprite;
  crew.selectedSprite = kTabSelectedSprite;
  // Pinned to the tab's upper right corner and hidden at first. Being a child of the tab, it does
  // not depend on the container being open.
  Node& alert = Place(tab, "Alert", {1, 1}, {-2, -2}, {9, 10});
  AddImage(alert, "Icons/Alert");
  alert.SetActive(false);
  crew.alertIcon = &alert;
  return crew;
}
