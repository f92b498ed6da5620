// A fighter's health rules on their own: no world, no nodes, no clock.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Battler/BattlerHealth.h"
#include "Battler/BattlerXP.h"

namespace {

using Kind = BattlerHealthEvent::Kind;

// The battle around one fighter, writing down what the rules asked of it.
struct FakeBattle : BattlerHealth::Battle {
  std::set<CardTag> tags;
  bool hero = false;
  // Each call appends a word and a space, with amounts joined on, so one string comparison checks
  // which calls came, their values and their order.
  std::string calls;
  // Starts at a value no expected health has, so a missing record shows up.
  int recordedHealth = -1;

  bool HasTag(CardTag tag) const override { return tags.count(tag) > 0; }
  bool IsHero() const override { return hero; }
  void RecordHealth(int health, int) override { recordedHealth = health; }
  void RecordStats(const BattlerHealth&, Battler*, int total) override {
    calls += "stats" + std::to_string(total) + " ";
  }
  void Blocked() override { calls += "blocked "; }
  void DamageTaken(Battler*, int damage) override { calls += "taken" + std::to_string(damage) + " "; }
  void AwardKill(Battler*) override { calls += "xp "; }
  void KillAll() override { calls += "killAll "; }
  void Died() override { calls += "died "; }
  void StartDeath(bool reorder) override { calls += reorder ? "death+reorder " : "death "; }
  void Revived() override { calls += "revived "; }
  void Healed() override { calls += "healed "; }
};

struct Recorder : BattlerHealth::Listener {
  std::vector<BattlerHealthEvent> events;
  void OnHealthEvent(const BattlerHealthEvent& event) override { events.push_back(event); }
};

struct Fighter {
  // The role is set before Init so the rules see it from the start. Subscribing after Init and
  // clearing calls leaves just what the test itself causes.
  explicit Fighter(int health, int maxHealth, bool hero = false) {
    battle.hero = hero;
    model.Init(health, maxHealth);
    model.Subscribe(recorder);
    battle.calls.clear();
  }
  // Must stay declared before model, which is built with a reference to it; members are
  // constructed in declaration order.
  FakeBattle battle;
  BattlerHealth model{battle};
  Recorder recorder;
};

TEST(BattlerHealthRulesTest, DamageGoesThroughBlockShieldsAndClones) {
  struct Case {
    const char* name;
    bool hero;
    const char* tag;
    bool clone;
    int health, block, damage;
    // The damage that got past block and shield, which ApplyDamage returns. It is not cut to the
    // health left: 30 damage on 4 health still returns 30.
    int through, healthAfter, blockAfter;
    const char* calls;
  };
  // Block is taken off before the super shield's cap: 9 against 4 block leaves 5, capped to 3, and
  // the block is used up. Capping first would have left 1 block and no damage.
  const Case cases[] = {
      {"block absorbs first", true, "", false, 20, 3, 5, 2, 18, 0, "stats2 blocked taken2 "},
      {"block holds the whole hit", true, "", false, 20, 5, 2, 0, 20, 3, "blocked "},
      {"a hit below zero is no hit", false, "", false, 20, 2, -4, 0, 20, 2, ""},
      {"super shield caps a hit at 3", false, "SUPER_SHIELD", false, 20, 0, 9, 3, 17, 0, "stats3 taken3 "},
      {"super shield still loses its block", false, "SUPER_SHIELD", false, 20, 4, 9, 3, 17, 0,
       "stats3 taken3 "},
      {"a clone dies of any damage", false, "", true, 20, 0, 1, 1, 0, 0, "stats1 taken1 died death+reorder "},
      {"an enemy killed earns experience", false, "", false, 4, 0, 30, 30, 0, 0,
       "stats30 taken30 xp died death+reorder "},
      {"the original of a cloned wave takes all with it", false, "CLONES", false, 4, 0, 9, 9, 0, 0,
       "stats9 taken9 xp killAll "},
      {"a fallen hero earns nobody experience", true, "", false, 4, 1, 9, 8, 0, 0,
       "stats8 blocked taken8 died death+reorder "},
  };
  for (const Case& c : cases) {
    Fighter f(c.health, 20, c.hero);
    // An empty string stands for no tag.
    if (*c.tag) f.battle.tags.insert(CardTag::Read(c.tag));
    f.model.isClone = c.clone;
    f.model.block = c.block;
    EXPECT_EQ(f.model.ApplyDamage(c.damage, nullptr, nullptr), c.through) << c.name;
    EXPECT_EQ(f.model.health, c.healthAfter) << c.name;
    EXPECT_EQ(f.model.block, c.blockAfter) << c.name;
    EXPECT_EQ(f.battle.calls, c.calls) << c.name;
    EXPECT_EQ(f.battle.recordedHealth, c.healthAfter) << c.name;
  }
}

TEST(BattlerHealthRulesTest, DeathClearsStatusAndReportsInOrder) {
  Fighter f(5, 10);
  f.model.burn = 3;
  f.model.freeze = 2;
  f.model.pendingFreeze = 1;
  f.model.block = 1;
  // One block takes 1 of the 8, so 7 gets through, enough to kill a fighter with 5 health.
  EXPECT_EQ(f.model.ApplyDamage(8, nullptr, nullptr), 7);
  EXPECT_EQ(f.model.burn + f.model.freeze + f.model.block, 0);
  std::vector<Kind> kinds;
  for (const auto& e : f.recorder.events) kinds.push_back(e.kind);
  // The order matters to listeners: the damage is reported first, then the status changes, and the
  // death last.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Damaged, Kind::StatusChanged, Kind::StatusChanged, Kind::Died}));
  // The event carries both numbers: amount is what got through, damage is the hit before block.
  EXPECT_EQ(f.recorder.events[0].amount, 7);
  EXPECT_EQ(f.recorder.events[0].damage, 8);
}

TEST(BattlerHealthRulesTest, BurnFreezeAndBlockTickWithTurnsAndActions) {
  Fighter f(20, 20, true);
  f.model.AddBurn(3);
  // Burn deals its current value and then drops by one: 20 - 3 = 17 health, with 2 burn left.
  f.model.RunBurn();
  EXPECT_EQ(f.model.health, 17);
  EXPECT_EQ(f.model.burn, 2);
  f.model.ClearBurn();
  f.model.RunBurn();
  EXPECT_EQ(f.model.health, 17);

  f.battle.tags.insert("NO_BURN");
  // With NO_BURN the new burn is refused when it is added, so nothing is left to tick later.
  f.model.AddBurn(4);
  EXPECT_EQ(f.model.burn, 0);

  // Freeze received now holds for the next turn only; block lasts until the next turn start.
  f.model.AddFreeze(1);
  f.model.AddBlock(5);
  // The new freeze is not active yet; the next OnTurnStart brings it in, and the one after that
  // ends it.
  EXPECT_EQ(f.model.freeze, 0);
  f.model.OnTurnStart();
  EXPECT_EQ(f.model.freeze, 1);
  EXPECT_EQ(f.model.block, 0);
  f.battle.tags.insert("RETAIN_BLOCK");
  f.model.AddBlock(5);
  f.model.OnTurnStart();
  EXPECT_EQ(f.model.freeze, 0);
  EXPECT_EQ(f.model.block, 5);
}

TEST(BattlerHealthRulesTest, ReviveHealAndMaximumStayInBounds) {
  struct Case {
    int maxHealth, revived;
  };
  // Revive gives half the maximum, rounded down, but at least 1: 15 gives 7, and 1 gives 1 where
  // halving alone would give 0.
  for (const Case c : {Case{15, 7}, Case{1, 1}}) {
    Fighter f(c.maxHealth, c.maxHealth);
    // Called directly with false, this starts the death without a reorder and without the died
    // call that a killing hit makes.
    f.model.HandleDeath(false);
    EXPECT_EQ(f.model.health, 0);
    f.model.Revive();
    EXPECT_EQ(f.model.health, c.revived) << c.maxHealth;
    EXPECT_EQ(f.battle.calls, "death revived ");
  }
  Fighter f(5, 8);
  f.model.ApplyHeal(10);
  EXPECT_EQ(f.model.health, 8);
  // 8 - 10 would be negative; the maximum stops at 1 and pulls health down with it.
  f.model.ReduceMaxHealth(10);
  EXPECT_EQ(f.model.health, 1);
  EXPECT_EQ(f.model.maxHealth, 1);
  // A larger maximum also heals by the same amount, so both go from 1 to 3.
  f.model.IncreaseMaxHealth(2);
  EXPECT_EQ(f.model.health, 3);
  EXPECT_EQ(f.model.maxHealth, 3);
}

}  // namespace

