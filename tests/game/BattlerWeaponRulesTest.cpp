// A fighter's weapon rules on their own: content records, no world, no nodes, no clock. Each
// fighter is a bare slot object standing for who is hit (the effect hooks take one); everything
// the weapon asks of the battle around it is answered and written down here.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardEffectRegistry.h"
#include "Cards/Effects/StandardEffects.h"
#include "Data/ContentLibrary.h"
#include "Data/Values.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "support/DataFixtures.h"

namespace {

using Kind = BattlerWeaponEvent::Kind;

// Seat and Table refer to each other. Seat needs just a reference here, and its methods that read
// the table are defined after Table is complete.
struct Table;

// One fighter in three roles: the battle its health rules call, the battle its weapon rules call,
// and the listener to its own weapon. Both bases have a nested type called Battle, so the game's
// class has to be written ::Battle in here.
struct Seat final : BattlerHealth::Battle, BattlerWeapon::Battle, BattlerWeapon::Listener {
  Seat(Table& mTable, bool mHero, std::string mName, int hp)
      : table(mTable), hero(mHero), name(std::move(mName)) {
    health.Init(hp, hp);
    weapon.Subscribe(*this);
  }

  Table& table;
  bool hero;
  std::string name;
  // The transparent comparator lets count look up string-like names without first building a
  // std::string.
  std::set<std::string, std::less<>> tags;
  std::vector<CardEffectPtr> effects;
  // Stays null for heroes; AddEnemy fills it in after construction.
  EnemyDataPtr record;
  // Serves as the fighter's identity: Table::Of finds a Seat by comparing this object's address,
  // so it must not be copied or moved.
  Battler slot;
  // Declared before weapon, which is constructed with a reference to it. Swapping the two would
  // hand the weapon an object not yet constructed.
  BattlerHealth health{*this};
  BattlerWeapon weapon{*this, health};
  std::vector<BattlerWeaponEvent> events;

  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const auto& e : events) kinds.push_back(e.kind);
    return kinds;
  }
  void OnWeaponEvent(const BattlerWeaponEvent& event) override { events.push_back(event); }

  bool HasTag(CardTag tag) const override { return tags.count(tag.GetName()) > 0; }
  ::Battle* HookBattle() const override;
  bool IsHero() const override { return hero; }
  // The health callbacks do nothing here because these tests read health and block directly from
  // the model.
  void RecordHealth(int, int) override {}
  void RecordStats(const BattlerHealth&, Battler*, int) override {}
  void Blocked() override {}
  void DamageTaken(Battler*, int) override {}
  void AwardKill(Battler*) override {}
  void KillAll() override {}
  void Died() override {}
  void StartDeath(bool) override {}
  void Revived() override {}
  void Healed() override {}

  Battler& Fighter() override { return slot; }
  const std::vector<CardEffectPtr>& OwnEffects() const override { return effects; }
  const EnemyData* EnemyRecord() const override { return record.get(); }
  bool BonusesDisabled() const override;
  void ReturnToDeck(const CardDataPtr& card) override;
  void WeaponBroke() override;
  void ClearTargets() override;
  void CountAttack() override;
  int Turn() const override;
  int DamageRow() const override;
  int RowOf(const Battler& fighter) const override;
  Battler* HeroAt(int index) const override;
  std::vector<Battler*> Crew() const override;
  Battler* FindEnemy(std::string_view enemyName) const override;
  void Summon(const EnemyDataPtr& minion) override;
  bool IsAlive(const Battler& fighter) const override;
  BattlerHealth* HealthOf(Battler& fighter) const override;
  BattlerWeapon* WeaponOf(Battler& fighter) const override;
};

// Both sides of a battle, top slot first, and the cards it is fought with.
struct Table {
  // Write runs while library is being initialised, so folder must be declared ahead of it. Cards
  // and enemies then go through the real loader, and a problem in the records below fails the test
  // at once.
  Table() : library(Write(folder), StandardEffects::Registry()) {
    for (const auto& card : library.LoadCards("Data/Cards")) cards.push_back(card);
    for (const auto& enemy : library.LoadEnemies("Data/Enemies")) enemies.push_back(enemy);
    EXPECT_TRUE(library.GetProblems().Empty());
  }

