/*
 * Moves the entered shelf to the end of its siblings.
 */
#include "Shop/ShopPanel.h"

#include "engine/core/Node.h"

void ShopPanel::OnPointerEnter(const engine::PointerEvent&) {
  GetNode().SetAsLastSibling();
}
