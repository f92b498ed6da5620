/*
 * Multiplies a graphic's colour, tint and group alpha into its drawn colour, and caches the
 * world's UIContext on first use.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/World.h"
#include "engine/ui/UIContext.h"

namespace engine {

Color Graphic::GetDrawColor(float alpha) const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
}

UIContext& Graphic::GetContext() const {
  if (!context_) context_ = &GetWorld().GetService<UIContext>();
  return *context_;
}

}  // namespace engine