  // Puts the records on disk and returns the folder's path, which becomes the library's root.
  static std::filesystem::path Write(const datatest::TempDir& dir) {
    auto card = [&dir](const std::string& name, const std::string& fields) {
      dir.Write("Data/Cards/" + name + ".json",
                R"({"kind": "CardData", "cardType": "WEAPON", )" + fields + "}");
    };
    // The numbers many tests build on: 4 damage and 2 charges, so one attack leaves a charge and
    // the second breaks it.
    card("Knife", R"("weaponType": "MELEE", "damage": 4, "charges": 2)");
    card("Rifle", R"("weaponType": "RANGED", "damage": 3, "charges": 3)");
    card("Punch", R"("weaponType": "MELEE")");
    card("Shield", R"("weaponType": "ARMOUR")");
    card("Barrage", R"("weaponType": "RANGED", "effects": [{"class": "CardEffect", "tag": "TARGET_ALL"}])");
    card("Call", R"("weaponType": "OTHER", "effects": [{"class": "CardEffect", "tag": "SUMMON"}])");
    card("Mimic", R"("weaponType": "OTHER", "effects": [{"class": "CardEffect", "tag": "COPY_WEAPON"}])");
    card("Repair", R"("weaponType": "OTHER", "effects": [{"class": "CardEffect", "tag": "REPAIR_ROBOT"}])");
    auto enemy = [&dir](const std::string& name, const std::string& fields) {
      dir.Write("Data/Enemies/" + name + ".json", R"({"kind": "EnemyData", )" + fields + "}");
    };
    // Three moves in a fixed order, which the tests pick by turn number: 0 is Punch, 1 is Shield,
    // 2 is Barrage with its own constant damage of 5.
    enemy("Brute", R"("weapons": [{"cardData": "Punch"}, {"cardData": "Shield"},
                                   {"cardData": "Barrage", "damageType": "CONSTANT", "damage": 5}])");
    enemy("Caller", R"("weapons": [{"cardData": "Call"}], "minions": ["Brute"])");
    enemy("Copycat", R"("weapons": [{"cardData": "Mimic"}, {"cardData": "Punch"}])");
    enemy("Mechanic", R"("weapons": [{"cardData": "Repair"}, {"cardData": "Punch"}])");
    enemy("Robot", R"("weapons": [{"cardData": "Punch"}])");
    return dir.Path();
  }

  CardDataPtr Card(const std::string& name) const {
    for (const auto& card : cards)
      if (card->GetName() == name) return card;
    // Marks the test as failed but does not stop it, so a caller that dereferences the null result
    // would crash; names must match the records written above.
    ADD_FAILURE() << "no card " << name;
    return nullptr;
  }
  EnemyDataPtr Enemy(const std::string& name) const {
    for (const auto& enemy : enemies)
      if (enemy->GetName() == name) return enemy;
    ADD_FAILURE() << "no enemy " << name;
    return nullptr;
  }

  Seat& AddHero(const std::string& name, int hp = 20) {
    // Seats live on the heap because health and weapon hold references into their Seat. The vector
    // can grow or be reordered while references returned earlier stay valid.
    crew.push_back(std::make_unique<Seat>(*this, true, name, hp));
    return *crew.back();
  }
  // The name has to be one of the enemy records above, since it is also used to look up the
  // record.
  Seat& AddEnemy(const std::string& name, int hp = 20) {
    foes.push_back(std::make_unique<Seat>(*this, false, name, hp));
    foes.back()->record = Enemy(name);
    return *foes.back();
  }
  // Searches both sides and gives null for a slot that belongs to neither. IsAlive, HealthOf and
  // WeaponOf dereference the result, so they need a fighter seated at this table.
  Seat* Of(const Battler& slot) const {
    for (const auto* side : {&crew, &foes})
      for (const auto& f : *side)
        if (&f->slot == &slot) return f.get();
    return nullptr;
  }

  datatest::TempDir folder;
  ContentLibrary library;
  std::vector<CardDataPtr> cards;
  std::vector<EnemyDataPtr> enemies;
  std::vector<std::unique_ptr<Seat>> crew;
  std::vector<std::unique_ptr<Seat>> foes;
  // The next three fields are what the seats answer the weapon with; a test sets them before
  // asking for a move or a damage value.
  int turn = 0;
  int row = 0;
  bool disabled = false;
  // Shared by every seat at the table, so calls from different fighters appear in one sequence.
  std::string calls;
  // The battle the hooks are handed: a turn with no hand, energy or enemies behind it.
  PlayerState player;
  ::Battle hooks{player};
};

