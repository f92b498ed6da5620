#pragma once

#include <vector>

#include "Data/CrewData.h"
#include "Data/EnemyData.h"

namespace engine {
class World;
}
class Battle;
class Battler;
class CollectionManager;
class SaveData;

// A battle with nothing to show it: the player's and the enemies' turns, the hand and its pile,
// the energy pool, the card chooser and six empty fighter slots, wired as the battle scene wires
// them, in the world's active scene. The rules tests build their battles with it; the battle's
// parts are reached from the Battle it returns. `shown` keeps the fighters' views that pace the
// enemies' moves and a death on the world's clock (the rules tests' battle); without them the
// battle is played with no clock at all (Battle::shown), turn after turn through its own state
// machine, from the run's wave and crew (Begin).
class HeadlessBattle {
 public:
  static Battle& Build(engine::World& world, SaveData& save, CollectionManager* catalog, bool shown = true);
  // An unseen battle's start: the run's wave set up, its crew placed (each standing hero in turn
  // on the first free slot of `order`), the first turn begun and its hand dealt. False when the
  // battle cannot start.
  static bool Begin(Battle& battle, SaveData& save, const std::vector<int>& order = {0, 1, 2});
  // Fills a slot with a fighter made from its record, at full health. The placement's own hooks
  // and looks are left out: the fighter simply stands there.
  static void PlaceHero(Battler& slot, const CrewDataPtr& record, int health);
  static void PlaceEnemy(Battler& slot, const EnemyDataPtr& record, int health);
};
