#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// One box of the credits page: a picture, a title and a line under it.
class CreditsBox : public engine::Component {
 public:
  engine::Ref<engine::Node> image;
  engine::Ref<engine::Node> title;
  engine::Ref<engine::Node> text;

  void Init(std::string_view sprite, std::string_view titleText, std::string_view subText);
};