::Battle* Seat::HookBattle() const {
  return &table.hooks;
}

bool Seat::BonusesDisabled() const {
  return table.disabled;
}
void Seat::ReturnToDeck(const CardDataPtr& card) {
  table.calls += "deck:" + card->GetName() + " ";
}
void Seat::WeaponBroke() {
  table.calls += "broke ";
}
void Seat::ClearTargets() {
  table.calls += "clear ";
}
void Seat::CountAttack() {
  table.calls += "count ";
}
int Seat::Turn() const {
  return table.turn;
}
int Seat::DamageRow() const {
  return table.row;
}
// The row is the position within the fighter's own side, so a hero and an enemy with the same
// index face each other. An unseated fighter gives -1.
int Seat::RowOf(const Battler& fighter) const {
  for (const auto* side : {&table.crew, &table.foes})
    for (size_t i = 0; i < side->size(); ++i)
      if (&(*side)[i]->slot == &fighter) return static_cast<int>(i);
  return -1;
}
// Returns fallen heroes too, unlike Crew; an index outside the crew gives null.
Battler* Seat::HeroAt(int index) const {
  if (index < 0 || index >= static_cast<int>(table.crew.size())) return nullptr;
  return &table.crew[static_cast<size_t>(index)]->slot;
}
std::vector<Battler*> Seat::Crew() const {
  std::vector<Battler*> living;
  for (const auto& f : table.crew)
    if (f->health.health > 0) living.push_back(&f->slot);
  return living;
}
// Skips fallen enemies, so a dead robot counts as no robot.
Battler* Seat::FindEnemy(std::string_view enemyName) const {
  for (const auto& f : table.foes)
    if (f->health.health > 0 && f->name == enemyName) return &f->slot;
  return nullptr;
}
void Seat::Summon(const EnemyDataPtr& minion) {
  table.calls += "summon:" + minion->GetName() + " ";
}
bool Seat::IsAlive(const Battler& fighter) const {
  return table.Of(fighter)->health.health > 0;
}
BattlerHealth* Seat::HealthOf(Battler& fighter) const {
  return &table.Of(fighter)->health;
}
BattlerWeapon* Seat::WeaponOf(Battler& fighter) const {
  return &table.Of(fighter)->weapon;
}

// A card instance from the hand, as the weapon takes it.
struct Held {
  CardDataPtr cardData;
  CardData::SOURCE source;
  int damage;
  int charges;
};

// Writes down the hooks a weapon card's effect receives, and adds a fixed ongoing bonus.
struct SpyEffect : CardEffect {
  // Points at a string owned by the test, which must outlive the card because unequipping also
  // writes to it.
  std::string* log = nullptr;
  int bonus = 0;
  void OnEquip(::Battle&, Battler&, const CardDataPtr&, int damage) const override {
    *log += "equip" + std::to_string(damage) + " ";
  }
  void OnUnEquip(::Battle&, Battler&) const override { *log += "unequip "; }
  void OnAttack(::Battle&, Battler&, Battler&, int dealt) const override {
    *log += "attack" + std::to_string(dealt) + " ";
  }
  int GetDamageBonus(::Battle&, Battler&) const override { return bonus; }
};

