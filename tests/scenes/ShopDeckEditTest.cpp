// The deck-editing overlay in the shop scene: how many cards it offers and how it lays them out,
// picking within the allowed number, and what its two buttons do to the run's deck.
#include <gtest/gtest.h>

#include <algorithm>

#include "Cards/CardView.h"
#include "Shop/SelectableCard.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "support/ShopFixture.h"

namespace {

using T = OnPurchaseEffect::TYPE;

// Opens the deck editor straight through the shop's rules, with no voucher bought, and works it by
// clicks and keys. A view's savedCardName ties it to an entry of f.run.deck, which the apply
// button rewrites and the skip button leaves alone, so the tests compare names and deck contents
// before and after. A test that needs its own deck sets it before Open, because the offered cards
// come from it.
class ShopDeckEdit : public ::testing::Test {
 protected:
  void SetUp() override { f.Start(); }
  MultiSelectOverlay& editor() { return f.Editor(); }
  // selectable is the most cards that can be picked at once and total the most that are offered.
  // The second of waiting lets the views finish growing before they are clicked or measured.
  void Open(T action, int selectable, int total) {
    f.Rules().OpenDeckEdit(action, selectable, total);
    f.Advance(1.0);
  }
  SelectableCard& View(size_t i) { return *editor().cards.at(i); }
  void Pick(size_t i) { ASSERT_TRUE(f.Click(View(i).button.Get())); }
  std::vector<bool> Checks() {
    std::vector<bool> shown;
    for (const auto& card : editor().cards) shown.push_back(Display::IsShown(card->checkIcon));
    return shown;
  }
  ShopFixture f;
};

TEST_F(ShopDeckEdit, AThirdPickDropsTheOldestOfTwo) {
  Open(T::CHANGE_CARD_COLOR_RED, 2, 6);
  ASSERT_EQ(editor().cards.size(), 4u);
  Pick(0);
  // One pick is enough to apply, although two are allowed.
  EXPECT_TRUE(Display::IsInteractable(editor().actionButton));
  Pick(1);
  Pick(2);
  // With room for two, the picks 0, 1, 2 push out 0, the earliest.
  EXPECT_EQ(Checks(), (std::vector<bool>{false, true, true, false}));
  Pick(1);
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true, false})) << "a second click unpicks";
  // Copied before the click, because applying the edit clears the views.
  const std::string changed = View(2).savedCardName + ":RED";
  ASSERT_TRUE(f.Click(editor().actionButton.Get()));
  EXPECT_EQ(std::count(f.run.deck.begin(), f.run.deck.end(), changed), 1);
}

TEST_F(ShopDeckEdit, RemovingTwoCopiesOfOneNameRemovesTwoEntries) {
  f.run.deck = {"Zap", "Knife", "Zap", "Zap"};
  Open(T::REMOVE_CARD, 2, 6);
  // The views are searched by name, so the test does not depend on the order in which the deck is
  // laid out.
  std::vector<size_t> zaps;
  for (size_t i = 0; i < editor().cards.size(); ++i)
    if (View(i).savedCardName == "Zap") zaps.push_back(i);
  ASSERT_EQ(zaps.size(), 3u);
  Pick(zaps[0]);
  Pick(zaps[2]);
  ASSERT_TRUE(f.Click(editor().actionButton.Get()));
  // Two of the three Zaps go. Removing by name alone would leave just Knife.
  EXPECT_EQ(f.run.deck, (std::vector<std::string>{"Knife", "Zap"}));
  f.Frames(1);
  EXPECT_TRUE(editor().cards.empty());
  EXPECT_EQ(f.Find("Canvas/MultiSelectOverlay/Group/CardRail")->GetChildCount(), 0u) << "the views are gone";
}

TEST_F(ShopDeckEdit, SkippingOrUnpickingEverythingChangesNothing) {
  const auto deck = f.run.deck;
  Open(T::DUPLICATE_CARD, 1, 6);
  Pick(0);
  ASSERT_TRUE(f.Click(editor().skipButton.Get()));
  EXPECT_FALSE(editor().IsOpen());
  EXPECT_EQ(f.run.deck, deck);

  Open(T::DUPLICATE_CARD, 1, 6);
  // Picking and unpicking the same card leaves an empty selection, which must close the editor
  // without adding a copy.
  Pick(3);
  Pick(3);
  ASSERT_TRUE(f.Click(editor().actionButton.Get())) << "usable once anything was picked";
  EXPECT_FALSE(editor().IsOpen());
  EXPECT_EQ(f.run.deck, deck);
}

TEST_F(ShopDeckEdit, SevenCardsLieInFourColumnsAndTwoRowsAroundTheMiddle) {
  f.run.deck = {"Zap", "Zap", "Zap", "Zap", "Zap", "Zap", "Zap"};
  Open(T::REMOVE_CARD, 1, 7);
  ASSERT_EQ(editor().cards.size(), 7u);
  EXPECT_EQ(editor().columns, 4);
  // Columns are 64 apart and rows 70, centred on zero, so four columns start at -1.5 * 64 = -96.
  // The three cards of the lower row keep to the left columns and leave the place at 96 empty.
  const std::vector<engine::Vec2> expected = {{-96, 35},  {-32, 35},  {32, 35}, {96, 35},
                                              {-96, -35}, {-32, -35}, {32, -35}};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(View(i).GetNode().anchoredPosition.x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(View(i).GetNode().anchoredPosition.y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(View(i).rect->localScale.x, 1) << "grown in";
  }
}

TEST_F(ShopDeckEdit, AnUpperCardExplainsItselfBelowAndTheKeysWork) {
  // No weapons: a weapon's rules text ends in a line break the tooltip trims.
  f.run.deck = {"Zap", "Spark", "Guard", "Flare"};
  Open(T::REMOVE_CARD, 1, 6);
  SelectableCard& upper = View(0);
  f.Hover(upper.button.Get());
  f.Frames(2);
  EXPECT_TRUE(upper.bottomToooltip->IsShown());
  EXPECT_FALSE(upper.topTooltip->IsShown());
  EXPECT_EQ(Display::GetText(upper.bottomToooltip->text), upper.cardCore->GetDescription());

  // Secondary applies, Cancel closes.
  const auto deck = f.run.deck;
  Pick(0);
  // Read before the key press, since upper refers to a view that applying the edit takes away.
  const std::string removed = upper.savedCardName;
  f.PressKey(engine::Key::D);
  EXPECT_FALSE(editor().IsOpen());
  EXPECT_EQ(f.run.deck.size(), deck.size() - 1);
  EXPECT_EQ(std::count(f.run.deck.begin(), f.run.deck.end(), removed), 0);
  Open(T::REMOVE_CARD, 1, 6);
  // This pick is never applied, so the deck must stay one card short of its first size.
  Pick(1);
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(editor().IsOpen());
  EXPECT_EQ(f.run.deck.size(), deck.size() - 1);
  EXPECT_EQ(f.SceneName(), ShopScene::kName) << "the shop waits while the overlay is up";
}

}  // namespace
