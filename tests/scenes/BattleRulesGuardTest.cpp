// Battle rules played through the real scene and read off the screen: enemy health and moves,
// special moves, targets, wave upgrades, clones, play refusals, the turn timer, status tags, block
// hooks and the victory bonus. The expected numbers are the game's tables written out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AudioManager/AudioManager.h"
#include "engine/core/Random.h"
#include "support/BattleFixture.h"
#include "support/BattleView.h"

namespace {

namespace V = BattleView;

// Describes a battle with defaults for a plain one, so a test sets only the fields it is about.
// upgrades has one entry per enemy slot, separated by bars, with 0 for none.
struct Battle {
  std::vector<CrewMember> crew = {CrewMember("ACE")};
  std::vector<std::string> deck = std::vector<std::string>(6, "Spark");
  std::string wave = "OneGrunt";
  std::string upgrades = "0|0|0";
  int zone = 0;
  int battle = 0;
};

// Heroes named, with implants and health as given.
CrewMember Hero(const std::string& name, std::vector<std::string> implants = {}, int health = 16,
                int maxHealth = 16) {
  CrewMember member(name);
  member.implants = std::move(implants);
  member.health = health;
  member.maxHealth = maxHealth;
  return member;
}

// Fills the run from the description and then starts the scene. Changes to f.run or the random
// seed that should affect the set-up belong before this call.
void Begin(BattleFixture& f, const Battle& s) {
  f.run.crew = s.crew;
  f.run.deck = s.deck;
  f.Wave(s.wave, s.upgrades);
  if (s.zone > 0 || s.battle > 0) {
    // A fourth sector is only in a run with the extra boss.
    if (s.zone >= 3) f.run.difficulty.extraBoss = 1;
    // A sector spans four entries, so the battle sits at 4 * zone + battle and the list must reach
    // that index. Zone 2, battle 0 needs 9 entries, of which index 8 is played. All entries hold
    // the same wave.
    f.run.zones =
        std::vector<std::string>(static_cast<size_t>(4 * s.zone + s.battle + 1), s.wave + "|" + s.upgrades);
    f.run.zone = s.zone;
    f.run.battle = s.battle;
  }
  f.Start();
  f.PlaceCrew();
  f.FinishSetUp();
}

// Counts utterances that contain the text, not occurrences, so one utterance naming it twice
// counts once. Call ClearSpoken first to count a single turn.
int Count(const BattleFixture& f, const std::string& text) {
  int n = 0;
  for (const auto& utterance : f.Reader().Spoken())
    if (utterance.text.find(text) != std::string::npos) ++n;
  return n;
}

// Ranks puts one enemy of each level in slots 0 to 2. Row 1 shows that the bonus is looked up and
// does not simply grow: sector 2 adds 10 for 12 + 10 = 22, but sector 3 adds only 4 for 16.
TEST(BattleRulesGuardTest, EnemyHealthIsTheBaseOfItsLevelPlusTheDifficultyRowAtTheSector) {
  // MEDIUM 12, HIGH 24, MAX 40, plus row[sector] of 0 5 9 13 / 0 6 10 4 / 0 6 10 16 / 0 8 12 18.
  struct Case {
    int row, zone;
    const char *medium, *high, *max;
  };
  const Case cases[] = {
      {0, 1, "17/17", "29/29", "45/45"}, {1, 2, "22/22", "34/34", "50/50"}, {1, 3, "16/16", "28/28", "44/44"},
      {2, 3, "28/28", "40/40", "56/56"}, {3, 1, "20/20", "32/32", "48/48"},
  };
  for (const Case& c : cases) {
    BattleFixture f;
    f.run.difficulty.healthMultiplier = c.row;
    Battle s;
    s.wave = "Ranks";
    s.zone = c.zone;
    Begin(f, s);
    EXPECT_EQ(V::Health(f.Foe(0)), c.medium) << "row " << c.row << " sector " << c.zone;
    EXPECT_EQ(V::Health(f.Foe(1)), c.high) << "row " << c.row << " sector " << c.zone;
    EXPECT_EQ(V::Health(f.Foe(2)), c.max) << "row " << c.row << " sector " << c.zone;
  }
}

// The order matters: tests index this list by turn, modulo 3, and compare whole move lists against
// it.
const std::vector<std::string> kAuthoredMoves = {"Cards/Art/Punch", "Cards/Art/Jab", "Cards/Art/Plate"};

// The switcher walks through its three moves, so turn 4 is back at index (4 - 1) % 3 = 0, while
// the steady enemy stays on Punch. Only the steady one's damage is collected, over two full
// periods. ACE gets 500 health to outlast all those turns.
TEST(BattleRulesGuardTest, MovesFollowTheTurnUnlessSwitchingIsOffAndAttackValuesCycleTheirRow) {
  struct Case {
    int row;
    std::vector<int> values;  // the row, sorted
  };
  const Case cases[] = {{0, {2, 3, 3, 3, 4}}, {1, {3, 3, 4, 4, 5}}, {2, {2, 3, 4, 5}}, {3, {3, 4, 4, 5}}};
  for (const Case& c : cases) {
    BattleFixture f;
    f.run.difficulty.damageMultiplier = c.row;
    Battle s;
    s.crew = {Hero("ACE", {}, 500, 500)};
    s.wave = "Rotation";
    Begin(f, s);
    Battler& switcher = f.Foe(0);
    Battler& steady = f.Foe(1);
    const size_t period = c.values.size();
    std::vector<int> shown;
    for (size_t turn = 1; turn <= 2 * period; ++turn) {
      ASSERT_TRUE(f.InState(PlayerState::instance));
      const std::string move = kAuthoredMoves[(turn - 1) % 3];
      EXPECT_EQ(V::MoveIcon(switcher), move) << "turn " << turn;
      // Jab shows 1 whatever the difficulty row, and Plate is no attack, so it shows no number.
      if (move == "Cards/Art/Jab") {
        EXPECT_EQ(V::Damage(switcher), "1");
      } else if (move == "Cards/Art/Plate") {
        EXPECT_EQ(V::Damage(switcher), "");
      }
      EXPECT_EQ(V::MoveIcon(steady), "Cards/Art/Punch") << "turn " << turn;
      const std::string damage = V::Damage(steady);
      ASSERT_FALSE(damage.empty());
      shown.push_back(std::stoi(damage));
      f.EndTurnAndWait();
    }
    // The cycle may begin anywhere in its row, so the first period is compared sorted, as a set of
    // values with repeats. Sorting works on a copy, because the loop below needs the original
    // order to compare each turn with the one a period later.
    std::vector<int> first(shown.begin(), shown.begin() + static_cast<long>(period));
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, c.values) << "row " << c.row;
    for (size_t i = 0; i < period; ++i) EXPECT_EQ(shown[i], shown[i + period]) << "row " << c.row;
  }
}

