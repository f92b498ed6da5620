#include <gtest/gtest.h>

#include <algorithm>

#include "Cards/CardTarget.h"
#include "UI/UniveralTooltip.h"
#include "Utils/CardUtils.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/BattleFixture.h"

// Where the battle's cards go: the deal, draws, plays, discards and equips. The deck is the run's;
// a played item leaves it for good, and nothing else may make or lose a deck card.
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Every deck card wherever it is now: drawn into the hand, in the pile, or on a hero.
std::vector<std::string> Accounted(const BattleFixture& f) {
  std::vector<std::string> names;
  for (const auto& card : f.Hand().cards)
    if (card && card->source == CardCore::SOURCE::DECK) names.push_back(card->cardData->GetName());
  for (const auto& record : f.Hand().deck) names.push_back(record->GetName());
  for (const auto& hero : f.Player().battlers)
    if (hero && hero->battlerWeapon && hero->battlerWeapon->HasWeapon() &&
        hero->battlerWeapon->source == CardCore::SOURCE::DECK)
      names.push_back(hero->battlerWeapon->cardData->GetName());
  return Sorted(names);
}

std::string ShownPile(const BattleFixture& f) {
  return f.Find("Canvas/Bottom/Deck/Count")->GetComponent<engine::Text>()->GetText();
}

// Also the pile's shown count. True when all is well.
bool ExpectAccounted(const BattleFixture& f, const std::string& step) {
  const bool whole = Accounted(f) == Sorted(f.run.deck);
  const bool shown = ShownPile(f) == std::to_string(f.Hand().deck.size());
  EXPECT_EQ(Accounted(f), Sorted(f.run.deck)) << step;
  EXPECT_EQ(ShownPile(f), std::to_string(f.Hand().deck.size())) << step;
  return whole && shown;
}

int CountIn(const std::vector<CardDataPtr>& pile, const std::string& name) {
  return static_cast<int>(
      std::count_if(pile.begin(), pile.end(), [&](const CardDataPtr& r) { return r->GetName() == name; }));
}

class BattleCardFlowTest : public ::testing::Test {
 protected:
  void Begin(const std::vector<std::string>& crew, std::vector<std::string> deck, const std::string& wave,
             const std::vector<std::string>& implants = {}) {
    for (const auto& name : crew) {
      f.run.crew.emplace_back(name);
      f.run.crew.back().implants = implants;
    }
    f.run.deck = std::move(deck);
    f.Wave(wave);
    f.Start();
    f.PlaceCrew();
  }
  BattleFixture f;
};

// Plays the leftmost card that can be played now, on the first slot its rule takes; false when
// nothing in hand can be played.
bool PlayAnything(BattleFixture& f) {
  for (CardCore* card : f.Hand().GetHandCopy()) {
    if (card->GetCost() > f.Mana().energy) continue;
    const auto rule = card->cardData->GetTarget();
    const std::string name = card->cardData->GetName();
    if (!rule || !rule->TargetRequired()) {
      f.PlayUntargeted(name);
      return true;
    }
    for (Battler* slot : {&f.Hero(0), &f.Foe(0)}) {
      if (!rule->CanTarget(slot->GetTargetSlot())) continue;
      f.PlayOn(name, *slot);
      return true;
    }
  }
  return false;
}

// Four turns of whatever can be played, checked after every step; stops at the first fault.
void PlayFourTurns(const std::vector<std::string>& implants) {
  BattleFixture f;
  f.run.crew.emplace_back("ACE");
  f.run.crew.back().implants = implants;
  f.run.deck = {"Knife", "Pistol", "Scout", "Aim",   "Pack", "Spark",
                "Flare", "Flail",  "Flail", "Strip", "Rig"};
  f.Wave("TankWave");
  f.Start();
  f.PlaceCrew();
  const std::string label = implants.empty() ? "no implant" : implants[0];

  f.Click("Canvas/FinishSelection");
  f.Advance(0.5 + 0.05);
  ASSERT_EQ(f.Hand().HandSize(), 1u) << label;
  ASSERT_TRUE(ExpectAccounted(f, label + ": first card dealt"));
  f.Click("Canvas/Bottom/DrawCard");
  ASSERT_TRUE(ExpectAccounted(f, label + ": paid draw during the deal"));
  f.Advance(0.3 * 5 + 0.2);
  EXPECT_EQ(f.Hand().HandSize(), 6u) << label;
  ASSERT_TRUE(ExpectAccounted(f, label + ": after the deal"));

  for (int turn = 1; turn <= 4 && f.InState(PlayerState::instance); ++turn) {
    const std::string at = label + ": turn " + std::to_string(turn);
    for (int play = 0; play < 6 && PlayAnything(f); ++play)
      ASSERT_TRUE(ExpectAccounted(f, at + " play " + std::to_string(play)));
    Battler& ace = f.Hero(0);
    if (ace.battlerWeapon->CanAttack()) {
      f.Attack(ace, f.Foe(0));
      ASSERT_TRUE(ExpectAccounted(f, at + " attack"));
    }
    if (!f.InState(PlayerState::instance)) break;
    f.EndTurn();
    f.Advance(0.1);
    ASSERT_TRUE(ExpectAccounted(f, at + " ended"));
    f.Advance(1.5 + 3 * (0.4 + 0.3 + 0.5) + 0.5);
    ASSERT_TRUE(ExpectAccounted(f, at + " over"));
  }
}

