#pragma once

#include <string>

#include "Battler/Battler.h"
#include "engine/core/World.h"

// What the player sees of a battle, read off the scene's nodes: a fighter's health text, its status
// boxes, the move or weapon it shows, its counter and effect boxes, and the target lines. Tests that
// read the screen this way keep guarding the rules however the fighters keep their numbers.
namespace BattleView {

// "health/max", as the fighter's health text reads.
std::string Health(const Battler& fighter);
// The number in the status box showing `sprite` ("Icons/Block", "Icons/Burn", "Icons/Freeze"); 0 when
// no such box shows.
int Status(const Battler& fighter, const std::string& sprite);
inline int Block(const Battler& fighter) {
  return Status(fighter, "Icons/Block");
}
inline int Burn(const Battler& fighter) {
  return Status(fighter, "Icons/Burn");
}
// The icon of the weapon or move shown, "" when none shows.
std::string MoveIcon(const Battler& fighter);
// The damage shown beside the weapon or move, "" when it is hidden.
std::string Damage(const Battler& fighter);
// The small counter above the portrait, "" when it is hidden.
std::string Counter(const Battler& fighter);
// The icon of effect box 0 or 1, "" when that box is hidden.
std::string EffectIcon(const Battler& fighter, int box);
// The target line from enemy row `row` to crew slot `slot` shows.
bool Line(const engine::World& world, int row, int slot);
// The text of the label at `path`.
std::string Text(const engine::World& world, const std::string& path);

}  // namespace BattleView
