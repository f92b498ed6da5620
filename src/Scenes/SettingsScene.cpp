/*
 * Builds the settings screen: a panel of labelled rows, each with its control and a component that
 * works it, then the Done button and the controls overlay. Rows are added through a RowList, which
 * gives them their heights only once all of them exist. The volume rows share one SoundSettings
 * component on the panel, while each switch has its component on its own row. Most components are
 * given the save data, and the nodes they drive, as they are made.
 */
#include "Scenes/SettingsScene.h"

#include "Scenes/SceneTransitionBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Accessible/AccessibleTranslation.h"
#include "Data/SaveData.h"
#include "Scenes/ControlsOverlayBuilder.h"
#include "Scenes/MenuKit.h"
#include "Scenes/SceneKit.h"
#include "Settings/AnnouncementSetting.h"
#include "Settings/CRTToggle.h"
#include "Settings/ColorBlindToggle.h"
#include "Settings/ControlsOverlay.h"
#include "Settings/FullscreenToggle.h"
#include "Settings/ReducedMotionToggle.h"
#include "Settings/ScreenReaderToggle.h"
#include "Settings/SettingsScreen.h"
#include "Settings/SoundSettings.h"
#include "Settings/ToggleButton.h"
#include "Utils/CardUtils.h"
#include "engine/access/AccessibleElement.h"
#include "engine/core/World.h"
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

// The widest spacing of rows; Fit goes below it when they would not fit.
constexpr float kRowHeight = 21;
// Label and control offsets are measured from the row's middle. A label 140 wide spans -150 to
// -10, which leaves the right half to the control.
constexpr float kLabelX = -80;
constexpr float kControlX = 70;
constexpr float kRowsTop = 13;
constexpr float kRowsBottom = 36;  // above the reader's keys

// The panel's rows, top to bottom: each Add makes the next one, and Fit spaces them all to the
// room there is, so a row more never needs the others moved by hand.
class RowList {
 public:
  // Holds plain pointers to nodes that belong to the panel, so the list is only for use while the
  // screen is being built.
  explicit RowList(Node& panel) : panel_(panel) {}
  // A row: its label on the left; the control goes on the right.
  Node& Add(const char* name, const char* key) {
    // Every row starts at the panel's top edge, on top of the others, until Fit moves it.
    Node& row = Place(panel_, name, {0.5f, 1}, {0, 0}, {320, 22});
    Node& label = Place(row, "Label", {0.5f, 0.5f}, {kLabelX, 0}, {140, 12});
    AddText(label, CardUtils::Translate(key), 8, engine::TextAnchor::MiddleLeft);
    rows_.push_back(&row);
    return row;
  }
  // Call it once after the last Add; a row added later would stay at the top edge.
  void Fit() {
    const float room = panel_.sizeDelta.y - kRowsTop - kRowsBottom;
    // The empty case avoids dividing by zero. The 236-high panel has 236 - 13 - 36 = 187 units of
    // room, so eight rows keep the full 21, while the ten of this screen get 18.7 each. Twelve
    // would get 15.6, less than the 16-high buttons in some rows.
    const float step =
        rows_.empty() ? kRowHeight : std::min(kRowHeight, room / static_cast<float>(rows_.size()));
    // The half step centres each row in its share. With ten rows the first lies at -13 - 9.35 =
    // -22.35 and the last at -190.65, so the last share ends exactly at the bottom margin.
    for (size_t i = 0; i < rows_.size(); ++i)
      rows_[i]->anchoredPosition.y = -kRowsTop - step * (static_cast<float>(i) + 0.5f);
  }

 private:
  Node& panel_;
  std::vector<Node*> rows_;
};

// The reader names an icon button by what it does: "Music louder".
void Speaks(Node& button, const std::string& templateText) {
  // The template holds translation keys in braces, such as "{MUSIC} {VOLUME_UP}", rather than text
  // already translated.
  auto& spoken = button.AddComponent<AccessibleTranslation>();
  spoken.templateText = templateText;
  spoken.accessibleButton = &button;
}

