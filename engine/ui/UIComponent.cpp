/*
 * Keeps the world's UIContext informed of which UI components are enabled: a component is
 * registered before OnEnabled runs and unregistered before OnDisabled, so both hooks see the
 * registry already updated.
 */
#include "engine/ui/UIComponent.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/UIContext.h"

namespace engine {

const UIComponent::Parts& UIComponent::GetParts(const Node& node) {
  return node.GetWorld().GetService<UIContext>().GetParts(node);
}

UIContext& UIComponent::GetContext() const {
  if (!context_) context_ = &GetWorld().GetService<UIContext>();
  return *context_;
}

void UIComponent::OnEnable() {
  GetContext().Register(*this);
  OnEnabled();
}

void UIComponent::OnDisable() {
  GetContext().Unregister(*this);
  OnDisabled();
}

}  // namespace engine