// Foe 2 has the randomised list and foe 0 the fixed one. Four turns are enough: with three moves,
// turn 4 must repeat turn 1 if the order was kept. One seed could give the authored order by
// chance, so the test asks for at least two different orders over eight seeds.
TEST(BattleRulesGuardTest, ARandomisedMoveListIsShuffledOnceAndKeptForTheBattle) {
  std::set<std::vector<std::string>> orders;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    BattleFixture f;
    // Seeded after the fixture is built and before Begin, so the set-up draws its random numbers
    // from this seed.
    engine::Random::Seed(seed);
    Battle s;
    s.crew = {Hero("ACE", {}, 500, 500)};
    s.wave = "Rotation";
    Begin(f, s);
    std::vector<std::string> juggler, switcher;
    for (int turn = 1; turn <= 4; ++turn) {
      juggler.push_back(V::MoveIcon(f.Foe(2)));
      switcher.push_back(V::MoveIcon(f.Foe(0)));
      f.EndTurnAndWait();
    }
    EXPECT_EQ(juggler[3], juggler[0]) << "seed " << seed;
    std::vector<std::string> order(juggler.begin(), juggler.begin() + 3);
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), kAuthoredMoves.begin())) << "seed " << seed;
    orders.insert(order);
    EXPECT_EQ(std::vector<std::string>(switcher.begin(), switcher.begin() + 3), kAuthoredMoves)
        << "an unshuffled list keeps its authored order, seed " << seed;
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST(BattleRulesGuardTest, AHitWhoseAnimationHasNoTargetPictureStillPlaysItsSound) {
  BattleFixture f;
  Battle s;
  s.deck = std::vector<std::string>(5, "Knife");
  s.wave = "SpikyWave";
  Begin(f, s);
  Battler& ace = f.Hero(0);
  f.PlayOn("Knife", ace);
  // Attacks by button clicks: first the armed hero, then the enemy to strike. The Knife takes 3
  // from 10, and the enemy's answer takes 1 from 16.
  f.Click(ace.accessibleButton.Get());
  f.Click(f.Foe(0).accessibleButton.Get());
  // The spiky enemy hits back through an animation that has a sound and no pictures.
  EXPECT_EQ(V::Health(f.Foe(0)), "7/10");
  EXPECT_EQ(V::Health(ace), "15/16");
  ASSERT_NE(AudioManager::instance, nullptr);
  // lastPlayed keeps only the latest sound, so this holds only as long as the hit back is the last
  // thing heard.
  EXPECT_EQ(AudioManager::instance->lastPlayed, "Keyboard");
}

