/*
 * Checks how ContentLibrary turns JSON files into shared records: which files a folder load
 * returns and in what order, how fields and references are read, and how faults are reported.
 * Apart from the first test, which uses the fixture folder, each test writes its own files to a
 * temporary folder and opens a library on it. The library gets a registry that maps effect class
 * names to the functions that build them. A broken record is reported with its file and field and
 * left out, while the others still load.
 */
#include <gtest/gtest.h>

#include "Cards/CardPurchasable.h"
#include "Cards/CardTarget.h"
#include "Cards/Effects/StandardEffects.h"
#include "Data/ContentLibrary.h"
#include "Utils/CardUtils.h"
#include "support/DataFixtures.h"

namespace {

using datatest::LogCapture;
using datatest::TempDir;

// Works for a list of any record type with GetName, and unlike a set it keeps the order and
// duplicates for the comparison.
std::vector<std::string> Names(const auto& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.push_back(record->GetName());
  return names;
}

TEST(ContentLibrary, FolderLoadsAreOrderedByPathAndIgnoreCase) {
  ContentLibrary library(datatest::FixtureResources(), StandardEffects::Registry());
  // The order comes from the whole path, not from the name alone. That is why the crew further
  // down, whose files lie in subfolders, are not in alphabetical order.
  const auto items = library.LoadCards("Data/Cards/Items");
  EXPECT_EQ(Names(items), (std::vector<std::string>{"Bomb", "Coin", "Loot", "Medkit"}));
  EXPECT_EQ(Names(library.LoadCards("data/CARDS/items")), Names(items));
  EXPECT_EQ(library.LoadCards("Data/Cards/Items/Loot").size(), 0u);  // a record is not a folder
  EXPECT_EQ(library.LoadCards("Data/Nowhere").size(), 0u);
  // Records are built once and shared by every load that reaches them.
  const auto cards = library.LoadCards("Data/Cards");
  EXPECT_NE(std::find(cards.begin(), cards.end(), items[0]), cards.end());
  // A folder load returns only the asked kind: the crew folder also holds classes, cards, effects.
  EXPECT_EQ(Names(library.LoadCrew("Data/Crew")),
            (std::vector<std::string>{"BOLT", "ARIES", "NOVA", "BRUNO", "RYDER"}));
  // The empty loads above are not faults: asking for a folder that does not exist reports nothing.
  EXPECT_TRUE(library.GetProblems().Empty());
}

TEST(ContentLibrary, ReadsEveryFieldOfACard) {
  TempDir dir;
  // An effect can be written out in place or given as the name of an effect record, and this list
  // mixes both. The numbers all differ, so two fields read into each other's place would show.
  dir.Write("Data/Cards/Gun.json", R"({"kind": "CardData", "cardType": "WEAPON", "cost": 2, "price": 9,
    "purchasable": {"type": "HAS_CARDS_NOT_X_COLOR", "color": "GREEN", "level": 3}, "baseClassType": "HACKER",
    "color": "YELLOW", "icon": "Cards/Art/Gun", "cardTarget": {"class": "TargetRangedWeapons", "targetRequired": false},
    "effects": [{"class": "CardEffect", "description": "{A:1}", "tag": "T", "icon": "i", "price": 4, "classType": "JUNKER"},
                "Boost"],
    "weaponType": "ARMOUR", "damage": 5, "charges": 6})");
  // Lies in another folder than the card, so the reference has to be resolved by name alone.
  dir.Write("Data/Effects/Boost.json", R"({"kind": "CardEffect", "tag": "BOOST"})");
  ContentLibrary library(dir.Path(), StandardEffects::Registry());
  const auto cards = library.LoadCards("Data/Cards");
  ASSERT_EQ(cards.size(), 1u);
  const CardData& gun = *cards[0];
  EXPECT_EQ(gun.GetName(), "Gun");
  EXPECT_EQ(gun.GetCardType(), CardData::TYPE::WEAPON);
  EXPECT_EQ(std::tie(gun.cost, gun.price, gun.damage, gun.charges), std::make_tuple(2, 9, 5, 6));
  EXPECT_EQ(gun.purchasable->type, CardPurchasable::TYPE::HAS_CARDS_NOT_X_COLOR);
  EXPECT_EQ(gun.purchasable->color, CardData::COLOR::GREEN);
  EXPECT_EQ(gun.purchasable->level, 3);
  EXPECT_EQ(gun.GetClassType(), CrewData::CLASS_TYPE::HACKER);
  EXPECT_EQ(gun.GetColor(), CardData::COLOR::YELLOW);
  EXPECT_EQ(gun.GetIcon(), "Cards/Art/Gun");
  // The target is also given as an object here, so that its flag can be switched off along with
  // the choice of class.
  EXPECT_FALSE(gun.GetTarget()->TargetRequired());
  CardData ranged;
  ranged.weaponType = CardData::WEAPON_TYPE::RANGED;
  EXPECT_TRUE(gun.GetTarget()->CanTarget({false, &ranged}));
  EXPECT_EQ(gun.GetWeaponType(), CardData::WEAPON_TYPE::ARMOUR);
  ASSERT_EQ(gun.GetEffects().size(), 2u);
  const CardEffect& effect = *gun.GetEffects()[0];
  EXPECT_EQ(std::tie(effect.description, effect.tag, effect.icon, effect.price),
            std::make_tuple(std::string("{A:1}"), std::string("T"), std::string("i"), 4));
  EXPECT_EQ(effect.GetClassType(), CrewData::CLASS_TYPE::JUNKER);
  EXPECT_EQ(gun.GetEffects()[1]->GetTag(), "BOOST");
  // The named effect is the shared record itself, not a copy made for the card.
  EXPECT_EQ(gun.GetEffects()[1], library.LoadEffects("Data/Effects")[0]);
  EXPECT_TRUE(library.GetProblems().Empty());
}

