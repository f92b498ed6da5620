/*
 * Checks when card and implant effects are called and in what order. Recorder implants and Tracer
 * cards write a line for each hook they hear into the fixture's list, and Take empties that list
 * so a check sees one step at a time. The later tests look at results instead of lines: places in
 * the line-up, damage numbers and health. Hero(i) stays with a fighter while HeroAt(i) names a
 * place, which matters as soon as heroes move.
 */
#include <gtest/gtest.h>

#include "support/BattleFixture.h"

namespace {

using Lines = std::vector<std::string>;

class BattleHookTest : public ::testing::Test {
 protected:
  // One implant list per hero, so the number of lists sets the crew size. An empty list still adds
  // a hero. There are three names, so at most three lists may be passed.
  void Begin(std::vector<std::vector<std::string>> implants, std::vector<std::string> deck,
             const std::string& wave) {
    const char* names[] = {"ACE", "BEA", "CID"};
    for (size_t i = 0; i < implants.size(); ++i) {
      f.run.crew.emplace_back(names[i]);
      f.run.crew.back().implants = implants[i];
    }
    f.run.deck = std::move(deck);
    f.Wave(wave);
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  }
  // The hooks heard since the last call.
  Lines Take() {
    // Copied before the clear, so the caller keeps the lines while the next step starts with an
    // empty list.
    Lines taken = f.hooks;
    f.hooks.clear();
    return taken;
  }
  BattleFixture f;
};

TEST_F(BattleHookTest, OwnEffectsHearFirstThenTheWeaponCard) {
  Begin({{"Recorder"}}, std::vector<std::string>(5, "Tracer"), "TwoGrunts");
  EXPECT_EQ(Take(), (Lines{"OnSummon implant", "OnTurnStart implant @ACE"}));
  f.PlayOn("Tracer", f.Hero(0));
  // The card is played before it is equipped, so only the implant hears of the play.
  EXPECT_EQ(Take(), (Lines{"OnCardPlayed implant @ACE", "OnEquip implant @ACE", "OnEquip weapon @ACE"}));
  f.Attack(f.Hero(0), f.Foe(0));
  EXPECT_EQ(Take(), (Lines{"OnAttack implant @ACE", "OnAttack weapon @ACE"}));
  f.EndTurn();
  const Lines ended = Take();
  // Other hooks may follow once the turn is over, so only the first two lines and their order are
  // fixed.
  ASSERT_GE(ended.size(), 2u);
  EXPECT_EQ(ended[0], "OnTurnEnd implant @ACE");
  EXPECT_EQ(ended[1], "OnTurnEnd weapon @ACE");
}

TEST_F(BattleHookTest, DoublingTagsRunTheWeaponHooksTwice) {
  // No Recorder here, so the implants stay silent and each doubled line comes from the weapon.
  Begin({{"DoubleTap", "DoubleFit"}}, std::vector<std::string>(5, "Tracer"), "TwoGrunts");
  Take();
  f.PlayOn("Tracer", f.Hero(0));
  EXPECT_EQ(Take(), (Lines{"OnEquip weapon @ACE", "OnEquip weapon @ACE"}));
  f.Attack(f.Hero(0), f.Foe(0));
  EXPECT_EQ(Take(), (Lines{"OnAttack weapon @ACE", "OnAttack weapon @ACE"}));
  f.Hero(0).battlerWeapon->RemoveWeapon();
  EXPECT_EQ(Take(), (Lines{"OnUnEquip weapon @ACE", "OnUnEquip weapon @ACE"}));
}

TEST_F(BattleHookTest, AWeaponBreakIsHeardByEveryLivingFighterBeforeTheWeaponGoes) {
  Begin({{"Recorder"}, {"Recorder"}}, std::vector<std::string>(5, "Pistol"), "TwoGrunts");
  Take();
  f.PlayOn("Pistol", f.Hero(1));
  // Drops what playing and equipping the Pistol recorded, leaving the attack alone in the next
  // list.
  Take();
  f.Attack(f.Hero(1), f.Foe(0));
  const Lines heard = Take();
  // Only BEA's weapon breaks, yet ACE hears of it too. The order between the two is left open.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "OnWeaponBreak implant @ACE"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "OnWeaponBreak implant @BEA"), heard.end());
}

TEST_F(BattleHookTest, ABurningHeroMovedByAnEffectPaysItsBurnAtOnce) {
  Begin({{"Recorder"}, {}}, std::vector<std::string>(6, "Spark"), "OneGrunt");
  Battler& ace = f.Hero(0);
  ace.battlerHealth->AddBurn(2);
  Take();
  f.Player().MoveToBottom(ace);
  EXPECT_EQ(&f.HeroAt(1), &ace);
  // 16 - 2, and the burn then falls from 2 to 1.
  EXPECT_EQ(ace.battlerHealth->health, 14);
  EXPECT_EQ(ace.battlerHealth->burn, 1);
  // One swap counts twice: ACE goes down and BEA comes up.
  EXPECT_EQ(f.Player().movedThisTurn, 2);
  const Lines heard = Take();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard[0], "OnMove implant @ACE");
}