// Foe 0 boosts, foe 1 heals and foe 2 is the robot they serve. The first half plays one enemy turn
// with the robot alive, the second kills it and watches what the helpers do instead.
TEST(BattleRulesGuardTest, HelpersRepairAndBoostTheRobotAndFallBackToTheirSecondMoveWithoutIt) {
  BattleFixture f;
  Battle s;
  s.crew = {Hero("ACE", {}, 100, 100)};
  s.deck = {"Pistol", "Cannon", "Spark", "Spark", "Spark"};
  s.wave = "Workshop";
  Begin(f, s);
  Battler& ace = f.Hero(0);
  Battler& tuner = f.Foe(0);
  Battler& mechanic = f.Foe(1);
  Battler& robot = f.Foe(2);
  EXPECT_EQ(V::MoveIcon(tuner), "Cards/Art/Tune");
  EXPECT_EQ(V::Damage(tuner), "");
  EXPECT_EQ(V::MoveIcon(mechanic), "Cards/Art/Wrench");
  EXPECT_EQ(V::Damage(robot), "2");
  EXPECT_TRUE(V::Line(f.world, 2, 0));

  f.PlayOn("Pistol", ace);
  f.Attack(ace, robot);
  // The Pistol's 2 damage gives the mechanic something to repair; at full health a heal would not
  // show in the number.
  ASSERT_EQ(V::Health(robot), "8/10");
  f.Reader().ClearSpoken();
  f.EndTurnAndWait();
  // The tuner acts first: the robot shoots for 2 + 2; the mechanic heals it by 2.
  EXPECT_EQ(Count(f, "BOOST_ATTACK"), 1);
  EXPECT_EQ(Count(f, "BOOST_HEALTH"), 1);
  EXPECT_EQ(V::Health(robot), "10/10");
  EXPECT_EQ(V::Health(ace), "96/100");
  EXPECT_EQ(V::Damage(robot), "2") << "the boost lasts for the shot it was given for";
  EXPECT_EQ(V::MoveIcon(tuner), "Cards/Art/Tune");
  EXPECT_EQ(V::MoveIcon(mechanic), "Cards/Art/Wrench");

  // The helpers chose their moves while the robot still stood. Killing it now wastes those moves,
  // so ACE stays at 96, and the switch to Punch only shows on the following turn.
  f.PlayOn("Cannon", ace);
  f.Attack(ace, robot);
  ASSERT_FALSE(robot.IsAlive());
  f.Reader().ClearSpoken();
  f.EndTurnAndWait();
  // The shared prefix catches both the attack and the health boost.
  EXPECT_EQ(Count(f, "BOOST_"), 0) << "nobody to help";
  EXPECT_EQ(V::Health(ace), "96/100");
  // Without a robot both take their second move.
  EXPECT_EQ(V::MoveIcon(tuner), "Cards/Art/Punch");
  EXPECT_FALSE(V::Damage(tuner).empty());
  EXPECT_TRUE(V::Line(f.world, 0, 0));
  EXPECT_EQ(V::MoveIcon(mechanic), "Cards/Art/Punch");
}

