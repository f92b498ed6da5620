#pragma once

#include <string>
#include <string_view>

#include "UI/SafeArea.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Small builders the scene files share: nodes placed on anchors, images and labels with the
// settings every scene wants.
namespace SceneKit {

// How far a disabled button's label and icon fade, so it does not read as one that can be pressed.
inline constexpr float kDisabledContentAlpha = 0.35f;

// A colour written "#rrggbb"; white when the text is not a colour.
inline engine::Color Hex(const char* text) {
  engine::Color c;
  engine::Color::FromHex(text, c);
  return c;
}

// A child anchored at `anchor` of its parent, its pivot at its centre unless given.
inline engine::Node& Place(engine::Node& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f}) {
  engine::Node& node = parent.CreateChild(std::move(name));
  node.anchorMin = node.anchorMax = anchor;
  node.pivot = pivot;
  node.anchoredPosition = position;
  node.sizeDelta = size;
  return node;
}

inline engine::Image& AddImage(engine::Node& node, const char* sprite,
                               engine::Color color = engine::Color::White(), bool raycast = false) {
  auto& image = node.AddComponent<engine::Image>();
  if (sprite) image.SetSprite(sprite);
  image.color = color;
  image.raycastTarget = raycast;
  return image;
}

// A frame or box whose corners keep their pixels while it stretches.
inline engine::Image& Sliced(engine::Image& image, float border) {
  image.type = engine::Image::Type::Sliced;
  for (float& b : image.border) b = border;
  return image;
}

// A label that never catches the pointer.
inline engine::Text& AddText(engine::Node& node, std::string_view text, float size,
                             engine::TextAnchor alignment, engine::Color color = engine::Color::White()) {
  auto& label = node.AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(alignment);
  label.color = color;
  label.raycastTarget = false;
  return label;
}

// Sizes a backdrop drawn for the 576 x 324 canvas to cover a canvas of any shape in the art's own
// proportions (upright, its middle shows) instead of stretching it.
inline void Cover(engine::Node& node, engine::Vec2 canvas) {
  node.sizeDelta = {576, 324};
  const float scale = canvas.x / 576 > canvas.y / 324 ? canvas.x / 576 : canvas.y / 324;
  node.localScale = {scale, scale, 1};
}

// Keeps `node` clear of a phone's notch at the top and, when `bottom`, of its home bar below; the
// desktop leaves it where it is.
inline void KeepSafe(engine::Node& node, engine::Node& canvas, bool top, bool bottom) {
  auto& area = node.AddComponent<SafeArea>();
  area.canvas = &canvas;
  area.safeTop = top;
  area.safeBottom = bottom;
}

}  // namespace SceneKit
