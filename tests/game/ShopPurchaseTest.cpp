// What each purchase effect does when its voucher is bought in the real shop scene: the
// deck-editing overlay it opens (and the deck change its action button makes), or the service it
// calls. Every value of OnPurchaseEffect and Challenges has its case here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "Cards/Effects/Challenges.h"
#include "Cards/Effects/Misc.h"
#include "Cards/Effects/OnPurchaseEffect.h"
#include "Shop/SelectableCard.h"
#include "UI/Display.h"
#include "support/EffectFixture.h"
#include "support/ShopFixture.h"

namespace {

using T = OnPurchaseEffect::TYPE;

// One row of a case table. The value text serves both as the name handed to the coverage mark and
// as the failure trace, while run gets a shop that is already started and makes its own checks.
struct PurchaseCase {
  std::string value;
  std::function<void(ShopFixture&)> run;
};

// The coverage mark is built from the same table the test runs, so a row added there is marked
// without a second list to keep in step.
std::vector<std::string> Values(const std::vector<PurchaseCase>& cases) {
  std::vector<std::string> values;
  for (const auto& c : cases) values.push_back(c.value);
  return values;
}

// Each case gets a new fixture, since a purchase changes credits, deck and crew that the next case
// expects untouched. A failed ASSERT inside a case returns from that case alone, and the loop goes
// on to the next value.
void RunCases(const std::vector<PurchaseCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE("value " + c.value);
    ShopFixture f;
    f.Start();
    c.run(f);
  }
}

// total has two uses. Overlays read it as a cap on how many cards are offered, while healing and
// coins read it as the amount, so HEAL_CREW with total 5 gives up to 5 health.
CardEffectPtr Purchase(T type, int selectable = 1, int total = 6) {
  return effecttest::Make<OnPurchaseEffect>([=](OnPurchaseEffect& e) {
    e.type = type;
    e.selectable = selectable;
    e.total = total;
  });
}

// Buys through the rules and then runs one frame, so the scene has had its turn before a case
// looks at the overlay.
void Buy(ShopFixture& f, std::vector<CardEffectPtr> effects) {
  f.Rules().Buy(ShopFixture::Voucher("Offer", std::move(effects)));
  f.Frames(1);
}

// A multiset makes the comparison ignore the order of the offer but still count copies, so a card
// offered twice by mistake would fail.
std::multiset<std::string> Offered(ShopFixture& f) {
  std::multiset<std::string> names;
  for (const auto& card : f.Editor().cards) names.insert(card->savedCardName);
  return names;
}

// Checks the overlay a deck-editing purchase opened: its title, its button and what it offers.
void ExpectEditor(ShopFixture& f, const std::string& title, const std::string& button,
                  const std::multiset<std::string>& offered) {
  // This ASSERT leaves only the helper when the overlay is closed. The calling case carries on and
  // reports its own failures too.
  ASSERT_TRUE(f.Editor().IsOpen());
  EXPECT_EQ(Display::GetText(f.Editor().title), "{" + title + "}");
  EXPECT_EQ(Display::GetText(f.Editor().buttonText), button);
  EXPECT_EQ(Offered(f), offered);
  EXPECT_FALSE(Display::IsInteractable(f.Editor().actionButton)) << "nothing chosen yet";
}

// Clicks the offered card of each name, then the action button.
void Choose(ShopFixture& f, const std::vector<std::string>& names) {
  // The wait grows with the offer, 0.9 for six cards, because the clicks below must succeed and
  // are not retried.
  f.Advance(0.3 + 0.1 * static_cast<double>(f.Editor().cards.size()));
  for (const auto& name : names) {
    SelectableCard* view = nullptr;
    // Cards already selected are skipped, so naming a card twice would pick two copies instead of
    // clicking the first one off again. With several free copies the last one in the offer is
    // taken, as the loop does not stop at a match.
    for (const auto& card : f.Editor().cards)
      if (card->savedCardName == name && !card->selected) view = card.Get();
    ASSERT_NE(view, nullptr) << name << " is not on offer";
    ASSERT_TRUE(f.Click(view->button.Get())) << name;
  }
  ASSERT_TRUE(f.Click(f.Editor().actionButton.Get()));
  f.Frames(1);
  EXPECT_FALSE(f.Editor().IsOpen());
}

