#pragma once

#include <cstddef>
#include <vector>

#include "Data/CrewMember.h"

class BattlerHealth;

// What happened to a hero's experience, in the order the rules did it.
struct BattlerXPEvent {
  enum class Kind {
    Placed,      // a crew member took the slot
    LevelledUp,  // `level` reached (its health already grown)
    Gained,      // `amount` gained from `startLevel` (every level it brought already reported)
  };
  Kind kind = Kind::Placed;
  int amount = 0;
  int startLevel = 0;
  int level = 0;
};

// Experience and levels of the hero in a crew slot. Plain rules: each call applies at once and
// reports what it did; a level grows the fighter's health and maximum by 2.
class BattlerXP {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnXpEvent(const BattlerXPEvent& event) = 0;
  };

  // Experience stops at this entry of the level table.
  static constexpr size_t kCapIndex = 5;

  explicit BattlerXP(BattlerHealth& health) : health_(&health) {}
  BattlerXP(const BattlerXP&) = delete;
  BattlerXP& operator=(const BattlerXP&) = delete;

  // The crew member whose experience this is; none for an enemy or an empty slot.
  CrewMember* crewMember = nullptr;

  void Subscribe(Listener& listener);
  void Unsubscribe(Listener& listener);

  void Init(CrewMember& member);
  // Never past the cap's threshold; every level reached on the way is taken.
  void AddXp(int increment);
  void LevelUp();

 private:
  void Emit(BattlerXPEvent event);
  BattlerHealth* health_;
  std::vector<Listener*> listeners_;
};