CardDataPtr SpyWeapon(const CardData& base, std::string& log, int bonus) {
  auto spy = std::make_shared<SpyEffect>();
  spy->log = &log;
  spy->bonus = bonus;
  // Works on a copy, so the library's own card keeps its effects and just this one carries the
  // spy.
  auto card = std::make_shared<CardData>(base);
  card->effects = {spy};
  return card;
}

TEST(BattlerWeaponRulesTest, EquippingReplacesAndReturnsOnlyAHerosDeckCard) {
  struct Case {
    const char* name;
    bool hero;
    CardData::SOURCE source;
    const char* calls;
  };
  const Case cases[] = {
      {"a hero's deck card goes back", true, CardData::SOURCE::DECK, "deck:Knife "},
      {"a card made in battle is gone", true, CardData::SOURCE::OTHER, ""},
      {"an enemy keeps nothing", false, CardData::SOURCE::DECK, ""},
  };
  for (const Case& c : cases) {
    Table t;
    Seat& f = c.hero ? t.AddHero("Ace") : t.AddEnemy("Brute");
    f.tags.insert("ATTACK_TWICE");
    // 6 damage and 1 charge differ from the Knife record's 4 and 2, which shows that the values
    // come from the held instance.
    Held knife{t.Card("Knife"), c.source, 6, 1};
    f.weapon.AddWeapon(knife);
    EXPECT_EQ(f.weapon.damage, 6) << c.name;
    EXPECT_EQ(f.weapon.charges, 1) << c.name;
    EXPECT_EQ(f.weapon.uses, 2) << c.name;
    // Equipping from a plain record takes the card's own values, here 3 damage, and sets the
    // source to OTHER.
    f.weapon.AddWeapon(t.Card("Rifle"));
    EXPECT_EQ(t.calls, c.calls) << c.name;
    EXPECT_EQ(f.weapon.cardData, t.Card("Rifle")) << c.name;
    EXPECT_EQ(f.weapon.damage, 3) << c.name;
    EXPECT_EQ(f.weapon.source, CardData::SOURCE::OTHER) << c.name;
    // The second equip announces itself first, then removes the old weapon, then reports the new
    // one.
    EXPECT_EQ(f.Kinds(), (std::vector<Kind>{Kind::Equipping, Kind::Equipped, Kind::Equipping,
                                            Kind::Unequipped, Kind::Equipped}))
        << c.name;
  }
}

TEST(BattlerWeaponRulesTest, EquipHooksRunOncePerEquipOrTwiceWhenDoubled) {
  for (const bool doubled : {false, true}) {
    Table t;
    Seat& ace = t.AddHero("Ace");
    if (doubled) ace.tags.insert("ON_EQUIP_DOUBLE");
    std::string log;
    ace.weapon.AddWeapon(SpyWeapon(*t.Card("Knife"), log, 0));
    ace.weapon.RemoveWeapon();
    // The tag doubles the unequip hook as well as the equip hook, so effects that undo themselves
    // stay balanced.
    EXPECT_EQ(log, doubled ? "equip4 equip4 unequip unequip " : "equip4 unequip ");
    EXPECT_FALSE(ace.weapon.HasWeapon());
  }
}

