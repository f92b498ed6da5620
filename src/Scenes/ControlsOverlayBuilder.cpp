/*
 * Lays out the list of controls from the rows of InputBindings and records each cell for the
 * ControlsOverlay component. Every row becomes a line with a label, a key cell and a pad cell; the
 * cells show a dash until the component writes the bindings into them. The component works from
 * the recorded action, slot, node and fixed flag, so a new row in InputBindings appears here
 * without further wiring, as long as the panel has room for it.
 */
#include "Scenes/ControlsOverlayBuilder.h"

#include <string>

#include "Controller/InputBindings.h"
#include "Controller/InputGroup.h"
#include "Scenes/MenuKit.h"
#include "Scenes/SceneKit.h"
#include "Settings/ControlsOverlay.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

namespace {
// Eighteen rows between the headers and the message line.
constexpr float kFirstRow = -42;
// The eighteenth row is centred at -42 - 17 * 11.5 = -237.5, and the message line begins 258 below
// the panel's top. One more row still fits, a second would run into the message. The step must
// stay above kCellHeight to keep the cells apart.
constexpr float kRowStep = 11.5f;
// These places are measured from the panel's centre. Headers and cells can share them because each
// line is itself centred in the panel.
constexpr float kKeyX = 50, kKeyWidth = 96;
constexpr float kPadX = 150, kPadWidth = 72;
constexpr float kCellHeight = 10.5f;
}  // namespace

ControlsOverlay& ControlsOverlayBuilder::Build(Node& canvas, SaveData& saveData, Node& openButton) {
  const Vec2 size = canvas.sizeDelta;
  Node& root = Place(canvas, "ControlsOverlay", {0.5f, 0.5f}, {0, 0}, size);
  AddImage(root, nullptr, Color{0.05f, 0.03f, 0.1f, 0.85f}, true);
  // The component sits on the canvas and not on the root, which is switched off at the end, so it
  // stays active while the list is hidden.
  auto& controls = canvas.AddComponent<ControlsOverlay>();
  controls.saveData = &saveData;
  controls.overlay = &root;
  controls.openButton = &openButton;

  Node& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, {440, 304});
  // A phone held upright is narrower than the list: the whole list is shown smaller, not cut.
  if (const float fit = (size.x - 8) / 440; fit < 1) panel.localScale = {fit, fit, 1};
  Sliced(AddImage(panel, MenuKit::panelPopup, Color::White(), true), 8);
  Node& title = Place(panel, "Title", {0.5f, 1}, {0, -14}, {200, 14});
  AddText(title, CardUtils::Translate("CONTROLS"), 12, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  const Color header = Hex("#9c8fc4");
  AddText(Place(panel, "KeyHeader", {0.5f, 1}, {kKeyX, -30}, {kKeyWidth, 10}),
          CardUtils::Translate("KEYBOARD"), 7, engine::TextAnchor::MiddleCenter, header);
  Node& padHeader = Place(panel, "PadHeader", {0.5f, 1}, {kPadX, -30}, {kPadWidth, 10});
  AddText(padHeader, CardUtils::Translate("PAD"), 7, engine::TextAnchor::MiddleCenter, header);
  controls.padHeader = &padHeader;

  Node* firstCell = nullptr;
  float y = kFirstRow;
  for (const InputBindings::Row& row : InputBindings::Rows()) {
    std::string name = row.action;
    // The node is named after what follows the first slash, without spaces: "Menu/Next Page"
    // becomes "NextPage". Without a slash, find returns npos, adding one wraps to zero, and the
    // whole name is kept.
    name = name.substr(name.find('/') + 1);
    std::erase(name, ' ');
    Node& line = Place(panel, name, {0.5f, 1}, {0, y}, {420, kCellHeight});
    // The label spans x -205 to -15 of the line and so ends before the key cell, which starts at
    // 2.
    AddText(Place(line, "Label", {0.5f, 0.5f}, {-110, 0}, {190, 10}), CardUtils::Translate(row.label), 7,
            engine::TextAnchor::MiddleLeft);
    const struct {
      const char* name;
      InputBindings::SLOT slot;
      float x, width;
      bool fixed;
    } slots[] = {{"Key", InputBindings::SLOT::KEY, kKeyX, kKeyWidth, row.keyFixed},
                 {"Pad", InputBindings::SLOT::PAD, kPadX, kPadWidth, row.padFixed}};
    for (const auto& slot : slots) {
      Node& cell = MenuKit::MakeButton(line, slot.name, {0.5f, 0.5f}, {slot.x, 0}, {slot.width, kCellHeight},
                                       "-", "Default", 7, false);
      // Focus starts on the first cell that can be rebound, looking at the key before the pad in
      // each row. If all cells are fixed, this stays null and the group gets no first button.
      if (!slot.fixed && !firstCell) firstCell = &cell;
      // Fixed cells are recorded too, with their flag, so that their binding can be shown although
      // it can't be changed.
      controls.cells.push_back({row.action, slot.slot, &cell, slot.fixed});
    }
    y -= kRowStep;
  }
  Node& message = Place(panel, "Message", {0.5f, 0}, {0, 40}, {420, 12});
  AddText(message, "", 7, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  controls.message = &message;
  controls.resetButton = &MenuKit::MakeButton(panel, "Reset", {0.5f, 0}, {-60, 20}, {108, 18},
                                              CardUtils::Translate("RESET_CONTROLS"), "Danger", 8, false);
  controls.closeButton = &MenuKit::MakeButton(panel, "Done", {0.5f, 0}, {60, 20}, {108, 18},
                                              CardUtils::Translate("DONE"), "Primary", 8, false);
  InputGroup& group = MenuKit::AddOverlayGroup(root, firstCell, true);
  controls.group = &group;
  root.SetActive(false);
  return controls;
}
