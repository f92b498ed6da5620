/*
 * Gives a table card its data and puts the matching sprite on its node.
 */
#include "Shop/PlayingCard.h"

#include "UI/Display.h"

void PlayingCard::Init(const PlayingCardDataPtr& mData) {
  data = mData;
  if (data) Display::SetSprite(image, data->GetSprite());
}
