#pragma once

#include <cstddef>

#include "Battler/BattlerXP.h"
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
  // Experience stops at this entry of the level table.
  static constexpr size_t kCapIndex = BattlerXP::kCapIndex;

  void Init(const CrewMember& member);
  // Width of the bar's fill for a member: the progress through the current level's span, full at
  // the cap.
  static float GetWidth(const CrewMember& member, int maxWidth);
};
