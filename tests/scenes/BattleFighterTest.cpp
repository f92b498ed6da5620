#include <gtest/gtest.h>

#include "support/BattleFixture.h"

// Health, revival, summons and the experience bar as the battle screen shows them.
namespace {

const std::string kCrew = "Canvas/Field/Crew/Slot";
const std::string kFoes = "Canvas/Field/Enemies/Slot";

std::string TextAt(const BattleFixture& f, const std::string& path) {
  engine::Node* node = f.Find(path);
  EXPECT_NE(node, nullptr) << path;
  return node ? Display::GetText(engine::Ref<engine::Node>(node)) : "";
}

bool ShownAt(const BattleFixture& f, const std::string& path) {
  engine::Node* node = f.Find(path);
  EXPECT_NE(node, nullptr) << path;
  return node && node->IsActiveInHierarchy();
}

void Begin(BattleFixture& f, std::vector<CrewMember> crew, const std::string& wave) {
  f.run.crew = std::move(crew);
  f.run.deck = {"Spark", "Spark", "Spark", "Spark", "Spark"};
  f.Wave(wave);
  f.Start();
  f.PlaceCrew();
  f.FinishSetUp();
}

TEST(BattleFighterTest, AHitBelowZeroIsNoHitAndLeavesBlockAsItWas) {
  struct Case {
    int block, damage;
  };
  for (const Case c : {Case{3, -5}, Case{0, -5}, Case{3, 0}}) {
    SCOPED_TRACE(testing::Message() << c.damage << " against " << c.block << " block");
    BattleFixture f;
    Begin(f, {CrewMember("ACE")}, "OneGrunt");
    BattlerHealth& ace = *f.Hero(0).battlerHealth;
    if (c.block > 0) ace.AddBlock(c.block);
    EXPECT_EQ(ace.ApplyDamage(c.damage, nullptr, nullptr), 0);
    const std::string fighter = kCrew + "0/Content/Fighter/";
    EXPECT_EQ(TextAt(f, fighter + "Health"), "16/16");
    ASSERT_EQ(ShownAt(f, fighter + "Status0"), c.block > 0);
    if (c.block > 0) {
      EXPECT_EQ(TextAt(f, fighter + "Status0/Value"), std::to_string(c.block));
    }
  }
}

// The voucher waits in the run until a hero has fallen, passes over the empty third slot, and
// brings the fallen hero back on its feet even when half its maximum rounds to nothing.
TEST(BattleFighterTest, TheRevivalVoucherIsKeptForAFallenHeroAndRevivesToAtLeastOne) {
  struct Case {
    int maxHealth;
    std::string revivedTo;
  };
  for (const Case& c : {Case{16, "8/16"}, Case{1, "1/1"}}) {
    SCOPED_TRACE(testing::Message() << "maximum health " << c.maxHealth);
    BattleFixture f;
    f.run.vouchers = {"Revive"};
    CrewMember bea("BEA");
    bea.health = bea.maxHealth = c.maxHealth;
    Begin(f, {CrewMember("ACE"), bea}, "OneGrunt");
    EXPECT_EQ(f.run.vouchers, std::vector<std::string>{"Revive"}) << "nobody has fallen in turn 1";
    f.EndTurnAndWait();
    EXPECT_EQ(f.run.vouchers, std::vector<std::string>{"Revive"}) << "nobody has fallen in turn 2";

    Battler& fallen = f.Hero(1);
    fallen.battlerHealth->ApplyDamage(100, nullptr, nullptr);
    f.Advance(0.3);
    ASSERT_TRUE(ShownAt(f, kCrew + "1/Content/Dead"));
    f.EndTurnAndWait();
    EXPECT_TRUE(f.run.vouchers.empty());
    EXPECT_EQ(TextAt(f, kCrew + "1/Content/Fighter/Health"), c.revivedTo);
    EXPECT_FALSE(ShownAt(f, kCrew + "1/Content/Dead"));
    EXPECT_TRUE(fallen.IsClickable());
    const std::vector<Battler*> crew = f.Player().GetCrew();
    EXPECT_NE(std::find(crew.begin(), crew.end(), &fallen), crew.end()) << "it stands with the crew";
    EXPECT_EQ(fallen.crewMember->health, std::stoi(c.revivedTo));
  }
}

TEST(BattleFighterTest, AMinionSummonedWhereTheSniperFellChoosesItsOwnMove) {
  BattleFixture f;
  Begin(f, {CrewMember("ACE")}, "CallerSniper");
  const std::string move = kFoes + "1/Content/Fighter/Weapon/Icon";
  ASSERT_EQ(f.Foe(1).GetName(), "Sniper");
  EXPECT_EQ(Display::GetSprite(engine::Ref<engine::Node>(f.Find(move))), "Cards/Art/Shot");
  f.Foe(1).battlerHealth->ApplyDamage(100, nullptr, &f.Hero(0));
  f.Advance(0.3);
  f.EndTurnAndWait();
  ASSERT_TRUE(f.Foe(1).IsAlive());
  ASSERT_EQ(f.Foe(1).GetName(), "Minion");
  EXPECT_EQ(Display::GetSprite(engine::Ref<engine::Node>(f.Find(move))), "Cards/Art/Punch");
  // Its punch reaches only the empty crew slot in its row; the Sniper's shot would have hit ACE.
  f.EndTurnAndWait();
  EXPECT_EQ(TextAt(f, kCrew + "0/Content/Fighter/Health"), "16/16");
}

float BarShare(const BattleFixture& f, int slot) {
  const std::string bar = kCrew + std::to_string(slot) + "/Content/Fighter/XpBar";
  return f.Find(bar + "/Fill")->sizeDelta.x / f.Find(bar)->sizeDelta.x;
}

// Thresholds 0, 60, 140, 300, 620, 1260 (the cap): the bar shows the way through the current
// level's own span and is full at the cap.
TEST(BattleFighterTest, TheExperienceBarShowsProgressThroughTheCurrentLevel) {
  struct Case {
    int level, xp;
    float share;
  };
  const Case cases[] = {
      {1, 30, 0.5f},  {2, 60, 0.0f},           {2, 100, 0.5f},  {2, 139, 79.0f / 80},
      {4, 460, 0.5f}, {5, 1259, 639.0f / 640}, {6, 1260, 1.0f}, {1, 75, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.xp << " experience");
    BattleFixture f;
    CrewMember ace("ACE");
    ace.level = c.level;
    ace.xp = c.xp;
    Begin(f, {ace}, "TwoGrunts");
    EXPECT_NEAR(BarShare(f, 0), c.share, 1e-4);
  }
}

// A kill's experience animates the bar to where the static bar would stand.
TEST(BattleFighterTest, AKillFillsTheBarWithinTheLevelAndFullAtTheCap) {
  struct Case {
    int level, xp;
    float share;
  };
  // Each kill in the first battle is worth 10.
  for (const Case c : {Case{2, 120, 70.0f / 80}, Case{5, 1250, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.xp << " experience");
    BattleFixture f;
    CrewMember ace("ACE");
    ace.level = c.level;
    ace.xp = c.xp;
    Begin(f, {ace}, "TwoGrunts");
    f.Foe(0).battlerHealth->ApplyDamage(100, nullptr, &f.Hero(0));
    f.Advance(3);
    EXPECT_EQ(f.Hero(0).crewMember->xp, c.xp + 10);
    EXPECT_NEAR(BarShare(f, 0), c.share, 1e-4);
  }
}

}  // namespace