TEST(BattlerWeaponRulesTest, DamageAddsBonusesDoubledOrSwitchedOffAndNeverDropsBelowZero) {
  struct Case {
    const char* name;
    const char* tag;
    bool disabled;
    int bonus, temp, reduce, expected;
  };
  // The expected values show the sum: 4 base plus 2 bonus gives 6, and doubling applies to the
  // bonus alone, giving 8. In the last row 4 - 3 - 5 is -4, which is raised to 0.
  const Case cases[] = {
      {"base with bonus", "", false, 2, 0, 0, 4 + 2},
      {"temporary boost", "", false, 2, 3, 0, 4 + 3 + 2},
      {"ongoing bonuses doubled", "ONGOING_DOUBLE", false, 2, 0, 0, 4 + 4},
      {"switched off beats doubled", "ONGOING_DOUBLE", true, 2, 0, 0, 4},
      {"a reduction stops at nothing", "", false, 0, 0, 9, 0},
      {"so does a penalty", "", false, -5, 0, 3, 0},
  };
  for (const Case& c : cases) {
    Table t;
    Seat& ace = t.AddHero("Ace");
    if (*c.tag) ace.tags.insert(c.tag);
    t.disabled = c.disabled;
    std::string log;
    ace.weapon.AddWeapon(SpyWeapon(*t.Card("Knife"), log, c.bonus));
    // Applied after equipping, since equipping sets the weapon's damage; true marks the boost as
    // temporary.
    if (c.temp) ace.weapon.IncreaseAttackDamage(c.temp, true);
    if (c.reduce) ace.weapon.ReduceAttackDamage(c.reduce);
    EXPECT_EQ(ace.weapon.GetDamage(nullptr), c.expected) << c.name;
  }
  // A temporary boost lasts the turn; a reset goes back to the card's own damage.
  Table t;
  Seat& ace = t.AddHero("Ace");
  ace.weapon.AddWeapon(t.Card("Knife"));
  ace.weapon.IncreaseAttackDamage(3, true);
  ace.weapon.IncreaseAttackDamage(2, false);
  // 4 + 3 + 2 is 9 before this call. The temporary 3 goes and the lasting 2 stays, which leaves 6.
  ace.weapon.OnTurnStart();
  EXPECT_EQ(ace.weapon.GetDamage(nullptr), 6);
  ace.weapon.ResetAttackDamage();
  EXPECT_EQ(ace.weapon.GetDamage(nullptr), 4);
}

TEST(BattlerWeaponRulesTest, AHeroAttackHitsSpendsAUseAndAChargeAndBreaksOnTheLast) {
  Table t;
  Seat& ace = t.AddHero("Ace");
  Seat& brute = t.AddEnemy("Brute");
  ace.weapon.AddWeapon(t.Card("Knife"));
  ace.health.burn = 2;
  brute.health.block = 1;
  // Drops the equip events so that the list compared below starts with the attack.
  ace.events.clear();

  ASSERT_TRUE(ace.weapon.CanAttack());
  ace.weapon.RunHeroAttack(brute.slot);
  // One block takes 1 of the Knife's 4 damage.
  EXPECT_EQ(brute.health.health, 20 - 3);
  EXPECT_EQ(ace.weapon.uses, 0);
  EXPECT_EQ(ace.weapon.charges, 1);
  // A charge is left, but the turn's single use is spent, and an attack needs both.
  EXPECT_FALSE(ace.weapon.CanAttack());
  EXPECT_EQ(ace.health.health, 18) << "the attacker's burn runs after its attack";
  EXPECT_EQ(t.calls, "clear count ");
  EXPECT_EQ(ace.Kinds(), (std::vector<Kind>{Kind::Attacking, Kind::Attacked, Kind::ChargesChanged}));
  // Attacking carries the weapon's damage of 4, Attacked the 3 that got through the block.
  EXPECT_EQ(ace.events[0].amount, 4);
  EXPECT_EQ(ace.events[1].amount, 3);
  EXPECT_EQ(ace.events[1].fighter, &brute.slot);

  // Gives the use back for the new turn. Freeze is set after it, because a turn start would
  // replace a freeze value set earlier.
  ace.weapon.OnTurnStart();
  ace.health.freeze = 1;
  EXPECT_FALSE(ace.weapon.CanAttack()) << "frozen";
  ace.health.freeze = 0;
  ace.events.clear();
  t.calls.clear();
  ace.weapon.RunHeroAttack(brute.slot);
  EXPECT_EQ(brute.health.health, 17 - 4);
  EXPECT_FALSE(ace.weapon.HasWeapon());
  // The last charge breaks the weapon after the attack has been counted, and it is then unequipped
  // in the same call.
  EXPECT_EQ(t.calls, "clear count broke ");
  EXPECT_EQ(ace.Kinds(), (std::vector<Kind>{Kind::Attacking, Kind::Attacked, Kind::ChargesChanged,
                                            Kind::Broken, Kind::Unequipped}));
}

