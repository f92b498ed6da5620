// Every effect class of the registry, and every value of its enumeration, has a case in the effect
// tests; and every one of them loads from content by name.
#include <gtest/gtest.h>

#include "Cards/Effects/AddCard.h"
#include "Cards/Effects/Block.h"
#include "Cards/Effects/Damage.h"
#include "Cards/Effects/OnEquipWeapon.h"
#include "Cards/Effects/StandardEffects.h"
#include "Data/ContentLibrary.h"
#include "support/DataFixtures.h"
#include "support/EffectFixture.h"

namespace {

using effecttest::EffectCoverage;

// The field that holds a class's enumeration.
std::string EnumField(const std::string& className) {
  if (className == "Damage") return "target";
  if (className == "AddCard") return "location";
  return "type";
}

TEST(EffectCoverage, EveryClassAndValueOfTheRegistryHasACase) {
  const CardEffectRegistry registry = StandardEffects::Registry();
  // The classes and values for which a case exists, as pairs; a class without an enumeration has
  // an empty second part.
  const auto& marked = EffectCoverage::Marked();
  // Collects what the registry offers while the first loop looks for gaps, so that the last loop
  // can search the other way.
  std::set<std::pair<std::string, std::string>> known;
  for (const auto& name : registry.ClassNames()) {
    if (name == "CardEffect") continue;  // the plain effect: a tag and a text, no behaviour
    const auto& values = registry.ValueNames(name);
    if (values.empty()) {
      // Matches the empty name used in the case lists of classes such as SetCost and Loot.
      known.emplace(name, "");
      EXPECT_TRUE(marked.count({name, ""})) << name << " has no case";
    }
    for (const auto& value : values) {
      known.emplace(name, value);
      EXPECT_TRUE(marked.count({name, value})) << name << "." << value << " has no case";
    }
  }
  // The reverse direction catches cases left behind after a value was renamed or removed from the
  // registry.
  for (const auto& entry : marked)
    EXPECT_TRUE(known.count(entry)) << entry.first << "." << entry.second << " is tested but not registered";
}

TEST(EffectCoverage, EveryClassAndValueLoadsFromContentByName) {
  const CardEffectRegistry registry = StandardEffects::Registry();
  datatest::TempDir dir;
  for (const auto& name : registry.ClassNames()) {
    // CardEffect is not skipped here: it needs no case, but it must load by name as well.
    const auto& values = registry.ValueNames(name);
    if (values.empty())
      dir.Write("Data/Implants/" + name + ".json", R"({"kind": "CardEffect", "class": ")" + name + "\"}");
    // Class and value together form the file name, so no file overwrites another and the number of
    // loaded effects can be compared with the number written.
    for (const auto& value : values)
      dir.Write("Data/Implants/" + name + "_" + value + ".json", R"({"kind": "CardEffect", "class": ")" +
                                                                     name + R"(", ")" + EnumField(name) +
                                                                     R"(": ")" + value + "\"}");
  }
  ContentLibrary library(dir.Path(), StandardEffects::Registry());
  const auto effects = library.LoadEffects("Data/Implants");
  // Every problem is reported as its own failure, which names all broken classes in one run
  // instead of the first.
  for (const auto& problem : library.GetProblems().All())
    ADD_FAILURE() << problem.file << " " << problem.field << ": " << problem.message;
  std::size_t expected = 0;
  // A class without values still wrote one file, hence the lower bound of 1: a class with three
  // values adds 3, one with none adds 1.
  for (const auto& name : registry.ClassNames())
    expected += std::max<std::size_t>(registry.ValueNames(name).size(), 1);
  EXPECT_EQ(effects.size(), expected);
}

