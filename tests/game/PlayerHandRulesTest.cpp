// The hand's and the cards' rules on their own: no world, no nodes, no clock.
#include <gtest/gtest.h>

#include <string>

#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"

namespace {

using Kind = PlayerHandEvent::Kind;
using SOURCE = CardCore::SOURCE;

CardDataPtr Record(const std::string& name, CardData::TYPE type = CardData::TYPE::STANDARD, int cost = 1) {
  auto card = std::make_shared<CardData>();
  card->SetName(name);
  card->cardType = type;
  card->cost = cost;
  return card;
}

// The battle around the hand, reduced to switches a test sets, and a log of the hand's events
// (each with the hand's size at that moment) and of the fighters' hooks.
struct Table : PlayerHand::Battle, PlayerMana::Battle, PlayerHand::Listener {
  // Subscribing in the constructor's body is late enough: by then the hand and the log, both
  // declared further down, have been built.
  Table() { hand.Subscribe(*this); }

  ::Battle* HookBattle() override { return nullptr; }
  int CostBuff(CardData::COLOR) const override { return costBuff; }
  bool AnyFighterHasTag(CardTag tag) const override { return tag == fighterTag; }
  bool AnyLivingHeroHasTag(CardTag tag) const override { return tag == heroTag; }
  bool AnyLivingEnemyHasTag(CardTag tag) const override { return tag == enemyTag; }
  bool CrewArmed() const override { return armed; }
  PlayerMana* Mana() override { return &mana; }
  std::vector<CardDataPtr> DeckRecords() const override { return runDeck; }
  // With random draws off, cards leave the pile from its front, which lets the tests name the
  // exact card a draw takes.
  bool DrawIsRandom() const override { return false; }
  CardDataPtr CardForSale() override { return nullptr; }
  std::vector<CardDataPtr> AllWeapons() const override { return {}; }
  void CardCreated(CardCore& card) override { log += "hook:" + card.cardData->GetName() + " "; }
  // This answer decides whether a discarded deck card may return to the pile; false keeps it out.
  bool CardDiscarded(CardCore&) override { return fightersLetGo; }
  void ColorChanged(CardData::COLOR) override {}

  void OnHandEvent(const PlayerHandEvent& event) override {
    // Indexed by the numeric value of the event's kind, so the names must stand in the same order
    // as the enum's values. A kind added in the middle would shift the words after it.
    static const char* const names[] = {"creating", "created", "removed", "discarded", "replaced",
                                        "cleared",  "deck",    "locks",   "paid",      "copied",
                                        "changed",  "settled", "ended"};
    // Pile and lock changes are dropped here, so the expected logs below list the card events
    // without them.
    if (event.kind == Kind::DeckChanged || event.kind == Kind::LocksChanged) return;
    log += std::string(names[static_cast<int>(event.kind)]) +
           (event.card ? ":" + event.card->cardData->GetName() : "") + "@" + std::to_string(hand.HandSize()) +
           " ";
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const CardCore* card : hand.cards) names.push_back(card->cardData->GetName());
    return names;
  }
  // Front first, so the first name is the next card an ordinary draw takes.
  std::vector<std::string> Pile() const {
    std::vector<std::string> names;
    for (const auto& record : hand.deck) names.push_back(record->GetName());
    return names;
  }

  int costBuff = 0;
  CardTag fighterTag, heroTag, enemyTag;
  bool armed = true;
  bool fightersLetGo = true;
  std::vector<CardDataPtr> runDeck;
  PlayerMana mana{*this};
  PlayerHand hand{*this};
  std::string log;
};

TEST(PlayerHandRulesTest, ADealTakesEachCardOffThePileSoADrawBetweenTwoDealsTakesTheNext) {
  Table t;
  t.hand.deck = {Record("A"), Record("B"), Record("C"), Record("D")};
  ASSERT_TRUE(t.hand.DealOne());
  // The deal before took A, so this paid draw gets B and the next deal gets C. If dealing only
  // read the pile without removing cards, A or B would turn up twice.
  t.hand.DrawAtCost();
  ASSERT_TRUE(t.hand.DealOne());
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(t.Pile(), (std::vector<std::string>{"D"}));
  EXPECT_EQ(t.mana.energy, 3) << "the draw between the deals was paid for";
  ASSERT_TRUE(t.hand.DealOne());
  EXPECT_FALSE(t.hand.DealOne()) << "a short pile gives what it has";
  EXPECT_EQ(t.hand.HandSize(), 4u);

  // With no one to pace it, the first turn's deal is made at once from the run's deck.
  Table fresh;
  // Seven records against an opening deal of five leave two in the pile, and the settled event
  // comes once all five are held.
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) fresh.runDeck.push_back(Record(name));
  fresh.hand.OnTurnStart(1);
  EXPECT_EQ(fresh.hand.HandSize(), 5u);
  EXPECT_EQ(fresh.hand.deck.size(), 2u);
  EXPECT_NE(fresh.log.find("settled@5"), std::string::npos) << fresh.log;
}

TEST(PlayerHandRulesTest, AMadeCardIsReportedBeforeItJoinsTheHandAndOutlivesItsPlaceThere) {
  Table t;
  t.hand.CreateCard(Record("A"), SOURCE::OTHER, false);
  // The last argument is the place in the hand: 0 puts B in front of A, while the call without it
  // added its card at the end.
  CardCore* b = t.hand.CreateCard(Record("B"), SOURCE::OTHER, false, 0);
  // For each card the order is fixed: creating while the hand is still one short, created once it
  // has joined, then the fighters' hook, then changed.
  EXPECT_EQ(t.log, "creating:A@0 created:A@1 hook:A changed@1 creating:B@1 created:B@2 hook:B changed@2 ");
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"B", "A"}));
  t.log.clear();
  t.hand.RemoveCard(*b, true);
  EXPECT_EQ(t.log, "removed:B@1 changed@1 ");
  // Using b after its removal works because the hand goes on owning the card; were it destroyed
  // there, this pointer would dangle.
  EXPECT_FALSE(t.hand.Holds(*b));
  ASSERT_NE(t.hand.Share(*b), nullptr) << "a card taken out of the hand is kept for the battle";
  EXPECT_EQ(t.hand.Share(*b)->cardData->GetName(), "B");
}

