/*
 * Lays out the implant chooser and wires its parts into a ChooseImplantOverlay component. Build
 * puts the component on a root as large as the canvas, dims it, then makes three columns, each
 * holding a card from BuildCard with a button below it. Entry i of implantBoxes and entry i of
 * selectButtons come from the same column, so a press can be matched to its implant by index. The
 * cards start without icon or text, which are filled in through the pointers that BuildCard stores
 * in the box.
 */
#include "Scenes/ChooseImplantOverlayBuilder.h"

#include <algorithm>

#include <string>

#include "Scenes/PanelKit.h"
#include "UI/ChooseImplantOverlay.h"
#include "UI/ImplantBox.h"
#include "Utils/CardUtils.h"

using engine::Node;
using engine::TextAnchor;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

// The parts hang from the card's top edge at fixed distances, and only the description stretches
// with the size. It starts 66 below the top and is size.y - 72 high, which keeps 6 free at the
// foot: a card 106 high gets 34 for its text. A card must therefore be well over 72 high.
ImplantBox& ChooseImplantOverlayBuilder::BuildCard(Node& parent, Vec2 size) {
  Node& node = Place(parent, "Implant", {0.5f, 0.5f}, {0, 0}, size);
  PanelKit::Panel(node, "Dark");
  auto& box = node.AddComponent<ImplantBox>();
  // The 16-pixel icon at twice its size, in an implant box as on a fighter.
  Node& plate = Place(node, "Plate", {0.5f, 1}, {0, -26}, {40, 40});
  SceneKit::Sliced(AddImage(plate, "Battle/Box_Implant"), 4);
  Node& icon = Place(plate, "Icon", {0.5f, 0.5f}, {0, 0}, {32, 32});
  AddImage(icon, nullptr);
  box.icon = &icon;
  Node& title = Place(node, "Title", {0.5f, 1}, {0, -56}, {size.x - 12, 12});
  AddText(title, "", 8, TextAnchor::MiddleCenter, Hex(PanelKit::kGold));
  box.title = &title;
  Node& description = Place(node, "Description", {0.5f, 1}, {0, -66}, {size.x - 16, size.y - 72}, {0.5f, 1});
  AddText(description, "", 7, TextAnchor::UpperCenter);
  box.description = &description;
  box.accessibleLabel = &PanelKit::AccessibleLabel(node);
  return box;
}

ChooseImplantOverlay& ChooseImplantOverlayBuilder::Build(Node& canvas, SaveData& saveData) {
  Node& root = Place(canvas, "ChooseImplantOverlay", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  auto& overlay = root.AddComponent<ChooseImplantOverlay>();
  overlay.saveData = &saveData;
  overlay.root = &root;
  PanelKit::Dim(root, "Dim");

  // Upright, the three choices stand one above another.
  const bool upright = canvas.sizeDelta.y > canvas.sizeDelta.x;
  Node& heading = Place(root, "Heading", {0.5f, 0.5f}, {0, upright ? 240.0f : 104.0f},
                        {std::min(400.0f, canvas.sizeDelta.x - 16), 18});
  AddText(heading, CardUtils::Translate("CHOOSE_IMPLANT"), 12, TextAnchor::MiddleCenter,
          Hex(PanelKit::kGold));

  for (size_t i = 0; i < 3; ++i) {
    // Upright the columns sit at y 138, -6 and -150, 2 apart; otherwise at x -168, 0 and 168, 12
    // apart.
    Node& column = Place(
        root, "Choice" + std::to_string(i), {0.5f, 0.5f},
        upright ? Vec2{0, 138 - 144 * static_cast<float>(i)} : Vec2{(static_cast<float>(i) - 1) * 168, -6},
        {156, 142});
    ImplantBox& box = BuildCard(column, {156, 106});
    // BuildCard centres the card on its parent. Raised by 18, the 106-high card meets the top of
    // the 142-high column and leaves the foot to the button.
    box.GetNode().anchoredPosition = {0, 18};
    overlay.implantBoxes[i] = &box;
    Node& select = PanelKit::Button(column, "Select", {0.5f, 0}, {0, 10}, {90, 18}, "Primary",
                                    CardUtils::Translate("CHOOSE"));
    overlay.selectButtons[i] = &select;
  }
  // No cancel: an implant must be taken.
  PanelKit::OverlayGroup(root, overlay.selectButtons[1].Get(), false);
  root.SetActive(false);
  return overlay;
}
