// The shop's rules with no world, scene or view: the stock a seeded run draws, purchases and the
// services they call, deck edits, blackjack rounds on a stacked deck, and where the run is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Cards/CardPurchasable.h"
#include "Cards/Effects/Misc.h"
#include "Cards/Effects/OnPurchaseEffect.h"
#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "Shop/BlackJack.h"
#include "Shop/DeckEdit.h"
#include "Shop/Shop.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Random.h"
#include "support/EffectFixture.h"
#include "support/ShopFixture.h"

namespace {

using Kind = ShopEvent::Kind;
using Shelf = Shop::Shelf;
using T = OnPurchaseEffect::TYPE;

// The deck every reset run starts with. Many expectations compare the whole list, order included.
const std::vector<std::string> kDeck = {"Knife", "Pistol", "Zap", "Spark", "Guard", "Flare"};

// A run just after its first battle over the shop's small catalog, and a shop over it that records
// its events and every save (the credits and deck as they were saved).
class ShopRules : public ::testing::Test {
 public:
  ShopRules() : catalog(ShopFixture::ContentFolder(), StandardEffects::Registry()) { Reset(save); }

  // Fills in a run but does not clear shop shelves recorded earlier. Tests that need a clean start
  // therefore pass save = SaveData(), which empties the same object first and keeps references to
  // it valid.
  static void Reset(SaveData& data) {
    PersitentData& run = data.standardData;
    run.difficulty = *DifficultySettings::Preset(0);
    run.runSeed = 7;
    run.zone = 0;
    run.battle = 1;
    run.credits = 50;
    run.deck = kDeck;
    run.crew = {CrewMember("ACE"), CrewMember("BEA"), CrewMember("CID"), CrewMember("DROID")};
    run.zones = {"BASIC|0|0|0", "W1|0|0|0", "W2|0|0|0", "BossA|0|0|0"};
  }

  // Replaces any earlier shop, so pointers and references taken from that one must not be used
  // afterwards. Saves and events made while opening are dropped, with the saves counted first, so
  // tests count from zero.
  Shop& Open() {
    shop = std::make_unique<Shop>(save, catalog, [this](const SaveData& data) {
      saves.push_back(data.GetData());
      return true;
    });
    shop->SetListener([this](const ShopEvent& event) { events.push_back(event.kind); });
    shop->Open();
    savedOnOpening = saves.size();
    saves.clear();
    events.clear();
    return *shop;
  }

  // Lists the six card slots and then the four vouchers, so voucher n is at index 6 + n. An empty
  // slot gives a dash, which keeps the positions steady.
  static std::vector<std::string> Names(const Shop& s) {
    std::vector<std::string> names;
    for (const auto& slot : s.Cards()) names.push_back(slot.card ? slot.card->GetName() : "-");
    for (const auto& slot : s.Vouchers()) names.push_back(slot.card ? slot.card->GetName() : "-");
    return names;
  }

  static CardDataPtr Voucher(std::vector<CardEffectPtr> effects) {
    return ShopFixture::Voucher("Offer", std::move(effects));
  }

  static CardEffectPtr Purchase(T type, int selectable = 1, int total = 6) {
    return effecttest::Make<OnPurchaseEffect>([=](OnPurchaseEffect& e) {
      e.type = type;
      e.selectable = selectable;
      e.total = total;
    });
  }

  // Lays the voucher on the first voucher slot and buys it there.
  void BuyVoucher(const CardDataPtr& voucher) {
    shop->Stock(Shelf::VOUCHERS, 0, voucher);
    // Cleared after stocking and before buying, so the list holds what the purchase reported and
    // nothing from laying out the voucher.
    events.clear();
    ASSERT_TRUE(shop->Buy(Shelf::VOUCHERS, 0));
  }

  // Gives the live run by reference, so a test can change credits or deck under an open shop and
  // the rules see it.
  PersitentData& run() { return save.standardData; }

