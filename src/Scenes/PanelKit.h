#pragma once

#include <string>
#include <string_view>

#include "Controller/InputGroup.h"
#include "Scenes/SceneKit.h"
#include "UI/ButtonPop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// The look the screens between battles share: nine-slice panels and buttons from the interface
// art, a dimming layer that takes every click under an overlay, and never-drawn labels for the
// screen reader.
namespace PanelKit {

inline constexpr const char* kGold = "#f8b800";
inline constexpr const char* kAlert = "#e40058";
inline constexpr const char* kMuted = "#9c8fc4";

// A nine-slice panel ("Dark", "Light", "Inset", "Popup", "Tooltip", "Banner").
inline engine::Image& Panel(engine::Node& node, std::string_view kind, bool raycast = false) {
  const std::string sprite = "UI/Panel/" + std::string(kind);
  auto& image = SceneKit::AddImage(node, sprite.c_str(), engine::Color::White(), raycast);
  return SceneKit::Sliced(image, kind == "Popup" ? 8.0f : 6.0f);
}

// The full-screen layer under an overlay: it darkens what is behind and catches its clicks.
inline engine::Node& Dim(engine::Node& parent, std::string name) {
  engine::Node& node = parent.CreateChild(std::move(name));
  node.FillParent();
  SceneKit::AddImage(node, nullptr, engine::Color{0.05f, 0.04f, 0.08f, 0.85f}, true);
  return node;
}

// A button in one of the art's styles ("Default", "Primary", "Danger", "Gold") with a label.
inline engine::Node& Button(engine::Node& parent, std::string name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size, std::string_view style,
                            std::string_view label, float fontSize = 8) {
  engine::Node& node = SceneKit::Place(parent, std::move(name), anchor, position, size);
  const std::string sprites = "UI/Button/" + std::string(style) + "/";
  SceneKit::Sliced(SceneKit::AddImage(node, (sprites + "Normal").c_str(), engine::Color::White(), true), 4);
  auto& button = node.AddComponent<engine::Button>();
  button.colorTint = false;
  button.spriteSwap = true;
  button.spriteState.highlightedSprite = sprites + "Highlighted";
  button.spriteState.pressedSprite = sprites + "Pressed";
  button.spriteState.selectedSprite = sprites + "Selected";
  button.spriteState.disabledSprite = sprites + "Disabled";
  button.disabledContentAlpha = SceneKit::kDisabledContentAlpha;
  node.AddComponent<ButtonPop>();
  engine::Node& text = SceneKit::Place(node, "Label", {0.5f, 0.5f}, {0, 1}, size);
  SceneKit::AddText(text, label, fontSize, engine::TextAnchor::MiddleCenter, SceneKit::Hex("#f8f0d8"));
  return node;
}

// A button that is only a picture (an icon on a small plate).
inline engine::Node& IconButton(engine::Node& parent, std::string name, engine::Vec2 anchor,
                                engine::Vec2 position, const char* icon, engine::Vec2 iconSize,
                                float size = 18) {
  engine::Node& node = Button(parent, std::move(name), anchor, position, {size, size}, "Default", "");
  engine::Node& picture = SceneKit::Place(node, "Icon", {0.5f, 0.5f}, {0, 0}, iconSize);
  SceneKit::AddImage(picture, icon);
  return node;
}

// An overlay's input group: it takes focus while shown and freezes the screen below it. Its container
// ignores the screen's, which is switched off while the overlay is up.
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

// A label the screen reader reads and the screen never shows.
inline engine::Node& AccessibleLabel(engine::Node& parent) {
  engine::Node& node = SceneKit::Place(parent, "AccessibleLabel", {0.5f, 0.5f}, {0, 0}, {120, 10});
  SceneKit::AddText(node, "", 6, engine::TextAnchor::MiddleCenter);
  node.AddComponent<engine::CanvasGroup>().alpha = 0;
  return node;
}

}  // namespace PanelKit