// Copying takes the mimic a whole turn, and the copied Knife strikes on the next one. Its own
// moves are Mirror and then Punch.
TEST(BattleRulesGuardTest, AMimicCopiesAHerosWeaponAndGoesBackToItsOwnMoveWhenNobodyIsArmed) {
  BattleFixture f;
  Battle s;
  s.deck = std::vector<std::string>(5, "Knife");
  s.wave = "MimicWave";
  Begin(f, s);
  Battler& ace = f.Hero(0);
  Battler& mimic = f.Foe(0);
  EXPECT_EQ(V::MoveIcon(mimic), "Cards/Art/Mirror");
  EXPECT_EQ(V::Damage(mimic), "");
  f.PlayOn("Knife", ace);
  f.Attack(ace, mimic);
  f.EndTurnAndWait();
  EXPECT_EQ(V::Health(ace), "16/16") << "copying is the whole move";
  EXPECT_EQ(V::MoveIcon(mimic), "Cards/Art/Knife");
  EXPECT_EQ(V::Damage(mimic), "3");
  EXPECT_TRUE(V::Line(f.world, 0, 0));

  // The copy does not depend on the original: ACE's Knife is gone before the enemy turn, yet the
  // mimic still hits for 3, taking ACE from 16 to 13.
  f.Attack(ace, mimic);  // the knife's second charge: it breaks
  ASSERT_EQ(V::MoveIcon(ace), "");
  f.EndTurnAndWait();
  EXPECT_EQ(V::Health(ace), "13/16");
  EXPECT_EQ(V::MoveIcon(mimic), "Cards/Art/Mirror");
  // Mirror finds nobody armed this time, so the mimic moves on to Punch. The punch may start at
  // any place in its damage row, hence three accepted values.
  f.EndTurnAndWait();
  EXPECT_EQ(V::MoveIcon(mimic), "Cards/Art/Punch");
  const std::string punch = V::Damage(mimic);
  EXPECT_TRUE(punch == "2" || punch == "3" || punch == "4") << punch;
}

// The sniper's aim is random, so each case tries seeds until the set-up shows the wanted line.
// Aimed at slot 1, its target is dead when it acts, so it does not turn on ACE and only the
// brute's hit is spoken. Aimed at slot 0, it hits ACE for 4, leaving 12, and two hits are spoken.
TEST(BattleRulesGuardTest, ARangedEnemyKeepsItsSlotAndHoldsFireWhenTheHeroThereHasFallen) {
  // The brute in the middle row kills the bottom hero before the sniper in the bottom row shoots.
  struct Case {
    int aimedAt;
    const char* topHealth;
  };
  for (const Case c : {Case{1, "16/16"}, Case{0, "12/16"}}) {
    bool found = false;
    for (uint32_t seed = 1; seed <= 40 && !found; ++seed) {
      BattleFixture f;
      engine::Random::Seed(seed);
      Battle s;
      s.crew = {Hero("ACE"), Hero("BEA")};
      s.wave = "Crossfire";
      Begin(f, s);
      // A seed with the other aim is dropped before any turn is played.
      if (!V::Line(f.world, 2, c.aimedAt)) continue;
      found = true;
      EXPECT_TRUE(V::Line(f.world, 1, 1));
      f.Reader().ClearSpoken();
      f.EndTurnAndWait();
      ASSERT_TRUE(f.InState(PlayerState::instance));
      EXPECT_EQ(V::Health(f.Hero(1)), "0/16");
      EXPECT_EQ(V::Health(f.Hero(0)), c.topHealth) << "aimed at " << c.aimedAt;
      EXPECT_EQ(Count(f, "DAMAGE_DEALT"), c.aimedAt == 1 ? 1 : 2) << "aimed at " << c.aimedAt;
    }
    // Without this check a case for which no seed fits would pass without testing anything.
    EXPECT_TRUE(found) << "no seed aimed the sniper at slot " << c.aimedAt;
  }
}

TEST(BattleRulesGuardTest, AWaveUpgradeReplacesTheEffectsOfItsOwnSlotOnly) {
  {
    BattleFixture f;
    Battle s;
    s.deck = std::vector<std::string>(5, "Cannon");
    s.wave = "ThreeGrunts";
    // Only the middle entry is set, so the icon has to appear on foe 1 and on neither neighbour.
    s.upgrades = "0|Armoured|0";
    Begin(f, s);
    EXPECT_EQ(V::EffectIcon(f.Foe(0), 0), "");
    EXPECT_EQ(V::EffectIcon(f.Foe(1), 0), "Implants/Armoured");
    EXPECT_EQ(V::EffectIcon(f.Foe(1), 1), "");
    EXPECT_EQ(V::EffectIcon(f.Foe(2), 0), "");
    f.PlayOn("Cannon", f.Hero(0));
    f.Attack(f.Hero(0), f.Foe(1));
    EXPECT_EQ(V::Health(f.Foe(1)), "7/10") << "the shield caps the cannon's 12 at 3";
  }
  // The dampener's own effect, which zeroes weapon bonuses, is gone once its slot is upgraded.
  struct Case {
    const char* upgrades;
    const char* boosterDamage;
  };
  // The Booster shows 3 with its bonus and 1 when the dampener removes it. The dampener stands in
  // slot 0, so upgrading slot 1 must leave the damage at 1.
  for (const Case c : {Case{"0|0|0", "1"}, Case{"Armoured|0|0", "3"}, Case{"0|Armoured|0", "1"}}) {
    BattleFixture f;
    Battle s;
    s.deck = std::vector<std::string>(5, "Booster");
    s.wave = "DampWave";
    s.upgrades = c.upgrades;
    Begin(f, s);
    f.PlayOn("Booster", f.Hero(0));
    EXPECT_EQ(V::Damage(f.Hero(0)), c.boosterDamage) << c.upgrades;
  }
}