namespace {

// Experience on its own: every level a gain reaches is taken, each grows health by 2, and the gain
// stops at the cap's threshold.
TEST(BattlerXPRulesTest, AGainTakesEveryLevelItReachesUpToTheCap) {
  Fighter hero(16, 16, true);
  BattlerXP xp(hero.model);
  struct Log : BattlerXP::Listener {
    std::string text;
    void OnXpEvent(const BattlerXPEvent& e) override {
      text += e.kind == BattlerXPEvent::Kind::Gained
                  ? "gained" + std::to_string(e.amount) + "from" + std::to_string(e.startLevel) + " "
                  : "level" + std::to_string(e.level) + " ";
    }
  } log;
  xp.Subscribe(log);
  xp.AddXp(100);
  EXPECT_EQ(log.text, "") << "a slot with nobody in it gains nothing";
  CrewMember member;
  member.level = 1;
  member.xp = 50;
  // Experience is written back into this same record, as the checks on member show, so it has to
  // outlive xp.
  xp.Init(member);
  log.text.clear();
  // 50 + 100 = 150 passes two thresholds, so the maximum grows twice by 2, from 16 to 20. Level
  // events come before the gain, which still names the starting level.
  xp.AddXp(100);
  EXPECT_EQ(member.xp, 150);
  EXPECT_EQ(member.level, 3);
  EXPECT_EQ(hero.model.maxHealth, 20);
  EXPECT_EQ(hero.model.health, 20);
  EXPECT_EQ(log.text, "level2 level3 gained100from1 ");
  // 150 + 5000 would be 5150; the total is cut to 1260 and the level stays at 6.
  xp.AddXp(5000);
  EXPECT_EQ(member.xp, 1260) << "the cap's threshold";
  EXPECT_EQ(member.level, 6);
}

}  // namespace
