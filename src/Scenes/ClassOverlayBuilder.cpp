/*
 * Lays out the class page and gives its ClassOverlay component the means to fill it. Build makes
 * the title, description, keyword note and close button, and a scrolled list with two empty
 * containers, one for class cards and one for the starting deck. The cards themselves are not made
 * here: the overlay gets a cardPrefab function that calls MakeCardView for one card in a given
 * container. Each such card has its face, three tooltips and a ScrollItem tied to the list. Only
 * the page is switched off at the end, while the root with the component stays active.
 */
#include "Scenes/ClassOverlayBuilder.h"

#include <string>

#include "Cards/CardView.h"
#include "Cards/EnergyIcon.h"
#include "Controller/InputGroup.h"
#include "CrewScreen/ClassOverlay.h"
#include "Inventory/InventoryCard.h"
#include "Scenes/BattleSprites.h"
#include "Scenes/CardFaceBuilder.h"
#include "Scenes/CrewWidgets.h"
#include "Scenes/PanelKit.h"
#include "Scenes/SceneKit.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/ScrollItem.h"
#include "UI/Tooltip.h"
#include "Utils/CardUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace S = BattleSprites;
using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

namespace {

// The tip is hidden by an alpha of zero and its node stays active. It must not block raycasts,
// because it would otherwise catch the pointer even while invisible and take it from the cards it
// lies over.
Tooltip& MakeTooltip(Node& card, const char* name, Vec2 position) {
  Node& tip = Place(card, name, {0.5f, 0.5f}, position, {100, 40});
  PanelKit::Panel(tip, "Tooltip");
  auto& tooltip = tip.AddComponent<Tooltip>();
  tip.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  Node& text = Place(tip, "Text", {0.5f, 0.5f}, {0, 0}, {90, 36});
  AddText(text, "", 6, engine::TextAnchor::MiddleLeft);
  tooltip.text = &text;
  Display::SetAlpha(engine::Ref<Node>(&tip), 0);
  return tooltip;
}

// A card face at three quarters of the 64 x 88 frame, for show: cost, art, name, weapon values,
// and its rules text beside it when pointed at or focused, as in the deck view.
Node* MakeCardView(Node& parent, SaveData* saveData, const CardDataPtr& card, engine::ScrollRect* scrolled,
                   float scrollOffset, bool flipped) {
  // The card is placed at the top centre of its container, and whoever calls this moves it to its
  // place in the row. The clear image gives the button an area to be hit on, as the face is a
  // separate child.
  Node& node = Place(parent, "Card", {0.5f, 1}, {0, 0}, {48, 66});
  AddImage(node, nullptr, Color::Clear(), true);
  node.AddComponent<engine::Button>();
  auto& core = node.AddComponent<CardView>();
  core.saveData = saveData;
  // The card's own tooltip is off because InventoryCard below brings three of its own.
  core.showTooltip = false;
  core.accessibleButton = &node;
  Node& face = Place(node, "Face", {0.5f, 0.5f}, {0, 0}, {48, 66});
  AddImage(face, nullptr);
  CardFaceBuilder::Build(face, core);
  // CardFaceBuilder::Build wires the labels and pictures into the core, so it has to run before
  // the core is given its card.
  core.Init(card, CardCore::SOURCE::PREVIEW, saveData);

  auto& view = node.AddComponent<InventoryCard>();
  view.cardCore = &core;
  // The card reaches 24 to the side and 33 up and down from its centre. The tips are 100 x 40, so
  // at 76 to the side one starts 2 beyond the card's edge, and at 56 above or below 3 beyond it.
  view.tooltip = &MakeTooltip(node, "Tooltip", {76, 0});
  view.topTooltip = &MakeTooltip(node, "TopTooltip", {0, 56});
  view.bottomTooltip = &MakeTooltip(node, "BottomTooltip", {0, -56});
  auto& item = node.AddComponent<ScrollItem>();
  item.scrollRect = scrolled;
  item.offset = scrollOffset;
  view.flipped = flipped;
  view.mobile = CanvasManager::IsMobile();
  return &node;
}

}  // namespace

