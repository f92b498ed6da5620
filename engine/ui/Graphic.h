#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UIComponent.h"

namespace engine {

class DrawList;

// Something drawn for a node: its colour and alpha, and whether it catches the pointer.
class Graphic : public UIComponent {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // catches the pointer (an invisible one still does)

  float GetAlpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // The colour tint of a selectable's state, multiplied into `color` when drawn.
  Color GetTint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // Adds this graphic's commands for a node drawn with `world` (its local space -> canvas) and
  // local rect `rect`, under canvas groups whose alpha adds up to `alpha`.
  virtual void AddDrawCommands(DrawList& list, const Affine2& world, const Rect& rect, float alpha) = 0;

 protected:
  Graphic() : UIComponent(kGraphic) {}
  // colour x tint, with the groups' alpha.
  Color GetDrawColor(float alpha) const;

 private:
  Color tint_ = Color::White();
};

}  // namespace engine
