// A round of blackjack in the shop scene: counting hands, the bet's limits, and the dealer's draw
// against a stacked deck.
#include <gtest/gtest.h>

#include "Shop/PlayingCard.h"
#include "UI/Display.h"
#include "support/ShopFixture.h"

namespace {

// Plays rounds through the overlay's own buttons with the cards fixed beforehand, so a result
// follows from the numbers in the test. Play opens a round, stacks the deck with cards from
// CardOf, raises the bet by clicks and confirms it; the test then hits or sticks and lets time
// pass before reading hands, credits and texts. The deck must be stacked after the round exists
// and before the bet is confirmed, because the first two cards are dealt from it then.
PlayingCardDataPtr CardOf(int value) {
  auto card = std::make_shared<PlayingCardData>();
  card->name = "Card" + std::to_string(value);
  card->value = value;
  card->sprite = "PlayingCards/Back";
  return card;
}

TEST(Blackjack, AcesCountElevenWhileTheHandStaysAtTwentyOneOrLess) {
  struct Hand {
    std::vector<int> values;
    int score;
  };
  // An ace comes in as 11 and drops to 1 only while the hand is over 21: 9, 11, 11 makes 31, and
  // one ace at 1 brings it to 21. 10, 9, 5 has no ace to lower and stays at 24.
  for (const Hand& hand : std::vector<Hand>{
           {{11, 11}, 12}, {{9, 11, 11}, 21}, {{10, 6, 11}, 17}, {{11, 10}, 21}, {{10, 9, 5}, 24}, {{}, 0}}) {
    EXPECT_EQ(BlackJackOverlay::GetScore(hand.values), hand.score) << ::testing::PrintToString(hand.values);
  }
}

class ShopBlackjack : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Start();
    EXPECT_EQ(f.Rules().Table(), nullptr) << "no round before a table is bought";
  }
  // Opens a round as a bought table would.
  void Open() {
    f.Rules().OpenBlackJack();
    ASSERT_NE(table().Round(), nullptr);
    EXPECT_EQ(table().Round()->Deck().size(), 4u) << "a round opens on the full deck";
  }
  BlackJackOverlay& table() { return f.Table(); }
  // The cards are dealt in this order: the dealer's first, then the player's, then as asked.
  void Stack(const std::vector<int>& values) {
    std::vector<PlayingCardDataPtr> cards;
    for (int v : values) cards.push_back(CardOf(v));
    table().Round()->StackDeck(cards);
  }
  // The bet opens at 5 and rises by 5 a click, so 10 takes one click and 5 none. The bet must be
  // one the credits cover, since a raise beyond them leaves it unchanged.
  void Play(const std::vector<int>& deck, int bet) {
    Open();
    Stack(deck);
    while (table().Round()->Bet() < bet) ASSERT_TRUE(f.Click(table().increaseButton.Get()));
    ASSERT_TRUE(f.Click(table().confirmButton.Get()));
    f.Advance(0.7);
  }
  bool Usable(const engine::Ref<engine::Node>& node) { return Display::CanClick(node.Get()); }
  ShopFixture f;
};

TEST_F(ShopBlackjack, TheBetMovesInFivesWithinTheCredits) {
  f.run.credits = 12;
  Open();
  EXPECT_EQ(Display::GetText(table().betText), "5");
  EXPECT_EQ(Display::GetText(table().creditsText), "CREDITS: 12");
  f.Click(table().decreaseButton.Get());
  EXPECT_EQ(table().Round()->Bet(), 5) << "never below 5";
  f.Click(table().increaseButton.Get());
  f.Click(table().increaseButton.Get());
  EXPECT_EQ(table().Round()->Bet(), 10) << "15 is more than the credits";
  EXPECT_EQ(Display::GetText(table().betText), "10");
  f.Click(table().decreaseButton.Get());
  EXPECT_EQ(table().Round()->Bet(), 5);
}

