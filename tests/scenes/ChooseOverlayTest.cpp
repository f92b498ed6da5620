// The card chooser in the real battle scene: a discover card and a loot card played by dragging,
// the choice taken by clicking a slot.
#include <gtest/gtest.h>

#include "Cards/CardTarget.h"
#include "Cards/Effects/Discover.h"
#include "Cards/Effects/Loot.h"
#include "UI/ChooseOverlay.h"
#include "support/BattleFixture.h"

namespace {

// Plays hand-made cards in a started battle and follows the choice they open until the picked card
// is in the hand. SetUp brings the battle to the player's turn and fetches the chooser; Untargeted
// then builds a card around a single effect, with no target required so that it can be played
// without one. Each test puts such a card in the hand, lets time pass, plays it and reads the
// overlay's state. Sizes and pile contents must be noted before the play, because opening a choice
// already takes cards from the pile.
CardDataPtr Untargeted(const std::string& name, CardData::TYPE type, CardEffectPtr effect) {
  auto card = std::make_shared<CardData>();
  card->name = name;
  card->cardType = type;
  auto target = std::make_shared<CardTarget>();
  target->targetRequired = false;
  card->cardTarget = target;
  card->effects = {std::move(effect)};
  return card;
}

class ChooseOverlayTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes googletest skip the test body, so the tests use the chooser
  // without checking it for null again. The instance is read after the battle has started.
  void SetUp() override {
    f.run.crew.emplace_back("ACE");
    f.run.deck = {"Zap", "Zap", "Spark", "Spark", "Knife", "Pistol", "Spark", "Zap"};
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    ASSERT_TRUE(f.InState(&f.Player()));
    chooser = ChooseOverlay::instance;
    ASSERT_NE(chooser, nullptr);
  }
  // Slot numbers start at 0 and match the indices of the chooser's cardCores and cardText.
  engine::Node* Slot(int i) const { return f.Find("Canvas/ChooseOverlay/Group/Slot" + std::to_string(i)); }
  BattleFixture f;
  ChooseOverlay* chooser = nullptr;
};

TEST_F(ChooseOverlayTest, DiscoverTakesAClickedCardFromThePileAndReturnsTheRest) {
  EXPECT_FALSE(Display::IsShown(chooser->canvasGroup)) << "hidden until a choice opens";
  const auto scan = Untargeted("Scan", CardData::TYPE::STANDARD, std::make_shared<Discover>());
  f.Hand().CreateCard(scan, CardCore::SOURCE::OTHER, true);
  f.Advance(0.4);
  // Index 0 is the top of the pile. The three records are copied because the play removes them
  // from the deck.
  const std::vector<CardDataPtr> top(f.Hand().deck.begin(), f.Hand().deck.begin() + 3);
  const size_t pile = f.Hand().deck.size();
  // Scan itself is counted here. Playing it takes one card away and the choice adds one, so the
  // same size is expected at the end and the new card sits at index hand - 1.
  const size_t hand = f.Hand().HandSize();
  f.PlayUntargeted("Scan");

  ASSERT_TRUE(chooser->IsOpen());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Display::IsShown(engine::Ref<engine::Node>(Slot(i)))) << i;
    EXPECT_EQ(chooser->cardCores[static_cast<size_t>(i)]->Record(), top[static_cast<size_t>(i)]);
    EXPECT_EQ(chooser->cardCores[static_cast<size_t>(i)]->Card().source, CardCore::SOURCE::PREVIEW);
    EXPECT_EQ(Display::GetText(chooser->cardText[static_cast<size_t>(i)]),
              chooser->cardCores[static_cast<size_t>(i)]->GetDescription());
  }
  EXPECT_FALSE(Display::IsShown(chooser->infoText)) << "the reward line is for loot";
  // The offered cards leave the pile as soon as the choice opens, not when it is made.
  EXPECT_EQ(f.Hand().deck.size(), pile - 3);
  EXPECT_FALSE(f.Click(f.Player().endTurnButton.Get())) << "the chooser takes every click while open";
  EXPECT_TRUE(chooser->IsOpen());
  EXPECT_TRUE(f.InState(&f.Player()));

  ASSERT_TRUE(f.Click(Slot(1)));
  f.Advance(0.4);
  EXPECT_FALSE(Display::IsShown(chooser->canvasGroup));
  ASSERT_EQ(f.Hand().HandSize(), hand) << "the scan card left, the chosen card came";
  CardView& taken = f.HandCard(hand - 1);
  EXPECT_EQ(taken.Record(), top[1]);
  // The card was shown as PREVIEW while on offer and counts as a DECK card once taken.
  EXPECT_EQ(taken.Card().source, CardCore::SOURCE::DECK);
  ASSERT_EQ(f.Hand().deck.size(), pile - 1);
  // With a pile of 5, entries 0 and 1 were never offered; after the choice top[0] lies at index 2
  // and top[2] at index 3, which makes 4 cards.
  EXPECT_EQ(f.Hand().deck[pile - 3], top[0]) << "the others go under the pile, in slot order";
  EXPECT_EQ(f.Hand().deck[pile - 2], top[2]);
}

TEST_F(ChooseOverlayTest, LootOffersItemsAndTheClickedOneEntersTheHand) {
  const auto crate = Untargeted("Crate", CardData::TYPE::ITEM, std::make_shared<Loot>());
  f.Hand().CreateCard(crate, CardCore::SOURCE::OTHER, true);
  f.Advance(0.4);
  const size_t hand = f.Hand().HandSize();
  f.PlayUntargeted("Crate");

  ASSERT_TRUE(chooser->IsOpen());
  EXPECT_EQ(chooser->Model()->mode, CardChooser::MODE::REWARD);
  EXPECT_TRUE(Display::IsShown(chooser->infoText));
  ASSERT_EQ(chooser->Model()->cards.size(), 1u) << "the fixture's only item besides the loot card itself";
  EXPECT_EQ(chooser->Model()->cards[0]->GetName(), "Medkit");
  // With one card on offer, slot 0 holds it and the slots after it have nothing to show, so a
  // click there must find no target.
  EXPECT_FALSE(Display::IsShown(engine::Ref<engine::Node>(Slot(1)))) << "an empty slot is not offered";
  EXPECT_FALSE(f.Click(Slot(1)));

  ASSERT_TRUE(f.Click(Slot(0)));
  f.Advance(0.4);
  EXPECT_FALSE(chooser->IsOpen());
  ASSERT_EQ(f.Hand().HandSize(), hand);
  EXPECT_EQ(f.HandCard(hand - 1).Record()->GetName(), "Medkit");
  // A looted card never lay in the pile, so its source is OTHER, where a discovered one has DECK.
  EXPECT_EQ(f.HandCard(hand - 1).Card().source, CardCore::SOURCE::OTHER);
}

TEST_F(ChooseOverlayTest, DiscoverOnAnEmptyPileDoesNotOpen) {
  // The pile is emptied after set-up, so the hand dealt at the start stays as it was.
  f.Hand().deck.clear();
  const auto scan = Untargeted("Scan", CardData::TYPE::STANDARD, std::make_shared<Discover>());
  f.Hand().CreateCard(scan, CardCore::SOURCE::OTHER, true);
  f.Advance(0.4);
  f.PlayUntargeted("Scan");
  EXPECT_FALSE(Display::IsShown(chooser->canvasGroup));
  // The accepted click also shows that no invisible overlay is left over the battle; an open
  // chooser would refuse it, as the discover test checks.
  EXPECT_TRUE(f.Click(f.Player().endTurnButton.Get())) << "the battle goes on";
}

}  // namespace