TEST_F(BattleHookTest, MovingTheTopHeroDownPastADeadOneStopsAboveIt) {
  Begin({{}, {}, {}}, std::vector<std::string>(6, "Spark"), "OneGrunt");
  Battler& ace = f.Hero(0);
  f.Hero(1).battlerHealth->ApplyDamage(100, nullptr, nullptr);
  f.Advance(0.3);
  f.Player().MoveToBottom(ace);
  // ACE, BEA, CID with BEA dead becomes CID, ACE, BEA. The fallen hero ends at the bottom and the
  // living ones stay together above.
  EXPECT_EQ(&f.HeroAt(1), &ace);
  EXPECT_EQ(&f.HeroAt(0), &f.Hero(2));
  EXPECT_FALSE(f.HeroAt(2).IsAlive());
}

TEST_F(BattleHookTest, TwoAttacksATurnWithAttackTwice) {
  Begin({{"TwinChip"}}, std::vector<std::string>(5, "Tracer"), "TwoGrunts");
  f.PlayOn("Tracer", f.Hero(0));
  f.Attack(f.Hero(0), f.Foe(0));
  EXPECT_TRUE(f.Hero(0).battlerWeapon->CanAttack());
  f.Attack(f.Hero(0), f.Foe(0));
  EXPECT_FALSE(f.Hero(0).battlerWeapon->CanAttack());
  // Two hits of 2 on the same grunt, 10 - 4 = 6.
  EXPECT_EQ(f.Foe(0).battlerHealth->health, 6);
}

TEST_F(BattleHookTest, DamageBonusesCountUnlessAnEnemyDisablesThem) {
  Begin({{}}, std::vector<std::string>(5, "Booster"), "DampWave");
  f.PlayOn("Booster", f.Hero(0));
  BattlerWeapon& weapon = *f.Hero(0).battlerWeapon;
  // Only the base damage of 1, as the living enemy suppresses the Booster's own bonus.
  EXPECT_EQ(weapon.GetDamage(nullptr), 1);
  weapon.tempDamageBuff = 2;
  // The temporary buff is not suppressed: 1 + 2.
  EXPECT_EQ(weapon.GetDamage(nullptr), 3);
  f.Foe(0).battlerHealth->ApplyDamage(100, nullptr, nullptr);
  f.Advance(0.3);
  // With the enemy dead the card's bonus of 2 returns: 1 + 2 + 2.
  EXPECT_EQ(weapon.GetDamage(nullptr), 5);
  weapon.damage = -10;
  // -10 + 2 + 2 would be -6. Damage stops at 0, so a weapon cannot heal its target.
  EXPECT_EQ(weapon.GetDamage(nullptr), 0);
}

TEST_F(BattleHookTest, AVolleyHitsEveryLivingHero) {
  Begin({{}, {}}, std::vector<std::string>(6, "Spark"), "GunnerWave");
  EXPECT_TRUE(f.Enemies().lineGroup->IsShown(0, 0));
  EXPECT_TRUE(f.Enemies().lineGroup->IsShown(0, 1));
  f.EndTurnAndWait();
  // Each hero takes the full 2, which is not split between them.
  EXPECT_EQ(f.Hero(0).battlerHealth->health, 14);
  EXPECT_EQ(f.Hero(1).battlerHealth->health, 14);
}

}  // namespace