// The deck a started fixture holds, in order. Cases compare whole decks against it, so its order
// matters as much as its names.
const std::vector<std::string> kDeck = {"Knife", "Pistol", "Zap", "Spark", "Guard", "Flare"};

// Works on its own copy, so kDeck stays as it is and calls can be nested. Only the first match is
// replaced, in place, and from must be in the deck because the result of find is written through
// unchecked.
std::vector<std::string> With(std::vector<std::string> deck, const std::string& from, const std::string& to) {
  *std::find(deck.begin(), deck.end(), from) = to;
  return deck;
}

// Declared early because the mark below calls it before its definition. The table is a static
// inside the function, so it is built on that first call and shared by the test later.
const std::vector<PurchaseCase>& OnPurchaseEffectCases();
// Runs during static initialization, ahead of the tests, so marking does not depend on which tests
// are selected.
[[maybe_unused]] const bool kPurchaseMarked =
    effecttest::EffectCoverage::Mark("OnPurchaseEffect", Values(OnPurchaseEffectCases()));

const std::vector<PurchaseCase>& OnPurchaseEffectCases() {
  static const std::vector<PurchaseCase> cases = {
      {"REMOVE_CARD",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::REMOVE_CARD)});
         ExpectEditor(f, "SELECT_TO_REMOVE", "REMOVE", {kDeck.begin(), kDeck.end()});
         Choose(f, {"Zap"});
         EXPECT_EQ(f.run.deck, (std::vector<std::string>{"Knife", "Pistol", "Spark", "Guard", "Flare"}));
       }},
      {"UPGRADE_WEAPON_DAMAGE",
       [](ShopFixture& f) {
         // Knife already carries an upgrade, and a charge upgrade is enough to keep it out of a
         // damage offer. Pistol is then the one weapon left.
         f.run.deck = With(kDeck, "Knife", "Knife:CHARGE");
         Buy(f, {Purchase(T::UPGRADE_WEAPON_DAMAGE)});
         ExpectEditor(f, "INCREASE_ONE_DAMAGE", "UPGRADE", {"Pistol"});
         Choose(f, {"Pistol"});
         EXPECT_EQ(f.run.deck, With(With(kDeck, "Knife", "Knife:CHARGE"), "Pistol", "Pistol:DAMAGE"));
       }},
      {"UPGRADE_WEAPON_CHARGE",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::UPGRADE_WEAPON_CHARGE)});
         // With no upgrades in the deck both weapons are offered, and nothing else is.
         ExpectEditor(f, "INCREASE_ONE_CHARGES", "UPGRADE", {"Knife", "Pistol"});
         Choose(f, {"Knife"});
         EXPECT_EQ(f.run.deck, With(kDeck, "Knife", "Knife:CHARGE"));
       }},
      {"REDUCE_CARD_COST",
       [](ShopFixture& f) {
         f.run.deck = With(kDeck, "Zap", "Zap:COST");
         Buy(f, {Purchase(T::REDUCE_CARD_COST)});
         // Zap is left out because it is already upgraded. Spark is missing without any suffix, so
         // being unupgraded is not enough for a cost reduction.
         ExpectEditor(f, "REDUCE_ONE", "CHOOSE", {"Knife", "Pistol", "Guard", "Flare"});
         Choose(f, {"Guard"});
         EXPECT_EQ(f.run.deck, With(With(kDeck, "Zap", "Zap:COST"), "Guard", "Guard:COST"));
       }},
      {"CHANGE_CARD_COLOR_RED",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::CHANGE_CARD_COLOR_RED, 2)});
         // Knife and Flare are missing here yet offered for green and yellow: a card that already
         // has the target colour is left out. The other colour cases follow the same rule.
         ExpectEditor(f, "CHANGE_COLOR_TO:RED", "CHANGE", {"Pistol", "Zap", "Spark", "Guard"});
         Choose(f, {"Zap", "Guard"});
         EXPECT_EQ(f.run.deck, With(With(kDeck, "Zap", "Zap:RED"), "Guard", "Guard:RED"));
       }},
      {"CHANGE_CARD_COLOR_BLUE",
       [](ShopFixture& f) {
         // A card painted blue before is blue now: it is not offered again.
         f.run.deck = With(kDeck, "Flare", "Flare:BLUE");
         Buy(f, {Purchase(T::CHANGE_CARD_COLOR_BLUE, 2)});
         ExpectEditor(f, "CHANGE_COLOR_TO:BLUE", "CHANGE", {"Knife", "Spark", "Guard"});
         // Two picks are allowed but one is made, which shows that selectable is an upper limit
         // and not a required number.
         Choose(f, {"Knife"});
         EXPECT_EQ(f.run.deck, With(With(kDeck, "Flare", "Flare:BLUE"), "Knife", "Knife:BLUE"));
       }},
      {"DUPLICATE_CARD",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::DUPLICATE_CARD, 1, 3)});
         ASSERT_TRUE(f.Editor().IsOpen());
         EXPECT_EQ(Display::GetText(f.Editor().title), "{DUPLICATE_CARD}");
         EXPECT_EQ(Display::GetText(f.Editor().buttonText), "CHOOSE");
         ASSERT_EQ(f.Editor().cards.size(), 3u) << "total caps the offer";
         // Which three of the six cards are offered is not fixed, so the case takes a name from
         // the offer instead of assuming one. The copy then goes to the end of the deck, not
         // beside its original.
         const std::string chosen = f.Editor().cards[1]->savedCardName;
         Choose(f, {chosen});
         std::vector<std::string> expected = kDeck;
         expected.push_back(chosen);
         EXPECT_EQ(f.run.deck, expected);
       }},
      {"REROLL_BOSS",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::REROLL_BOSS)});
         // Either replacement is accepted because the draw is not pinned. Only the entry at index
         // 3 changes, and the last zone must survive the reroll.
         EXPECT_TRUE(f.run.zones[3] == "BossB|0|0|0" || f.run.zones[3] == "BossC|0|0|0") << f.run.zones[3];
         EXPECT_EQ(f.run.zones.back(), "THE_PHANTOM|0|0|0");
         EXPECT_EQ(f.bossPreviews, 1) << "the new boss is shown";
       }},
      {"SELECT_A_CARD",
       [](ShopFixture& f) {
         // A deck of one card shows that the offer comes from the cards on sale and not from the
         // deck. kDeck below stands for that sale list.
         f.run.deck = {"Zap"};
         Buy(f, {Purchase(T::SELECT_A_CARD, 1, 3)});
         ASSERT_TRUE(f.Editor().IsOpen());
         EXPECT_EQ(Display::GetText(f.Editor().title), "{ADD_TO_DECK}");
         ASSERT_EQ(f.Editor().cards.size(), 3u);
         const std::set<std::string> sale(kDeck.begin(), kDeck.end());
         for (const auto& card : f.Editor().cards) EXPECT_TRUE(sale.count(card->savedCardName));
         const std::string chosen = f.Editor().cards[2]->savedCardName;
         Choose(f, {chosen});
         EXPECT_EQ(f.run.deck, (std::vector<std::string>{"Zap", chosen}));
       }},
      {"SELECT_AN_ITEM",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::SELECT_AN_ITEM, 1, 3)});
         ExpectEditor(f, "SELECT_AN_ITEM", "CHOOSE", {"Medkit", "Stim", "Battery"});
         Choose(f, {"Stim"});
         EXPECT_EQ(f.run.deck.back(), "Stim");
         EXPECT_EQ(f.run.deck.size(), kDeck.size() + 1);
       }},
      {"HEAL_CREW",
       [](ShopFixture& f) {
         // With 5 to give, 14 would reach 19 and stops at 16, 0 stays 0, and 9 becomes 14. The
         // fourth member starts full and must not go over.
         f.run.crew[0].health = 14;
         f.run.crew[1].health = 0;
         f.run.crew[2].health = 9;
         Buy(f, {Purchase(T::HEAL_CREW, 1, 5)});
         EXPECT_EQ(f.run.crew[0].health, 16) << "capped at the maximum";
         EXPECT_EQ(f.run.crew[1].health, 0) << "a fallen hero is not revived";
         EXPECT_EQ(f.run.crew[2].health, 14);
         EXPECT_EQ(f.run.crew[3].health, 16);
       }},
      {"CHANGE_CARD_COLOR_GREEN",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::CHANGE_CARD_COLOR_GREEN, 2)});
         ExpectEditor(f, "CHANGE_COLOR_TO:GREEN", "CHANGE", {"Knife", "Pistol", "Zap", "Spark", "Flare"});
         Choose(f, {"Spark"});
         EXPECT_EQ(f.run.deck, With(kDeck, "Spark", "Spark:GREEN"));
       }},
      {"CHANGE_CARD_COLOR_YELLOW",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::CHANGE_CARD_COLOR_YELLOW, 2)});
         ExpectEditor(f, "CHANGE_COLOR_TO:YELLOW", "CHANGE", {"Knife", "Pistol", "Zap", "Guard", "Flare"});
         Choose(f, {"Pistol", "Flare"});
         EXPECT_EQ(f.run.deck, With(With(kDeck, "Pistol", "Pistol:YELLOW"), "Flare", "Flare:YELLOW"));
       }},
      {"CHOOSE_IMPLANT",
       [](ShopFixture& f) {
         Buy(f, {Purchase(T::CHOOSE_IMPLANT)});
         // The implant choice is not a deck edit, so it is counted on the fixture and the card
         // overlay has to stay closed.
         EXPECT_EQ(f.implantChoosers, 1);
         EXPECT_FALSE(f.Editor().IsOpen());
       }},
      {"INCREASE_XP",
       [](ShopFixture& f) {
         // Experience is set to the threshold of the next level, not added to: 10 becomes 60. The
         // second member starts on the top level and must keep both level and maximum health.
         f.run.crew[0].xp = 10;
         f.run.crew[1].level = 8;
         f.run.crew[1].xp = 5080;
         Buy(f, {Purchase(T::INCREASE_XP)});
         EXPECT_EQ(f.run.crew[0].level, 2);
         EXPECT_EQ(f.run.crew[0].xp, 60) << "exactly the new level's threshold";
         EXPECT_EQ(f.run.crew[0].maxHealth, 18);
         EXPECT_EQ(f.run.crew[0].health, 18);
         EXPECT_EQ(f.run.crew[1].level, 8) << "no level above the table";
         EXPECT_EQ(f.run.crew[1].maxHealth, 16);
         EXPECT_EQ(f.run.crew[3].level, 2) << "the droid too";
       }},
      {"INCREASE_COINS",
       [](ShopFixture& f) {
         // Coins belong to the saved settings and not to the run, so 3 plus 2 is read there and
         // the deck is checked as untouched.
         f.save.settings.coins = 3;
         Buy(f, {Purchase(T::INCREASE_COINS, 1, 2)});
         EXPECT_EQ(f.save.settings.coins, 5);
         EXPECT_EQ(f.run.deck, kDeck);
       }},
  };
  return cases;
}

