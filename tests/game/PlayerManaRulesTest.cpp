// The energy pool's rules on their own: no world, no nodes, no clock.
#include <gtest/gtest.h>

#include <string>

#include "Player/PlayerMana.h"

namespace {

using Kind = PlayerManaEvent::Kind;
using COLOR = CardData::COLOR;

// Writes down, in one line, each event with the energy at that moment and each colour hook.
struct Pool : PlayerMana::Battle, PlayerMana::Listener {
  Pool() { mana.Subscribe(*this); }
  void ColorChanged(COLOR previous) override { log += "hook" + std::to_string(int(previous)) + " "; }
  void OnManaEvent(const PlayerManaEvent& event) override {
    switch (event.kind) {
      case Kind::EnergyGained:
        log += "gain" + std::to_string(event.amount) + "@" + std::to_string(mana.energy) + " ";
        break;
      case Kind::EnergyChanged:
        log += "energy" + std::to_string(mana.energy) + " ";
        break;
      case Kind::ColorChanged:
        log += "colour" + std::to_string(int(event.previous)) + ">" + std::to_string(int(mana.color)) + " ";
        break;
    }
  }
  PlayerMana mana{*this};
  std::string log;
};

TEST(PlayerManaRulesTest, EnergyIsSpentToNoLessThanNothingAndGainedPastTheMaximum) {
  struct Case {
    const char* name;
    int energy;
    void (*apply)(PlayerMana&);
    int energyAfter;
    const char* log;
  } cases[] = {
      {"spend part", 4, [](PlayerMana& m) { m.ReduceMana(3); }, 1, "energy1 "},
      {"spend more than there is", 2, [](PlayerMana& m) { m.ReduceMana(5); }, 0, "energy0 "},
      {"spend nothing still reports", 3, [](PlayerMana& m) { m.ReduceMana(0); }, 3, "energy3 "},
      {"gain past the maximum, told before it is added", 4, [](PlayerMana& m) { m.IncreaseEnergy(3); }, 7,
       "gain3@4 energy7 "},
      {"a promise for the next turn leaves this one", 2, [](PlayerMana& m) { m.Underload(2); }, 2, ""},
  };
  for (const Case& c : cases) {
    Pool pool;
    pool.mana.energy = c.energy;
    c.apply(pool.mana);
    EXPECT_EQ(pool.mana.energy, c.energyAfter) << c.name;
    EXPECT_EQ(pool.log, c.log) << c.name;
  }
}

TEST(PlayerManaRulesTest, TurnStartRefillsToTheMaximumPlusWhatWasPromisedOnce) {
  Pool pool;
  pool.mana.ReduceMana(4);
  pool.mana.Underload(1);
  pool.mana.Underload(2);
  pool.mana.UpdateColor(COLOR::RED);
  pool.mana.UpdateColor(COLOR::BLUE);
  ASSERT_EQ(pool.mana.colorChanges, 2);
  pool.log.clear();

  pool.mana.OnTurnStart();
  EXPECT_EQ(pool.mana.energy, 7);
  EXPECT_EQ(pool.mana.underload, 0);
  EXPECT_EQ(pool.mana.colorChanges, 0);
  // The colour itself carries over into the new turn: only its count starts again.
  EXPECT_EQ(pool.mana.color, COLOR::BLUE);
  EXPECT_EQ(pool.log, "energy7 ");

  pool.mana.energy = 1;
  pool.mana.OnTurnStart();
  EXPECT_EQ(pool.mana.energy, 4) << "a promise is kept for one turn only";
}

TEST(PlayerManaRulesTest, OnlyANewColourChangesThePoolAndRaisesTheHooksAfterItIsShown) {
  Pool pool;
  pool.mana.UpdateColor(COLOR::NONE);
  EXPECT_EQ(pool.log, "") << "a card of no colour";

  pool.mana.UpdateColor(COLOR::GREEN);
  pool.mana.UpdateColor(COLOR::GREEN);
  pool.mana.UpdateColor(COLOR::YELLOW);
  pool.mana.UpdateColor(COLOR::NONE);
  EXPECT_EQ(pool.mana.color, COLOR::YELLOW);
  EXPECT_EQ(pool.mana.colorChanges, 2);
  // Each hook hears the colour the pool left, after the event that shows the new one.
  EXPECT_EQ(pool.log, "colour0>2 hook0 colour2>4 hook2 ");
}

}  // namespace
