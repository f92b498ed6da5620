// The shop scene played headless: buying by the buy button, the stock kept in the run and the save
// file, the paid restock, prices by difficulty, and the two ways out.
#include <gtest/gtest.h>

#include "Cards/CardView.h"
#include "Shop/SureOverlay.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "UI/TutorialPopup.h"
#include "Utils/StateMachine.h"
#include "engine/input/InputService.h"
#include "support/DataFixtures.h"
#include "support/ShopFixture.h"

namespace {

using engine::Ref;

// Goes by whether a click would be accepted, not by how the button looks, so a greyed-out control
// and its price text are checked apart.
bool Usable(const Ref<engine::Node>& node) {
  return Display::CanClick(node.Get());
}

TEST(ShopScene, OpeningStocksTheShelvesFromTheSalePoolAndSaves) {
  ShopFixture f;
  f.Start();
  // Both sizes are asserted rather than expected because the loops below index the lists and the
  // slots up to these counts.
  ASSERT_EQ(f.run.shopCards.size(), 6u);
  ASSERT_EQ(f.run.shopVouchers.size(), 4u);
  for (size_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(f.CardSlot(i).GetCard());
    EXPECT_EQ(f.CardSlot(i).GetCard()->GetName(), f.run.shopCards[i]);
    EXPECT_EQ(f.CardSlot(i).cardCore->Card().source, CardCore::SOURCE::PREVIEW);
    // With the default difficulty each of the six cards costs 15; the restock test, where
    // expensesOn is 1, finds 20 on its first card.
    EXPECT_EQ(Display::GetText(f.CardSlot(i).priceLabel), "15");
  }
  // Weapons first on the shelf.
  EXPECT_EQ(f.CardSlot(0).GetCard()->GetCardType(), CardData::TYPE::WEAPON);
  EXPECT_EQ(f.CardSlot(1).GetCard()->GetCardType(), CardData::TYPE::WEAPON);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(f.VoucherSlot(i).GetCard()->GetName(), f.run.shopVouchers[i]);
  EXPECT_EQ(Display::GetText(f.Shop().creditsText), "CREDITS: 50");
  // The scene wires every view and dialog; the fixture counts the boss preview's openings.
  ASSERT_TRUE(f.Click(f.Shop().bossButton.Get()));
  EXPECT_EQ(f.bossPreviews, 1);
  EXPECT_TRUE(Display::IsShown(f.Shop().optionsButton));
  ASSERT_TRUE(Usable(f.Shop().deckButton));
  ASSERT_TRUE(f.Click(f.Shop().deckButton.Get()));
  EXPECT_TRUE(f.Shop().stateMachine->IsCurrent(f.Shop().deckState.Get()))
      << "the bar's tab opens the deck view";
  ASSERT_TRUE(f.Click(f.Shop().shopButton.Get()));
  // The shop is itself a state of its own machine, so going back to its tab makes the scene
  // current again instead of closing the deck view into nothing.
  EXPECT_TRUE(f.Shop().stateMachine->IsCurrent(&f.Shop()));
  const auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->standardData);
  EXPECT_EQ(saved->standardData->shopCards, f.run.shopCards) << "saved on opening";
}