TEST(EffectCoverage, FieldsAndReferencesAreReadAndBadOnesReported) {
  datatest::TempDir dir;
  dir.Write("Data/Animations/Boom.json", R"({"kind": "AnimationData", "targetAnimation": "Boom"})");
  dir.Write("Data/Cards/Junk.json", R"({"kind": "CardData", "cardType": "STANDARD", "color": "RED"})");
  // Nova covers the ways a field can be read: an enumeration, a number, a reference to an
  // animation or a card, and in its bare Block entry fields left out altogether.
  dir.Write("Data/Cards/Nova.json", R"({"kind": "CardData", "cardType": "STANDARD", "effects": [
    {"class": "Damage", "target": "ALL", "damage": 3, "explodeAnimation": "Boom"},
    {"class": "AddCard", "location": "DECK", "cardToAdd": "Junk", "total": 2, "color": "BLUE"},
    {"class": "Block"},
    {"class": "OnEquipWeapon", "type": "INCREASE_DAMAGE", "weaponType": "RANGED", "value": 1}]})");
  // Broken names a value that does not exist and Dangling a card that does not exist; each must
  // cost its own card alone and leave Junk and Nova loaded.
  dir.Write("Data/Cards/Broken.json", R"({"kind": "CardData", "cardType": "STANDARD", "effects": [
    {"class": "Block", "type": "EVERYONE"}]})");
  dir.Write("Data/Cards/Dangling.json", R"({"kind": "CardData", "cardType": "STANDARD", "effects": [
    {"class": "AddCard", "cardToAdd": "Nothing"}]})");
  datatest::LogCapture log;
  ContentLibrary library(dir.Path(), StandardEffects::Registry());
  const auto cards = library.LoadCards("Data/Cards");
  ASSERT_EQ(cards.size(), 2u) << "the broken and the dangling card are left out";
  // Junk is at index 0 and Nova at 1; the check of `cardToAdd` further down relies on this order
  // too.
  const CardData& nova = *cards[1];
  ASSERT_EQ(nova.GetEffects().size(), 4u);
  // The cast proves that the class name in the file produced an object of that class; its ASSERT
  // guards the reads that follow.
  const auto* damage = dynamic_cast<const Damage*>(nova.GetEffects()[0].get());
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->target, Damage::TARGET::ALL);
  EXPECT_EQ(damage->damage, 3);
  ASSERT_TRUE(damage->explodeAnimation);
  EXPECT_EQ(damage->explodeAnimation->GetName(), "Boom");
  const auto* add = dynamic_cast<const AddCard*>(nova.GetEffects()[1].get());
  ASSERT_TRUE(add);
  EXPECT_EQ(add->location, AddCard::LOCATION::DECK);
  // The reference must lead to the very record in the list and not to a second copy of Junk.
  EXPECT_EQ(add->cardToAdd, cards[0]);
  EXPECT_EQ(add->total, 2);
  EXPECT_EQ(add->color, CardData::COLOR::BLUE);
  const auto* block = dynamic_cast<const Block*>(nova.GetEffects()[2].get());
  ASSERT_TRUE(block);
  // Block was given without fields, so it shows the defaults: SINGLE and 0.
  EXPECT_EQ(block->type, Block::TYPE::SINGLE) << "defaults";
  EXPECT_EQ(block->block, 0);
  const auto* equip = dynamic_cast<const OnEquipWeapon*>(nova.GetEffects()[3].get());
  ASSERT_TRUE(equip);
  EXPECT_EQ(equip->weaponType, CardData::WEAPON_TYPE::RANGED);
  // A reference that is left out stays null and is not reported as a problem.
  EXPECT_FALSE(equip->card);

  std::vector<std::string> messages;
  for (const auto& problem : library.GetProblems().All())
    messages.push_back(problem.field + ": " + problem.message);
  // One message per bad card, with Broken's before Dangling's. The size is asserted first because
  // the next lines index the list.
  ASSERT_EQ(messages.size(), 2u);
  // Just the telling part of the message is searched, so the field name in front of it may change
  // freely.
  EXPECT_NE(messages[0].find("unknown value \"EVERYONE\""), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("no CardData named \"Nothing\""), std::string::npos) << messages[1];
}

}  // namespace