TEST(BattlerWeaponRulesTest, AttackHooksSeeWhatGotThroughAndADoubledRunSeesTheWholeAttack) {
  Table t;
  Seat& ace = t.AddHero("Ace");
  Seat& brute = t.AddEnemy("Brute");
  ace.tags.insert("ON_ATTACK_DOUBLE");
  std::string log;
  ace.weapon.AddWeapon(SpyWeapon(*t.Card("Knife"), log, 0));
  log.clear();
  brute.health.block = 3;
  ace.weapon.RunHeroAttack(brute.slot);
  // The Knife's 4 damage meets 3 block, so the first run sees 1. The second run, added by the tag,
  // sees the full 4.
  EXPECT_EQ(log, "attack1 attack4 ");
}

TEST(BattlerWeaponRulesTest, MeleeHitsItsOwnRowAndRangedAnyRow) {
  Table t;
  // Fills row 0 so that the second hero stands in row 1.
  t.AddHero("Ace");
  Seat& second = t.AddHero("Bea");
  second.weapon.AddWeapon(t.Card("Knife"));
  EXPECT_FALSE(second.weapon.CanHit(0));
  EXPECT_TRUE(second.weapon.CanHit(1));
  second.weapon.AddWeapon(t.Card("Rifle"));
  EXPECT_TRUE(second.weapon.CanHit(0));
  // No enemy is seated at all: CanHit judges the row by weapon type and does not ask whether
  // someone stands there.
  EXPECT_TRUE(second.weapon.CanHit(2));
}

TEST(BattlerWeaponRulesTest, AnEnemyChoosesItsMoveByTurnAndAimsIt) {
  struct Case {
    int turn;
    const char* move;
    int target;
    int block;
    std::vector<int> lines;
  };
  // The move is the turn number modulo the three moves, so turn 4 gives 4 % 3 = 1, Shield again. A
  // target of -1 means nobody is aimed at.
  const Case cases[] = {
      {0, "Punch", 1, 0, {1}},       // melee: the hero across
      {1, "Shield", -1, 7, {}},      // armour: block now, no target
      {2, "Barrage", 0, 0, {0, 2}},  // hits all: a line to each living hero
      {4, "Shield", -1, 7, {}},      // the moves go round
  };
  for (const Case& c : cases) {
    Table t;
    t.AddHero("Ace");
    t.AddHero("Bea");
    t.AddHero("Cy");
    // For Barrage the middle hero is down, so the lines must skip index 1 and give 0 and 2.
    // Comparing with a std::string compares the text rather than the pointers.
    t.crew[1]->health.health = c.move == std::string("Barrage") ? 0 : 20;
    t.AddEnemy("Mechanic");  // puts the Brute across the second hero
    Seat& brute = t.AddEnemy("Brute");
    // Marks the choice as made, so SetEnemyAttack keeps the moves and values set here instead of
    // dealing its own.
    brute.weapon.weaponsChosen = true;
    brute.weapon.weapons = brute.record->GetWeapons();
    // A single value serves all the turns tested, including turn 4.
    brute.weapon.attackValues = {7};
    t.turn = c.turn;
    brute.weapon.SetEnemyAttack();
    EXPECT_EQ(brute.weapon.cardData->GetName(), c.move) << c.turn;
    EXPECT_EQ(brute.weapon.target, c.target) << c.turn;
    EXPECT_EQ(brute.health.block, c.block) << c.turn;
    EXPECT_EQ(brute.weapon.uses, 1) << c.turn;
    std::vector<int> lines;
    // A shown line carries the index of the hero it points at in amount.
    for (const auto& e : brute.events)
      if (e.kind == Kind::LineShown) lines.push_back(e.amount);
    EXPECT_EQ(lines, c.lines) << c.turn;
    if (c.move == std::string("Punch")) {
      EXPECT_EQ(brute.weapon.damage, 7) << "a random-damage move takes the turn's attack value";
    } else if (c.move == std::string("Barrage")) {
      EXPECT_EQ(brute.weapon.damage, 5) << "a constant move keeps its own";
    }
  }
}