TEST(ContentLibrary, BrokenRecordsAreReportedByFileAndFieldAndTheRestLoad) {
  // The file is given without its extension. The field is the path to the faulty value, empty when
  // the file as a whole cannot be read, and the message needs to match only in part.
  struct Case {
    const char* file;
    const char* text;
    const char* field;
    const char* message;
  };
  // Indexes in field paths count from 0, so the second effect in BadEffect is effects[1]. Faults
  // spread along references: Loop names itself as its own minion, and the wave that uses Loop is
  // then reported as well. In Endless, 4294967296 is 2 to the power of 32, which would become 0
  // and pass the range check if it were cut to 32 bits first.
  const Case cases[] = {
      {"Data/Cards/BadJson", R"({"kind": "CardData",)", "", "not valid JSON"},
      {"Data/Cards/NoKind", R"({"cardType": "ITEM"})", "kind", "missing"},
      {"Data/Cards/OddKind", R"({"kind": "Sandwich"})", "kind", "unknown kind \"Sandwich\""},
      {"Data/Cards/NoType", R"({"kind": "CardData"})", "cardType", "missing"},
      {"Data/Cards/BadEnum", R"({"kind": "CardData", "cardType": "ITEM", "color": "PINK"})", "color",
       "unknown value \"PINK\""},
      {"Data/Cards/BadNumber", R"({"kind": "CardData", "cardType": "ITEM", "cost": "two"})", "cost",
       "expected a whole number"},
      {"Data/Cards/Typo", R"({"kind": "CardData", "cardType": "ITEM", "damgae": 3})", "damgae",
       "unknown field"},
      {"Data/Cards/BadEffect",
       R"({"kind": "CardData", "cardType": "ITEM", "effects": [{"tag": "A"}, {"class": "Burn", "type": "X"}]})",
       "effects[1].class", "unknown effect class \"Burn\""},
      {"Data/Cards/EffectTypo", R"({"kind": "CardData", "cardType": "ITEM", "effects": [{"tga": "A"}]})",
       "effects[0].tga", "unknown field"},
      {"Data/Cards/BadTarget", R"({"kind": "CardData", "cardType": "ITEM", "cardTarget": "TargetFriends"})",
       "cardTarget", "unknown target class"},
      {"Data/Crew/Lonely", R"({"kind": "ClassData", "defaultCrewData": "GHOST", "allCrew": ["GHOST"]})",
       "defaultCrewData", "no CrewData named \"GHOST\""},
      {"Data/Enemies/Loop", R"({"kind": "EnemyData", "minions": ["Loop"]})", "minions[0]", "refers back"},
      {"Data/Enemies/Unarmed", R"({"kind": "EnemyData", "weapons": [{"damage": 2}]})", "weapons[0].cardData",
       "missing"},
      {"Data/Waves/Broken", R"({"kind": "WaveData", "enemies": ["Loop"]})", "enemies[0]",
       "\"Loop\" is broken"},
      // Numbers beyond what the badges, labels and rules texts can show, or sums can hold.
      {"Data/Cards/Cheap", R"({"kind": "CardData", "cardType": "STANDARD", "cost": -1000000})", "cost",
       "-1000000 is outside 0 to 99"},
      {"Data/Cards/Huge", R"({"kind": "CardData", "cardType": "WEAPON", "damage": 2147483647})", "damage",
       "2147483647 is outside 0 to 99"},
      {"Data/Cards/Endless", R"({"kind": "CardData", "cardType": "WEAPON", "charges": 4294967296})",
       "charges", "is outside 0 to 99"},
      {"Data/Vouchers/Dear", R"({"kind": "CardData", "cardType": "VOUCHER", "price": 5000})", "price",
       "5000 is outside 0 to 999"},
      {"Data/Cards/Nuke",
       R"({"kind": "CardData", "cardType": "ITEM", "effects": [{"class": "Damage", "damage": 1000}]})",
       "effects[0].damage", "1000 is outside -99 to 99"},
      {"Data/Enemies/Brute", R"({"kind": "EnemyData", "weapons": [{"cardData": "Good", "damage": 100}]})",
       "weapons[0].damage", "100 is outside 0 to 99"},
      {"Data/PlayingCards/Joker", R"({"kind": "PlayingCardData", "value": 12})", "value",
       "12 is outside 1 to 11"},
      {"Data/Audio/Loud", R"({"kind": "AudioData", "sounds": [{"name": "Boom", "volume": 5}]})",
       "sounds[0].volume", "5 is outside 0 to 1"},
  };
  TempDir dir;
  for (const auto& c : cases) dir.Write(std::string(c.file) + ".json", c.text);
  // Good and Fine are the sound records that must survive. Good is also the weapon card of Brute,
  // so that row fails on its damage alone.
  dir.Write("Data/Cards/Good.json", R"({"kind": "CardData", "cardType": "ITEM"})");
  dir.Write("Data/Waves/Fine.json", R"({"kind": "WaveData", "enemies": []})");
  LogCapture log;
  ContentLibrary library(dir.Path(), StandardEffects::Registry());
  // Reads each kind of record, so faults in the audio and playing card files are reported too,
  // although no list below asks for those kinds.
  library.LoadEverything();
  // Broken records are missing from the lists altogether, and no null stands in their place.
  EXPECT_EQ(Names(library.LoadCards("Data")), std::vector<std::string>{"Good"});
  EXPECT_EQ(Names(library.LoadWaves("Data")), std::vector<std::string>{"Fine"});
  EXPECT_TRUE(library.LoadClasses("Data").empty());
  EXPECT_TRUE(library.LoadEnemies("Data").empty());
  // Looks through all problems for each row, because their order is not part of the rule. File,
  // field and message must match in the same problem.
  for (const auto& c : cases) {
    bool found = false;
    for (const auto& problem : library.GetProblems().All())
      found |= problem.file.find(std::string(c.file) + ".json") != std::string::npos &&
               problem.field == c.field && problem.message.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.file << " " << c.field << " " << c.message;
    EXPECT_TRUE(log.Contains(std::string(c.file) + ".json")) << c.file;
  }
}

