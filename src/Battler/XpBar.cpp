/*
 * Sizes a still experience bar from a member's level and experience, clamping each table index to
 * the thresholds that exist.
 */
#include "Battler/XpBar.h"

#include <algorithm>

#include "Data/Values.h"

float XpBar::GetWidth(const CrewMember& member, int maxWidth) {
  const auto& t = Values::levelThresholds;
  const int last = static_cast<int>(t.size()) - 1;
  const int below = std::clamp(member.level - 1, 0, last);
  const int next = std::clamp(std::min(member.level, 4), 0, last);
  // A zero threshold gives an empty bar instead of a division by zero.
  if (t[static_cast<size_t>(next)] == 0) return 0;
  return static_cast<float>(member.xp - t[static_cast<size_t>(below)]) /
         static_cast<float>(t[static_cast<size_t>(next)]) * static_cast<float>(maxWidth);
}

void XpBar::Init(const CrewMember& member) {
  crewMember = &member;
  if (fill) fill->sizeDelta.x = GetWidth(member, maxWidth);
}
