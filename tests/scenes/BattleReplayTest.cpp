#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/BattleFixture.h"

namespace {

struct Opening {
  std::vector<std::string> enemies;  // top to bottom
  std::vector<std::string> hand;     // the first turn's hand, in order
  std::vector<std::string> deck;     // what is left to draw, in order
};

// Enters the run's current battle as Continue does after leaving it; `before` stands for whatever
// the program drew at random in the meantime (menus, the title screen, another battle).
Opening Enter(const PersitentData& stored, uint32_t before) {
  BattleFixture f;
  engine::Random::Seed(before);
  f.run = stored;
  f.Start();
  f.PlaceCrew();
  f.FinishSetUp();
  Opening seen;
  for (int slot = 0; slot < 3; ++slot) {
    const Battler& foe = f.FoeAt(slot);
    seen.enemies.push_back(foe.enemyData ? foe.enemyData->GetName() : "");
  }
  for (size_t i = 0; i < f.Hand().HandSize(); ++i) seen.hand.push_back(f.HandCard(i).Record()->GetName());
  for (const auto& card : f.Hand().deck) seen.deck.push_back(card->GetName());
  return seen;
}

TEST(BattleReplayTest, ALeftBattleComesBackWithTheSameLineUpAndDrawsAndAnotherBattleDiffers) {
  PersitentData run;
  run.crew = {CrewMember("ACE")};
  run.deck = {"Spark", "Knife", "Zap", "Flare", "Pistol", "Tracer", "Cannon", "Booster", "Heavy", "Sticky"};
  run.zones = {"MixedWave|0|0|0", "MixedWave|0|0|0"};
  run.zone = 0;
  run.battle = 0;
  run.seed = 77;

  const Opening first = Enter(run, 1);
  const Opening again = Enter(run, 2);
  EXPECT_EQ(first.enemies, again.enemies);
  EXPECT_EQ(first.hand, again.hand);
  EXPECT_EQ(first.deck, again.deck);

  // The next battle, or another run, is a battle of its own.
  int differs = 0;
  for (int other = 0; other < 4; ++other) {
    PersitentData next = run;
    next.seed = 78 + other;
    const Opening seen = Enter(next, 1);
    differs += seen.hand != first.hand || seen.enemies != first.enemies;
  }
  EXPECT_GT(differs, 0);
}

}  // namespace
