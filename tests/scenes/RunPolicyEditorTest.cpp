// The reasoned bot in the shop's deck editor picks by what the editor does to the picked cards.
#include <gtest/gtest.h>

#include "Cards/CardView.h"
#include "Shop/SelectableCard.h"
#include "bot/RunPolicy.h"
#include "support/ShopFixture.h"

namespace {

using T = OnPurchaseEffect::TYPE;

TEST(RunPolicyEditor, TheWeakestGoesAndTheStrongestIsImproved) {
  struct Case {
    T action;
    std::vector<std::string> picked;
  };
  // Knife is the one weapon; Guard costs the most energy and does nothing.
  const Case cases[] = {{T::REMOVE_CARD, {"Guard"}},
                        {T::DUPLICATE_CARD, {"Knife"}},
                        {T::REDUCE_CARD_COST, {"Guard"}},
                        {T::CHANGE_CARD_COLOR_RED, {}}};
  for (const Case& c : cases) {
    ShopFixture f;
    f.run.deck = {"Zap", "Knife", "Spark", "Guard"};
    f.Start();
    MultiSelectOverlay& editor = f.Editor();
    f.Rules().OpenDeckEdit(c.action, 1, 6);
    f.Advance(1.0);
    std::vector<bot::Offer> offers;
    for (const auto& view : editor.cards) {
      bot::Offer offer;
      offer.name = view->cardCore->Record()->GetName();
      offer.cost = view->cardCore->Record()->GetCost();
      offers.push_back(offer);
    }
    bot::ReasonedPolicy policy(1);
    std::vector<std::string> picked;
    for (int pick : policy.PickCards(offers, editor.maxSelectable, editor.action))
      picked.push_back(offers[static_cast<size_t>(pick)].name);
    EXPECT_EQ(picked, c.picked) << static_cast<int>(c.action);
  }
}

}  // namespace