  // Declared before the shop, which works on both the save and the catalog, so that the shop is
  // destroyed first.
  SaveData save;
  CollectionManager catalog;
  std::unique_ptr<Shop> shop;
  std::vector<PersitentData> saves;
  // How many saves the last opening made by itself, kept apart because Open clears the list.
  size_t savedOnOpening = 0;
  std::vector<Kind> events;
};

TEST_F(ShopRules, ASeededRunDrawsTheSameStockWhateverWasDrawnBefore) {
  const std::vector<std::string> first = Names(Open());
  EXPECT_EQ(std::count(first.begin(), first.end(), "-"), 0) << "six cards and four vouchers";
  EXPECT_EQ(run().shopCards.size(), 6u);
  EXPECT_EQ(savedOnOpening, 1u);

  // The recorded shelves have to go, or the second opening would restore them and prove nothing
  // about the draw.
  Reset(save = SaveData());
  for (int i = 0; i < 17; ++i) engine::Random::NextU32();  // a view's stray draws before the shop
  EXPECT_EQ(Names(Open()), first);

  EXPECT_NE(save.ShopSeed(), save.BattleSeed()) << "the shop's seed is its own";
  // A run seed of 0 means unseeded, and the shop's seed is then 0 as well.
  run().runSeed = 0;
  EXPECT_EQ(save.ShopSeed(), 0u) << "an unseeded run leaves the generator as it is";
}

TEST_F(ShopRules, AReopenedShopRestoresItsShelvesAndWhatWasSold) {
  // Enough credits for both purchases whatever the seeded stock costs.
  run().credits = 500;
  Open();
  const std::vector<std::string> drawn = Names(*shop);
  ASSERT_TRUE(shop->Buy(Shelf::CARDS, 2));
  ASSERT_TRUE(shop->Buy(Shelf::VOUCHERS, 1));
  // Puts a name the catalog does not hold into the last voucher slot, which is index 9 in the
  // combined list.
  run().shopVouchers[3] = "Gone";

  Open();
  std::vector<std::string> expected = drawn;
  expected[9] = "-";
  EXPECT_EQ(Names(*shop), expected) << "a record no longer made leaves its slot empty";
  // Sold slots keep their card and only carry a flag, which is why the names above still match at
  // the two bought places. In the run the same fact is the :SOLD suffix.
  EXPECT_TRUE(shop->Cards()[2].sold);
  EXPECT_FALSE(shop->Cards()[1].sold);
  EXPECT_TRUE(shop->Vouchers()[1].sold);
  EXPECT_EQ(run().shopVouchers[1], drawn[7] + ":SOLD");
}

TEST_F(ShopRules, ACardIsPaidAddedAndMarkedSoldBeforeItIsSaved) {
  Open();
  const CardDataPtr card = shop->Cards()[0].card;
  // Read before buying, because the price is worked out from the save that the purchase changes.
  const int price = card->GetPrice(save);
  ASSERT_TRUE(shop->Buy(Shelf::CARDS, 0));
  EXPECT_EQ(run().credits, 50 - price);
  EXPECT_EQ(run().deck.back(), card->GetName());
  EXPECT_EQ(run().shopCards[0], card->GetName() + ":SOLD");
  ASSERT_EQ(saves.size(), 1u);
  // saves holds copies made inside the saver, so these checks prove the sold mark and the new card
  // were in place before saving.
  EXPECT_EQ(saves[0].shopCards[0], card->GetName() + ":SOLD");
  EXPECT_EQ(saves[0].deck, run().deck);
  EXPECT_EQ(events, std::vector<Kind>{Kind::Bought});

  // What cannot be bought changes nothing and saves nothing.
  saves.clear();
  EXPECT_FALSE(shop->Buy(Shelf::CARDS, 0)) << "sold";
  EXPECT_FALSE(shop->Buy(Shelf::CARDS, 6)) << "no such slot";
  run().credits = 0;
  // Slot 1 exists and is unsold, so lack of credits is the one reason left to refuse it.
  EXPECT_FALSE(shop->Buy(Shelf::CARDS, 1)) << "too dear";
  EXPECT_FALSE(shop->ReRoll()) << "a restock costs 5";
  EXPECT_TRUE(saves.empty());
  EXPECT_EQ(run().deck.size(), kDeck.size() + 1);
}

TEST_F(ShopRules, EachKindOfServiceAVoucherCalls) {
  // check holds what is special to one service. The event order, price, deck and number of saves
  // are the same for all rows and are tested in the loop.
  struct Case {
    const char* name;
    CardEffectPtr effect;
    Kind reported;
    std::function<void(ShopRules&)> check;
  };
  const std::vector<Case> cases = {
      {"heal", Purchase(T::HEAL_CREW, 1, 5), Kind::CrewHealed,
       [](ShopRules& t) { EXPECT_EQ(t.run().crew[0].health, 16) << "capped at the maximum"; }},
      {"level up", Purchase(T::INCREASE_XP), Kind::CrewLevelled,
       [](ShopRules& t) { EXPECT_EQ(t.run().crew[0].level, 2); }},
      {"coins", Purchase(T::INCREASE_COINS, 1, 2), Kind::CoinsAdded,
       [](ShopRules& t) { EXPECT_EQ(t.save.settings.coins, 2); }},
      {"boss", Purchase(T::REROLL_BOSS), Kind::BossRerolled,
       [](ShopRules& t) { EXPECT_NE(t.run().zones[3], "BossA|0|0|0"); }},
      {"implant", Purchase(T::CHOOSE_IMPLANT), Kind::ImplantChoiceDue,
       [](ShopRules& t) {
         // The purchase raises a count of choices owed, and it stays owed until the taker reports
         // back.
         EXPECT_EQ(t.shop->ImplantChoicesDue(), 1);
         t.shop->ImplantChoiceTaken();
         EXPECT_EQ(t.shop->ImplantChoicesDue(), 0);
       }},
      {"deck edit", Purchase(T::REMOVE_CARD), Kind::DeckEditOpened,
       [](ShopRules& t) { ASSERT_NE(t.shop->Editing(), nullptr); }},
      {"blackjack", effecttest::Make<Misc>([](Misc& e) { e.type = Misc::TYPE::PLAY_BLACK_JACK; }),
       Kind::TableOpened, [](ShopRules& t) { ASSERT_NE(t.shop->Table(), nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset(save = SaveData());
    // Leaves the heal row room to work and to hit the cap: 14 plus 5 is cut to 16.
    run().crew[0].health = 14;
    Open();
    BuyVoucher(Voucher({c.effect}));
    EXPECT_EQ(events, (std::vector<Kind>{Kind::Bought, c.reported})) << "bought, then its service";
    EXPECT_EQ(run().credits, 40);
    EXPECT_EQ(run().deck, kDeck) << "a voucher never joins the deck";
    EXPECT_EQ(saves.size(), 1u) << "saved once, after the service";
    c.check(*this);
  }
}

TEST_F(ShopRules, ADeckEditAppliesItsPicksAndSavesOnlyWhenTheDeckChanged) {
  // A row with no picks stands for applying an untouched edit, which must behave as a skip.
  struct Case {
    T action;
    int selectable;
    std::vector<std::string> deck;
    std::vector<std::string> picks;  // by name, in pick order
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {T::REMOVE_CARD, 1, kDeck, {"Zap"}, {"Knife", "Pistol", "Spark", "Guard", "Flare"}},
      {T::UPGRADE_WEAPON_DAMAGE,
       1,
       {"Knife:CHARGE", "Pistol", "Zap"},
       {"Pistol"},
       {"Knife:CHARGE", "Pistol:DAMAGE", "Zap"}},
      // A third pick over two drops the oldest.
      {T::CHANGE_CARD_COLOR_RED,
       2,
       kDeck,
       {"Zap", "Guard", "Spark"},
       {"Knife", "Pistol", "Zap", "Spark:RED", "Guard:RED", "Flare"}},
      {T::DUPLICATE_CARD, 1, {"Zap", "Knife"}, {"Knife"}, {"Zap", "Knife", "Knife"}},
      {T::SELECT_AN_ITEM, 1, {"Zap"}, {"Stim"}, {"Zap", "Stim"}},
      {T::REMOVE_CARD, 1, kDeck, {}, kDeck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    Reset(save = SaveData());
    run().deck = c.deck;
    Open();
    // A limit of 6 covers the largest deck used here, so each wanted card is sure to be among
    // those offered.
    shop->OpenDeckEdit(c.action, c.selectable, 6);
    DeckEdit* edit = shop->Editing();
    ASSERT_NE(edit, nullptr);
    for (const std::string& name : c.picks) {
      const auto& offered = edit->Offered();
      const auto at = std::find(offered.begin(), offered.end(), name);
      ASSERT_NE(at, offered.end()) << name << " is not offered";
      ASSERT_TRUE(edit->Pick(static_cast<size_t>(at - offered.begin())));
    }
    // Apply returns whether the deck changed. With nothing picked it returns false, saves nothing
    // and reports a skip.
    EXPECT_EQ(edit->Apply(), !c.picks.empty());
    EXPECT_EQ(run().deck, c.after);
    EXPECT_EQ(saves.size(), c.picks.empty() ? 0u : 1u);
    EXPECT_EQ(events.back(), c.picks.empty() ? Kind::DeckEditSkipped : Kind::DeckEditApplied);
    EXPECT_EQ(shop->Editing(), nullptr) << "closed";
    // The edit is still called after the shop has let go of it as current, so a closed edit has to
    // stay alive and refuse.
    EXPECT_FALSE(edit->Pick(0)) << "a closed edit takes no picks";
  }
}

TEST_F(ShopRules, ADeckEditOffersOnlyWhatItsActionSuitsAndASkipChangesNothing) {
  Open();
  shop->OpenDeckEdit(T::UPGRADE_WEAPON_CHARGE, 1, 6);
  DeckEdit& edit = *shop->Editing();
  std::vector<std::string> offered = edit.Offered();
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"Knife", "Pistol"})) << "unupgraded weapons only";
  // Two weapons are offered, so index 2 is the first one out of range.
  EXPECT_FALSE(edit.Pick(2)) << "off the offer";
  ASSERT_TRUE(edit.Pick(0));
  ASSERT_TRUE(edit.Pick(0));
  EXPECT_TRUE(edit.Picks().empty()) << "picked twice is unpicked";
  // A pick is pending when the edit is skipped, which shows that picks touch the deck only on
  // Apply.
  edit.Pick(1);
  edit.Skip();
  EXPECT_EQ(run().deck, kDeck);
  EXPECT_TRUE(saves.empty());
  EXPECT_EQ(events.back(), Kind::DeckEditSkipped);
}

// Only the value counts for the rounds below; the name just tells the cards apart.
PlayingCardDataPtr CardOf(int value) {
  auto card = std::make_shared<PlayingCardData>();
  card->name = "Card" + std::to_string(value);
  card->value = value;
  return card;
}

TEST_F(ShopRules, ABlackjackRoundOnAStackedDeckSettlesAtOnce) {
  struct Round {
    const char* name;
    std::vector<int> deck;  // the dealer's card, the player's, then as drawn
    int hits;
    BlackJack::Phase phase;
    int credits;  // after a bet of 10
    bool busted;
    size_t dealerCards;
  };
  // In the first round the player has 10 + 9 = 19 and the dealer goes 6, 15, 25, so 50 becomes 60.
  // In the second both reach 17 and the bet is lost. In the third the player has 10, 20, 26, and
  // the dealer keeps one card.
  for (const Round& r : std::vector<Round>{
           {"the dealer busts", {6, 10, 9, 9, 10}, 1, BlackJack::Phase::WON, 60, false, 3},
           {"a tie goes to the dealer", {10, 10, 7, 7}, 1, BlackJack::Phase::LOST, 40, false, 2},
           {"the player busts", {9, 10, 10, 6, 2}, 2, BlackJack::Phase::LOST, 40, true, 1},
       }) {
    SCOPED_TRACE(r.name);
    Reset(save = SaveData());
    Open();
    // Opening a table draws nothing from the rules' generator.
    engine::Random::Seed(5);
    shop->OpenBlackJack();
    // Had opening the table drawn a number, this would be the second one after seed 5 and would
    // differ from the first, taken below.
    const uint32_t next = engine::Random::NextU32();
    engine::Random::Seed(5);
    EXPECT_EQ(next, engine::Random::NextU32());

    BlackJack& round = *shop->Table();
    EXPECT_EQ(round.Deck().size(), 4u) << "the catalog's full deck";
    std::vector<PlayingCardDataPtr> cards;
    for (int v : r.deck) cards.push_back(CardOf(v));
    round.StackDeck(cards);
    // Raises the starting bet of 5 to 10, the amount all the expected credits are based on.
    ASSERT_TRUE(round.RaiseBet());
    ASSERT_TRUE(round.Deal());
    EXPECT_FALSE(round.SetBet(5)) << "the bet is fixed once dealt";
    for (int i = 0; i < r.hits; ++i) ASSERT_TRUE(round.Hit());
    // Going over 21 ends the round by itself, so there is nothing left to stick on.
    if (!r.busted) {
      EXPECT_TRUE(round.Stick());
    }
    // The reference is used after the round has settled and the shop reports no table, so a
    // settled table must outlive its round.
    EXPECT_FALSE(round.Hit()) << "the round is over";
    EXPECT_EQ(round.GetPhase(), r.phase);
    EXPECT_EQ(round.Busted(), r.busted);
    EXPECT_EQ(round.DealerHand().size(), r.dealerCards);
    EXPECT_EQ(run().credits, r.credits);
    ASSERT_EQ(saves.size(), 1u) << "saved as the credits changed";
    EXPECT_EQ(saves[0].credits, r.credits);
    EXPECT_EQ(events.back(), Kind::TableSettled);
    EXPECT_EQ(shop->Table(), nullptr);
  }
}

TEST_F(ShopRules, TheBetMovesInFivesWithinTheCreditsAndALossNeverGoesBelowNothing) {
  // With 12 credits the bets 5 and 10 fit and 15 does not. A bet of 7 is affordable but not a step
  // of five.
  run().credits = 12;
  Open();
  shop->OpenBlackJack();
  BlackJack& round = *shop->Table();
  EXPECT_FALSE(round.LowerBet()) << "never below 5";
  EXPECT_FALSE(round.SetBet(7));
  EXPECT_TRUE(round.RaiseBet());
  EXPECT_FALSE(round.RaiseBet()) << "15 is more than the credits";
  EXPECT_EQ(round.Bet(), 10);

  run().credits = 3;
  shop->OpenBlackJack();
  BlackJack& broke = *shop->Table();
  EXPECT_EQ(broke.Bet(), 5) << "the starting bet even on less than 5";
  // The player goes 10, 16, 26 and loses a bet of 5 with 3 credits, which stops at 0 instead of
  // -2.
  broke.StackDeck({CardOf(10), CardOf(10), CardOf(6), CardOf(10)});
  broke.Deal();
  broke.Hit();
  broke.Hit();
  ASSERT_TRUE(broke.Busted());
  EXPECT_EQ(run().credits, 0);
}

TEST_F(ShopRules, ARestockAndLeavingAreSavedAndAShopWithNoSaverSavesNothing) {
  Open();
  ASSERT_TRUE(shop->ReRoll());
  EXPECT_EQ(run().credits, 45);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].shopCards, run().shopCards);
  shop->Leave();
  // Leaving empties the recorded shelves before it saves, so the next shop draws new stock instead
  // of restoring this one.
  EXPECT_TRUE(run().shopCards.empty());
  EXPECT_TRUE(run().shopVouchers.empty());
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_TRUE(saves[1].shopCards.empty());
  EXPECT_EQ(events, (std::vector<Kind>{Kind::Restocked, Kind::Left}));

  // Built without a saver over the same run, which still has 45 credits. Save then returns false,
  // but a purchase does not depend on it.
  Shop unsaved(save, catalog);
  unsaved.Open();
  EXPECT_FALSE(unsaved.Save());
  EXPECT_TRUE(unsaved.Buy(Shelf::CARDS, 0)) << "the rules still apply";
}

}  // namespace