TEST_F(BattleCardFlowTest, EveryDeckCardIsAccountedForThroughABattle) {
  // With and without a hand reshuffled at each turn end, and with an implant that equips discarded
  // weapons (the flail discards when equipped).
  PlayFourTurns({});
  PlayFourTurns({"Shuffler"});
  PlayFourTurns({"Pact"});
}

TEST_F(BattleCardFlowTest, ADrawDuringTheDealTakesTheNextCardOffThePile) {
  struct Case {
    const char* name;
    std::vector<std::string> deck;
    bool playScout;  // else the paid draw
    size_t hand, pile;
  };
  const Case cases[] = {
      {"paid draw", {"Spark", "Flare", "Zap", "Heavy", "Knife", "Pistol", "Cannon", "Booster"}, false, 6, 2},
      {"paid draw, five cards", {"Spark", "Flare", "Zap", "Heavy", "Knife"}, false, 5, 0},
      // The draw card goes back into the pile as it draws.
      {"draw card", {"Scout", "Flare", "Zap", "Heavy", "Knife", "Pistol", "Cannon", "Booster"}, true, 5, 3},
      {"draw card, five cards", {"Scout", "Flare", "Zap", "Heavy", "Knife"}, true, 5, 0},
  };
  for (const Case& c : cases) {
    BattleFixture g;
    g.run.crew.emplace_back("ACE");
    g.run.deck = c.deck;
    g.Wave("OneGrunt");
    g.Start();
    g.PlaceCrew();
    g.Click("Canvas/FinishSelection");
    // The draw card on top of the shuffled pile, so it is dealt first whatever the shuffle gave.
    auto& pile = g.Hand().deck;
    const auto scout = std::find_if(pile.begin(), pile.end(),
                                    [](const CardDataPtr& r) { return r && r->GetName() == "Scout"; });
    if (scout != pile.end()) std::rotate(pile.begin(), scout, scout + 1);
    g.Advance(0.5 + 0.05);
    EXPECT_EQ(ShownPile(g), std::to_string(c.deck.size() - 1)) << c.name;
    if (c.playScout) {
      // Wait for the draw card, while the deal still runs.
      for (int i = 0; i < 3 && !g.FindInHand("Scout"); ++i) g.Advance(0.3);
      ASSERT_NE(g.FindInHand("Scout"), nullptr) << c.name;
      ASSERT_LT(g.Hand().HandSize(), 5u) << c.name;
      g.PlayUntargeted("Scout");
    } else {
      EXPECT_TRUE(g.Click("Canvas/Bottom/DrawCard")) << c.name;
    }
    ExpectAccounted(g, std::string(c.name) + ": during the deal");
    g.Advance(0.3 * 5 + 0.2);
    EXPECT_EQ(g.Hand().HandSize(), c.hand) << c.name;
    EXPECT_EQ(g.Hand().deck.size(), c.pile) << c.name;
    ExpectAccounted(g, std::string(c.name) + ": after the deal");
    // Each card of the deck is a different one but the draw card: none may be in hand twice.
    std::vector<std::string> names;
    for (CardCore* card : g.Hand().GetHandCopy()) names.push_back(card->cardData->GetName());
    names = Sorted(names);
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << c.name;
  }
}