TEST(BattleRulesGuardTest, ClonesStandAgainAfterTheEnemyTurnWithTheOriginalsHealth) {
  BattleFixture f;
  Battle s;
  s.crew = {Hero("ACE"), Hero("BEA"), Hero("CID")};
  s.deck = {"Pistol", "Knife", "Knife", "Knife", "Knife"};
  s.wave = "CloneWave";
  Begin(f, s);
  int original = -1;
  // Which slot holds the original is not fixed, so it is searched for; -1 means none was found and
  // stops the test below.
  for (int i = 0; i < 3; ++i)
    if (!f.FoeAt(i).battlerHealth->isClone) original = i;
  ASSERT_GE(original, 0);
  // Takes the next slot and wraps around: an original in slot 2 gives clone slot 0. The hero in
  // the clone's own slot gets the Knife, while the Pistol is fired from slot 0 wherever the
  // original stands.
  const int clone = (original + 1) % 3;
  Battler& copied = f.FoeAt(original);
  Battler& fallen = f.FoeAt(clone);
  f.PlayOn("Pistol", f.HeroAt(0));
  f.Attack(f.HeroAt(0), copied);
  ASSERT_EQ(V::Health(copied), "8/10");
  f.PlayOn("Knife", f.HeroAt(clone));
  f.Attack(f.HeroAt(clone), fallen);
  ASSERT_FALSE(fallen.IsAlive());
  f.EndTurnAndWait();
  ASSERT_TRUE(f.InState(PlayerState::instance));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(f.FoeAt(i).IsAlive()) << i;
    // The clones return with the original's current health, the 8 left after the Pistol's 2
    // damage, and not with a full 10.
    EXPECT_EQ(V::Health(f.FoeAt(i)), "8/10") << i;
    EXPECT_FALSE(f.FoeAt(i).battlerHealthView->deadOverlay->IsActiveSelf()) << i;
  }
}

// The same rule is tested with a hero as carrier and with an enemy. Three of the five opening
// cards are played, and the refusal shows in two ways: the hand stays at 2 and the reader speaks
// the reason. Ending the turn resets the counter.
TEST(BattleRulesGuardTest, AThreeCardLimitRefusesTheFourthCardOfATurn) {
  // On a hero only the refusal and its counter; on an enemy the cards text turns red as well.
  struct Case {
    const char* wave;
    std::vector<std::string> implants;
    bool enemyCarries;
  };
  const Case cases[] = {{"OneGrunt", {"Counter"}, false}, {"WardenWave", {}, true}};
  for (const Case& c : cases) {
    BattleFixture f;
    Battle s;
    s.crew = {Hero("ACE", c.implants)};
    s.deck = std::vector<std::string>(7, "Sticky");
    s.wave = c.wave;
    Begin(f, s);
    Battler& carrier = c.enemyCarries ? f.Foe(0) : f.Hero(0);
    EXPECT_EQ(V::Counter(carrier), "0") << c.wave;
    for (int i = 0; i < 3; ++i) f.PlayUntargeted("Sticky");
    ASSERT_EQ(f.Hand().HandSize(), 2u);
    EXPECT_EQ(V::Counter(carrier), "<color=#e40058>3</color>") << c.wave;
    EXPECT_EQ(V::Text(f.world, "Canvas/Top/Cards"), c.enemyCarries ? "<color=#e40058>CARDS_PLAYED: 3</color>"
                                                                   : "<color=#fff>CARDS_PLAYED: 3</color>")
        << c.wave;
    f.Reader().ClearSpoken();
    f.PlayUntargeted("Sticky");
    EXPECT_EQ(f.Hand().HandSize(), 2u) << c.wave;
    EXPECT_TRUE(f.Said("THREE_LIMIT_REACHED")) << c.wave;
    f.EndTurnAndWait();
    EXPECT_EQ(V::Counter(carrier), "0") << c.wave;
    // Read again after the new turn's draws, so the check does not depend on how many cards were
    // drawn.
    const size_t hand = f.Hand().HandSize();
    f.PlayUntargeted("Sticky");
    EXPECT_EQ(f.Hand().HandSize(), hand - 1) << "a new turn, a new count: " << c.wave;
  }
}