TEST(ShopScene, BuyingACardByItsButtonPaysAddsItAndSurvivesContinuing) {
  ShopFixture f;
  // Exactly the price of one card: 15 - 15 leaves 0, so one purchase must also switch off the
  // other buy buttons and the restock.
  f.run.credits = 15;
  f.Start();
  ShopCard& slot = f.CardSlot(2);
  const std::string name = slot.GetCard()->GetName();
  // No pad is connected in this test. With one, the same click on the face does buy, as the last
  // test shows.
  ASSERT_TRUE(f.Click(&slot.cardCore->GetNode()));
  EXPECT_EQ(f.run.credits, 15) << "a pointer click on the face buys nothing";

  ASSERT_TRUE(f.Click(slot.buyButton.Get()));
  EXPECT_EQ(f.run.credits, 0);
  EXPECT_EQ(f.run.deck.back(), name);
  EXPECT_EQ(f.run.deck.size(), 7u);
  EXPECT_TRUE(slot.sold);
  EXPECT_TRUE(Display::IsShown(slot.soldLabel));
  EXPECT_FALSE(Display::IsShown(slot.priceLabel));
  EXPECT_FALSE(Usable(slot.buyButton));
  // A sold card keeps its place in the list with ":SOLD" added to its name. The indices go on
  // matching the slots, and the saved list alone can tell which slot is empty.
  EXPECT_EQ(f.run.shopCards[2], name + ":SOLD");
  for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(Usable(f.CardSlot(i).buyButton)) << "nothing is affordable now";
  EXPECT_FALSE(Usable(f.Shop().rerollButton));
  EXPECT_EQ(Display::GetText(f.Shop().creditsText), "CREDITS: 0");

  // The program is left and the run continued: the file brings back the same shelves.
  const auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->standardData);
  EXPECT_EQ(saved->standardData->deck, f.run.deck);
  EXPECT_EQ(saved->standardData->credits, 0);
  // Copied before the second start, so that the comparison below is against the old shelves and
  // not against whatever the start leaves in the run.
  const std::vector<std::string> cards = f.run.shopCards, vouchers = f.run.shopVouchers;
  // Hands the file's contents to the next start, as continuing does; without this the test would
  // not show that the file carries the shelves.
  f.save.standardData = *saved->standardData;
  f.Start();
  EXPECT_EQ(f.run.shopCards, cards);
  EXPECT_EQ(f.run.shopVouchers, vouchers);
  for (size_t i = 0; i < 6; ++i) {
    // For a sold card the name is cut at the colon, "Knife:SOLD" giving "Knife". For an unsold one
    // find returns npos, and substr then keeps the whole name.
    EXPECT_EQ(f.CardSlot(i).GetCard()->GetName(), cards[i].substr(0, cards[i].find(':')));
    EXPECT_EQ(f.CardSlot(i).sold, i == 2) << i;
  }
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(f.VoucherSlot(i).GetCard()->GetName(), vouchers[i]);
}

TEST(ShopScene, RestockCostsFiveWhateverTheDifficultyAndDrawsFreshShelves) {
  ShopFixture f;
  f.run.difficulty = *DifficultySettings::Preset(3);
  datatest::CompleteRun(f.run);  // the extra sector
  ASSERT_EQ(f.run.difficulty.expensesOn, 1);
  // One card at 20 and one restock at 5 use this up exactly: 25 - 20 = 5, then 5 - 5 = 0. The
  // restock button is thus tested at the edge where it is still usable and just after.
  f.run.credits = 25;
  f.Start();
  EXPECT_EQ(Display::GetText(f.CardSlot(0).priceLabel), "20");
  // Medic has a price of its own, 10 before the surcharge, so it shows 10 + 5 = 15 while the first
  // card shows 15 + 5 = 20. The difficulty adds to each price and does not replace it.
  ShopCard* medic = f.SlotOf("Medic");
  ASSERT_NE(medic, nullptr);
  EXPECT_EQ(Display::GetText(medic->priceLabel), "15") << "its own price and 5";
  ASSERT_TRUE(f.Click(f.CardSlot(0).buyButton.Get()));
  ASSERT_EQ(f.run.credits, 5);
  EXPECT_TRUE(Usable(f.Shop().rerollButton)) << "usable with exactly 5";

  ASSERT_TRUE(f.Click(f.Shop().rerollButton.Get()));
  EXPECT_EQ(f.run.credits, 0);
  EXPECT_FALSE(Usable(f.Shop().rerollButton));
  ASSERT_EQ(f.run.shopCards.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    // Searching for the colon catches the sold marker whatever the card's name; the card bought
    // above must not leave its mark on the new shelf.
    EXPECT_EQ(f.run.shopCards[i].find(':'), std::string::npos) << "a fresh shelf is unsold";
    EXPECT_FALSE(f.CardSlot(i).sold);
  }
  const auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->standardData);
  EXPECT_EQ(saved->standardData->credits, 0);
  EXPECT_EQ(saved->standardData->shopCards, f.run.shopCards);
}

