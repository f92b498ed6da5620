#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class CrewMember;

// One crew member's run on the credits page: portrait, name, kills, damage and falls.
class StatBox : public engine::Component {
 public:
  engine::Ref<engine::Node> portrait;
  engine::Ref<engine::Node> nameText;
  engine::Ref<engine::Node> statText;

  void Init(const CrewMember& member);

  // The three lines of a member's statistics, in the current language.
  static std::string StatLines(const CrewMember& member);
};
