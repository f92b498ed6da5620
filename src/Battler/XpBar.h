#pragma once

#include "Data/CrewMember.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// A still experience bar, for screens outside the battle.
class XpBar : public engine::Component {
 public:
  engine::Ref<engine::Node> fill;
  int maxWidth = 10;
  const CrewMember* crewMember = nullptr;

  void Init(const CrewMember& member);
  // Width of the bar's fill for a member: the progress into the current level.
  static float GetWidth(const CrewMember& member, int maxWidth);
};