// The volume slider between its minus and plus buttons.
void MakeVolume(Node& row, const char* key, Node*& slider, Node*& minus, Node*& plus) {
  // The three nodes go back through the reference parameters, overwriting whatever the caller's
  // pointers held.
  minus = &MenuKit::MakeIconButton(row, "Minus", {kControlX - 62, 0}, MenuKit::iconMinus);
  Speaks(*minus, std::string("{") + key + "} {VOLUME_DOWN}");
  // The slider is 96 wide, so it covers 22 to 118 in the row, and the buttons' centres at 8 and
  // 132 lie 14 units beyond its ends.
  slider = &MenuKit::MakeSlider(row, "Slider", {kControlX, 0}, 96, SoundSettings::kMaxVolume);
  Speaks(*slider, std::string("{") + key + "}");
  plus = &MenuKit::MakeIconButton(row, "Plus", {kControlX + 62, 0}, MenuKit::iconPlus);
  Speaks(*plus, std::string("{") + key + "} {VOLUME_UP}");
}

}  // namespace

void SettingsScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  // The stored builder refers to `saveData` without copying it, so the save data must outlive it.
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData); });
}

void SettingsScene::Build(engine::Scene& scene, SaveData& saveData) {
  engine::World& world = scene.GetWorld();
  // Stays set until the last line clears it, so everything the screen creates belongs between the
  // two calls.
  world.SetBuildScene(&scene);
  const Vec2 canvasSize = world.GetCanvasSize();

  Node& canvas = world.CreateNode("Canvas");
  canvas.anchorMin = canvas.anchorMax = {0.5f, 0.5f};
  canvas.sizeDelta = canvasSize;
  AddImage(canvas, nullptr, Hex("#140f22"));
  Node& background = Place(canvas, "Background", {0.5f, 0.5f}, {0, 0}, canvasSize);
  SceneKit::Cover(background, canvasSize);
  AddImage(background, "Backgrounds/0", Color{1, 1, 1, 0.25f});
  MenuKit::AddServices(canvas, saveData);

  Node& title = Place(canvas, "Title", {0.5f, 1}, {0, -30}, {300, 20});
  AddText(title, CardUtils::Translate("SETTINGS"), 16, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));

  Node& panel = Place(canvas, "Panel", {0.5f, 0.5f}, {0, 2}, {340, 236});
  Sliced(AddImage(panel, MenuKit::panelDark), 6);

  auto& screen = canvas.AddComponent<SettingsScreen>();

  RowList rows(panel);
  // Volumes.
  auto& sound = panel.AddComponent<SoundSettings>();
  sound.saveData = &saveData;
  Node *slider = nullptr, *minus = nullptr, *plus = nullptr;
  MakeVolume(rows.Add("Music", "MUSIC"), "MUSIC", slider, minus, plus);
  // Copied out before the next MakeVolume call, which reuses the same three variables for the
  // effects row.
  sound.musicSlider = slider;
  sound.decreaseMusicButton = minus;
  sound.increaseMusicButton = plus;
  MakeVolume(rows.Add("Effects", "SOUND_EFFECTS"), "SOUND_EFFECTS", slider, minus, plus);
  sound.sfxSlider = slider;
  sound.decreaseSfxButton = minus;
  sound.increaseSfxButton = plus;

  // Switches.
  Node& crtRow = rows.Add("Crt", "SCREEN_FILTER");
  auto& crt = crtRow.AddComponent<CRTToggle>();
  crt.saveData = &saveData;
  crt.toggleButton = &MenuKit::MakeToggle(crtRow, "Toggle", {kControlX, 0});

  Node& colorRow = rows.Add("ColorLabels", "COLOR_LABELS");
  auto& colors = colorRow.AddComponent<ColorBlindToggle>();
  colors.saveData = &saveData;
  colors.toggleButton = &MenuKit::MakeToggle(colorRow, "Toggle", {kControlX, 0});

  Node& readerRow = rows.Add("ScreenReader", "SCREEN_READER");
  auto& reader = readerRow.AddComponent<ScreenReaderToggle>();
  reader.toggleButton = &MenuKit::MakeToggle(readerRow, "Toggle", {kControlX, 0});

  Node& fullRow = rows.Add("Fullscreen", "FULLSCREEN");
  auto& full = fullRow.AddComponent<FullscreenToggle>();
  full.saveData = &saveData;
  full.toggleButton = &MenuKit::MakeToggle(fullRow, "Toggle", {kControlX, 0});
  // The keys that do the same, beside the switch's name.
  if (Node* label = fullRow.FindChild("Label")) label->anchoredPosition.y = 4;
  // With the label raised by 4, its 12-high box ends at -2, just where this 8-high one begins, so
  // both lines fit in the 22-high row.
  Node& fullKeys = Place(fullRow, "Keys", {0.5f, 0.5f}, {kLabelX, -6}, {140, 8});
  AddText(fullKeys, CardUtils::Translate("FULLSCREEN_KEYS"), 7, engine::TextAnchor::MiddleLeft,
          Hex("#9c8fc4"));

  // Pace and motion.
  Node& speedRow = rows.Add("Speed", "GAME_SPEED");
  MenuKit::MakeSpeedButton(speedRow, "Button", {kControlX, 0}, saveData);

  Node& motionRow = rows.Add("ReducedMotion", "REDUCED_MOTION");
  auto& motion = motionRow.AddComponent<ReducedMotionToggle>();
  motion.saveData = &saveData;
  motion.toggleButton = &MenuKit::MakeToggle(motionRow, "Toggle", {kControlX, 0});

  Node& announceRow = rows.Add("Announcements", "COMBAT_ANNOUNCEMENTS");
  Node& announceButton = MenuKit::MakeButton(announceRow, "Button", {0.5f, 0.5f}, {kControlX, 0}, {80, 16},
                                             AnnouncementSetting::Label(false), "Default", 8);
  auto& announce = announceRow.AddComponent<AnnouncementSetting>();
  announce.saveData = &saveData;
  announce.button = &announceButton;
  // Found by name, so it relies on the button's text node being called "Label".
  announce.text = announceButton.FindChild("Label");
  // The setting's name is put before the button's own text for the screen reader, which would
  // otherwise not say what the button changes.
  engine::AccessibleElement::Of(announceButton).prefix = CardUtils::Translate("COMBAT_ANNOUNCEMENTS") + ":";

  Node& controlsRow = rows.Add("Controls", "CONTROLS");
  // Kept in a variable because the controls overlay, built further down, is given this button.
  Node& change = MenuKit::MakeButton(controlsRow, "Change", {0.5f, 0.5f}, {kControlX, 0}, {72, 16},
                                     CardUtils::Translate("CONTROLS_OPEN"));
  // Has to follow the Controls row, the last one added.
  rows.Fit();

  // Its box reaches from 7 to 33 above the panel's bottom, inside the 36 units that `kRowsBottom`
  // keeps free of rows.
  Node& keys = Place(panel, "ReaderKeys", {0.5f, 0}, {0, 20}, {310, 26});
  // The list of controls writes the keys in, as the player has them bound.
  AddText(keys, "", 7, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));

  Node& done = MenuKit::MakeButton(canvas, "Done", {0.5f, 0}, {0, 30}, {80, 20}, CardUtils::Translate("DONE"),
                                   "Primary");
  screen.doneButton = &done;
  // A pad starts on the music volume, at the top of the panel.
  MenuKit::AddScreenGroup(canvas, sound.musicSlider.Get());
  // Built once the panel is complete, since it needs both the Change button and the line of reader
  // keys.
  ControlsOverlayBuilder::Build(canvas, saveData, change).readerKeys = &keys;
  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
}