TEST(ShopScene, HoveringAShelfCardExplainsIt) {
  ShopFixture f;
  f.Start();
  ShopCard& slot = f.CardSlot(4);
  f.Hover(&slot.cardCore->GetNode());
  f.Advance(0.2);
  ASSERT_TRUE(slot.tooltip);
  EXPECT_TRUE(slot.tooltip->IsShown());
  EXPECT_EQ(Display::GetText(slot.tooltip->text), slot.cardCore->GetDescription());
  f.Hover(f.Shop().leaveButton.Get());
  EXPECT_FALSE(slot.tooltip->IsShown());
}

TEST(ShopScene, LeavingEmptiesTheStockSavesAndGoesToTheNews) {
  ShopFixture f;
  f.Start();
  ASSERT_TRUE(f.Click(f.Shop().leaveButton.Get()));
  // The stock is emptied and saved by the click itself, before the transition has run, so quitting
  // while the screen is being covered cannot bring the old shelves back.
  EXPECT_TRUE(f.run.shopCards.empty());
  EXPECT_TRUE(f.run.shopVouchers.empty());
  const auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->standardData);
  EXPECT_TRUE(saved->standardData->shopCards.empty()) << "between battles again";
  // The scene changes once the transition has covered the screen.
  f.Advance(1.0);
  EXPECT_EQ(f.SceneName(), "NewsScene");
}

TEST(ShopScene, ImplantsWaitingMakeLeavingAskFirst) {
  ShopFixture f;
  f.run.implants = {"Overclock"};
  f.Start();
  // This belongs to the shop scene, so it is used only up to the point where the news scene
  // replaces the shop.
  SureOverlay& sure = *f.Shop().sureOverlay;
  ASSERT_TRUE(f.Click(f.Shop().leaveButton.Get()));
  EXPECT_TRUE(sure.IsOpen());
  // A stock still in place shows that leaving has not begun: the first click only opens the
  // question.
  EXPECT_FALSE(f.run.shopCards.empty());
  ASSERT_TRUE(f.Click(sure.stayButton.Get()));
  EXPECT_FALSE(sure.IsOpen());

  // By keys: Cancel asks, and only a second Cancel, on the question itself, leaves.
  f.PressKey(engine::Key::Escape);
  EXPECT_TRUE(sure.IsOpen());
  EXPECT_EQ(f.SceneName(), ShopScene::kName);
  f.PressKey(engine::Key::Escape);
  // The second Cancel empties the stock at once, while the scene's name changes only after the
  // transition.
  EXPECT_TRUE(f.run.shopCards.empty());
  f.Advance(1.0);
  EXPECT_EQ(f.SceneName(), "NewsScene");
}

TEST(ShopScene, WithAPadTheCardFaceBuysAndAHintHoldsTheShopsKeys) {
  ShopFixture f;
  f.world.GetService<engine::InputService>().GetInput().AddGamepad(engine::DeviceLayout::XInputController,
                                                                   "Xbox Controller");
  // The settings remember which hints were already shown. Emptying that record before the start
  // makes this a first visit.
  f.save.settings.tutorials.clear();
  f.Start();
  ASSERT_TRUE(f.Shop().tutorial->IsOpen()) << "a first visit explains the shop";
  EXPECT_FALSE(f.Shop().implantTutorial->IsOpen()) << "no implants are waiting";

  // Cancel closes the hint; the same press does not also leave the shop.
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(f.Shop().tutorial->IsOpen());
  // The hint and the shop both answer to Cancel, so an untouched stock is the proof that one press
  // was used only once.
  EXPECT_FALSE(f.run.shopCards.empty());

  ShopCard& slot = f.CardSlot(1);
  ASSERT_TRUE(f.Click(&slot.cardCore->GetNode()));
  EXPECT_TRUE(slot.sold);
  // The fixture starts with 50 credits, as the first test shows, and one card costs 15: 50 - 15 =
  // 35.
  EXPECT_EQ(f.run.credits, 35);

  // No implants are waiting, so no question comes up and this one press is enough.
  f.PressKey(engine::Key::Escape);
  EXPECT_TRUE(f.run.shopCards.empty()) << "now Cancel leaves";
}

}  // namespace
