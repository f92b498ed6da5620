/*
 * Builds a hidden card-picking layer and hands its parts to the MultiSelectOverlay component that
 * drives them. No cards are made here: the overlay receives a function that creates one selectable
 * card under a given parent, with its preview, check mark, two tooltips and spoken label.
 * Positions and widths follow the canvas size, which therefore has to be set before Build is
 * called.
 */
#include "Scenes/MultiSelectOverlayBuilder.h"

#include <algorithm>

#include "Cards/CardView.h"
#include "Scenes/PreviewCardBuilder.h"
#include "Scenes/ShopKit.h"
#include "Shop/MultiSelectOverlay.h"
#include "Shop/SelectableCard.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "Utils/CardUtils.h"
#include "engine/ui/CanvasGroup.h"

using engine::Color;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

namespace {

// A tooltip box above (`below` false) or under the card, growing away from it.
Tooltip& MakeTooltip(Node& parent, const char* name, bool below) {
  // The pivot sits on the edge nearest the card, so added height moves the far edge only. The
  // card's area is 66 high and ends at 33; the upper box starts at 36 and reaches 66, the lower
  // one mirrors it.
  Node& tip =
      Place(parent, name, {0.5f, 0.5f}, {30, below ? -36.0f : 36.0f}, {110, 30}, {0.5f, below ? 1.0f : 0.0f});
  ShopKit::Panel(tip, ShopKit::panelTooltip);
  auto& tooltip = tip.AddComponent<Tooltip>();
  tip.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  Node& text = Place(tip, "Text", {0.5f, 0.5f}, {0, 0}, {100, 26});
  // Replaces the fixed size given to Place: tied to the box's corners, the text keeps following it
  // as it grows. A box of 110 by 30 leaves 100 by 24.
  text.anchorMin = {0, 0};
  text.anchorMax = {1, 1};
  text.sizeDelta = {-10, -6};
  AddText(text, "", 6, engine::TextAnchor::MiddleLeft);
  tooltip.text = &text;
  tooltip.verticalPadding = 10;
  Display::SetAlpha(Ref<Node>(&tip), 0);
  return tooltip;
}

SelectableCard* MakeSelectable(Node& parent, SaveData& saveData) {
  Node& root = Place(parent, "Selectable", {0.5f, 0.5f}, {0, 0}, {48, 66});
  root.AddComponent<engine::CanvasGroup>();
  auto& view = root.AddComponent<SelectableCard>();
  view.canvasGroup = &root;
  CardView& core = PreviewCardBuilder::Build(root, saveData);
  view.cardCore = &core;
  // The check mark hangs on this inner node and the tooltips on the root, so moving `rect` takes
  // the check along and leaves the tooltips in place.
  view.rect = &core.GetNode();
  view.button = &core.GetNode();
  Node& check = Place(core.GetNode(), "Check", {0.5f, 0.5f}, {18, 27}, {12, 12});
  AddImage(check, ShopKit::iconCheck);
  check.SetActive(false);
  view.checkIcon = &check;
  view.topTooltip = &MakeTooltip(root, "TopTooltip", false);
  view.bottomToooltip = &MakeTooltip(root, "BottomTooltip", true);
  view.accessibleLabel = &ShopKit::SpokenLabel(root);
  return &view;
}

}  // namespace

MultiSelectOverlay& MultiSelectOverlayBuilder::Build(Node& canvas, SaveData& saveData) {
  return Build(canvas, saveData, nullptr, nullptr);
}

MultiSelectOverlay& MultiSelectOverlayBuilder::Build(
    Node& canvas, SaveData& saveData, engine::InputSystem* input,
    std::shared_ptr<const engine::InputActionAsset> controls) {
  const Vec2 size = canvas.sizeDelta;
  Node& root = Place(canvas, "MultiSelectOverlay", {0.5f, 0.5f}, {0, 0}, size);
  auto& overlay = root.AddComponent<MultiSelectOverlay>();
  overlay.saveData = &saveData;
  overlay.inputSystem = input;
  overlay.controlsAsset = std::move(controls);

  Node& group = ShopKit::Dimmer(root, "Group");
  overlay.overlay = &group;
  // Upright, the grid grows down from high on the screen, between the title and the buttons.
  const bool upright = size.y > size.x;
  // Keeps 8 free on each side of a narrow canvas: 360 wide gives 344, while 640 wide stops at 420.
  Node& title = Place(group, "Title", {0.5f, 0.5f}, {0, upright ? 220.0f : 136.0f},
                      {std::min(420.0f, size.x - 16), 16});
  AddText(title, "", 10, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  overlay.title = &title;
  Node& rail =
      Place(group, "CardRail", {0.5f, 0.5f}, {0, upright ? 160.0f : 6.0f}, {std::min(520.0f, size.x), 220});
  overlay.cardRail = &rail;

  const float buttonsY = upright ? -236.0f : -136.0f;
  Node& skip = ShopKit::Button(group, "Skip", {0.5f, 0.5f}, {-60, buttonsY}, {80, 18}, "Default",
                               CardUtils::Translate("SKIP"));
  overlay.skipButton = &skip;
  Node& action = ShopKit::Button(group, "Action", {0.5f, 0.5f}, {60, buttonsY}, {80, 18}, "Primary", "");
  Node& actionText = Place(action, "Label", {0.5f, 0.5f}, {0, 0}, {80, 18});
  AddText(actionText, "", 8, engine::TextAnchor::MiddleCenter);
  overlay.actionButton = &action;
  overlay.buttonText = &actionText;

  // The function is kept after Build returns, so it carries a pointer to the save data, which has
  // to outlive the overlay.
  SaveData* save = &saveData;
  overlay.cardPrefab = [save](Node& parent) { return MakeSelectable(parent, *save); };
  // Its own Cancel closes it (and clears the grid), so the group controller leaves it alone.
  ShopKit::OverlayGroup(group, &skip, false);
  // Only the group is switched off; the root with the overlay component stays active.
  group.SetActive(false);
  return overlay;
}
