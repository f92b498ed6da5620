/*
 * Builds the seed pad as a dimmed layer over the canvas, with a panel of keys whose nodes are
 * handed to a SeedOverlay component. The typed value starts empty, and the caller gets the
 * component back with its root node hidden.
 */
#include "Scenes/SeedOverlayBuilder.h"

#include <string>

#include "Controller/InputGroup.h"
#include "CrewScreen/SeedOverlay.h"
#include "Scenes/CrewWidgets.h"
#include "Scenes/MenuKit.h"
#include "Scenes/SceneKit.h"
#include "Utils/CardUtils.h"
#include "engine/ui/CanvasGroup.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

SeedOverlay& SeedOverlayBuilder::Build(Node& canvas) {
  Node& root = Place(canvas, "Seed", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  // The layer takes the pointer across the whole canvas, so clicks beside the panel do not reach
  // the screen behind.
  AddImage(root, nullptr, Color{0.03f, 0.02f, 0.08f, 0.8f}, true);
  auto& pad = root.AddComponent<SeedOverlay>();
  Node& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, {200, 214});
  Sliced(AddImage(panel, MenuKit::panelPopup), 6);
  Node& title = Place(panel, "Title", {0.5f, 1}, {0, -14}, {180, 14});
  AddText(title, CardUtils::Translate("SEED_TITLE"), 10, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  Node& hint = Place(panel, "Hint", {0.5f, 1}, {0, -32}, {184, 18});
  AddText(hint, CardUtils::Translate("SEED_HINT"), 6, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));
  Node& box = Place(panel, "Value", {0.5f, 1}, {0, -56}, {150, 20});
  Sliced(AddImage(box, MenuKit::panelInset), 4);
  Node& value = Place(box, "Text", {0.5f, 0.5f}, {0, 0}, {140, 16});
  AddText(value, "", 10, engine::TextAnchor::MiddleCenter);
  pad.valueText = &value;

  // A telephone's keys: 1 2 3 / 4 5 6 / 7 8 9 / erase 0 done.
  const Vec2 size{44, 22};
  // Key centres, measured from the middle of the panel's top edge. Steps of 50 and 28 leave 6
  // units between keys of 44 x 22.
  auto at = [](int column, int row) { return Vec2{-50.0f + 50.0f * column, -88.0f - 28.0f * row}; };
  for (int d = 1; d <= 9; ++d) {
    // Each digit is stored at its own index. For 6, column 5 % 3 = 2 and row 5 / 3 = 1, which puts
    // the key at (50, -116).
    pad.digitButtons[static_cast<std::size_t>(d)] =
        &CrewWidgets::Button(panel, "Key" + std::to_string(d), {0.5f, 1}, at((d - 1) % 3, (d - 1) / 3), size,
                             "Default", std::to_string(d), 10);
  }
  pad.eraseButton = &CrewWidgets::Button(panel, "Erase", {0.5f, 1}, at(0, 3), size, "Danger",
                                         CardUtils::Translate("ERASE"), 7);
  // Fills slot 0, which the loop skips because this key sits in the bottom row.
  pad.digitButtons[0] = &CrewWidgets::Button(panel, "Key0", {0.5f, 1}, at(1, 3), size, "Default", "0", 10);
  pad.doneButton = &CrewWidgets::Button(panel, "Done", {0.5f, 1}, at(2, 3), size, "Primary",
                                        CardUtils::Translate("DONE"), 8);
  // Needs the digit keys made first, as it is given the 1 key.
  pad.inputGroup = &CrewWidgets::Group(root, pad.digitButtons[1].Get(), false, true);
  root.SetActive(false);
  return pad;
}