TEST(EffectOnPurchaseEffect, EveryValue) {
  RunCases(OnPurchaseEffectCases());
}

// value is the strength of the challenge; for JUNK it is the number of cards added, and NONE
// leaves it at 0.
CardEffectPtr Challenge(Challenges::TYPE type, int value = 0) {
  return effecttest::Make<Challenges>([=](Challenges& e) {
    e.type = type;
    e.value = value;
  });
}

const std::vector<PurchaseCase>& ChallengesCases();
[[maybe_unused]] const bool kChallengesMarked =
    effecttest::EffectCoverage::Mark("Challenges", Values(ChallengesCases()));

const std::vector<PurchaseCase>& ChallengesCases() {
  static const std::vector<PurchaseCase> cases = {
      {"NONE",
       [](ShopFixture& f) {
         // These cases buy straight through the rules with no frame afterwards, since they check
         // run data only. Even a challenge with no effect leaves its voucher's name in the run.
         f.Rules().Buy(ShopFixture::Voucher("ToughRound", {Challenge(Challenges::TYPE::NONE)}));
         EXPECT_EQ(f.run.vouchers, (std::vector<std::string>{"ToughRound"}));
         EXPECT_EQ(f.run.deck, kDeck);
       }},
      {"JUNK",
       [](ShopFixture& f) {
         f.Rules().Buy(ShopFixture::Voucher("JunkRun", {Challenge(Challenges::TYPE::JUNK, 3)}));
         EXPECT_EQ(f.run.vouchers, (std::vector<std::string>{"JunkRun"}));
         std::vector<std::string> expected = kDeck;
         expected.insert(expected.end(), 3, "Junk");
         EXPECT_EQ(f.run.deck, expected) << "three junk cards after the deck, nothing else changed";
       }},
      {"REVIVE",
       [](ShopFixture& f) {
         // Buying this one only records the voucher. Its value of 3 changes nothing in the deck at
         // this point.
         f.Rules().Buy(ShopFixture::Voucher("SecondChance", {Challenge(Challenges::TYPE::REVIVE, 3)}));
         EXPECT_EQ(f.run.vouchers, (std::vector<std::string>{"SecondChance"}));
         EXPECT_EQ(f.run.deck, kDeck);
       }},
  };
  return cases;
}

