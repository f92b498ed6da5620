/*
 * Turns an image into one quad command and keeps two sprite names, its own and an override that
 * wins while it is non-empty. Both names go through Resolve, which caches each id with the
 * registry generation it came from. AddDrawCommands takes the active id, fits the area to the
 * sprite's proportions, cuts it down for a fill, and only then adds the command.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/UIContext.h"

namespace engine {

void Image::SetSprite(std::string_view name) {
  if (name == sprite_) return;
  sprite_ = name;
  // Marks the cached id as stale, since it belongs to the previous name.
  spriteGeneration_ = -1;
  // Known to the registry from the moment it is asked for, shown or not, so a check of the art
  // sees every name the game uses.
  Resolve(sprite_, spriteId_, spriteGeneration_);
}

void Image::SetOverrideSprite(std::string_view name) {
  if (name == override_) return;
  override_ = name;
  overrideGeneration_ = -1;
  Resolve(override_, overrideId_, overrideGeneration_);
}

int Image::Resolve(const std::string& name, int& id, int& generation) const {
  // Ids belong to one registry; look the name up again if the back end swapped registries.
  UIContext& context = GetContext();
  if (generation != context.GetSpriteGeneration()) {
    id = name.empty() ? -1 : context.GetSprites().GetId(name);
    generation = context.GetSpriteGeneration();
  }
  return id;
}

int Image::GetActiveSpriteId() const {
  if (!override_.empty()) return Resolve(override_, overrideId_, overrideGeneration_);
  return Resolve(sprite_, spriteId_, spriteGeneration_);
}

Vec2 Image::GetSpriteSize() const {
  const int id = GetActiveSpriteId();
  return id < 0 ? Vec2{} : GetContext().GetSprites().GetSize(id);
}

void Image::SetNativeSize() {
  const Vec2 pixels = GetSpriteSize();
  if (pixels.x <= 0 || pixels.y <= 0) return;
  const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  Node& node = GetNode();
  // With both anchors at one point, sizeDelta alone gives the node's size.
  node.anchorMax = node.anchorMin;
  node.sizeDelta = pixels / ppu;
}

void Image::AddDrawCommands(DrawList& list, const Affine2& world, const Rect& rect, float alpha) {
  const int sprite = GetActiveSpriteId();
  Rect area = rect;
  Rect uv{{0, 0}, {1, 1}};
  if (type != Type::Sliced && preserveAspect && sprite >= 0) {
    const Vec2 pixels = GetContext().GetSprites().GetSize(sprite);
    if (pixels.x > 0 && pixels.y > 0 && area.size.x > 0 && area.size.y > 0) {
      const float spriteRatio = pixels.x / pixels.y;
      const Vec2 pivot = GetNode().pivot;
      // The rect is wider than the sprite, so width shrinks and the pivot shares out the spare
      // space. A square sprite in a 200 by 100 rect gets width 100, and pivot.x 0.5 moves its left
      // edge by 50.
      if (area.size.x / area.size.y > spriteRatio) {
        const float width = area.size.y * spriteRatio;
        area.min.x += (area.size.x - width) * pivot.x;
        area.size.x = width;
      } else {
        const float height = area.size.x / spriteRatio;
        area.min.y += (area.size.y - height) * pivot.y;
        area.size.y = height;
      }
    }
  }
  if (type == Type::Filled) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    float& areaMin = axis == 0 ? area.min.x : area.min.y;
    float& areaSize = axis == 0 ? area.size.x : area.size.y;
    float& uvMin = axis == 0 ? uv.min.x : uv.min.y;
    float& uvSize = axis == 0 ? uv.size.x : uv.size.y;
    // The start must move before areaSize is reduced below. With size 200 and amount 0.25, the
    // area starts 150 further on and is 50 long, while uv runs from 0.75 to 1.
    if (fillOrigin == 1) {
      areaMin += areaSize * (1 - amount);
      uvMin = 1 - amount;
    }
    areaSize *= amount;
    uvSize = amount;
  }
  DrawCommand& command = list.Add(DrawCommand::Kind::Quad);
  command.transform = world;
  command.rect = area;
  command.color = GetDrawColor(alpha);
  command.sprite = sprite;
  command.material = material;
  command.uv = uv;
  if (type == Type::Sliced) {
    command.sliced = true;
    std::copy(std::begin(border), std::end(border), std::begin(command.border));
    command.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  }
}

}  // namespace engine