// Rules ask for tags as values read once at load: the record's text must land on the value the
// rule names, and a text no rule knows must answer to no rule's tag.
TEST(ContentLibrary, EffectTagsAreReadIntoTheValuesRulesAskFor) {
  TempDir dir;
  dir.Write("Data/Implants/Link.json",
            R"({"kind": "CardEffect", "class": "CardEffect", "tag": "LIFE_LINK"})");
  // "LIFE" is the beginning of a known tag, so a comparison by prefix would wrongly take it for
  // LIFE_LINK.
  dir.Write("Data/Implants/Odd.json", R"({"kind": "CardEffect", "class": "CardEffect", "tag": "LIFE"})");
  ContentLibrary library(dir.Path(), StandardEffects::Registry());
  const auto effects = library.LoadEffects("Data/Implants");
  ASSERT_EQ(effects.size(), 2u);
  const std::vector<CardEffectPtr> link = {effects[0]};
  EXPECT_TRUE(CardUtils::HasTag("LIFE_LINK", link));
  EXPECT_FALSE(CardUtils::HasTag("CLONES", link));
  EXPECT_EQ(effects[1]->GetTag(), "LIFE") << "the record's own text is kept";
  // Goes through the whole table of known tags, so a tag added there later is covered without a
  // change here. An empty entry names no rule's tag and is skipped.
  for (std::string_view name : CardTag::names) {
    if (name.empty()) continue;
    EXPECT_FALSE(effects[1]->GetCardTag() == CardTag::Read(name)) << name;
  }
  EXPECT_TRUE(CardTag().IsNone());
}

TEST(ContentLibrary, RegisteredEffectClassesReadTheirOwnFields) {
  // Local to this test, with one field that the base class does not have.
  struct Damage : CardEffect {
    int amount = 0;
  };
  CardEffectRegistry registry = StandardEffects::Registry();
  // The standard registry already knows a class of this name, with the damage field used in the
  // Nuke row above. Registering it again in this test's registry puts the new reader in its place.
  registry.Register("Damage", [](engine::JsonReader& fields) {
    auto effect = std::make_shared<Damage>();
    // The function reads only what its own class adds. The name and tag are filled in by the
    // library, as the checks below show.
    effect->amount = fields.Int("amount");
    return effect;
  });
  TempDir dir;
  dir.Write("Data/Implants/Hit.json",
            R"({"kind": "CardEffect", "class": "Damage", "amount": 3, "tag": "HIT"})");
  // The registry is moved into the library, so it must not be used after this line.
  ContentLibrary library(dir.Path(), std::move(registry));
  const auto effects = library.LoadEffects("Data/Implants");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->GetName(), "Hit");
  EXPECT_EQ(effects[0]->GetTag(), "HIT");
  // Shows that the registered type was really built, and stops the test before the next line could
  // dereference a null cast.
  ASSERT_TRUE(dynamic_cast<const Damage*>(effects[0].get()));
  EXPECT_EQ(dynamic_cast<const Damage*>(effects[0].get())->amount, 3);
}

}  // namespace