TEST(EffectChallenges, EveryValue) {
  RunCases(ChallengesCases());
}

TEST(ShopPurchase, BlackjackOpensTheTableOnlyWhenBought) {
  ShopFixture f;
  f.Start();
  auto misc = [](Misc::TYPE type) { return effecttest::Make<Misc>([=](Misc& e) { e.type = type; }); };
  // A voucher costs 10 unless a price is given, which is where the 10 in the credits check below
  // comes from. The second voucher names its price, 5.
  f.Rules().Buy(ShopFixture::Voucher("Oddity", {misc(Misc::TYPE::APPLY_BURN)}));
  EXPECT_FALSE(f.Table().IsOpen()) << "other tricks do nothing when bought";
  f.Rules().Buy(ShopFixture::Voucher("Table", {misc(Misc::TYPE::PLAY_BLACK_JACK)}, 5));
  EXPECT_TRUE(f.Table().IsOpen());
  EXPECT_EQ(f.run.credits, 50 - 10 - 5);
  EXPECT_EQ(f.run.deck, kDeck) << "vouchers never join the deck";
}

// Writes down, when bought, what the run looked like at that moment.
class Witness : public CardEffect {
 public:
  // The vector belongs to the test and is only pointed at, so it must outlive the effect. The
  // pointer also lets the const OnPurchase write its record.
  explicit Witness(std::vector<std::string>* seen) : seen_(seen) {}
  void OnPurchase(Shop&, const CardDataPtr&, SaveData& saveData) const override {
    seen_->push_back(std::to_string(saveData.GetData().crew[0].health) + " health, " +
                     std::to_string(saveData.settings.coins) + " coins");
  }

 private:
  std::vector<std::string>* seen_;
};

TEST(ShopPurchase, AVoucherAppliesEveryEffectInItsOrder) {
  ShopFixture f;
  f.Start();
  f.run.crew[0].health = 10;
  std::vector<std::string> seen;
  // The witness stands between the two effects: healing has already taken 10 to 14, while the coin
  // is still to come. Run in any other order, its line would show different numbers.
  f.Rules().Buy(ShopFixture::Voucher(
      "CarePackage",
      {Purchase(T::HEAL_CREW, 1, 4), std::make_shared<Witness>(&seen), Purchase(T::INCREASE_COINS, 1, 1)}));
  EXPECT_EQ(seen, (std::vector<std::string>{"14 health, 0 coins"}));
  EXPECT_EQ(f.run.crew[0].health, 14);
  EXPECT_EQ(f.save.settings.coins, 1);
}

}  // namespace