TEST(BattlerWeaponRulesTest, AnEnemysFirstChoiceDealsItsAttackValuesFromItsDifficultyRow) {
  Table t;
  t.AddHero("Ace");
  Seat& brute = t.AddEnemy("Brute");
  // The row is limited to the last one the table has, index 3, instead of reading past its end.
  t.row = 9;  // beyond the hardest row
  brute.weapon.SetEnemyAttack();
  std::vector<int> dealt = brute.weapon.attackValues;
  std::vector<int> row = Values::attackValues[3];
  // Both lists are sorted because the values may be dealt in any order; what must match is the set
  // of numbers, repeats included.
  std::sort(dealt.begin(), dealt.end());
  std::sort(row.begin(), row.end());
  EXPECT_EQ(dealt, row);
  EXPECT_EQ(brute.weapon.weapons.size(), 3u);
}

TEST(BattlerWeaponRulesTest, TendingTheRobotIsNoMoveWithoutARobot) {
  for (const bool robot : {false, true}) {
    Table t;
    t.AddHero("Ace");
    Seat& mechanic = t.AddEnemy("Mechanic");
    // A maximum of 10 with health at 5 leaves room for the repair to show.
    if (robot) t.AddEnemy("Robot", 10).health.health = 5;
    mechanic.weapon.SetEnemyAttack();
    ASSERT_TRUE(mechanic.weapon.HasWeapon());
    // Without a living robot the Repair move is passed over for one that is not special, so the
    // mechanic still has something to do.
    EXPECT_EQ(mechanic.weapon.IsSpecialMove(), robot);
    if (!robot) continue;
    EXPECT_TRUE(mechanic.weapon.RunEnemyMove()) << "a beat follows a move that did something";
    // The repair restores 2 health, from 5 to 7.
    EXPECT_EQ(t.foes[1]->health.health, 7);
    EXPECT_EQ(mechanic.events.back().kind, Kind::RobotRepaired);
  }
}

TEST(BattlerWeaponRulesTest, AnEnemyAttackLandsOnTheHeroItAimedAt) {
  Table t;
  t.AddHero("Ace");
  Seat& bea = t.AddHero("Bea");
  Seat& robot = t.AddEnemy("Robot");
  robot.weapon.SetEnemyAttack();
  ASSERT_EQ(robot.weapon.target, 0);
  t.crew[0]->health.block = 2;
  robot.events.clear();
  // An enemy attack comes in two halves: this one spends the use and begins the lunge,
  // RunEnemyAttack lands the hit. Time passes between them, so who is alive or where they stand
  // may change.
  ASSERT_TRUE(robot.weapon.StartEnemyAttack());
  EXPECT_EQ(robot.weapon.uses, 0);
  // The crew is re-sorted while the enemy lunges: the hit still finds the hero it aimed at.
  std::swap(t.crew[0], t.crew[1]);
  // The attack value is dealt from a table, so the test reads it rather than assuming a number;
  // max covers a hit that the 2 block absorbs completely.
  const int damage = robot.weapon.damage;
  robot.weapon.RunEnemyAttack();
  // After the swap index 1 is the first hero, the one aimed at from row 0; the other now stands in
  // that row and must stay unhurt.
  EXPECT_EQ(t.crew[1]->health.health, 20 - std::max(damage - 2, 0));
  EXPECT_EQ(bea.health.health, 20);
  EXPECT_EQ(robot.Kinds(),
            (std::vector<Kind>{Kind::LinesHidden, Kind::Lunged, Kind::Attacking, Kind::Hit, Kind::Attacked}));
  EXPECT_TRUE(robot.events[2].flag) << "an enemy attack plays toward the crew";

  // Nothing lands from an enemy that fell during its lunge, nor on a hero already down.
  robot.weapon.SetEnemyAttack();
  ASSERT_TRUE(robot.weapon.StartEnemyAttack());
  robot.health.health = 0;
  // The sum over both heroes catches a hit on either one.
  const int before = t.crew[0]->health.health + t.crew[1]->health.health;
  robot.weapon.RunEnemyAttack();
  EXPECT_EQ(t.crew[0]->health.health + t.crew[1]->health.health, before);
  robot.health.health = 20;
  robot.weapon.SetEnemyAttack();
  t.crew[static_cast<size_t>(robot.weapon.target)]->health.health = 0;
  // With its target already down the attack does not start, and the false result tells the caller
  // there is no hit to run.
  EXPECT_FALSE(robot.weapon.StartEnemyAttack());
}

