#include "Inventory/InventoryCard.h"

#include "Cards/CardView.h"
#include "UI/Tooltip.h"
#include "engine/core/World.h"

void InventoryCard::ShowTooltip() {
  GetNode().SetAsLastSibling();
  const std::string text = cardCore ? cardCore->GetDescription() : std::string();
  if (!mobile) {
    if (tooltip) tooltip->Show(text, false);
    return;
  }
  // A card in the upper half of the screen opens its text below itself, one lower down above.
  const engine::Node& node = GetNode();
  const float y = node.LocalToWorld(node.GetLocalRect().center()).y;
  const bool upper = y > GetWorld().GetCanvasSize().y / 2;
  Tooltip* shown = upper ? bottomTooltip.Get() : topTooltip.Get();
  if (shown) shown->Show(text, flipped);
}

void InventoryCard::HideTooltip() {
  // Which tooltip was opened is not remembered, and the card may have moved to the other half
  // since, so all three are hidden.
  for (Tooltip* tip : {tooltip.Get(), topTooltip.Get(), bottomTooltip.Get()})
    if (tip) tip->Hide();
}
