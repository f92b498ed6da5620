/*
 * Assembles menu widgets as small node trees: a function places a node, hangs pictures and labels
 * under it, attaches the component that runs it and returns the node or that component. The button
 * functions build on MakeButton, which supplies the frame, the state pictures and the pop, and add
 * a label, an icon or a switch. The two group functions attach the focus handling for a screen and
 * for the overlays above it.
 */
#include "Scenes/MenuKit.h"

#include "Accessible/AccessibleUtils.h"
#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "Language/TranslateText.h"
#include "Scenes/SceneAudio.h"
#include "Scenes/SceneKit.h"
#include "Settings/MotionSettings.h"
#include "Settings/SpeedSetting.h"
#include "Settings/ToggleButton.h"
#include "UI/ButtonPop.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Place;
using SceneKit::Sliced;

namespace MenuKit {

// `style` is a folder name and must not be null: "Gold" loads "UI/Button/Gold/Normal". An empty
// `label` creates no "Label" child, which is how AddButton and MakeToggle can add their own under
// that name.
Node& MakeButton(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::string_view label, const char* style, float fontSize, bool pop) {
  Node& node = Place(parent, std::move(name), anchor, position, size);
  const std::string base = std::string("UI/Button/") + style + "/";
  Sliced(AddImage(node, (base + "Normal").c_str(), Color::White(), true), 4);
  auto& button = node.AddComponent<engine::Button>();
  // States show by swapping pictures alone, so a style needs all five: Normal, Highlighted,
  // Pressed, Selected and Disabled.
  button.spriteSwap = true;
  button.colorTint = false;
  button.spriteState.highlightedSprite = base + "Highlighted";
  button.spriteState.pressedSprite = base + "Pressed";
  button.spriteState.selectedSprite = base + "Selected";
  button.spriteState.disabledSprite = base + "Disabled";
  button.disabledContentAlpha = SceneKit::kDisabledContentAlpha;
  // Whether a controller is in use is read once, while the button is built.
  if (pop) node.AddComponent<ButtonPop>().controllerInUse = InputGroup::HasController(parent.GetWorld());
  if (!label.empty()) {
    Node& text = Place(node, "Label", {0.5f, 0.5f}, {0, 1}, size);
    AddText(text, label, fontSize, engine::TextAnchor::MiddleCenter);
  }
  return node;
}

Node& AddButton(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, const char* style,
                std::string_view key, float fontSize) {
  Node& node = MakeButton(parent, std::move(name), anchor, position, size, "", style, fontSize);
  if (!key.empty()) {
    Node& label = node.CreateChild("Label");
    label.FillParent();
    AddKeyText(label, key, fontSize, engine::TextAnchor::MiddleCenter);
  }
  return node;
}

engine::Text& AddKeyText(Node& node, std::string_view key, float size, engine::TextAnchor alignment,
                         Color color) {
  // TranslateText is handed no key of its own, so the text written here is its source for it.
  // Passing an already translated string would leave it nothing to look up.
  engine::Text& label = AddText(node, key, size, alignment, color);
  node.AddComponent<TranslateText>();
  return label;
}

Node& MakeIconButton(Node& parent, std::string name, Vec2 position, const char* icon) {
  Node& node = MakeButton(parent, std::move(name), {0.5f, 0.5f}, position, {16, 16}, "");
  Node& picture = Place(node, "Icon", {0.5f, 0.5f}, {0, 0}, {8, 8});
  AddImage(picture, icon);
  return node;
}

ToggleButton& MakeToggle(Node& parent, std::string name, Vec2 position, bool pop) {
  // Room for the longest "On"/"Off" of the six languages ("Desactivado").
  Node& node = MakeButton(parent, std::move(name), {0.5f, 0.5f}, position, {80, 16}, "", "Default", 8, pop);
  // The switch, 20 wide and centred 14 from the left edge, covers 4 to 24 of the button's 80. The
  // label, 50 wide around 40 + 13 = 53, covers 28 to 78, so the two stay apart.
  Node& picture = Place(node, "Switch", {0, 0.5f}, {14, 0}, {20, 12});
  AddImage(picture, toggleOff);
  Node& label = Place(node, "Label", {0.5f, 0.5f}, {13, 1}, {50, 12});
  AddText(label, "", 8, engine::TextAnchor::MiddleCenter);
  auto& toggle = node.AddComponent<ToggleButton>();
  toggle.text = &label;
  toggle.image = &picture;
  toggle.onSprite = toggleOn;
  toggle.offSprite = toggleOff;
  return toggle;
}

SpeedSetting& MakeSpeedButton(Node& parent, std::string name, Vec2 position, SaveData& saveData, bool pop) {
  Node& node = MakeButton(parent, std::move(name), {0.5f, 0.5f}, position, {80, 16},
                          MotionSettings::Label(MotionSettings::kSpeeds.front()), "Default", 8, pop);
  auto& speed = node.AddComponent<SpeedSetting>();
  speed.saveData = &saveData;
  speed.button = &node;
  // Found by name, so the button has to be made with a non-empty label; the first speed's label
  // serves as the starting text.
  speed.text = node.FindChild("Label");
  return speed;
}

Node& MakeSlider(Node& parent, std::string name, Vec2 position, float width, int max) {
  Node& node = Place(parent, std::move(name), {0.5f, 0.5f}, position, {width, 12});
  // The whole strip takes the pointer, so a press anywhere along it sets the value.
  AddImage(node, nullptr, Color::Clear(), true);
  Node& track = Place(node, "Track", {0.5f, 0.5f}, {0, 0}, {width, 6});
  Sliced(AddImage(track, sliderTrack), 3);
  Node& fill = track.CreateChild("Fill");
  fill.anchorMin = {0, 0};
  fill.anchorMax = {0, 1};
  fill.sizeDelta = {0, 0};
  Sliced(AddImage(fill, sliderFill), 3);
  Node& handleArea = Place(node, "HandleArea", {0.5f, 0.5f}, {0, 0}, {width, 12});
  Node& handle = Place(handleArea, "Handle", {0, 0.5f}, {0, 0}, {8, 12});
  AddImage(handle, sliderHandle);
  auto& slider = node.AddComponent<engine::Slider>();
  // The strip's own image is clear, so the state colours go to the handle, where they can be seen.
  slider.targetGraphic = handle.GetComponent<engine::Image>();
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.SetWholeNumbers(true);
  slider.SetMaxValue(static_cast<float>(max));
  return node;
}

// Meant for one call per canvas: an existing CanvasGroup is reused, but a GroupController and an
// InputGroup are added each time.
InputGroup& AddScreenGroup(Node& canvas, Node* firstButton) {
  auto& groups = canvas.AddComponent<GroupController>();
  auto& group = canvas.AddComponent<InputGroup>();
  group.initialGroup = true;
  group.firstButton = firstButton;
  if (!canvas.GetComponent<engine::CanvasGroup>()) canvas.AddComponent<engine::CanvasGroup>();
  group.canvasGroup = canvas.GetComponent<engine::CanvasGroup>();
  groups.activeGroups.emplace_back(&group);
  return group;
}

// Unlike AddScreenGroup, this creates no controller and leaves `activeGroups` alone, so an overlay
// is not part of the stack from the start.
InputGroup& AddOverlayGroup(Node& node, Node* firstButton, bool closeOnKey) {
  auto* container = node.GetComponent<engine::CanvasGroup>();
  if (!container) container = &node.AddComponent<engine::CanvasGroup>();
  container->ignoreParentGroups = true;
  auto& group = node.AddComponent<InputGroup>();
  group.canvasGroup = container;
  group.firstButton = firstButton;
  group.closeOnKey = closeOnKey;
  return group;
}

void AddServices(Node& canvas, SaveData& saveData) {
  SceneAudio::Build(canvas, saveData);
}

}  // namespace MenuKit