TEST_F(BattleCardFlowTest, AWeaponEquippedFromTheHandLeavesItBeforeItsEquipHooksRun) {
  // The flail discards a card when equipped; the only other card in hand is the flail itself.
  Begin({"ACE"}, {"Rig", "Flail"}, "OneGrunt");
  f.FinishSetUp();
  f.PlayOn("Rig", f.Hero(0));
  ASSERT_TRUE(f.Hero(0).battlerWeapon->HasWeapon());
  EXPECT_EQ(f.Hero(0).battlerWeapon->cardData->GetName(), "Flail");
  EXPECT_EQ(f.Hand().HandSize(), 0u);
  EXPECT_EQ(CountIn(f.Hand().deck, "Flail"), 0);
  EXPECT_EQ(f.Hand().discardedThisTurn, 0);
  ExpectAccounted(f, "equipped from the hand");
}

TEST_F(BattleCardFlowTest, AListDiscardSkipsCardsANestedEffectAlreadyDiscarded) {
  // Discarding the first flail equips it (implant), which discards the second flail, which is
  // equipped in its place: the first goes back to the pile, the second stays on the hero.
  Begin({"ACE"}, {"Strip", "Flail", "Flail"}, "OneGrunt", {"Pact"});
  f.FinishSetUp();
  f.PlayUntargeted("Strip");
  f.Advance(0.5);
  ASSERT_TRUE(f.Hero(0).battlerWeapon->HasWeapon());
  EXPECT_EQ(f.Hero(0).battlerWeapon->cardData->GetName(), "Flail");
  EXPECT_EQ(f.Hand().HandSize(), 0u);
  EXPECT_EQ(CountIn(f.Hand().deck, "Flail"), 1);
  EXPECT_EQ(f.Hand().deck.size(), 2u);
  EXPECT_EQ(f.Hand().discardedThisTurn, 2);
  EXPECT_EQ(f.Hand().discardedThisBattle, 2);
  ExpectAccounted(f, "after the discards");
}

TEST_F(BattleCardFlowTest, OneDiscardedWeaponArmsEveryCarrierButOnlyOneReturnsToThePile) {
  Begin({"ACE", "BEA"}, {"Strip", "Knife"}, "TwoGrunts", {"Pact"});
  f.FinishSetUp();
  f.PlayUntargeted("Strip");
  f.Advance(0.5);
  for (int slot : {0, 1}) {
    ASSERT_TRUE(f.Hero(slot).battlerWeapon->HasWeapon()) << slot;
    EXPECT_EQ(f.Hero(slot).battlerWeapon->cardData->GetName(), "Knife") << slot;
  }
  ExpectAccounted(f, "both armed");
  // Knives have two charges: two attacks each break them.
  for (int turn = 0; turn < 2; ++turn) {
    for (int slot : {0, 1}) f.Attack(f.Hero(slot), f.Foe(slot));
    if (turn == 0) f.EndTurnAndWait();
  }
  EXPECT_FALSE(f.Hero(0).battlerWeapon->HasWeapon());
  EXPECT_FALSE(f.Hero(1).battlerWeapon->HasWeapon());
  EXPECT_EQ(CountIn(f.Hand().deck, "Knife") + (f.FindInHand("Knife") ? 1 : 0), 1);
  ExpectAccounted(f, "both broken");
}

TEST_F(BattleCardFlowTest, TwoYellowCardsArmEveryUnarmedHeroWithOneDeckCard) {
  Begin({"ACE", "BEA", "CID"}, {"Lance", "Sun", "Sun", "Spark", "Flare"}, "OneGrunt");
  f.FinishSetUp();
  f.PlayUntargeted("Sun");
  EXPECT_NE(f.FindInHand("Lance"), nullptr);
  f.PlayUntargeted("Sun");
  EXPECT_EQ(f.FindInHand("Lance"), nullptr);
  for (int slot : {0, 1, 2}) {
    ASSERT_TRUE(f.Hero(slot).battlerWeapon->HasWeapon()) << slot;
    EXPECT_EQ(f.Hero(slot).battlerWeapon->cardData->GetName(), "Lance") << slot;
  }
  ExpectAccounted(f, "all armed");
  // One charge each: every attack breaks its lance, and one lance comes back.
  for (int slot : {0, 1, 2}) f.Attack(f.Hero(slot), f.Foe(0));
  for (int slot : {0, 1, 2}) EXPECT_FALSE(f.Hero(slot).battlerWeapon->HasWeapon()) << slot;
  EXPECT_EQ(CountIn(f.Hand().deck, "Lance"), 1);
  ExpectAccounted(f, "all broken");
}