// The five deck cards are the whole opening hand, so Spark and Cannon are both available. A
// refused card must stay in the hand and cost nothing, which is why energy is still 4 on both
// turns.
TEST(BattleRulesGuardTest, AColourStaysDisabledWhileItsCarrierLivesAndIsFreedWhenItDies) {
  BattleFixture f;
  Battle s;
  s.crew = {Hero("ACE", {}, 100, 100)};
  s.deck = {"Spark", "Spark", "Cannon", "Cannon", "Spark"};
  s.wave = "CensorWave";
  Begin(f, s);
  for (int turn = 1; turn <= 2; ++turn) {
    const size_t hand = f.Hand().HandSize();
    f.Reader().ClearSpoken();
    f.PlayUntargeted("Spark");
    EXPECT_EQ(f.Hand().HandSize(), hand) << "turn " << turn;
    EXPECT_EQ(f.Mana().energy, 4) << "turn " << turn;
    EXPECT_TRUE(f.Said("COLOR_DISABLED")) << "turn " << turn;
    // Only turn 1 is ended here, so the loop leaves the battle in turn 2 with its energy unspent
    // for the Cannon and the Spark.
    if (turn == 1) f.EndTurnAndWait();
  }
  f.PlayOn("Cannon", f.Hero(0));
  f.Attack(f.Hero(0), f.Foe(0));
  ASSERT_FALSE(f.Foe(0).IsAlive());
  // The loot card it leaves re-lays out the hand; the cards settle before the next drag.
  f.Advance(0.3);
  // Counted only now, so the loot card is already included and the Spark is the only difference.
  const size_t hand = f.Hand().HandSize();
  f.PlayUntargeted("Spark");
  EXPECT_EQ(f.Hand().HandSize(), hand - 1);
  EXPECT_EQ(f.Mana().energy, 1);
}

TEST(BattleRulesGuardTest, TheTurnTimerCountsDownTurnsRedUnderSixAndEndsTheTurnAtZero) {
  BattleFixture f;
  Battle s;
  s.crew = {Hero("ACE", {"Timer"})};
  Begin(f, s);
  Battler& ace = f.Hero(0);
  // Moves the clock to a point measured from the start of the current turn, so the steps do not
  // add up errors. Points within a turn must therefore increase.
  auto at = [&f](double elapsed) { f.Advance(elapsed - (f.world.GetTime().time - f.Player().turnStart)); };
  struct Case {
    double elapsed;
    const char* shown;
  };
  // The display rounds to the nearest second: 30 - 3.2 = 26.8 shows 27, and 30 - 24.8 = 5.2 shows
  // 5, the first red value.
  for (const Case c : {Case{3.2, "27"}, Case{10.2, "20"}, Case{24.2, "6"},
                       Case{24.8, "<color=#e40058>5</color>"}, Case{28.8, "<color=#e40058>1</color>"}}) {
    at(c.elapsed);
    ASSERT_TRUE(f.InState(PlayerState::instance)) << c.elapsed;
    EXPECT_EQ(V::Counter(ace), c.shown) << c.elapsed;
  }
  // 0.4 seconds remain, which rounds to 0, and that already ends the turn.
  at(29.6);
  EXPECT_FALSE(f.InState(PlayerState::instance));
  EXPECT_EQ(V::Counter(ace), "") << "hidden outside the player's turn";
  f.Advance(1.5 + 1.2 + 0.5);
  ASSERT_TRUE(f.InState(PlayerState::instance));
  // turnStart belongs to the new turn now, so 30 - 5.2 = 24.8 shows 25.
  at(5.2);
  EXPECT_EQ(V::Counter(ace), "25") << "each turn has its own 30 seconds";
}

// Both enemies gain 2 to 4 block a turn. The bunker keeps what it had, so the gain is measured
// against the previous turn, and after four turns it has at least 4 * 2 = 8. The tank starts over,
// so its total itself stays between 2 and 4.
TEST(BattleRulesGuardTest, RetainedBlockAddsUpTurnAfterTurnWhileOrdinaryBlockIsRenewed) {
  BattleFixture f;
  Battle s;
  s.wave = "BunkerWave";
  Begin(f, s);
  int kept = 0;
  for (int turn = 1; turn <= 4; ++turn) {
    const int bunker = V::Block(f.Foe(0));
    const int tank = V::Block(f.Foe(1));
    EXPECT_GE(bunker - kept, 2) << "turn " << turn;
    EXPECT_LE(bunker - kept, 4) << "turn " << turn;
    EXPECT_GE(tank, 2) << "turn " << turn;
    EXPECT_LE(tank, 4) << "turn " << turn;
    kept = bunker;
    f.EndTurnAndWait();
  }
  EXPECT_GE(kept, 8);
}

