#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class ShopCard;

// Pad focus on a slot's buy button: the card's tooltip at once and the button's focused sprite.
class ShopCardSelect : public engine::Component,
                       public engine::SelectHandler,
                       public engine::DeselectHandler {
 public:
  engine::Ref<ShopCard> shopCard;
  engine::Ref<engine::Node> buttonImage;
  std::string selectedSprite;
  std::string defaultSprite;

  void OnSelect() override;
  void OnDeselect() override;
};