ClassOverlay& ClassOverlayBuilder::Build(Node& canvas, SaveData& saveData) {
  const Vec2 size = canvas.sizeDelta;
  Node& root = Place(canvas, "ClassOverlay", {0.5f, 0.5f}, {0, 0}, size);
  auto& overlay = root.AddComponent<ClassOverlay>();
  overlay.saveData = &saveData;

  Node& page = Place(root, "Page", {0.5f, 0.5f}, {0, 0}, size);
  AddImage(page, "UI/Panel/Overlay", Color{1, 1, 1, 0.9f}, true);
  page.AddComponent<engine::CanvasGroup>();
  overlay.page = &page;
  // Upright, the page stacks: what the class is about on top, the list of cards below, the close
  // button at the foot; otherwise they stand side by side.
  const bool upright = size.y > size.x;
  // An upright canvas of 360 x 640 gives a panel of 348 x 616. The wide panel has a fixed size,
  // and the columns below are measured for it.
  const Vec2 panelSize = upright ? Vec2{size.x - 12, size.y - 24} : Vec2{548, 300};
  Node& panel = Place(page, "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
  Sliced(AddImage(panel, "UI/Panel/Popup", Color::White(), true), 8);

  // The right-hand column (upright, the head): what the class is about.
  const float textWidth = upright ? panelSize.x - 32 : 180;
  Node& title = upright ? Place(panel, "Title", {0.5f, 1}, {0, -22}, {textWidth, 16})
                        : Place(panel, "Title", {1, 1}, {-104, -22}, {180, 16});
  AddText(title, "", 13, engine::TextAnchor::MiddleLeft, Hex("#f8b800"));
  overlay.classTitle = &title;
  Node& description = upright ? Place(panel, "Description", {0.5f, 1}, {0, -36}, {textWidth, 64}, {0.5f, 1})
                              : Place(panel, "Description", {1, 1}, {-104, -36}, {180, 120}, {0.5f, 1});
  AddText(description, "", 7, engine::TextAnchor::UpperLeft);
  overlay.classDescription = &description;
  // Upright the note hangs from the top, under the description. Otherwise it stands on the foot of
  // the column and reaches upward from 44, above the close button, whose top edge is at 31.
  Node& keyword = upright ? Place(panel, "Keyword", {0.5f, 1}, {0, -102}, {textWidth, 30}, {0.5f, 1})
                          : Place(panel, "Keyword", {1, 0}, {-104, 44}, {180, 60}, {0.5f, 0});
  AddText(keyword, "", 7, engine::TextAnchor::LowerLeft);
  overlay.keywordText = &keyword;
  Node& close = CrewWidgets::Button(panel, "Close", upright ? Vec2{0.5f, 0} : Vec2{1, 0},
                                    upright ? Vec2{0, 20} : Vec2{-52, 22}, {76, 18}, "Default",
                                    CardUtils::Translate("CLOSE"));
  overlay.closeButton = &close;

  // The left-hand column (upright, the body): the class cards, then the starting deck, in one
  // scrolled list.
  const Vec2 listSize = upright ? Vec2{panelSize.x - 16, panelSize.y - 176} : Vec2{336, 284};
  const float rowWidth = listSize.x - 16;
  Node& viewport = upright ? Place(panel, "Cards", {0.5f, 0}, {0, 40 + listSize.y / 2}, listSize)
                           : Place(panel, "Cards", {0, 0.5f}, {176, 0}, listSize);
  AddImage(viewport, "UI/Panel/Inset", Color::White(), true);
  Sliced(*viewport.GetComponent<engine::Image>(), 6);
  // The content may be taller than the viewport, and the mask cuts off what reaches beyond it.
  viewport.AddComponent<engine::RectMask>();
  // With anchor and pivot at the top, the content grows downward when its height is raised and its
  // first row stays in place.
  Node& content = Place(viewport, "Content", {0.5f, 1}, {0, 0}, {listSize.x, 250}, {0.5f, 1});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  scroll.movementType = engine::ScrollRect::MovementType::Clamped;
  // The overlay's scrollRect is the content node, whose height must grow with the cards, and not
  // the ScrollRect component.
  overlay.scrollRect = &content;
  Node& cardsHeader = Place(content, "ClassCardsTitle", {0.5f, 1}, {0, -10}, {rowWidth, 12});
  AddText(cardsHeader, CardUtils::Translate("CLASS_CARDS"), 8, engine::TextAnchor::MiddleCenter,
          Hex("#9c8fc4"));
  // Both card containers have no height of their own. Their pivot is at the top, so the cards
  // placed in them hang down from this line.
  Node& cardContainer = Place(content, "ClassCards", {0.5f, 1}, {0, -8}, {rowWidth, 0}, {0.5f, 1});
  overlay.cardContainer = &cardContainer;
  // The deck keeps its place above the bottom of the list, which grows with the class cards.
  Node& deckHeader = Place(content, "StartingDeckTitle", {0.5f, 0}, {0, 228}, {rowWidth, 12});
  AddText(deckHeader, CardUtils::Translate("STARTING_DECK"), 8, engine::TextAnchor::MiddleCenter,
          Hex("#9c8fc4"));
  Node& deckContainer = Place(content, "StartingDeck", {0.5f, 0}, {0, 220}, {rowWidth, 0}, {0.5f, 1});
  overlay.deckContainer = &deckContainer;

  overlay.inputGroup = &CrewWidgets::Group(page, &close, false);
  SaveData* save = &saveData;
  engine::ScrollRect* scrolled = &scroll;
  // The pointers are captured by value because the locals end with Build, while the function lives
  // on in the overlay. The save data and the list's ScrollRect must last as long as the overlay
  // can make cards.
  overlay.cardPrefab = [save, scrolled](Node& parent, const CardDataPtr& card, float offset, bool flipped) {
    return MakeCardView(parent, save, card, scrolled, offset, flipped);
  };
  page.SetActive(false);
  return overlay;
}
