/*
 * Scrolls a list so that the item just selected stands at offset, provided a controller is
 * present.
 */
#include "UI/ScrollItem.h"

#include "Controller/InputGroup.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"

void ScrollItem::OnSelect() {
  if (!scrollRect || !scrollRect->content || !InputGroup::HasController(GetWorld())) return;
  const engine::Node& item = rectTransform ? *rectTransform : GetNode();
  scrollRect->StopMovement();
  // An item at -300 with an offset of -90 puts the content at 210.
  scrollRect->content->anchoredPosition = {0, offset - item.anchoredPosition.y};
}
