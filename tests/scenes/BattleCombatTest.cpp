/*
 * Plays short battles through the shared fixture and checks the numbers they leave: health, block,
 * energy, hand and deck sizes, experience and credits. Each test first calls Begin, which takes a
 * battle up to the player's first turn, and then plays cards, attacks or ends the turn. Most decks
 * hold exactly five cards, so the opening hand takes the whole deck and the order of the shuffle
 * doesn't matter.
 */
#include <gtest/gtest.h>

#include "support/BattleFixture.h"

namespace {

class BattleCombatTest : public ::testing::Test {
 protected:
  // Crew, deck and wave must be in the run before Start builds the battle from it, and the crew
  // must stand in its slots before the set-up can be finished.
  void Begin(std::vector<std::string> crew, std::vector<std::string> deck, const std::string& wave) {
    for (const auto& name : crew) f.run.crew.emplace_back(name);
    f.run.deck = std::move(deck);
    f.Wave(wave);
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  }
  BattleFixture f;
};

TEST_F(BattleCombatTest, AWeaponPlayedEquippedAndUsedToKillWinsWithItsBonusTable) {
  Begin({"ACE"}, {"Cannon", "Cannon", "Cannon", "Cannon", "Cannon"}, "OneGrunt");
  Battler& ace = f.Hero(0);
  Battler& grunt = f.Foe(0);
  ASSERT_EQ(grunt.battlerHealth->health, 10);

  f.PlayOn("Cannon", ace);
  ASSERT_TRUE(ace.battlerWeapon->HasWeapon());
  EXPECT_EQ(ace.battlerWeapon->damage, 12);
  EXPECT_EQ(ace.battlerWeapon->charges, 3);
  // A one-hero crew starts the turn with 4 energy, and the cannon costs 2 of it.
  EXPECT_EQ(f.Mana().energy, 2);
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  EXPECT_EQ(f.Player().cardsPlayedThisTurn.size(), 1u);
  EXPECT_EQ(f.Mana().color, CardData::COLOR::YELLOW);

  f.Attack(ace, grunt);
  EXPECT_FALSE(grunt.IsAlive());
  EXPECT_EQ(ace.crewMember->xp, 10);  // battle index 0: 0 x 10 + 10
  EXPECT_EQ(ace.crewMember->totalKills, 1);
  EXPECT_EQ(ace.crewMember->damageDealt, 12);  // what got through, not what was left
  EXPECT_EQ(ace.battlerWeapon->charges, 2);
  ASSERT_TRUE(f.InState(VictoryState::instance));

  // 10 for the win, 30 for turn 1, 5 for 10 or more damage in a turn; one kill earns nothing.
  VictoryState& victory = *VictoryState::instance;
  EXPECT_EQ(victory.lines.size(), 3u);
  EXPECT_EQ(f.run.credits, 45);
  // The run has its 45 credits as soon as the battle is won; the overlay's own counter starts at 0
  // and only catches up during the wait below.
  EXPECT_EQ(victory.currentCredits, 0);
  // The 3 x 0.6 is one step for each of the three reward lines, so another line would need a
  // longer wait.
  f.Advance(2.0 + 0.3 + 0.15 + 2.5 + 3 * 0.6 + 0.1);
  EXPECT_EQ(victory.currentCredits, 45);
  f.Advance(2.0 + 0.4);
  EXPECT_EQ(f.run.battle, 1);
  EXPECT_NE(std::find(f.Logged.begin(), f.Logged.end(), "Unknown scene: ShopScene"), f.Logged.end());
  EXPECT_TRUE(f.InState(VictoryState::instance));  // no shop yet: the battle stays on its overlay
}

TEST_F(BattleCombatTest, MeleeHitsOnlyTheEnemyOppositeAndRangedHitsAny) {
  Begin({"ACE", "BEA"}, {"Knife", "Knife", "Pistol", "Pistol", "Knife"}, "ThreeGrunts");
  Battler& middle = f.Hero(1);
  f.PlayOn("Knife", middle);
  // Clicking an armed hero makes it the active one and marks the enemies its weapon can reach; the
  // click on an enemy then attacks.
  f.Click(middle.accessibleButton.Get());
  ASSERT_EQ(f.Player().activeBattler.Get(), &middle);
  EXPECT_FALSE(f.Foe(0).canTarget);
  EXPECT_TRUE(f.Foe(1).canTarget);
  EXPECT_FALSE(f.Foe(2).canTarget);
  // A click on an enemy out of reach does nothing.
  f.Click(f.Foe(0).accessibleButton.Get());
  EXPECT_EQ(f.Foe(0).battlerHealth->health, 10);
  f.Click(f.Foe(1).accessibleButton.Get());
  EXPECT_EQ(f.Foe(1).battlerHealth->health, 7);
  EXPECT_EQ(f.Player().activeBattler.Get(), nullptr);
  // One use a turn.
  EXPECT_FALSE(middle.battlerWeapon->CanAttack());

  Battler& top = f.Hero(0);
  f.PlayOn("Pistol", top);
  f.Click(top.accessibleButton.Get());
  EXPECT_TRUE(f.Foe(0).canTarget);
  EXPECT_TRUE(f.Foe(1).canTarget);
  EXPECT_TRUE(f.Foe(2).canTarget);
  f.Click(f.Foe(2).accessibleButton.Get());
  EXPECT_EQ(f.Foe(2).battlerHealth->health, 8);
}

TEST_F(BattleCombatTest, ABrokenDeckWeaponGoesBackToTheDeckAfterEveryFighterHearsOfIt) {
  Begin({"ACE"}, {"Pistol", "Pistol", "Pistol", "Pistol", "Pistol"}, "TwoGrunts");
  Battler& ace = f.Hero(0);
  f.PlayOn("Pistol", ace);
  // Counted after the pistol has left the hand, so the one extra card below can only be the broken
  // weapon coming back.
  const size_t deckBefore = f.Hand().deck.size();
  // The pistol has a single charge, so this one attack breaks it.
  f.Attack(ace, f.Foe(0));
  EXPECT_FALSE(ace.battlerWeapon->HasWeapon());
  ASSERT_EQ(f.Hand().deck.size(), deckBefore + 1);
  EXPECT_EQ(f.Hand().deck.back()->GetName(), "Pistol");
  EXPECT_EQ(f.Foe(0).battlerHealth->health, 8);
}

TEST_F(BattleCombatTest, NotEnoughEnergyIsRefusedAndSpoken) {
  Begin({"ACE"}, {"Heavy", "Heavy", "Heavy", "Heavy", "Heavy"}, "OneGrunt");
  // Costs 3 of the 4 energy; the 1 left is too little for the second.
  f.PlayUntargeted("Heavy");
  EXPECT_EQ(f.Mana().energy, 1);
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  // Cleared so that the refusal found below was spoken for the second card.
  f.Reader().ClearSpoken();
  f.PlayUntargeted("Heavy");
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  EXPECT_EQ(f.Mana().energy, 1);
  EXPECT_TRUE(f.Said("NOT_ENOUGH_ENERGY"));
  EXPECT_TRUE(f.HandCard(0).IsUnplayableShown());
}

TEST_F(BattleCombatTest, AnUntargetedCardDroppedLowReturnsToTheHand) {
  Begin({"ACE"}, {"Spark", "Spark", "Spark", "Spark", "Spark"}, "OneGrunt");
  CardView& card = f.HandCard(2);
  const engine::Vec2 rest = card.GetNode().anchoredPosition;
  // Held one world unit above the pointer, a card lifted 20 units rests below 65.
  f.DragUp(card.GetNode(), 20);
  f.Advance(0.4);
  EXPECT_EQ(f.Hand().HandSize(), 5u);
  EXPECT_NEAR(card.GetNode().anchoredPosition.y, rest.y, 0.01);
  // Played from the deck, a standard card goes to the end of the battle deck.
  f.DragUp(card.GetNode(), 90);
  f.Advance(0.4);
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  ASSERT_FALSE(f.Hand().deck.empty());
  EXPECT_EQ(f.Hand().deck.back()->GetName(), "Spark");
}

TEST_F(BattleCombatTest, EnemiesAttackInTheirTurnMeleeOppositeRangedAtTheirTarget) {
  Begin({"ACE", "BEA"}, {"Spark", "Spark", "Spark", "Spark", "Spark"}, "GruntSniper");
  Battler& top = f.Hero(0);
  Battler& middle = f.Hero(1);
  BattlerWeapon& sniper = *f.Foe(1).battlerWeapon;
  // Either hero may be the target, so the test reads the choice and works out the losses from it.
  const int aimed = sniper.target;
  ASSERT_TRUE(aimed == 0 || aimed == 1);
  EXPECT_TRUE(f.Enemies().lineGroup->IsShown(0, 0));  // the grunt faces the top slot
  // Read before the turn ends, so the expected loss doesn't depend on what the weapon holds
  // afterwards.
  const int punch = f.Foe(0).battlerWeapon->damage;
  f.EndTurnAndWait();
  ASSERT_TRUE(f.InState(PlayerState::instance));
  EXPECT_EQ(f.Player().turn, 2);
  const int topLoss = 16 - top.battlerHealth->health;
  const int middleLoss = 16 - middle.battlerHealth->health;
  EXPECT_EQ(topLoss + middleLoss, punch + 4);
  // The grunt hits the top hero either way, and the sniper adds 4 to its target: with a punch of
  // 3, the top hero loses 7 if aimed at, otherwise the top loses 3 and the middle 4.
  EXPECT_EQ(aimed == 0 ? topLoss : middleLoss, aimed == 0 ? punch + 4 : 4);
  EXPECT_TRUE(f.Said("ENEMY_TURN"));
  EXPECT_TRUE(f.Said("DAMAGE_DEALT"));
}

TEST_F(BattleCombatTest, AnArmourMoveBlocksThroughThePlayerTurn) {
  Begin({"ACE"}, {"Knife", "Knife", "Knife", "Knife", "Knife"}, "TankWave");
  Battler& tank = f.Foe(0);
  const int block = tank.battlerHealth->block;
  EXPECT_GT(block, 0);
  f.PlayOn("Knife", f.Hero(0));
  f.Attack(f.Hero(0), tank);
  // Block takes the knife's 3 damage first and health the rest: a block of 2 leaves 9 health and
  // no block, a block of 5 leaves 10 health and 2 block.
  EXPECT_EQ(tank.battlerHealth->health, 10 - std::max(3 - block, 0));
  EXPECT_EQ(tank.battlerHealth->block, std::max(block - 3, 0));
}

}  // namespace