TEST(BattleRulesGuardTest, AFireproofHeroTakesNoBurnFromAnAttack) {
  struct Case {
    std::vector<std::string> implants;
    int burn;
  };
  for (const Case& c : {Case{{}, 2}, Case{{"Fireproof"}, 0}}) {
    BattleFixture f;
    Battle s;
    s.crew = {Hero("ACE", c.implants)};
    s.wave = "TorchWave";
    Begin(f, s);
    f.EndTurnAndWait();
    // Proves that the attack landed; otherwise a burn of 0 could simply mean that nothing hit the
    // hero.
    EXPECT_LT(f.run.crew[0].health, 16) << "the torch hit";
    EXPECT_EQ(V::Burn(f.Hero(0)), c.burn);
  }
}

TEST(BattleRulesGuardTest, MaximumHealthShrinksToOneAtLeastAndGrowsWithCurrentHealth) {
  {
    // Each hit that lands costs the glass enemy 4 of its maximum health, never below 1.
    BattleFixture f;
    Battle s;
    s.crew = {Hero("ACE", {}, 100, 100)};
    s.wave = "GlassWave";
    Begin(f, s);
    // The third hit would take the maximum from 2 to -2, and the floor of 1 holds it.
    for (const char* shown : {"6/6", "2/2", "1/1"}) {
      f.EndTurnAndWait();
      EXPECT_EQ(V::Health(f.Foe(0)), shown);
    }
  }
  BattleFixture f;
  Battle s;
  s.crew = {Hero("ACE", {}, 5, 8)};
  Begin(f, s);
  BattlerHealth& ace = *f.Hero(0).battlerHealth;
  ASSERT_EQ(V::Health(f.Hero(0)), "5/8");
  struct Step {
    bool increase;
    int n;
    const char* shown;
    int health, maxHealth;
  };
  // An increase raises both numbers, so 5/8 becomes 8/11. A reduction lowers the maximum and cuts
  // health only where it sticks out: 11 - 4 = 7 brings 8 down to 7. Reducing 7 by 10 stops at 1.
  // The steps build on each other, so their order matters.
  for (const Step step : {Step{true, 3, "8/11", 8, 11}, Step{false, 4, "7/7", 7, 7},
                          Step{false, 10, "1/1", 1, 1}, Step{true, 2, "3/3", 3, 3}}) {
    if (step.increase) {
      ace.IncreaseMaxHealth(step.n);
    } else {
      ace.ReduceMaxHealth(step.n);
    }
    EXPECT_EQ(V::Health(f.Hero(0)), step.shown);
    EXPECT_EQ(f.run.crew[0].health, step.health) << "the run record follows";
    EXPECT_EQ(f.run.crew[0].maxHealth, step.maxHealth);
  }
}

TEST(BattleRulesGuardTest, AHitOnAHerosBlockRaisesItsBlockHook) {
  BattleFixture f;
  Battle s;
  s.crew = {Hero("ACE", {"BlockSpur"}, 100, 100)};
  s.deck = std::vector<std::string>(5, "Knife");
  Begin(f, s);
  Battler& ace = f.Hero(0);
  f.PlayOn("Knife", ace);
  ASSERT_EQ(V::Damage(ace), "3");
  // One block is less than the punch deals, so a single hit both meets block and reaches health.
  // The hook then raises the Knife from 3 to 5, and the second punch, with no block left, adds
  // nothing.
  ace.battlerHealth->AddBlock(1);
  f.EndTurnAndWait();
  EXPECT_EQ(V::Damage(ace), "5") << "the punch met block";
  EXPECT_LT(f.run.crew[0].health, 100) << "and went past it";
  f.EndTurnAndWait();
  EXPECT_EQ(V::Damage(ace), "5") << "no block, no hook";
}