TEST(BattlerWeaponRulesTest, AnAttackOnAllHitsEveryLivingHero) {
  Table t;
  for (const char* name : {"Ace", "Bea", "Cy"}) t.AddHero(name);
  t.crew[2]->health.health = 0;
  Seat& brute = t.AddEnemy("Brute");
  t.turn = 2;
  brute.weapon.SetEnemyAttack();
  ASSERT_TRUE(brute.weapon.StartEnemyAttack());
  // Cleared between the two halves, so just the events of the landing remain.
  brute.events.clear();
  brute.weapon.RunEnemyAttack();
  EXPECT_EQ(t.crew[0]->health.health, 15);
  EXPECT_EQ(t.crew[1]->health.health, 15);
  std::vector<Battler*> hit;
  for (const auto& e : brute.events)
    if (e.kind == Kind::Hit) hit.push_back(e.fighter);
  // Hits arrive in slot order and the fallen third hero is absent; the two others each go from 20
  // to 15.
  EXPECT_EQ(hit, (std::vector<Battler*>{&t.crew[0]->slot, &t.crew[1]->slot}));
}

TEST(BattlerWeaponRulesTest, SpecialMovesSummonAndCopyAtOnce) {
  Table t;
  Seat& ace = t.AddHero("Ace");
  Seat& caller = t.AddEnemy("Caller");
  caller.weapon.SetEnemyAttack();
  EXPECT_TRUE(caller.weapon.RunEnemyMove());
  EXPECT_EQ(t.calls, "summon:Brute ");

  Seat& copycat = t.AddEnemy("Copycat");
  copycat.weapon.SetEnemyAttack();
  // The result tells whether to pause after the move: summoning gives true, while copying gives
  // false even when it succeeds below.
  EXPECT_FALSE(copycat.weapon.RunEnemyMove()) << "an unarmed crew leaves nothing to copy";
  EXPECT_EQ(copycat.weapon.cardData->GetName(), "Mimic");
  // 8 damage instead of the Rifle record's 3 shows that the copy takes the hero's current damage,
  // not the card's.
  Held rifle{t.Card("Rifle"), CardData::SOURCE::DECK, 8, 1};
  ace.weapon.AddWeapon(rifle);
  EXPECT_FALSE(copycat.weapon.RunEnemyMove());
  EXPECT_EQ(copycat.weapon.cardData, t.Card("Rifle"));
  EXPECT_EQ(copycat.weapon.damage, 8);
  // The list stays two long: the copied Rifle is now in the place where Punch was, so later turns
  // can choose it with its 8 damage.
  ASSERT_EQ(copycat.weapon.weapons.size(), 2u);
  EXPECT_EQ(copycat.weapon.weapons[1].cardData, t.Card("Rifle"));
  EXPECT_EQ(copycat.weapon.weapons[1].GetDamage(), 8);
  EXPECT_EQ(copycat.events.back().kind, Kind::MoveCopied);
}

}  // namespace
