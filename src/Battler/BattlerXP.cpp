/*
 * Adds experience to a crew member and turns it into levels and health. Init comes first, since
 * AddXp and LevelUp do nothing without a member. AddXp caps the total, lets LevelUp report each
 * new level, then reports the gain.
 */
#include "Battler/BattlerXP.h"

#include <algorithm>

#include "Battler/BattlerHealth.h"
#include "Data/Values.h"

namespace {

int Threshold(int index) {
  const auto& t = Values::levelThresholds;
  return t[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(t.size()) - 1))];
}

}  // namespace

void BattlerXP::Subscribe(Listener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void BattlerXP::Unsubscribe(Listener& listener) {
  std::erase(listeners_, &listener);
}

void BattlerXP::Emit(BattlerXPEvent event) {
  // Walked by index, so a listener that subscribes during an event does not invalidate the loop.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnXpEvent(event);
}

void BattlerXP::Init(CrewMember& member) {
  crewMember = &member;
  Emit({BattlerXPEvent::Kind::Placed});
}

void BattlerXP::AddXp(int increment) {
  if (!crewMember) return;
  // Taken before LevelUp changes it; the view animates from here.
  const int startLevel = crewMember->level;
  crewMember->xp = std::min(crewMember->xp + increment, Threshold(static_cast<int>(kCapIndex)));
  LevelUp();
  Emit({BattlerXPEvent::Kind::Gained, increment, startLevel, crewMember->level});
}

void BattlerXP::LevelUp() {
  if (!crewMember) return;
  const int count = static_cast<int>(Values::levelThresholds.size());
  for (int i = 0; i < count; ++i) {
    // With sample thresholds 0, 10, 25, level 1 and 30 experience, entry 0 is skipped and entries
    // 1 and 2 raise the level to 3.
    if (i < crewMember->level || crewMember->xp < Threshold(i)) continue;
    crewMember->level += 1;
    health_->IncreaseMaxHealth(2);
    Emit({BattlerXPEvent::Kind::LevelledUp, 0, 0, crewMember->level});
  }
}