TEST_F(ShopBlackjack, BustingLosesAtOnceAndTheDealerDrawsNoMore) {
  // The dealer gets 9 and the player 10, then 10 and 6 from two hits: 26. The 2 is left for a
  // dealer who should not draw it.
  Play({9, 10, 10, 6, 2}, 10);
  ASSERT_EQ(table().dealerHand.size(), 1u);
  ASSERT_EQ(table().playerHand.size(), 1u);
  EXPECT_TRUE(Usable(table().hitButton));
  EXPECT_TRUE(Usable(table().stickButton));
  EXPECT_EQ(Display::GetText(table().currentBetText), "BET: 10");
  ASSERT_TRUE(f.Click(table().hitButton.Get()));
  f.Advance(0.4);
  ASSERT_TRUE(f.Click(table().hitButton.Get()));
  f.Advance(0.4);
  EXPECT_EQ(BlackJackOverlay::GetScore(table().playerHand), 26);
  EXPECT_EQ(f.run.credits, 40);
  EXPECT_TRUE(Display::IsShown(table().bustText));
  EXPECT_FALSE(Usable(table().hitButton));
  EXPECT_FALSE(Usable(table().stickButton));
  f.Advance(1.2);
  EXPECT_TRUE(Display::IsShown(table().winningsBox));
  EXPECT_EQ(Display::GetText(table().winningsText), "-10 CREDITS");
  EXPECT_EQ(table().dealerHand.size(), 1u);
  EXPECT_EQ(Display::GetText(f.Shop().creditsText), "CREDITS: 40") << "the shop shows the new credits";
  ASSERT_TRUE(f.Click(table().leaveButton.Get()));
  EXPECT_FALSE(table().IsOpen());
}

TEST_F(ShopBlackjack, ATieGoesToTheDealer) {
  Play({10, 10, 7, 7}, 5);
  ASSERT_TRUE(f.Click(table().hitButton.Get()));
  f.Advance(0.4);
  ASSERT_TRUE(f.Click(table().stickButton.Get()));
  f.Advance(1.2);
  EXPECT_EQ(BlackJackOverlay::GetScore(table().dealerHand), 17);
  EXPECT_EQ(f.run.credits, 45);
  // Nobody went over 21 here, 17 against 17, yet the same text marks the loss.
  EXPECT_TRUE(Display::IsShown(table().bustText));
}

TEST_F(ShopBlackjack, TheDealerStopsAtSeventeenAndLosesToTwenty) {
  // The dealer reaches 10 + 7 = 17 against the player's 20. Drawing the 4 as well would make 21
  // and turn the win into a loss.
  Play({10, 10, 10, 7, 4}, 5);
  ASSERT_TRUE(f.Click(table().hitButton.Get()));
  f.Advance(0.4);
  ASSERT_TRUE(f.Click(table().stickButton.Get()));
  f.Advance(3.5);
  EXPECT_EQ(table().dealerHand.size(), 2u) << "17 draws no more";
  EXPECT_EQ(f.run.credits, 55);
  EXPECT_TRUE(Display::IsShown(table().victoryText));
  EXPECT_EQ(Display::GetText(table().winningsText), "+5 CREDITS");
}

TEST_F(ShopBlackjack, TheDealerDrawsWhileSixteenOrLessAndBustsToAWin) {
  Play({6, 10, 9, 9, 10}, 5);
  ASSERT_TRUE(f.Click(table().hitButton.Get()));
  f.Advance(0.4);
  ASSERT_TRUE(f.Click(table().stickButton.Get()));
  f.Advance(3.5);
  EXPECT_EQ(table().dealerHand.size(), 3u) << "6, then 15, then 25";
  // The win adds the stake once to the opening 50 credits.
  EXPECT_EQ(f.run.credits, 55);
  EXPECT_TRUE(Display::IsShown(table().victoryText));
}

}  // namespace
