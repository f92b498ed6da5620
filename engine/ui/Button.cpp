/*
 * Turns left clicks and submits into onClick, both held to the active and interactable checks in
 * Press.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit() {
  Press();
}

}  // namespace engine
