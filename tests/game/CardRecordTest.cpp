/*
 * Checks what single card records do by themselves: how upgrade tokens change them, which names
 * they show and save, what they cost, when they may be bought and which slots their targets
 * accept. The tests are mainly tables whose loops compare one row at a time and print the row on
 * failure. Two tests also build a CollectionManager, one to look up an upgraded card and one
 * because purchase rules are asked about decks that hold only card names. Field values are set
 * directly where a test needs no file, so the numbers in the expectations can be traced to the
 * lines just above them.
 */
#include <gtest/gtest.h>

#include "Cards/CardData.h"
#include "Cards/CardEffect.h"
#include "Cards/CardPurchasable.h"
#include "Cards/Effects/StandardEffects.h"
#include "Cards/Targets/TargetAny.h"
#include "Cards/Targets/TargetCrew.h"
#include "Cards/Targets/TargetEnemies.h"
#include "Cards/Targets/TargetMeleeWeapons.h"
#include "Cards/Targets/TargetRangedWeapons.h"
#include "Cards/Targets/TargetWeapon.h"
#include "Data/SaveData.h"
#include "Utils/CollectionManager.h"
#include "support/DataFixtures.h"

namespace {

using COLOR = CardData::COLOR;

TEST(CardData, UpgradeTokens) {
  struct Case {
    std::vector<std::string> tokens;
    int cost, damage, charges;
    COLOR color;
    bool upgraded;
  };
  // Each row gives the state expected after the tokens are applied to a red card with cost 1,
  // damage 2 and charges 3. Two DAMAGE tokens therefore give 4, and of two colours the later one
  // stays.
  const Case cases[] = {
      {{}, 1, 2, 3, COLOR::RED, false},
      {{"COST"}, 0, 2, 3, COLOR::RED, true},
      {{"COST", "COST"}, 0, 2, 3, COLOR::RED, true},  // never below 0
      {{"DAMAGE", "DAMAGE"}, 1, 4, 3, COLOR::RED, true},
      {{"CHARGE"}, 1, 2, 4, COLOR::RED, true},
      {{"BLUE"}, 1, 2, 3, COLOR::BLUE, false},  // a colour alone is no foil
      {{"GREEN", "YELLOW"}, 1, 2, 3, COLOR::YELLOW, false},
      {{"SHINY", "NONE"}, 1, 2, 3, COLOR::RED, false},  // unknown tokens change nothing
  };
  for (const auto& c : cases) {
    CardData card;
    card.name = "Blaster";
    card.cost = 1, card.damage = 2, card.charges = 3, card.color = COLOR::RED;
    card.ApplyUpgrades(c.tokens);
    // The tokens are kept exactly as given, even an unknown one or a second COST that lowered
    // nothing.
    EXPECT_EQ(card.upgrades, c.tokens);
    EXPECT_EQ(std::tie(card.cost, card.damage, card.charges, card.color, card.upgraded),
              std::tie(c.cost, c.damage, c.charges, c.color, c.upgraded))
        << ::testing::PrintToString(c.tokens);
  }
}

TEST(CardData, NamesForDisplayAndSaving) {
  CardData card;
  // Two marks, so a version that strips just one of them fails here.
  card.name = "Blaster(Clone)(Clone)";
  EXPECT_EQ(card.GetDisplayName(), "Blaster");
  EXPECT_EQ(card.GetSaveDataName(), "Blaster");
  // The saved name is the bare name followed by the tokens in the order they were applied, joined
  // by colons. This is the same form that CollectionManager::GetCardData takes apart again.
  card.ApplyUpgrades({"COST", "DAMAGE"});
  EXPECT_EQ(card.GetSaveDataName(), "Blaster:COST:DAMAGE");
}

// Effects count junk and look for another Astra every frame by a value found when the name is
// set: copies' marks do not hide it, a near name does not take it, and upgraded copies keep it.
TEST(CardData, CardsTheRulesKnowByName) {
  // "Junky" guards against matching by prefix, and "(Clone)" against a name that is empty once its
  // mark is gone.
  const std::pair<const char*, CardData::KNOWN> cases[] = {
      {"Junk", CardData::KNOWN::JUNK},     {"Junk(Clone)", CardData::KNOWN::JUNK},
      {"Astra", CardData::KNOWN::ASTRA},   {"Junky", CardData::KNOWN::OTHER},
      {"(Clone)", CardData::KNOWN::OTHER},
  };
  for (const auto& [name, known] : cases) {
    CardData card;
    // SetName is used here, not a plain write to the name field, because the known value is worked
    // out when the name is set.
    card.SetName(name);
    EXPECT_EQ(card.GetKnown(), known) << name;
  }
  CollectionManager catalog(datatest::FixtureResources(), StandardEffects::Registry());
  // Stops the test on a null result, since the next line dereferences the same lookup.
  ASSERT_TRUE(catalog.GetCardData("Junk:COST"));
  EXPECT_EQ(catalog.GetCardData("Junk:COST")->GetKnown(), CardData::KNOWN::JUNK);
}

TEST(CardData, PricesRiseWithExpenses) {
  SaveData data;
  data.standardData.zone = 0;
  CardData standard, voucher;
  standard.cardType = CardData::TYPE::STANDARD, standard.price = 40;
  voucher.cardType = CardData::TYPE::VOUCHER, voucher.price = 40;
  // A standard card ignores its own price of 40 and starts from 15, while a voucher starts from
  // its own price. With expenses at 2 they cost 25 and 50.
  for (int expenses : {0, 1, 2}) {
    data.standardData.difficulty.expensesOn = expenses;
    EXPECT_EQ(standard.GetPrice(data), 15 + 5 * expenses);
    EXPECT_EQ(voucher.GetPrice(data), 40 + 5 * expenses);
  }
}

TEST(CardPurchasable, Rules) {
  // Not named again in this test, but needed: a catalog registers itself as
  // CollectionManager::instance, and the rules receive only save data whose deck holds names such
  // as "Blaster:DAMAGE".
  CollectionManager catalog(datatest::FixtureResources(), StandardEffects::Registry());
  using TYPE = CardPurchasable::TYPE;
  struct Case {
    const char* what;
    TYPE type;
    std::function<void(SaveData&)> setUp;
    bool expected;
  };
  // Makes a setup step that fills the deck with n copies of one card. It captures by value because
  // the returned lambda runs long after n and name have gone out of scope.
  auto deckOf = [](int n, const char* name) {
    return [=](SaveData& d) { d.standardData.deck.assign(static_cast<std::size_t>(n), name); };
  };
  // Neighbouring rows differ in one thing where a limit is tested. Nine cards are too few to
  // remove one and ten are enough. Battle 2 is allowed until the fourth zone is THE_PHANTOM. For
  // the colour rule, which is asked about blue, three Zap are refused and one added Zap:RED makes
  // it pass.
  const Case cases[] = {
      {"always", TYPE::ALWAYS, [](SaveData&) {}, true},
      {"never", TYPE::NEVER, [](SaveData&) {}, false},
      {"at level is never", TYPE::AT_LEVEL, [](SaveData&) {}, false},
      {"after a boss", TYPE::NOT_AFTER_BOSS, [](SaveData& d) { d.standardData.battle = 0; }, false},
      {"mid sector", TYPE::NOT_AFTER_BOSS, [](SaveData& d) { d.standardData.battle = 2; }, true},
      {"before the final boss", TYPE::NOT_AFTER_BOSS,
       [](SaveData& d) { d.standardData.battle = 2, d.standardData.zones[3] = "THE_PHANTOM|0|0|0"; }, false},
      {"9 cards", TYPE::CAN_REMOVE_CARDS, deckOf(9, "Zap"), false},
      {"10 cards", TYPE::CAN_REMOVE_CARDS, deckOf(10, "Zap"), true},
      {"10 cards, no removal", TYPE::CAN_REMOVE_CARDS,
       [&](SaveData& d) { deckOf(10, "Zap")(d), d.standardData.difficulty.noCardRemoval = 1; }, false},
      {"plain weapon", TYPE::HAS_NON_UPGRADED_WEAPON, deckOf(1, "Blaster"), true},
      {"upgraded weapon", TYPE::HAS_NON_UPGRADED_WEAPON, deckOf(1, "Blaster:DAMAGE"), false},
      {"recoloured weapon is still plain", TYPE::HAS_NON_UPGRADED_WEAPON, deckOf(1, "Blaster:BLUE"), true},
      {"no weapon", TYPE::HAS_NON_UPGRADED_WEAPON, deckOf(3, "Zap"), false},
      {"standard mode", TYPE::IS_NOT_QUEST_MODE, [](SaveData&) {}, true},
      {"quest mode", TYPE::IS_NOT_QUEST_MODE,
       [](SaveData& d) { d.settings.mode = "quest", d.questData = d.standardData; }, false},
      {"empty deck", TYPE::HAS_CARDS_NOT_X_COLOR, deckOf(0, "Zap"), false},
      {"all blue", TYPE::HAS_CARDS_NOT_X_COLOR, deckOf(3, "Zap"), false},
      {"one recoloured", TYPE::HAS_CARDS_NOT_X_COLOR,
       [&](SaveData& d) { deckOf(3, "Zap")(d), d.standardData.deck.push_back("Zap:RED"); }, true},
  };
  for (const auto& c : cases) {
    SaveData data;
    data.standardData.zone = 0;
    data.standardData.battle = 1;
    // The defaults come before setUp so that a row can override them. There must be four zones,
    // because one row writes to zones[3].
    data.standardData.zones = {"BASIC|0|0|0", "W1|0|0|0", "W2|0|0|0", "B1|0|0|0"};
    c.setUp(data);
    CardPurchasable rule;
    rule.type = c.type;
    rule.color = COLOR::BLUE;
    EXPECT_EQ(rule.CanPurchase(data), c.expected) << c.what;
    CardData card;
    EXPECT_FALSE(card.CanPurchase(data)) << "a card without a rule is never offered";
    // The card takes a shared copy of the rule, and its answer must then be the same as the rule's
    // own.
    card.purchasable = std::make_shared<CardPurchasable>(rule);
    EXPECT_EQ(card.CanPurchase(data), c.expected) << c.what;
  }
}

TEST(CardTarget, Variants) {
  CardData melee, ranged;
  melee.weaponType = CardData::WEAPON_TYPE::MELEE;
  ranged.weaponType = CardData::WEAPON_TYPE::RANGED;
  // The flag is true for a slot on the crew's side and false for an enemy's; the pointer is the
  // weapon in the slot, or null for none.
  const TargetSlot slots[] = {
      {true, nullptr}, {false, nullptr}, {true, &melee}, {false, &melee}, {false, &ranged}};
  struct Case {
    std::shared_ptr<CardTarget> target;
    std::array<bool, 5> expected;
  };
  // The five expectations follow the order of the slots. TargetWeapon accepts only a weapon on the
  // crew's side, whereas the melee and ranged targets accept their kind on either side. A plain
  // CardTarget accepts nothing.
  const Case cases[] = {
      {std::make_shared<CardTarget>(), {false, false, false, false, false}},
      {std::make_shared<TargetAny>(), {true, true, true, true, true}},
      {std::make_shared<TargetCrew>(), {true, false, true, false, false}},
      {std::make_shared<TargetEnemies>(), {false, true, false, true, true}},
      {std::make_shared<TargetWeapon>(), {false, false, true, false, false}},
      {std::make_shared<TargetMeleeWeapons>(), {false, false, true, true, false}},
      {std::make_shared<TargetRangedWeapons>(), {false, false, false, false, true}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    for (std::size_t s = 0; s < 5; ++s)
      EXPECT_EQ(cases[i].target->CanTarget(slots[s]), cases[i].expected[s]) << i << "," << s;
  EXPECT_TRUE(TargetAny().TargetRequired());
  EXPECT_FALSE(CardTarget(false).TargetRequired());
}

}  // namespace
