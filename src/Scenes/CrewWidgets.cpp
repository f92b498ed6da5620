/*
 * Assembles node trees and wires their components by pointer, so a scene can be put together
 * before it wakes. Canvas comes first: it puts the GroupController on the root, and an initial
 * Group below searches its parents for that controller. The builders hand back references to what
 * they made and keep no state of their own.
 */
#include "Scenes/CrewWidgets.h"

#include "AudioManager/AudioManager.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "CrewScreen/ClassOverlay.h"
#include "CrewScreen/SelectedCrewBox.h"
#include "Scenes/SceneKit.h"
#include "UI/ButtonPop.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

Node& CrewWidgets::Canvas(engine::World& world, SaveData& saveData) {
  const Vec2 size = world.GetCanvasSize();
  Node& canvas = world.CreateNode("Canvas");
  // With both anchors on one point, sizeDelta is the full size and not a margin added to the
  // parent's.
  canvas.anchorMin = canvas.anchorMax = {0.5f, 0.5f};
  canvas.sizeDelta = size;
  AddImage(canvas, nullptr, Hex("#140f22"));
  canvas.AddComponent<GroupController>();
  Node& audio = canvas.CreateChild("Audio");
  auto& sounds = audio.AddComponent<AudioManager>();
  // Looked up once, here: if no CollectionManager exists yet, the player is left with null audio
  // data.
  sounds.audioData =
      CollectionManager::instance ? CollectionManager::instance->GetAudio("SoundEffects") : nullptr;
  // Only the address is kept, so the save data must outlive this node.
  sounds.saveData = &saveData;
  return canvas;
}

InputGroup& CrewWidgets::Group(Node& node, Node* firstButton, bool initial, bool closeOnKey) {
  // The node may already carry a CanvasGroup, which is reused so that the input group drives the
  // same one.
  auto* container = node.GetComponent<engine::CanvasGroup>();
  if (!container) container = &node.AddComponent<engine::CanvasGroup>();
  auto& group = node.AddComponent<InputGroup>();
  group.canvasGroup = container;
  group.firstButton = firstButton;
  group.initialGroup = initial;
  group.closeOnKey = closeOnKey;
  // The scene is not awake yet: its controller is the canvas's, not the static instance.
  if (auto* controller = node.GetComponentInParent<GroupController>(true); initial && controller)
    controller->activeGroups.emplace_back(&group);
  return group;
}

Node& CrewWidgets::Button(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                          std::string_view style, std::string_view label, float fontSize) {
  // The style is used unchecked as a folder name: "Gold" makes the normal sprite
  // "UI/Button/Gold/Normal".
  const std::string base = "UI/Button/" + std::string(style) + "/";
  Node& node = Place(parent, std::move(name), anchor, position, size);
  Sliced(AddImage(node, (base + "Normal").c_str(), Color::White(), true), 4);
  auto& button = node.AddComponent<engine::Button>();
  // The state sprites, and the tint's fade while disabled.
  button.spriteSwap = true;
  button.spriteState.highlightedSprite = base + "Highlighted";
  button.spriteState.pressedSprite = base + "Pressed";
  button.spriteState.selectedSprite = base + "Selected";
  button.spriteState.disabledSprite = base + "Disabled";
  button.disabledContentAlpha = SceneKit::kDisabledContentAlpha;
  node.AddComponent<ButtonPop>();
  // An empty label adds no child at all, so a lookup of "Label" on such a button finds nothing.
  // Otherwise the text box is 4 units narrower than the button: 60 x 16 gives 56 x 16.
  if (!label.empty()) {
    Node& text = Place(node, "Label", {0.5f, 0.5f}, {0, 0}, size - Vec2{4, 0});
    AddText(text, label, fontSize, engine::TextAnchor::MiddleCenter);
  }
  return node;
}

// Hides the text with a zero alpha while the node stays active. The size is the parent's sizeDelta
// at this moment, so set the parent's size first; later changes are not followed.
Node& CrewWidgets::AccessibleLabel(Node& parent) {
  Node& label = Place(parent, "Accessible", {0.5f, 0.5f}, {0, 0}, parent.sizeDelta);
  AddText(label, "", 6, engine::TextAnchor::MiddleCenter);
  label.AddComponent<engine::CanvasGroup>().alpha = 0;
  return label;
}

// The texts start empty and the portrait has no sprite; the SelectedCrewBox gets pointers to them
// to fill in. The overlay is also held by pointer, so it must exist first and outlive the box.
SelectedCrewBox& CrewWidgets::CrewBox(Node& parent, std::string name, Vec2 position,
                                      ClassOverlay& classOverlay) {
  Node& box = Place(parent, std::move(name), {0.5f, 0.5f}, position, {112, 112});
  Sliced(AddImage(box, "UI/Panel/Dark", Color::White(), true), 6);
  box.AddComponent<engine::Button>();
  box.AddComponent<ButtonPop>();
  auto& crewBox = box.AddComponent<SelectedCrewBox>();
  crewBox.button = &box;
  crewBox.classOverlay = &classOverlay;
  // The frame is placed from the top edge, 34 units down; the name and class are placed from the
  // bottom edge, 30 and 16 units up.
  Node& frame = Place(box, "Frame", {0.5f, 1}, {0, -34}, {56, 56});
  Sliced(AddImage(frame, "Battle/Slot/Frame"), 6);
  Node& portrait = Place(frame, "Portrait", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(portrait, nullptr);
  crewBox.crewImage = &portrait;
  Node& nameText = Place(box, "Name", {0.5f, 0}, {0, 30}, {104, 12});
  AddText(nameText, "", 9, engine::TextAnchor::MiddleCenter);
  crewBox.crewNameText = &nameText;
  Node& classText = Place(box, "Class", {0.5f, 0}, {0, 16}, {104, 10});
  AddText(classText, "", 7, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));
  crewBox.crewClassText = &classText;
  crewBox.accessibleLabel = &AccessibleLabel(box);
  return crewBox;
}

void CrewWidgets::WorldInput(engine::World& world, engine::InputSystem*& input,
                             std::shared_ptr<const engine::InputActionAsset>& asset) {
  auto& service = world.GetService<engine::InputService>();
  // Leaves both outputs untouched, so callers must set them to null beforehand to tell that there
  // is no input.
  if (service.GetResourcesFolder().empty()) return;
  input = &service.GetInput();
  asset = service.GetControlsAsset();
}
