/*
 * Swaps the button sprite on focus and opens or closes the slot's tooltip, leaving sold slots and
 * mobile without one.
 */
#include "Shop/ShopCardSelect.h"

#include "Shop/ShopCard.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"

void ShopCardSelect::OnSelect() {
  Display::SetSprite(buttonImage, selectedSprite);
  if (shopCard && !shopCard->sold && !CanvasManager::IsMobile()) shopCard->ShowTooltipNow();
}

void ShopCardSelect::OnDeselect() {
  Display::SetSprite(buttonImage, defaultSprite);
  if (shopCard) shopCard->HideTooltip();
}