TEST(PlayerHandRulesTest, TheHandHoldsSevenOrWhatATagAllowsAndALockedHandDrawsAWeapon) {
  struct Case {
    const char* name;
    CardTag enemyTag, heroTag;
    size_t held;
  };
  // The second case sets both tags to show that the enemy's restriction wins over the hero's
  // increase: 4 cards are held, not 9, and 8 of the 12 stay in the pile.
  for (const Case& c :
       {Case{"plain", {}, {}, 7}, Case{"enemy restricts", "RESTRICT_HAND_SIZE", "INCREASE_HAND_SIZE", 4},
        Case{"hero increases", {}, "INCREASE_HAND_SIZE", 9}}) {
    Table t;
    t.enemyTag = c.enemyTag;
    t.heroTag = c.heroTag;
    for (int i = 0; i < 12; ++i) t.hand.deck.push_back(Record("C" + std::to_string(i)));
    t.hand.DrawCard(12);
    EXPECT_EQ(t.hand.HandSize(), c.held) << c.name;
    EXPECT_EQ(t.hand.deck.size(), 12 - c.held)
        << c.name << ": a draw into a full hand leaves the pile as it is";
    // The third argument forces the card in. Without it a full hand yields null, so callers must
    // check the result.
    EXPECT_EQ(t.hand.CreateCard(Record("X"), SOURCE::OTHER, false), nullptr) << c.name;
    EXPECT_NE(t.hand.CreateCard(Record("X"), SOURCE::OTHER, true), nullptr)
        << c.name << ": a forced card fits";
  }

  Table t;
  // The crew has no weapon and neither does the hand, so the draw passes over Potion at the front
  // and takes Blaster. The crew stays unarmed for the second draw, but Blaster is now in hand and
  // that draw takes Potion from the front as usual.
  t.armed = false;
  t.hand.deck = {Record("Potion"), Record("Blaster", CardData::TYPE::WEAPON), Record("Shield")};
  t.hand.DrawCard(1);
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"Blaster"}))
      << "no weapon anywhere: the first weapon is drawn";
  t.hand.DrawCard(1);
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"Blaster", "Potion"}));
}

TEST(PlayerHandRulesTest, ADiscardedDeckCardGoesToTheBackOfThePileUnlessAFighterKeepsItOut) {
  Table t;
  t.hand.deck = {Record("Rest")};
  CardCore* deckCard = t.hand.CreateCard(Record("Deck"), SOURCE::DECK, false);
  CardCore* other = t.hand.CreateCard(Record("Other"), SOURCE::OTHER, false);
  CardCore* kept = t.hand.CreateCard(Record("Kept"), SOURCE::DECK, false);
  t.log.clear();
  // The first card is listed twice on purpose. Its second entry finds it already gone, so it
  // raises no event, adds nothing to the pile and is not counted again.
  t.hand.Discard(std::vector<CardCore*>{deckCard, deckCard, other});
  EXPECT_EQ(t.log, "discarded:Deck@2 changed@2 discarded:Other@1 changed@1 ")
      << "a card already gone is skipped by a list discard";
  EXPECT_EQ(t.Pile(), (std::vector<std::string>{"Rest", "Deck"})) << "a card of no deck never joins the pile";
  t.fightersLetGo = false;
  t.hand.Discard(*kept);
  EXPECT_EQ(t.Pile(), (std::vector<std::string>{"Rest", "Deck"}));
  EXPECT_EQ(t.hand.HandSize(), 0u);
  // Deck, Other and Kept make three. Kept counts even though it was held back from the pile.
  EXPECT_EQ(t.hand.discardedThisTurn, 3);
  EXPECT_EQ(t.hand.discardedThisBattle, 3);
  // A new turn clears the turn's count and leaves the battle's count standing.
  t.hand.OnTurnStart(2);
  EXPECT_EQ(t.hand.discardedThisTurn, 0);
  EXPECT_EQ(t.hand.discardedThisBattle, 3);
}

TEST(PlayerHandRulesTest, ACardsCostTakesTheTurnsChangesButNeverFallsBelowNothing) {
  Table t;
  CardCore* card = t.hand.CreateCard(Record("A", CardData::TYPE::STANDARD, 2), SOURCE::DECK, false);
  // The buff is added when the cost is asked for, so changing it after the card was made still
  // counts: 2 + 1 gives 3, and 2 - 5 is held at 0.
  t.costBuff = 1;
  EXPECT_EQ(card->GetCost(), 3);
  t.costBuff = -5;
  EXPECT_EQ(card->GetCost(), 0);
  // Unlike the buff, this changes the card's own cost, and it too stops at 0.
  card->ReduceCost(5);
  EXPECT_EQ(card->cost, 0);
  CardCore shown;
  // With no battle passed in, there is nowhere to ask for a buff, so the table's -5 does not reach
  // this card.
  shown.Init(Record("Shown", CardData::TYPE::STANDARD, 2), SOURCE::OTHER, nullptr);
  EXPECT_EQ(shown.GetCost(), 2) << "a card outside a battle has only its own cost";
}

}  // namespace
