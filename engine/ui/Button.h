#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

// Calls its listeners when clicked with the left button or submitted while selected, as long as
// it is interactable and every canvas group above it is.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  Button() = default;
  Button(const Button& other) = default;

  Signal<> onClick;

  // Clicks it from code, with the same checks as the pointer.
  void Press();

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;
};

}  // namespace engine
