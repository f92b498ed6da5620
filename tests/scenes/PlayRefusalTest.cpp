#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/PlayRefusal.h"
#include "support/BattleFixture.h"

namespace {

// A card the player tries to play and may not says why, on screen and to the reader, and only
// when the player tried.
TEST(PlayRefusalTest, ARefusedCardSaysWhyOnScreenAndAloud) {
  struct Case {
    const char* what;
    std::vector<std::string> deck;
    std::vector<std::string> implants;
    std::function<void(BattleFixture&)> before;  // plays or bans what leads to the refusal
    const char* card;
    std::string why;
  };
  const Case cases[] = {
      {"energy",
       {"Heavy", "Heavy", "Heavy", "Heavy", "Heavy"},
       {},
       [](BattleFixture& f) { f.PlayUntargeted("Heavy"); },
       "Heavy",
       "NOT_ENOUGH_ENERGY"},
      {"banned colour",
       {"Spark", "Spark", "Spark", "Spark", "Spark"},
       {},
       [](BattleFixture& f) { f.Player().disabledColors.push_back(CardData::COLOR::RED); },
       "Spark",
       "COLOR_DISABLED"},
      {"three-card limit",
       {"Sticky", "Sticky", "Sticky", "Sticky", "Sticky"},
       {"Counter"},
       [](BattleFixture& f) {
         for (int i = 0; i < 3; ++i) f.PlayUntargeted("Sticky");
       },
       "Sticky",
       "THREE_LIMIT_REACHED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleFixture f;
    f.run.crew.emplace_back("ACE");
    f.run.crew.back().implants = c.implants;
    f.run.deck = c.deck;
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    ASSERT_NE(PlayRefusal::instance, nullptr);
    c.before(f);
    const size_t hand = f.Hand().HandSize();
    EXPECT_FALSE(PlayRefusal::instance->IsShown()) << "nothing refused yet";

    // Put back into the hand, the card was not tried: nothing is said.
    f.Reader().ClearSpoken();
    f.DragUp(f.NodeOf(f.FindInHand(c.card)), 20);
    f.Advance(0.4);
    EXPECT_FALSE(PlayRefusal::instance->IsShown());
    EXPECT_FALSE(f.Said(c.why));

    f.PlayUntargeted(c.card);
    EXPECT_EQ(f.Hand().HandSize(), hand) << "refused";
    EXPECT_TRUE(PlayRefusal::instance->IsShown());
    const std::string shown = Display::GetText(PlayRefusal::instance->text);
    EXPECT_EQ(shown.rfind(c.why, 0), 0u) << shown;
    EXPECT_TRUE(f.Said(shown)) << "the reader hears the same words";
    f.Advance(2.5);
    EXPECT_FALSE(PlayRefusal::instance->IsShown()) << "it fades after a moment";
  }
}

}  // namespace
