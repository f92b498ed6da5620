/*
 * Checks the numbers and texts a card shows in battle: its cost with and without battle modifiers,
 * its description, its cost badge and its place in the hand. The fixture builds card views by hand
 * in an otherwise bare world, and adds a player state where a test needs battle modifiers.
 * Changing that state's fields afterwards changes what the cards answer, because the cost is
 * worked out on each call.
 */
#include <gtest/gtest.h>

#include "Battler/Battler.h"
#include "Cards/CardView.h"
#include "Cards/EnergyIcon.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerHandView.h"
#include "Player/PlayerState.h"
#include "UI/Bonus.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"

namespace {

// Lowers (or raises) the cost of its card by a fixed amount.
class CostBonus : public CardEffect {
 public:
  explicit CostBonus(int value) : value_(value) {}
  int GetCostBonus(Battle&, CardCore&) const override { return value_; }

 private:
  int value_;
};

// The record is filled in before it is returned, because CardDataPtr gives read-only access to it.
CardDataPtr MakeCard(int cost, CardData::COLOR color, std::vector<CardEffectPtr> effects = {},
                     CardData::TYPE type = CardData::TYPE::STANDARD) {
  auto card = std::make_shared<CardData>();
  card->name = "Test";
  card->cost = cost;
  card->color = color;
  card->cardType = type;
  card->effects = std::move(effects);
  return card;
}

class BattleCardTest : public ::testing::Test {
 protected:
  // Wires up by hand the bonus pop-up that cost changes write to. The pop-up must not destroy
  // itself after its animation, since tests read its text afterwards.
  CardView& NewCard(const CardDataPtr& record, CardCore::SOURCE source = CardCore::SOURCE::DECK) {
    engine::Node& node = world.CreateNode("Card");
    CardView& core = node.AddComponent<CardView>();
    engine::Node& bonusNode = node.CreateChild("Bonus");
    core.bonus = &bonusNode.AddComponent<Bonus>();
    core.bonus->destroyAfterAnimation = false;
    core.bonus->bonusText = &bonusNode.CreateChild("Text");
    core.Init(record, source, nullptr);
    return core;
  }
  PlayerState& Battle() {
    engine::Node& node = world.CreateNode("States");
    return node.AddComponent<PlayerState>();
  }
  engine::World world;
};

// The floor applies to the sum: 2 - 5 gives 0, not -3. For the red card, 2 + 1 for any colour + 1
// for red makes 4.
TEST_F(BattleCardTest, EffectiveCostAddsTheBattleModifiersAndNeverFallsBelowZero) {
  PlayerState& battle = Battle();
  CardCore& cheap = NewCard(MakeCard(2, CardData::COLOR::GREEN, {std::make_shared<CostBonus>(-5)})).Card();
  EXPECT_EQ(cheap.GetCost(), 0);
  CardCore& red = NewCard(MakeCard(2, CardData::COLOR::RED)).Card();
  battle.tempCostBuff = 1;
  battle.ongoingRedBuff = 1;
  EXPECT_EQ(red.GetCost(), 4);
  battle.ongoingBlueBuff = 3;
  EXPECT_EQ(red.GetCost(), 4);  // only blue cards pay the blue change
  // Both buffs are still set, yet a preview shows the plain 2 of its record.
  CardCore& preview = NewCard(MakeCard(2, CardData::COLOR::RED), CardCore::SOURCE::PREVIEW).Card();
  EXPECT_EQ(preview.GetCost(), 2);
}

// The floor is stored, not owed: 3 - 5 leaves 0, and adding 2 then gives 2. The pop-up still shows
// the -5 that was asked for.
TEST_F(BattleCardTest, ValueChangesFloorAtZeroButPopTheAskedIncrement) {
  CardView& view = NewCard(MakeCard(3, CardData::COLOR::BLUE));
  CardCore& card = view.Card();
  world.Step(0.016);
  card.ReduceCost(5);
  EXPECT_EQ(card.cost, 0);
  EXPECT_EQ(Display::GetText(view.bonus->bonusText), "-5");
  card.IncreaseCost(2);
  EXPECT_EQ(card.cost, 2);
  EXPECT_EQ(Display::GetText(view.bonus->bonusText), "+2");
}

TEST_F(BattleCardTest, RandomiseColorAlwaysChangesTheColour) {
  CardCore& card = NewCard(MakeCard(1, CardData::COLOR::BLUE)).Card();
  // One draw could differ by luck, so the step is repeated, each time against the colour just
  // before it.
  for (int i = 0; i < 40; ++i) {
    const CardData::COLOR before = card.color;
    card.RandomiseColor();
    EXPECT_NE(card.color, before);
    EXPECT_NE(card.color, CardData::COLOR::NONE);
  }
}

TEST_F(BattleCardTest, WeaponDescriptionsColourChangedValues) {
  auto weapon = MakeCard(1, CardData::COLOR::RED, {}, CardData::TYPE::WEAPON);
  // Casting const away is allowed here because MakeCard created the object as non-const.
  std::const_pointer_cast<CardData>(weapon)->damage = 3;
  std::const_pointer_cast<CardData>(weapon)->charges = 2;
  std::const_pointer_cast<CardData>(weapon)->weaponType = CardData::WEAPON_TYPE::RANGED;
  // Damage 4 against the record's 3 takes the colour for a raised value; 1 charge against 2 takes
  // the one for a lowered value.
  const std::string text = CardUtils::GetDescription(*weapon, 4, 1, true, CardData::COLOR::RED, false);
  EXPECT_EQ(text,
            "<color=#f8b800>RANGED_WEAPON</color>\nATTACK: <color=#46c657>4</color>, CHARGES: "
            "<color=#e40058>1</color>\n");
  EXPECT_EQ(
      CardUtils::GetDescription(*MakeCard(1, CardData::COLOR::RED), 0, 0, true, CardData::COLOR::RED, false),
      "");
  // With -1 charges the spoken text leaves the charges out.
  EXPECT_EQ(CardUtils::GetWeaponAudioDescription(*weapon, 4, -1), "RANGED_WEAPON,ATTACK 4,");
  EXPECT_EQ(CardUtils::GetPositionText(-1), "BOTTOM");
}

TEST_F(BattleCardTest, TagsAreFoundOnTheSlotNeverOnItsWeapon) {
  engine::Node& node = world.CreateNode("Slot");
  Battler& battler = node.AddComponent<Battler>();
  auto tagged = std::make_shared<CardEffect>();
  tagged->SetTag("SUPER_SHIELD");
  EXPECT_FALSE(CardUtils::HasTag("SUPER_SHIELD", battler));
  battler.effects.push_back(tagged);
  EXPECT_TRUE(CardUtils::HasTag("SUPER_SHIELD", battler));
  EXPECT_TRUE(CardUtils::HasTag("SUPER_SHIELD", std::vector<Battler*>{&battler}));
  EXPECT_FALSE(CardUtils::HasTag("LIFE_LINK", battler));
}

TEST_F(BattleCardTest, TheCostBadgeColoursItsDigitsAgainstTheBaseCost) {
  engine::Node& node = world.CreateNode("Badge");
  EnergyIcon& icon = node.AddComponent<EnergyIcon>();
  icon.manaText = &node.CreateChild("Digit");
  icon.digitOne = &node.CreateChild("DigitOne");
  icon.digitTwo = &node.CreateChild("DigitTwo");
  // Cost 1 against a base of 2 is cheaper, so the digit is green. The 12 below is dearer and needs
  // two digits, so the single-digit node is switched off.
  icon.UpdateText(2, 1, true);
  EXPECT_EQ(Display::GetSprite(icon.manaText), icon.greenNumbers + "/1");
  icon.UpdateText(2, 12, false);
  EXPECT_FALSE(icon.manaText->IsActiveSelf());
  EXPECT_EQ(Display::GetSprite(icon.digitOne), icon.redNumbers + "/1");
  EXPECT_EQ(Display::GetSprite(icon.digitTwo), icon.redNumbers + "/2");
}

TEST_F(BattleCardTest, HandsSpreadByTheirWidthRule) {
  engine::Node& node = world.CreateNode("CrewHand");
  PlayerCrewHand& crew = node.AddComponent<PlayerCrewHand>();
  crew.canvasWidth = 576;
  crew.cards.resize(5);
  // The step between cards is a width divided by their number: 228 / 5 = 45.6, four times from
  // first to last. Two cards use a width of 90, for a step of 45 instead of 114.
  EXPECT_FLOAT_EQ(crew.GetCardPosition(4).x - crew.GetCardPosition(0).x, 228.0f / 5 * 4);
  crew.cards.resize(2);
  EXPECT_FLOAT_EQ(crew.GetCardPosition(1).x - crew.GetCardPosition(0).x, 90.0f / 2);
  PlayerState& player = Battle();
  PlayerHandView& hand = node.AddComponent<PlayerHandView>();
  hand.Attach(player);
  // Only the number of cards matters to the layout, so the entries stay as resize makes them.
  player.playerHand->cards.resize(7);
  const engine::Vec2 end = hand.GetCardPosition(6);
  // Card 6 of 7 is three steps right of the middle card: 260 / 7 x 3 is about 111.4, and y falls
  // to 3 - 111.4 / 16, about -3.96.
  EXPECT_FLOAT_EQ(end.x, 260.0f / 7 * 3);
  EXPECT_FLOAT_EQ(end.y, 3 - end.x / 16);
}

}  // namespace
