#include "engine/ui/UIComponent.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

UIComponent::Parts UIComponent::GetParts(const Node& node) {
  Parts parts;
  const size_t count = node.GetComponentCount();
  for (size_t i = 0; i < count; ++i) {
    Component& component = node.GetComponentAt(i);
    if (!component.IsActiveAndEnabled()) continue;
    auto* ui = dynamic_cast<UIComponent*>(&component);
    if (!ui) continue;
    const uint8_t kind = ui->uiKind_;
    if ((kind & kGraphic) && !parts.graphic) parts.graphic = static_cast<Graphic*>(ui);
    if ((kind & kCanvasGroup) && !parts.group) parts.group = static_cast<CanvasGroup*>(ui);
    if ((kind & kMask) && !parts.mask) parts.mask = static_cast<RectMask*>(ui);
    if ((kind & kSelectable) && !parts.selectable) parts.selectable = static_cast<Selectable*>(ui);
    if ((kind & kScrollRect) && !parts.scroll) parts.scroll = static_cast<ScrollRect*>(ui);
  }
  return parts;
}

}  // namespace engine
