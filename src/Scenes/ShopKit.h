#pragma once

#include <string>
#include <string_view>

#include "Controller/InputGroup.h"
#include "Scenes/SceneKit.h"
#include "UI/ButtonPop.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The pieces the shop scene and its overlays share: buttons and panels on the interface sprites,
// and the dimmed layer that takes every click under a dialog.
namespace ShopKit {

inline constexpr const char* panelDark = "UI/Panel/Dark";
inline constexpr const char* panelLight = "UI/Panel/Light";
inline constexpr const char* panelInset = "UI/Panel/Inset";
inline constexpr const char* panelPopup = "UI/Panel/Popup";
inline constexpr const char* panelTooltip = "UI/Panel/Tooltip";
inline constexpr const char* panelOverlay = "UI/Panel/Overlay";
inline constexpr const char* iconCredits = "Icons/Credits";
inline constexpr const char* iconCheck = "Icons/Check";
inline constexpr const char* iconGear = "Icons/Gear";
inline constexpr const char* iconPlus = "Icons/Plus";
inline constexpr const char* iconMinus = "Icons/Minus";
inline constexpr const char* cardBack = "PlayingCards/Back";

// "UI/Button/<style>/<state>".
inline std::string ButtonSprite(std::string_view style, std::string_view state) {
  return "UI/Button/" + std::string(style) + "/" + std::string(state);
}

inline engine::Image& Panel(engine::Node& node, const char* sprite, bool raycast = false) {
  return SceneKit::Sliced(SceneKit::AddImage(node, sprite, engine::Color::White(), raycast),
                          sprite == panelPopup ? 8.0f : 6.0f);
}

// A button on the interface sprites of `style` ("Default", "Primary", "Danger", "Gold"), with a
// centred label when `label` is not empty. Its label node is "Label".
inline engine::Node& Button(engine::Node& parent, std::string name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size, std::string_view style,
                            std::string_view label, float fontSize = 8) {
  engine::Node& node = SceneKit::Place(parent, std::move(name), anchor, position, size);
  SceneKit::Sliced(
      SceneKit::AddImage(node, ButtonSprite(style, "Normal").c_str(), engine::Color::White(), true), 4);
  auto& button = node.AddComponent<engine::Button>();
  button.spriteSwap = true;
  button.colorTint = false;
  button.spriteState.highlightedSprite = ButtonSprite(style, "Highlighted");
  button.spriteState.pressedSprite = ButtonSprite(style, "Pressed");
  button.spriteState.disabledSprite = ButtonSprite(style, "Disabled");
  button.disabledContentAlpha = SceneKit::kDisabledContentAlpha;
  node.AddComponent<ButtonPop>();
  if (!label.empty()) {
    engine::Node& text = SceneKit::Place(node, "Label", {0.5f, 0.5f}, {0, 0}, size);
    SceneKit::AddText(text, label, fontSize, engine::TextAnchor::MiddleCenter);
  }
  return node;
}

// A dialog's input group: it takes focus while shown and freezes the scene below it. Its container
// ignores the scene's, which is switched off while the dialog is up. A dialog that answers Cancel
// itself does not let the group controller close it.
inline InputGroup& OverlayGroup(engine::Node& node, engine::Node* firstButton, bool closeOnKey) {
  auto* container = node.GetComponent<engine::CanvasGroup>();
  if (!container) container = &node.AddComponent<engine::CanvasGroup>();
  container->ignoreParentGroups = true;
  auto& group = node.AddComponent<InputGroup>();
  group.canvasGroup = container;
  group.firstButton = firstButton;
  group.closeOnKey = closeOnKey;
  return group;
}

// The dimmed layer under a dialog: it covers the canvas and catches every click there.
inline engine::Node& Dimmer(engine::Node& parent, std::string name) {
  engine::Node& node = SceneKit::Place(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, parent.sizeDelta);
  SceneKit::AddImage(node, nullptr, engine::Color{0.05f, 0.03f, 0.1f, 0.85f}, true);
  node.AddComponent<engine::CanvasGroup>().ignoreParentGroups = true;
  return node;
}

// A label that is never drawn: what the screen reader says for the thing it sits on.
inline engine::Node& SpokenLabel(engine::Node& parent) {
  engine::Node& node = SceneKit::Place(parent, "AccessibleLabel", {0.5f, 0.5f}, {0, 0}, {120, 12});
  node.AddComponent<engine::CanvasGroup>().alpha = 0;
  return node;
}

}  // namespace ShopKit
