/*
 * Declares a table card that pairs its data with the node drawing its face.
 */
#pragma once

#include "Data/PlayingCardData.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// One card on the blackjack table.
class PlayingCard : public engine::Component {
 public:
  engine::Ref<engine::Node> image;
  PlayingCardDataPtr data;
  engine::Ref<engine::Node> rect;

  // Null data is stored as well, but the old sprite then stays on the image.
  void Init(const PlayingCardDataPtr& mData);
};