TEST(BattleRulesGuardTest, AnEnemyAttackFullyAbsorbedByBlockTriggersNoAttackEffect) {
  BattleFixture f;
  f.run.credits = 20;
  Battle s;
  s.wave = "ThiefWave";
  Begin(f, s);
  Battler& ace = f.Hero(0);
  // Ten block outlasts the thief's hit in the first enemy turn but is not there in the second, so
  // one battle shows both outcomes: credits stay at 20, then drop by 5.
  ace.battlerHealth->AddBlock(10);
  f.EndTurnAndWait();
  EXPECT_EQ(V::Health(ace), "16/16");
  EXPECT_EQ(V::Text(f.world, "Canvas/Top/Credits"), "CREDITS: 20");
  EXPECT_EQ(f.run.credits, 20);
  f.EndTurnAndWait();
  EXPECT_NE(V::Health(ace), "16/16");
  EXPECT_EQ(V::Text(f.world, "Canvas/Top/Credits"), "CREDITS: 15") << "a hit that lands steals";
  EXPECT_EQ(f.run.credits, 15);
}

// The values are the win itself, the turn bonus and the bonus for the best single turn. For damage
// 19, 19 and 2 the win in turn 3 pays 12 and the best turn of 19 pays 5, so 10 + 12 + 5 = 27; the
// total of 40 damage does not count. A win in turn 9 has no turn line at all.
TEST(BattleRulesGuardTest, TheVictoryBonusPaysForTheBestTurnsDamageAndForAWinByTurnEight) {
  // Damage dealt in each player turn, the last one killing; amounts in the order of the lines.
  struct Case {
    const char* wave;
    std::vector<int> damage;
    const char* values;
    int credits;
  };
  const Case cases[] = {
      {"TitanWave", {40}, "10\n30\n20", 60},
      {"TitanWave", {39, 1}, "10\n15\n15", 40},
      {"TitanWave", {30, 10}, "10\n15\n15", 40},
      {"TitanWave", {29, 11}, "10\n15\n10", 35},
      {"TitanWave", {20, 20}, "10\n15\n10", 35},
      {"TitanWave", {19, 19, 2}, "10\n12\n5", 27},
      {"TankWave", {0, 0, 0, 0, 0, 0, 0, 14}, "10\n2\n5", 17},
      {"TankWave", {0, 0, 0, 0, 0, 0, 0, 0, 14}, "10\n5", 15},
  };
  for (const Case& c : cases) {
    BattleFixture f;
    Battle s;
    s.crew = {Hero("ACE", {}, 100, 100)};
    s.wave = c.wave;
    Begin(f, s);
    for (size_t turn = 0; turn < c.damage.size(); ++turn) {
      // No turn is ended before the first entry, so entry 0 falls in turn 1 and eight entries mean
      // a win in turn 8.
      if (turn > 0) f.EndTurnAndWait();
      if (c.damage[turn] > 0) f.Foe(0).battlerHealth->ApplyDamage(c.damage[turn], nullptr, nullptr);
    }
    f.Advance(0.3);
    ASSERT_TRUE(f.InState(VictoryState::instance)) << c.values;
    EXPECT_EQ(V::Text(f.world, "Canvas/Victory/Group/Values"), c.values);
    EXPECT_EQ(f.run.credits, c.credits) << c.values;
  }
}

// Battle 3 is the last of its sector and holds the boss. A new background may happen to be 5
// again, so the results of six seeds are collected: a boss must give more than one value, an
// ordinary battle only the 5 it started with.
TEST(BattleRulesGuardTest, OnlyABossVictoryDrawsTheRunANewBackground) {
  struct Case {
    int battle;
    bool redrawn;
  };
  for (const Case c : {Case{3, true}, Case{1, false}}) {
    std::set<int> drawn;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      BattleFixture f;
      engine::Random::Seed(seed);
      f.run.bgIndex = 5;
      f.run.difficulty.noBossImplants = 1;
      Battle s;
      s.battle = c.battle;
      Begin(f, s);
      f.Foe(0).battlerHealth->ApplyDamage(100, nullptr, nullptr);
      f.Advance(0.3 + 2.1);
      ASSERT_TRUE(f.Click("Canvas/Victory/Group/Leave"));
      f.Advance(0.5);
      // Leaving a boss battle starts the next sector at battle 0; any other battle just moves on
      // by one.
      ASSERT_EQ(f.run.battle, c.redrawn ? 0 : c.battle + 1) << "the battle was left";
      EXPECT_GE(f.run.bgIndex, 0);
      EXPECT_LT(f.run.bgIndex, 8);
      drawn.insert(f.run.bgIndex);
    }
    if (c.redrawn) {
      EXPECT_GT(drawn.size(), 1u) << "drawn anew after each boss";
    } else {
      EXPECT_EQ(drawn, std::set<int>{5}) << "kept after an ordinary battle";
    }
  }
}

}  // namespace
