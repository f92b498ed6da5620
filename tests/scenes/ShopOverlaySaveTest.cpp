// What the shop's dialogs finish after a purchase (a deck edit, a blackjack round, an implant
// choice, an install in the crew view) must be in the save file the moment it lands in the run:
// leaving through the options menu or quitting restores the file, not memory. Each test decodes the
// file the scene wrote into its data folder. Also: a second blackjack table in one visit.
#include <gtest/gtest.h>

#include <algorithm>

#include "Cards/Effects/OnPurchaseEffect.h"
#include "Shop/PlayingCard.h"
#include "Shop/SelectableCard.h"
#include "UI/ChooseImplantOverlay.h"
#include "UI/Display.h"
#include "support/EffectFixture.h"
#include "support/ShopFixture.h"

namespace {

using T = OnPurchaseEffect::TYPE;

const std::string kCrew = "Canvas/CrewView/Container/Viewport/Content/";
const std::string kWaiting = "Canvas/CrewOverlay/Panel/Viewport/Content/Inventory/Implant";

PlayingCardDataPtr CardOf(int value) {
  auto card = std::make_shared<PlayingCardData>();
  card->name = "Card" + std::to_string(value);
  card->value = value;
  card->sprite = "PlayingCards/Back";
  return card;
}

// The run as the file in the shop's data folder holds it now.
PersitentData File(const ShopFixture& f) {
  const auto saved = f.Saved();
  EXPECT_TRUE(saved && saved->standardData);
  return saved && saved->standardData ? *saved->standardData : PersitentData();
}

void BuyTable(ShopFixture& f) {
  ShopCard* table = f.SlotOf("Table");
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(f.Click(table->buyButton.Get()));
  ASSERT_TRUE(f.Table().IsOpen());
}

// Deals in this order: the dealer's first card, the player's, then as drawn.
void Stack(ShopFixture& f, const std::vector<int>& values) {
  std::vector<PlayingCardDataPtr> cards;
  for (int v : values) cards.push_back(CardOf(v));
  ASSERT_NE(f.Table().Round(), nullptr);
  f.Table().Round()->StackDeck(cards);
}

// Bets 5, takes one more card, sticks and waits for the dealer.
void PlayHitThenStick(ShopFixture& f) {
  ASSERT_TRUE(f.Click(f.Table().confirmButton.Get()));
  f.Advance(0.7);
  ASSERT_TRUE(f.Click(f.Table().hitButton.Get()));
  f.Advance(0.4);
  ASSERT_TRUE(f.Click(f.Table().stickButton.Get()));
  f.Advance(4.0);
  ASSERT_TRUE(Display::IsShown(f.Table().winningsBox));
}

class ShopOverlaySave : public ::testing::Test {
 protected:
  // Puts a voucher made in code on the first voucher shelf and buys it with the slot's button.
  void BuyByButton(const CardDataPtr& voucher) {
    f.Rules().Stock(Shop::Shelf::VOUCHERS, 0, voucher);
    ASSERT_TRUE(f.Click(f.VoucherSlot(0).buyButton.Get()));
  }
  ShopFixture f;
};

TEST_F(ShopOverlaySave, AnAppliedDeckEditIsInTheFile) {
  f.Start();
  BuyByButton(ShopFixture::Voucher("Purge", {effecttest::Make<OnPurchaseEffect>([](OnPurchaseEffect& e) {
                                     e.type = T::REMOVE_CARD;
                                     e.selectable = 1;
                                     e.total = 6;
                                   })}));
  ASSERT_TRUE(f.Editor().IsOpen());
  EXPECT_EQ(File(f).deck.size(), 6u) << "the purchase is saved; the edit is still to come";
  f.Advance(1.0);
  const std::string removed = f.Editor().cards.at(2)->savedCardName;
  ASSERT_TRUE(f.Click(f.Editor().cards.at(2)->button.Get()));
  ASSERT_TRUE(f.Click(f.Editor().actionButton.Get()));
  ASSERT_EQ(f.run.deck.size(), 5u);
  const PersitentData file = File(f);
  EXPECT_EQ(file.deck, f.run.deck);
  EXPECT_EQ(std::count(file.deck.begin(), file.deck.end(), removed), 0);
}

TEST(ShopOverlaySaveBlackjack, TheRoundsResultIsInTheFile) {
  struct Round {
    const char* name;
    std::vector<int> deck;  // dealer, player, player's hit, then the dealer's draws
    int credits;            // after the voucher's 5 and the bet of 5
  };
  for (const Round& round : std::vector<Round>{{"dealer stays on 17 below 20", {10, 10, 10, 7}, 50},
                                               {"a tie goes to the dealer", {10, 10, 7, 7}, 40}}) {
    SCOPED_TRACE(round.name);
    ShopFixture f;
    f.Start();
    BuyTable(f);
    Stack(f, round.deck);
    PlayHitThenStick(f);
    ASSERT_EQ(f.run.credits, round.credits);
    EXPECT_EQ(File(f).credits, round.credits);
  }
}

TEST_F(ShopOverlaySave, ASecondTableInOneVisitPlaysAFreshRound) {
  f.Start();
  BuyTable(f);
  Stack(f, {10, 10, 10, 7});
  PlayHitThenStick(f);
  ASSERT_EQ(f.run.credits, 50);
  ASSERT_TRUE(f.Click(f.Table().leaveButton.Get()));

  // A restock brings the voucher back; buying it again must open a table ready for a bet.
  ASSERT_TRUE(f.Click(f.Shop().rerollButton.Get()));
  BuyTable(f);
  ASSERT_EQ(f.run.credits, 40);
  EXPECT_TRUE(Display::IsShown(f.Table().betBox));
  EXPECT_EQ(f.Table().Round()->Bet(), 5);
  EXPECT_EQ(Display::GetText(f.Table().betText), "5");
  EXPECT_TRUE(f.Table().playerHand.empty());
  EXPECT_TRUE(f.Table().dealerHand.empty());
  f.Frames(1);
  EXPECT_EQ(f.Find("Canvas/BlackJackOverlay/Group/Table/Felt/Player")->GetChildCount(), 0u);
  EXPECT_EQ(f.Find("Canvas/BlackJackOverlay/Group/Table/Felt/Dealer")->GetChildCount(), 0u);
  EXPECT_FALSE(Display::IsShown(f.Table().winningsBox));
  EXPECT_FALSE(Display::IsShown(f.Table().victoryText));
  EXPECT_FALSE(Display::IsShown(f.Table().bustText));
  EXPECT_FALSE(Display::CanClick(f.Table().hitButton.Get())) << "no cards before the bet";
  EXPECT_EQ(f.Table().Round()->Deck().size(), 4u) << "the dealt cards are back in a full deck";

  Stack(f, {10, 6, 10, 7});
  PlayHitThenStick(f);
  EXPECT_EQ(BlackJackOverlay::GetScore(f.Table().playerHand), 16);
  EXPECT_EQ(f.run.credits, 35) << "the second round is played and lost";
  EXPECT_EQ(File(f).credits, 35);
}

TEST_F(ShopOverlaySave, AnImplantChosenFromAVoucherIsInTheFile) {
  f.Start();
  BuyByButton(ShopFixture::Voucher("Clinic", {effecttest::Make<OnPurchaseEffect>(
                                                 [](OnPurchaseEffect& e) { e.type = T::CHOOSE_IMPLANT; })}));
  auto& chooser = *f.Find("Canvas/ChooseImplantOverlay")->GetComponent<ChooseImplantOverlay>();
  ASSERT_TRUE(chooser.IsOpen());
  ASSERT_EQ(chooser.offers.size(), 3u);
  const std::string picked = chooser.offers[1];
  ASSERT_TRUE(f.Click(f.Find("Canvas/ChooseImplantOverlay/Choice1/Select")));
  ASSERT_EQ(f.run.implants, std::vector<std::string>{picked});
  EXPECT_EQ(File(f).implants, std::vector<std::string>{picked});
}

TEST_F(ShopOverlaySave, AnImplantInstalledInTheCrewViewIsInTheFile) {
  f.run.implants = {"Plating", "Scope"};
  f.Start();
  ASSERT_TRUE(f.Click(f.Shop().crewButton.Get()));
  ASSERT_TRUE(f.Click(f.Find(kCrew + "Member0/View")));

  // On a hero without an implant: at once.
  ASSERT_TRUE(f.Click(f.Find(kWaiting + "0/Install")));
  PersitentData file = File(f);
  EXPECT_EQ(file.crew.at(0).implants, std::vector<std::string>{"Plating"});
  EXPECT_EQ(file.implants, std::vector<std::string>{"Scope"});

  // Over one: only once confirmed.
  ASSERT_TRUE(f.Click(f.Find(kWaiting + "0/Install")));
  ASSERT_TRUE(f.Click(f.Find("Canvas/CrewOverlay/Sure/Panel/Install")));
  ASSERT_EQ(f.run.crew.at(0).implants, std::vector<std::string>{"Scope"});
  file = File(f);
  EXPECT_EQ(file.crew.at(0).implants, std::vector<std::string>{"Scope"});
  EXPECT_TRUE(file.implants.empty());
}

}  // namespace
