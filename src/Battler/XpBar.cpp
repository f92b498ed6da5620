#include "Battler/XpBar.h"

#include <algorithm>

#include "Data/Values.h"

float XpBar::GetWidth(const CrewMember& member, int maxWidth) {
  const auto& t = Values::levelThresholds;
  const float full = static_cast<float>(maxWidth);
  // Experience stops at the cap, and so does the bar: there is no level left to fill towards.
  if (member.xp >= t[kCapIndex]) return full;
  const int last = static_cast<int>(t.size()) - 1;
  const int floor = t[static_cast<size_t>(std::clamp(member.level - 1, 0, last))];
  const int ceiling = t[static_cast<size_t>(std::clamp(member.level, 0, last))];
  if (ceiling <= floor) return full;
  // The way through the current level's own span; a record whose level and experience disagree
  // still draws inside the bar.
  const float share = static_cast<float>(member.xp - floor) / static_cast<float>(ceiling - floor);
  return std::clamp(share, 0.0f, 1.0f) * full;
}

void XpBar::Init(const CrewMember& member) {
  crewMember = &member;
  if (fill) fill->sizeDelta.x = GetWidth(member, maxWidth);
}
