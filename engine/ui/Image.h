#pragma once

#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, without one, a plain rectangle of its colour) filling the node's rect.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  Type type = Type::Simple;
  Material material = Material::Default;
  // Nine-slice borders in sprite pixels (left, bottom, right, top), and how many sprite pixels
  // make one canvas unit.
  float border[4] = {0, 0, 0, 0};
  float pixelsPerUnit = 1;
  // Filled: the part shown, from the left (origin 0) or right (1) for horizontal bars, from the
  // bottom (0) or top (1) for vertical ones.
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  // Simple and filled images keep the sprite's proportions inside the rect, about the pivot.
  bool preserveAspect = false;

  // A name in the sprite registry ("Portraits/NOVA"); empty for none.
  void SetSprite(std::string_view name);
  const std::string& GetSprite() const { return sprite_; }
  // Shown instead of the sprite while set (the state sprites of a button); empty clears it.
  void SetOverrideSprite(std::string_view name);
  const std::string& GetOverrideSprite() const { return override_; }
  // The registry id drawn now (the override when set); -1 for none.
  int GetActiveSpriteId() const;
  // The drawn sprite's size in pixels ({0, 0} without one).
  Vec2 GetSpriteSize() const;
  // Sizes the node to the sprite's pixels divided by pixelsPerUnit.
  void SetNativeSize();

  void AddDrawCommands(DrawList& list, const Affine2& world, const Rect& rect, float alpha) override;

 private:
  int Resolve(const std::string& name, int& id, int& generation) const;

  std::string sprite_;
  std::string override_;
  mutable int spriteId_ = -1;
  mutable int overrideId_ = -1;
  mutable int spriteGeneration_ = -1;
  mutable int overrideGeneration_ = -1;
};

}  // namespace engine