// The weapon's icon and its tooltip agree: both give what the next attack deals, and the charges
// left.
TEST_F(BattleCardFlowTest, TheWeaponTooltipShowsWhatTheIconShows) {
  Begin({"ACE"}, {"Knife", "Aim", "Booster", "Spark", "Flare"}, "OneGrunt");
  f.FinishSetUp();
  Battler& ace = f.Hero(0);
  // "<damage>/<charges>" on the icon, then the tooltip's attack line.
  const auto shown = [&] {
    auto& events = f.world.GetService<engine::EventSystem>();
    events.PointerMoved({0, 0});
    f.Frames(1);
    events.PointerMoved(f.CenterOf(*ace.battlerWeaponView->image));
    f.Frames(1);
    const std::string tip = Display::GetText(UniveralTooltip::instance->text);
    const size_t from = tip.find(CardUtils::Translate("ATTACK"));
    const std::string line = from == std::string::npos ? tip : tip.substr(from, tip.find('\n', from) - from);
    return Display::GetText(ace.battlerWeaponView->damageText) + "/" +
           Display::GetText(ace.battlerWeaponView->chargeText) + " " + line;
  };
  const auto expect = [](int damage, const char* damageCode, int charges, const char* chargesCode) {
    return std::to_string(damage) + "/" + std::to_string(charges) + " " + CardUtils::Translate("ATTACK") +
           ": <color=#" + damageCode + ">" + std::to_string(damage) + "</color>, " +
           CardUtils::Translate("CHARGES") + ": <color=#" + chargesCode + ">" + std::to_string(charges) +
           "</color>";
  };

  f.PlayOn("Knife", ace);
  EXPECT_EQ(shown(), expect(3, "ffffff", 2, "ffffff"));
  f.PlayOn("Aim", ace);  // one more damage for good
  EXPECT_EQ(shown(), expect(4, "46c657", 2, "ffffff"));
  f.Attack(ace, f.Foe(0));
  EXPECT_EQ(f.Foe(0).battlerHealth->health, 6);
  EXPECT_EQ(shown(), expect(4, "46c657", 1, "e40058"));
  f.PlayOn("Booster", ace);  // one damage and a bonus of two
  EXPECT_EQ(shown(), expect(3, "46c657", 5, "ffffff"));
  ExpectAccounted(f, "after the weapons");
}

TEST_F(BattleCardFlowTest, AnEnemyMoveTooltipShowsTheDamageOnItsIcon) {
  struct Case {
    const char* wave;
    bool damageShown;  // an armour move shows none
  };
  for (const Case& c : {Case{"OneGrunt", true}, Case{"TankWave", false}}) {
    BattleFixture g;
    g.run.crew.emplace_back("ACE");
    g.run.deck = {"Spark", "Flare", "Zap", "Heavy", "Knife"};
    g.Wave(c.wave);
    g.Start();
    g.PlaceCrew();
    g.FinishSetUp();
    BattlerWeaponView& move = *g.Foe(0).battlerWeaponView;
    auto& events = g.world.GetService<engine::EventSystem>();
    events.PointerMoved(g.CenterOf(*move.image));
    g.Frames(1);
    const std::string tip = Display::GetText(UniveralTooltip::instance->text);
    EXPECT_EQ(Display::IsShown(move.damageText), c.damageShown) << c.wave;
    const std::string attack = CardUtils::Translate("ATTACK") + ": <color=#";
    EXPECT_EQ(tip.find(attack) != std::string::npos, c.damageShown) << c.wave << ": " << tip;
    // A move has no charges to count.
    EXPECT_EQ(tip.find(CardUtils::Translate("CHARGES")), std::string::npos) << c.wave << ": " << tip;
    if (c.damageShown) {
      // Built piece by piece: GCC 12 at -O3 raises a false overlap alarm on the chained "+".
      std::string shown = ">";
      shown += Display::GetText(move.damageText);
      shown += "</color>";
      EXPECT_NE(tip.find(shown), std::string::npos) << tip;
      // Coloured against the damage the move was chosen with (its record holds 0): plain as
      // chosen, green when raised, red when lowered.
      BattlerWeapon& weapon = *g.Foe(0).battlerWeapon;
      const auto colourOf = [&] {
        const std::string text = move.GetDescription();
        const std::size_t at = text.find(attack);
        return at == std::string::npos ? std::string() : text.substr(at + attack.size(), 6);
      };
      EXPECT_EQ(colourOf(), "ffffff") << tip;
      weapon.IncreaseAttackDamage(1, true);
      EXPECT_EQ(colourOf(), "46c657");
      weapon.ReduceAttackDamage(2);
      EXPECT_EQ(colourOf(), "e40058");
    }
  }
}

}  // namespace
