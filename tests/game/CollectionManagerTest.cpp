/*
 * Checks how the catalog finds records by name and how it draws the shop, item, weapon and implant
 * lists for a run. The fixture gives each test its own catalog and save data, and a test then sets
 * the crew and difficulty it needs. Draws use engine::Random, so tests either seed it, ask for
 * more than the pool holds, or compare names without order. Some calls change the run they are
 * given: a voucher draw records the challenges it offers, and a chosen implant waits in the save
 * data until it is fitted to a hero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "Inventory/ImplantChoice.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Random.h"
#include "support/DataFixtures.h"

namespace {

// A set drops order and duplicates, so tests that care about the number of cards check the list's
// size as well.
std::set<std::string> Names(const std::vector<CardDataPtr>& cards) {
  std::set<std::string> names;
  for (const auto& card : cards) names.insert(card->GetName());
  return names;
}

class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalog member is built before SetUp runs and must have registered itself, or code that
    // goes through the instance would use a different catalog.
    ASSERT_EQ(CollectionManager::instance, &catalog);
    data.standardData.zone = 0;
    data.standardData.battle = 1;
  }
  // Replaces the crew instead of adding to it, so a loop can call it once for each row.
  void Crew(std::initializer_list<const char*> names) {
    data.standardData.crew.clear();
    for (const char* name : names) data.standardData.crew.emplace_back(name);
  }

  CollectionManager catalog{datatest::FixtureResources(), StandardEffects::Registry()};
  SaveData data;
};

TEST_F(CatalogTest, SavedCardNamesGiveTheRecordOrAFreshUpgradedCopy) {
  CardDataPtr shared = catalog.GetCardData("Blaster");
  ASSERT_TRUE(shared);
  // A plain name gives the same shared record each time, not a copy.
  EXPECT_EQ(catalog.GetCardData("Blaster"), shared);
  // Two DAMAGE tokens raise the damage from 2 to 4 and BLUE replaces red, but on a new copy made
  // for each call. The shared record must stay at 2, red and without upgrades, because each holder
  // of a plain "Blaster" points to it.
  CardDataPtr upgraded = catalog.GetCardData("Blaster:DAMAGE:DAMAGE:BLUE");
  ASSERT_TRUE(upgraded);
  EXPECT_NE(upgraded, shared);
  EXPECT_NE(catalog.GetCardData("Blaster:DAMAGE:DAMAGE:BLUE"), upgraded);
  EXPECT_EQ(upgraded->GetDamage(), 4);
  EXPECT_EQ(upgraded->GetColor(), CardData::COLOR::BLUE);
  EXPECT_TRUE(upgraded->IsUpgraded());
  EXPECT_EQ(upgraded->GetSaveDataName(), "Blaster:DAMAGE:DAMAGE:BLUE");
  EXPECT_EQ(shared->GetDamage(), 2);
  EXPECT_EQ(shared->GetColor(), CardData::COLOR::RED);
  EXPECT_TRUE(shared->upgrades.empty());
  EXPECT_EQ(catalog.GetCardData("Sword")->GetClassType(), CrewData::CLASS_TYPE::WARRIOR);  // class cards too
  // An unknown name gives null, and adding tokens to it does not create a card, so callers have to
  // check the result.
  EXPECT_FALSE(catalog.GetCardData("Nothing"));
  EXPECT_FALSE(catalog.GetCardData("Nothing:DAMAGE"));
  EXPECT_FALSE(catalog.GetCardData("blaster"));  // names are exact
}

TEST_F(CatalogTest, LookupsSearchTheirListsInOrder) {
  EXPECT_EQ(catalog.GetCrewData("BOLT")->GetRace(), CrewData::RACE::ANDROID);
  EXPECT_EQ(catalog.GetVoucher("C1")->GetName(), "C1");  // challenges after vouchers
  EXPECT_EQ(catalog.GetImplant("WarriorImplant")->GetClassType(), CrewData::CLASS_TYPE::WARRIOR);
  EXPECT_TRUE(catalog.GetImplant("CoreA"));
  EXPECT_EQ(catalog.GetEnemyImplant("Clone")->GetTag(), "CLONES");
  EXPECT_TRUE(catalog.GetEnemyImplant("I3"));
  // Enemy implants are looked up separately from the crew's: CoreA was found by GetImplant just
  // above but is unknown here.
  EXPECT_FALSE(catalog.GetEnemyImplant("CoreA"));
  EXPECT_EQ(catalog.GetWave("B2")->GetEnemies().front()->GetName(), "B2");
  // Compares pointers: the minion is the same record that a lookup by name returns.
  EXPECT_EQ(catalog.GetEnemyData("Grunt")->GetMinions().front(), catalog.GetEnemyData("Imp"));
  EXPECT_EQ(catalog.GetEnemyData("Imp")->GetWeapons().front().GetDamageType(),
            EnemyWeapon::DAMAGE_TYPE::CONSTANT);
  // The class folder on disk is "PYROMANCER": folders ignore letter case.
  ASSERT_TRUE(catalog.GetClassData(CrewData::CLASS_TYPE::PYROMANCER));
  EXPECT_EQ(catalog.GetLibrary().LoadClass("Data/Crew/PYROMANCER/Pyromancer"),
            catalog.GetClassData(CrewData::CLASS_TYPE::PYROMANCER));
  // A class without a record gives null, not a default one.
  EXPECT_FALSE(catalog.GetClassData(CrewData::CLASS_TYPE::HACKER));
}

TEST_F(CatalogTest, SalePoolKeepsToTheCrewsClassesAndColours) {
  struct Case {
    std::initializer_list<const char*> crew;
    int noShopRestrictions;
    int disableColor;
    std::set<std::string> pool;
  };
  const std::set<std::string> core = {"Blaster", "Zap", "IonGun", "Patch", "Spark", "Wrench"};
  // Builds a row's pool from the core cards plus the extras. The names to leave out are erased
  // last, because they are core cards that the insert has just added.
  auto with = [&](std::set<std::string> extra, std::initializer_list<const char*> without = {}) {
    extra.insert(core.begin(), core.end());
    for (const char* name : without) extra.erase(name);
    return extra;
  };
  // NOVA in place of ARIES takes Ignite out of the pool. Barring colour 1 removes Blaster, Sword
  // and Ignite together. Lifting the shop restrictions lets Scope in, but the last row shows that
  // a barred colour still applies then.
  const Case cases[] = {
      {{"RYDER", "ARIES", "BOLT"}, 0, 0, with({"Sword", "Ignite"})},
      {{"RYDER", "ARIES", "BOLT"}, 1, 0, with({"Sword", "Ignite", "Scope"})},
      {{"RYDER", "NOVA", "BOLT"}, 0, 3, with({"Sword"}, {"Zap", "IonGun"})},  // Scope is blue
      {{"RYDER", "ARIES", "BOLT"}, 0, 1, with({}, {"Blaster"})},              // red class cards too
      {{"RYDER", "ARIES", "BOLT"}, 1, 1, with({"Scope"}, {"Blaster"})},
  };
  for (const auto& c : cases) {
    Crew(c.crew);
    data.standardData.difficulty.noShopRestrictions = c.noShopRestrictions;
    data.standardData.difficulty.disableColor = c.disableColor;
    // 100 is far more than the pool holds, so the draw returns all of it and the result does not
    // depend on the generator.
    EXPECT_EQ(Names(catalog.GetCardsForSale(data, 100)), c.pool)
        << c.noShopRestrictions << " " << c.disableColor;
  }
}

TEST_F(CatalogTest, SaleCardsComeWeaponsFirstThenByColour) {
  Crew({"RYDER", "ARIES", "NOVA", "BOLT"});
  for (uint32_t seed = 0; seed < 30; ++seed) {
    engine::Random::Seed(seed);
    const auto cards = catalog.GetCardsForSale(data, 6);
    ASSERT_EQ(cards.size(), 6u);
    // Weapons sort before other cards, and cards on the same side of that split sort by the order
    // of the colour values. Cards that tie on both may come in either order.
    EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end(), [](const CardDataPtr& a, const CardDataPtr& b) {
      const bool aw = a->GetCardType() == CardData::TYPE::WEAPON,
                 bw = b->GetCardType() == CardData::TYPE::WEAPON;
      return aw != bw ? aw : a->GetColor() < b->GetColor();
    }));
  }
  EXPECT_EQ(catalog.GetCardsForSale(data, 1).size(), 1u);
  // Zero means no cards, not no limit.
  EXPECT_EQ(catalog.GetCardsForSale(data, 0).size(), 0u);
}

TEST_F(CatalogTest, SaleDrawsFollowTheGenerator) {
  Crew({"RYDER", "ARIES", "BOLT"});
  engine::Random::Seed(42);
  const auto first = catalog.GetCardsForSale(data, 4);
  engine::Random::Seed(42);
  // The lists hold pointers, so equality means the same records in the same order, not just the
  // same names.
  EXPECT_EQ(catalog.GetCardsForSale(data, 4), first);
}

TEST_F(CatalogTest, AChallengeIsOfferedAtMostOncePerRun) {
  int offered = 0;
  // The save data is deliberately not reset between seeds, because the rule covers a whole run.
  for (uint32_t seed = 0; seed < 200; ++seed) {
    engine::Random::Seed(seed);
    // This has to be a copy: the call below adds the offered challenge to the very list it is
    // taken from.
    const std::vector<std::string> before = data.standardData.challenges;
    const auto list = catalog.GetVouchersForSale(data);
    // The list keeps its five entries even after both challenges are used up.
    ASSERT_EQ(list.size(), 5u);  // VNever is never for sale
    const auto names = Names(list);
    EXPECT_FALSE(names.contains("VNever"));
    int challenges = 0;
    // A challenge must be new to the run and must not take the last of the five places, so its
    // index stays below 4.
    for (const auto& card : list)
      if (card->GetName()[0] == 'C') {
        ++challenges;
        EXPECT_EQ(std::count(before.begin(), before.end(), card->GetName()), 0);
        EXPECT_LT(std::find(list.begin(), list.end(), card) - list.begin(), 4);
      }
    EXPECT_LE(challenges, 1);
    offered += challenges;
    EXPECT_EQ(data.standardData.challenges.size(), before.size() + static_cast<std::size_t>(challenges));
  }
  EXPECT_EQ(offered, 2);  // both challenges came once, then never again
}

TEST_F(CatalogTest, ItemsLeaveOutLootAndCoinsWhenAsked) {
  for (uint32_t seed = 0; seed < 20; ++seed) {
    engine::Random::Seed(seed);
    // Ten is more than the fixture has, so each eligible item appears. Loot is among the fixture's
    // items yet is missing from both results.
    const auto withCoins = Names(catalog.GetItems(10, true));
    EXPECT_EQ(withCoins, (std::set<std::string>{"Coin", "Medkit", "Bomb"}));
    EXPECT_EQ(Names(catalog.GetItems(10, false)), (std::set<std::string>{"Medkit", "Bomb"}));
    EXPECT_EQ(catalog.GetItems(1, true).size(), 1u);
  }
}

TEST_F(CatalogTest, WeaponsFromCoreAndClassCards) {
  EXPECT_EQ(Names(catalog.GetWeapons()), (std::set<std::string>{"Blaster", "IonGun", "Wrench", "Sword"}));
  EXPECT_EQ(Names(catalog.GetWeapons(CardData::WEAPON_TYPE::MELEE)),
            (std::set<std::string>{"Wrench", "Sword"}));
  EXPECT_EQ(Names(catalog.GetWeapons(CardData::WEAPON_TYPE::RANGED)),
            (std::set<std::string>{"Blaster", "IonGun"}));
}

TEST_F(CatalogTest, ImplantsSkipOwnedOnesAndOtherClasses) {
  Crew({"RYDER", "ARIES", "BOLT"});
  // WarriorImplant in second place is still offered below, while CoreA in first place is not.
  data.standardData.crew[1].implants = {"CoreA", "WarriorImplant"};  // only the first entry counts as owned
  data.standardData.implants = {"PyromancerImplant"};
  std::set<std::string> names;
  for (const auto& implant : catalog.GetImplants(data)) names.insert(implant->GetName());
  EXPECT_EQ(names, (std::set<std::string>{"CoreB", "WarriorImplant", "AnyImplant"}));
}

// The implant offer, the choice that waits in the run, and its fitting to a hero: with the rules alone.
TEST_F(CatalogTest, AnImplantIsOfferedChosenAndFittedInPlaceOfTheOldOne) {
  Crew({"RYDER", "ARIES", "BOLT"});
  data.standardData.runSeed = 11;
  data.standardData.battle = 3;
  // After a boss the offer comes from the run's place, whatever was drawn before it.
  const std::vector<std::string> first = ImplantChoice::OfferAfterBoss(data, catalog);
  // Moves the shared generator on, so the two offers agree only if they do not depend on its
  // current state.
  engine::Random::Range(0, 1000);
  EXPECT_EQ(ImplantChoice::OfferAfterBoss(data, catalog), first);
  ASSERT_EQ(first.size(), ImplantChoice::kOffered);
  // An empty name is no choice and is refused.
  EXPECT_FALSE(ImplantChoice::Choose(data, ""));
  ASSERT_TRUE(ImplantChoice::Choose(data, first[0]));
  // A chosen implant is owned: never offered again.
  for (const std::string& name : ImplantChoice::Offer(data, catalog)) EXPECT_NE(name, first[0]);

  // A reference into the crew list, so the crew must not grow or shrink while it is in use.
  CrewMember& hero = data.standardData.crew[1];
  hero.implants = {"CoreA"};
  // A refused fitting must leave the hero's old implant where it was.
  EXPECT_FALSE(ImplantChoice::Install(data, hero, "NotWaiting"));
  EXPECT_EQ(hero.implants, std::vector<std::string>{"CoreA"});
  // Fitted by the waiting entry itself, as the crew view passes it.
  ASSERT_TRUE(ImplantChoice::Install(data, hero, data.standardData.implants.front()));
  EXPECT_EQ(hero.implants, std::vector<std::string>{first[0]});
  EXPECT_TRUE(data.standardData.implants.empty());
}

}  // namespace
