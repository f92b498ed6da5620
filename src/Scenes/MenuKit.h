#pragma once

#include <string>
#include <string_view>

#include "Controller/InputGroup.h"
#include "Language/TranslateText.h"
#include "Scenes/SceneKit.h"
#include "UI/ButtonPop.h"
#include "engine/ui/Button.h"

// Builders the menu scenes share: painted buttons whose labels are language keys.
namespace MenuKit {

// A label that shows the translation of `key` and follows language changes.
inline engine::Text& AddKeyText(engine::Node& node, std::string_view key, float size,
                                engine::TextAnchor alignment, engine::Color color = engine::Color::White()) {
  engine::Text& label = SceneKit::AddText(node, key, size, alignment, color);
  node.AddComponent<TranslateText>();
  return label;
}

// A button in one of the painted styles ("Default", "Primary", "Danger", "Gold"), its states
// shown by the style's sprites, with a translated label (none when `key` is empty).
inline engine::Node& AddButton(engine::Node& parent, std::string name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, const char* style,
                               std::string_view key, float fontSize = 8) {
  engine::Node& node = SceneKit::Place(parent, std::move(name), anchor, position, size);
  const std::string sprites = std::string("UI/Button/") + style + "/";
  SceneKit::Sliced(SceneKit::AddImage(node, (sprites + "Normal").c_str(), engine::Color::White(), true), 4);
  auto& button = node.AddComponent<engine::Button>();
  button.colorTint = false;
  button.spriteSwap = true;
  button.spriteState.highlightedSprite = sprites + "Highlighted";
  button.spriteState.pressedSprite = sprites + "Pressed";
  button.spriteState.selectedSprite = sprites + "Selected";
  button.spriteState.disabledSprite = sprites + "Disabled";
  node.AddComponent<ButtonPop>().controllerInUse = InputGroup::HasController(parent.GetWorld());
  if (!key.empty()) {
    engine::Node& label = node.CreateChild("Label");
    label.FillParent();
    AddKeyText(label, key, fontSize, engine::TextAnchor::MiddleCenter);
  }
  return node;
}

}  // namespace MenuKit
