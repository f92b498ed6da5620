/*
 * Plays scripted battles through a BattleFixture and checks what hits, burn, freeze, healing,
 * death and experience do to the battlers. Tests call Begin first, which sets up crew, deck and
 * wave and leaves the battle ready for play. From there they either act as a player would, with
 * PlayOn, Attack, Click and EndTurnAndWait, or change a battler's health parts directly to isolate
 * one rule. Advance lets game time pass before outcomes that take a moment, such as a death, are
 * read.
 */
#include <gtest/gtest.h>

#include "support/BattleFixture.h"

namespace {

class BattleStatusTest : public ::testing::Test {
 protected:
  // Crew, deck and wave go in before Start; the crew is placed and set-up finished after it, so a
  // test begins with the heroes on the board.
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

TEST_F(BattleStatusTest, BlockAbsorbsFirstAndWearsDownByTheWholeHit) {
  Begin({"ACE"}, {"Spark", "Spark", "Spark", "Spark", "Spark"}, "OneGrunt");
  BattlerHealth& hero = *f.Hero(0).battlerHealth;
  struct Case {
    int block, damage, through, blockAfter;
  };
  // Block 3 against a hit of 5 lets 2 through and ends at 0, not below; block 5 against 2 lets
  // nothing through and keeps 3.
  for (const Case c : {Case{3, 5, 2, 0}, Case{5, 2, 0, 3}}) {
    hero.health = 16;
    hero.block = c.block;
    // The counter runs on across both cases within the turn, so only its growth is compared.
    const int before = f.Player().damageTakenThisTurn;
    EXPECT_EQ(hero.ApplyDamage(c.damage, nullptr, nullptr), c.through);
    EXPECT_EQ(hero.health, 16 - c.through);
    EXPECT_EQ(hero.block, c.blockAfter);
    EXPECT_EQ(f.Player().damageTakenThisTurn - before, c.through);
  }
  // The status boxes show block, burn and freeze, in that order.
  hero.block = 2;
  hero.burn = 1;
  hero.pendingFreeze = 1;
  BattlerHealthView& view = *f.Hero(0).battlerHealthView;
  view.UpdateStatusText();
  ASSERT_TRUE(view.statusBoxes[2]->IsActiveSelf());
  EXPECT_FALSE(view.statusBoxes[3]->IsActiveSelf());
  EXPECT_EQ(Display::GetSprite(view.statusBoxes[0]), "Icons/Block");
  EXPECT_EQ(Display::GetSprite(view.statusBoxes[1]), "Icons/Burn");
  EXPECT_EQ(Display::GetSprite(view.statusBoxes[2]), "Icons/Freeze");
}

TEST_F(BattleStatusTest, BurnCostsItsValueAfterAnAttackThenFades) {
  Begin({"ACE"}, {"Knife", "Knife", "Knife", "Knife", "Knife"}, "TwoGrunts");
  Battler& ace = f.Hero(0);
  ace.battlerHealth->AddBurn(3);
  f.PlayOn("Knife", ace);
  ASSERT_TRUE(ace.battlerWeapon->HasWeapon());
  // Burn is charged at its full 3 and only then drops to 2; fading first would cost 2 and leave 14
  // health instead of 13.
  f.Attack(ace, f.Foe(0));
  EXPECT_EQ(f.Foe(0).battlerHealth->health, 7);
  EXPECT_EQ(ace.battlerHealth->health, 13);
  EXPECT_EQ(ace.battlerHealth->burn, 2);
}

TEST_F(BattleStatusTest, FreezeFromTheEnemyTurnStopsTheNextAttackOnly) {
  Begin({"ACE"}, {"Knife", "Knife", "Knife", "Knife", "Knife"}, "TwoGrunts");
  Battler& ace = f.Hero(0);
  f.PlayOn("Knife", ace);
  ace.battlerHealth->AddFreeze(1);
  f.EndTurnAndWait();
  EXPECT_FALSE(ace.battlerWeapon->CanAttack());
  // The click must not select the frozen hero either, so no battler becomes active.
  f.Click(ace.accessibleButton.Get());
  EXPECT_EQ(f.Player().activeBattler.Get(), nullptr);
  f.EndTurnAndWait();
  EXPECT_TRUE(ace.battlerWeapon->CanAttack());
}

TEST_F(BattleStatusTest, SuperShieldCapsEachHitAtThree) {
  Begin({"ACE"}, {"Cannon", "Cannon", "Cannon", "Cannon", "Cannon"}, "ShieldWave");
  BattlerHealth& shielded = *f.Foe(0).battlerHealth;
  f.PlayOn("Cannon", f.Hero(0));
  f.Attack(f.Hero(0), f.Foe(0));
  EXPECT_EQ(shielded.health, 7);
  shielded.block = 4;
  // Block comes off before the cap: 9 less block 4 leaves 5, capped to 3, so health goes from 7 to
  // 4. Capping first would let the block swallow the whole hit.
  shielded.ApplyDamage(9, nullptr, nullptr);
  EXPECT_EQ(shielded.health, 4);
  EXPECT_EQ(shielded.block, 0);
}

TEST_F(BattleStatusTest, ClonesFillTheWaveDieFromAnyHitAndFallWithTheOriginal) {
  Begin({"ACE"}, {"Knife", "Knife", "Knife", "Knife", "Knife"}, "CloneWave");
  int clones = 0;
  Battler* original = nullptr;
  // The original may stand in any of the three slots, so it is found by its flag rather than by
  // index.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(f.FoeAt(i).IsAlive());
    if (f.FoeAt(i).battlerHealth->isClone) {
      ++clones;
    } else {
      original = &f.FoeAt(i);
    }
  }
  ASSERT_EQ(clones, 2);
  Battler* clone = nullptr;
  for (int i = 0; i < 3; ++i)
    if (f.FoeAt(i).battlerHealth->isClone) clone = &f.FoeAt(i);
  const int xp = f.Hero(0).crewMember->xp;
  // ACE is passed along with the hit, so the unchanged experience is not merely for want of a hero
  // to credit.
  clone->battlerHealth->ApplyDamage(1, nullptr, &f.Hero(0));
  f.Advance(0.3);
  EXPECT_FALSE(clone->IsAlive());
  EXPECT_EQ(f.Hero(0).crewMember->xp, xp);  // no experience for a clone
  EXPECT_EQ(f.Hand().HandSize(), 5u);       // and no loot
  // The second clone is never hit itself; the empty enemy side shows that it fell with the
  // original.
  original->battlerHealth->ApplyDamage(100, nullptr, nullptr);
  f.Advance(0.3);
  EXPECT_TRUE(f.Enemies().GetAll().empty());
  EXPECT_TRUE(f.InState(VictoryState::instance));
}

TEST_F(BattleStatusTest, ALifeLinkedEnemyRevivesAtTheSecondEnemyTurnStartAtTheBottom) {
  Begin({"ACE"}, {"Spark", "Spark", "Spark", "Spark", "Spark"}, "LinkWave");
  // The reference stays with this battler while the slots are reordered, which lets the last check
  // compare addresses.
  Battler& linked = f.Foe(0);
  linked.battlerHealth->ApplyDamage(100, nullptr, nullptr);
  f.Advance(0.3);
  EXPECT_FALSE(linked.IsAlive());
  EXPECT_FALSE(linked.effects.empty());  // kept through death
  f.EndTurnAndWait();
  EXPECT_EQ(linked.turnsDead, 1);
  EXPECT_FALSE(linked.IsAlive());
  f.EndTurnAndWait();
  EXPECT_TRUE(linked.IsAlive());
  // Integer division, so an odd maximum rounds down.
  EXPECT_EQ(linked.battlerHealth->health, linked.battlerHealth->maxHealth / 2);
  EXPECT_EQ(&f.FoeAt(1), &linked);  // the bottom of the living side, the dead slot sinks below
}

TEST_F(BattleStatusTest, ASummonFillsTheFirstFreeSlot) {
  Begin({"ACE"}, {"Spark", "Spark", "Spark", "Spark", "Spark"}, "CallerWave");
  EXPECT_FALSE(f.Foe(1).IsShown());
  f.EndTurnAndWait();
  ASSERT_TRUE(f.Foe(1).IsAlive());
  EXPECT_EQ(f.Foe(1).GetName(), "Minion");
  EXPECT_TRUE(f.Foe(1).battlerWeapon->HasWeapon());  // it chose its move with the others
}

TEST_F(BattleStatusTest, HealingADeadHeroBringsItBackAndClickable) {
  Begin({"ACE", "BEA"}, {"Spark", "Spark", "Spark", "Spark", "Spark"}, "OneGrunt");
  Battler& bea = f.Hero(1);
  // Only BEA falls; ACE stays alive.
  bea.battlerHealth->ApplyDamage(100, nullptr, nullptr);
  f.Advance(0.3);
  EXPECT_FALSE(bea.IsAlive());
  EXPECT_TRUE(bea.battlerHealthView->deadOverlay->IsActiveSelf());
  EXPECT_EQ(bea.crewMember->totalDeaths, 1);
  // Healing counts up from 0, not from the overkill: after a hit of 100, a heal of 3 gives exactly
  // 3.
  bea.battlerHealth->ApplyHeal(3);
  EXPECT_TRUE(bea.IsAlive());
  EXPECT_EQ(bea.battlerHealth->health, 3);
  EXPECT_FALSE(bea.battlerHealthView->deadOverlay->IsActiveSelf());
  EXPECT_TRUE(bea.IsClickable());
  EXPECT_EQ(bea.crewMember->health, 3);
}

TEST_F(BattleStatusTest, AHeroLevelsUpOnTheSpotAndExperienceStopsAtItsCap) {
  Begin({"ACE"}, {"Spark", "Spark", "Spark", "Spark", "Spark"}, "OneGrunt");
  Battler& ace = f.Hero(0);
  ace.crewMember->xp = 50;
  ace.battlerXP->AddXp(100);
  // Level and maximum health are read before any time passes; only the two bursts need the 2.5
  // seconds that follow.
  EXPECT_EQ(ace.crewMember->xp, 150);
  EXPECT_EQ(ace.crewMember->level, 3);
  EXPECT_EQ(ace.battlerHealth->maxHealth, 20);
  f.Advance(2.5);
  EXPECT_EQ(ace.battlerXPView->burstsShown, 2);
  ace.crewMember->xp = 1250;
  // 1250 + 40 would be 1290, but the total stops at 1260.
  ace.battlerXP->AddXp(40);
  EXPECT_EQ(ace.crewMember->xp, 1260);
}

}  // namespace
