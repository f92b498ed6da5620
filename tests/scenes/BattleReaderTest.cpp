/*
 * Checks the battle with the screen reader switched on: what targeting hides and restores, the
 * labels of fighters and cards, and a victory screen that waits for the player. Begin turns the
 * reader on before the scene starts, and the tests then read labels and visibility from the nodes.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/BattleFixture.h"

namespace {

class BattleReaderTest : public ::testing::Test {
 protected:
  // heroes may be 3 at most, since only three names are listed.
  void Begin(int heroes, std::vector<std::string> deck, const std::string& wave) {
    f.Reader().SetActive(true, false);
    const char* names[] = {"ACE", "BEA", "CID"};
    for (int i = 0; i < heroes; ++i) f.run.crew.emplace_back(names[i]);
    f.run.deck = std::move(deck);
    f.Wave(wave);
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  }
  BattleFixture f;
};

TEST_F(BattleReaderTest, TargetingHidesWhatCannotBeChosenAndClearingBringsItBack) {
  Begin(1, std::vector<std::string>(5, "Zap"), "TwoGrunts");
  EXPECT_FALSE(f.Hero(1).IsShown());  // left empty at set-up
  CardView& zap = f.HandCard(0);
  // With the reader on, a click on a card starts targeting. Zap cannot go to a hero, so ACE and
  // the bottom controls disappear until ClearTargets.
  zap.HandleClick();
  EXPECT_FALSE(f.Hero(0).IsShown());
  EXPECT_TRUE(f.Foe(0).IsShown());
  EXPECT_FALSE(f.Find("Canvas/Bottom")->IsActiveSelf());
  f.Player().ClearTargets();
  EXPECT_TRUE(f.Hero(0).IsShown());
  EXPECT_FALSE(f.Hero(1).IsShown());  // an empty slot stays hidden
  EXPECT_TRUE(f.Find("Canvas/Bottom")->IsActiveSelf());
}

TEST_F(BattleReaderTest, FightersAndCardsCarryTheirSpokenLabels) {
  Begin(1, std::vector<std::string>(5, "Knife"), "OneGrunt");
  f.PlayOn("Knife", f.Hero(0));
  f.Frames(1);
  const std::string hero = f.Hero(0).accessibleLabel;
  // rfind with position 0 matches only at the very start, so this is a prefix test; the find calls
  // below accept the text anywhere.
  EXPECT_EQ(hero.rfind("TOP_CREW, ACE, HEALTH 16/16 ", 0), 0u) << hero;
  EXPECT_NE(hero.find("MELEE_WEAPON,ATTACK 3, CHARGES 2"), std::string::npos) << hero;
  EXPECT_NE(hero.find("CAN_ATTACK"), std::string::npos);
  const std::string foe = f.Foe(0).accessibleLabel;
  EXPECT_EQ(foe.rfind("TOP_ENEMY, Grunt, HEALTH 10/10, ", 0), 0u) << foe;
  EXPECT_NE(foe.find("TARGET TOP_CREW"), std::string::npos) << foe;
  const std::string card = f.HandCard(0).accessibleButton->GetComponent<engine::Text>()->GetText();
  EXPECT_EQ(card.rfind("Knife, COLOR RED , ENERGY_COST 1 ,", 0), 0u) << card;
}

TEST_F(BattleReaderTest, AVictorySaysItAllAtOnceAndWaitsForTheButton) {
  Begin(1, std::vector<std::string>(6, "Spark"), "OneGrunt");
  // Health is written directly, so no damage is recorded and the summary has no damage line;
  // ending the turn is what brings the victory.
  f.Foe(0).battlerHealth->health = 0;
  f.EndTurn();
  ASSERT_TRUE(f.InState(VictoryState::instance));
  const std::string summary = VictoryState::instance->bonusText->GetComponent<engine::Text>()->GetText();
  EXPECT_EQ(summary, "VICTORY 10 CREDITS,VICTORY_TOTAL_TURNS 30 CREDITS,");
  f.Advance(12);
  EXPECT_EQ(f.run.battle, 0);  // no automatic leave
  f.Click("Canvas/Victory/Group/Leave");
  f.Advance(0.4);
  EXPECT_EQ(f.run.battle, 1);
}

}  // namespace
