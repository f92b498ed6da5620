#include "Scenes/OptionsOverlayBuilder.h"

#include "Controller/InputGroup.h"
#include "Scenes/MenuKit.h"
#include "Scenes/SceneKit.h"
#include "Settings/KeywordOverlay.h"
#include "Settings/OptionsOverlay.h"
#include "Settings/ReducedMotionToggle.h"
#include "Settings/ToggleButton.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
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

// The menu's buttons do not bounce: they are pressed while game time stands still.
Node& MakeButton(Node& parent, const char* name, float y, const char* key, const char* style = "Default") {
  return MenuKit::MakeButton(parent, name, {0.5f, 0.5f}, {0, y}, {120, 20}, CardUtils::Translate(key), style,
                             8, false);
}

// A setting of the menu: its label on the left, its control on the right.
Node& MakeRow(Node& panel, const char* name, float y, const char* key) {
  Node& row = Place(panel, name, {0.5f, 0.5f}, {0, y}, {196, 18});
  Node& label = Place(row, "Label", {0.5f, 0.5f}, {-46, 0}, {100, 12});
  AddText(label, CardUtils::Translate(key), 8, engine::TextAnchor::MiddleLeft);
  return row;
}

}  // namespace

OptionsOverlay& OptionsOverlayBuilder::Build(Node& canvas, SaveData& saveData, bool askBeforeLeaving) {
  const Vec2 size = canvas.sizeDelta;
  Node& root = Place(canvas, "OptionsOverlay", {0.5f, 0.5f}, {0, 0}, size);
  auto& options = root.AddComponent<OptionsOverlay>();
  auto& input = canvas.GetWorld().GetService<engine::InputService>();
  if (!input.GetResourcesFolder().empty()) {
    options.inputSystem = &input.GetInput();
    options.controlsAsset = input.GetControlsAsset();
  }

  Node& modal = Place(root, "Modal", {0.5f, 0.5f}, {0, 0}, size);
  AddImage(modal, nullptr, Color{0.05f, 0.03f, 0.1f, 0.8f}, true);
  options.modal = &modal;

  Node& panel = Place(modal, "Panel", {0.5f, 0.5f}, {0, 0}, {220, 196});
  Sliced(AddImage(panel, MenuKit::panelPopup, Color::White(), true), 8);
  Node& title = Place(panel, "Title", {0.5f, 1}, {0, -20}, {160, 16});
  AddText(title, CardUtils::Translate("OPTIONS"), 12, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  // The pace and motion settings, changed here as on the settings screen; a new speed holds the pause.
  Node& speedRow = MakeRow(panel, "Speed", 50, "GAME_SPEED");
  MenuKit::MakeSpeedButton(speedRow, "Button", {54, 0}, saveData, false);
  Node& motionRow = MakeRow(panel, "ReducedMotion", 28, "REDUCED_MOTION");
  auto& motion = motionRow.AddComponent<ReducedMotionToggle>();
  motion.saveData = &saveData;
  motion.toggleButton = &MenuKit::MakeToggle(motionRow, "Toggle", {54, 0}, false);
  options.closeButton = &MakeButton(panel, "Resume", -4, "RESUME", "Primary");
  options.keywordButton = &MakeButton(panel, "Keywords", -30, "KEYWORDS");
  options.leaveButton = &MakeButton(panel, "Leave", -64, "LEAVE_RUN", "Danger");

  // The glossary covers the menu and takes its clicks while it is open; a sibling of the menu, so the
  // menu's freezing leaves it free.
  Node& glossary = Place(root, "KeywordOverlay", {0.5f, 0.5f}, {0, 0}, size);
  AddImage(glossary, nullptr, Color{0.05f, 0.03f, 0.1f, 0.6f}, true);
  auto& keywords = glossary.AddComponent<KeywordOverlay>();
  // Every keyword of the cards and fighters, one to a line or two, over most of the screen.
  Node& sheet = Place(glossary, "Panel", {0.5f, 0.5f}, {0, 0}, {548, 308});
  // Its pages are laid out for the wide screen; upright, the sheet is shown smaller to fit whole.
  if (const float fit = (size.x - 8) / 548; fit < 1) sheet.localScale = {fit, fit, 1};
  Sliced(AddImage(sheet, MenuKit::panelPopup, Color::White(), true), 8);
  Node& heading = Place(sheet, "Title", {0.5f, 1}, {0, -14}, {260, 16});
  AddText(heading, CardUtils::Translate("KEYWORDS"), 12, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  Node& text = Place(sheet, "Text", {0.5f, 0.5f}, {0, 4}, KeywordOverlay::kPageSize);
  AddText(text, "", KeywordOverlay::kTextSize, engine::TextAnchor::UpperLeft);
  keywords.text = &text;
  keywords.closeButton = &MenuKit::MakeButton(sheet, "Close", {0.5f, 0}, {0, 16}, {80, 18},
                                              CardUtils::Translate("CLOSE"), "Default", 8, false);
  options.keywordOverlay = &keywords;
  MenuKit::AddOverlayGroup(glossary, keywords.closeButton.Get(), true);
  glossary.SetActive(false);

  if (askBeforeLeaving) {
    // Over the menu, as the glossary is: a sibling of the menu, which its freezing leaves free.
    Node& ask = Place(root, "LeaveConfirm", {0.5f, 0.5f}, {0, 0}, size);
    AddImage(ask, nullptr, Color{0.05f, 0.03f, 0.1f, 0.6f}, true);
    Node& sheet = Place(ask, "Panel", {0.5f, 0.5f}, {0, 0}, {260, 110});
    Sliced(AddImage(sheet, MenuKit::panelPopup, Color::White(), true), 8);
    Node& question = Place(sheet, "Text", {0.5f, 0.5f}, {0, 18}, {236, 48});
    AddText(question, CardUtils::Translate("LEAVE_BATTLE_ASK"), 8, engine::TextAnchor::MiddleCenter);
    options.stayButton = &MenuKit::MakeButton(sheet, "Stay", {0.5f, 0}, {-56, 20}, {96, 18},
                                              CardUtils::Translate("STAY"), "Primary", 8, false);
    options.confirmLeaveButton = &MenuKit::MakeButton(sheet, "Leave", {0.5f, 0}, {56, 20}, {96, 18},
                                                      CardUtils::Translate("LEAVE_RUN"), "Danger", 8, false);
    options.leaveConfirm = &ask;
    InputGroup& asking = MenuKit::AddOverlayGroup(ask, options.stayButton.Get(), true);
    engine::Ref<OptionsOverlay> menuRef(&options);
    asking.AddCloseListener([menuRef] {
      if (menuRef) menuRef->Stay();
    });
    ask.SetActive(false);
  }

  // Cancel closes the menu as Resume does, and the game runs on.
  InputGroup& menu = MenuKit::AddOverlayGroup(modal, options.closeButton.Get(), true);
  engine::Ref<OptionsOverlay> self(&options);
  menu.AddCloseListener([self] {
    if (self) self->Close();
  });
  modal.SetActive(false);
  return options;
}
