#include <gtest/gtest.h>

#include "Cards/CardDrag.h"
#include "Cards/CardTilt.h"
#include "Utils/Mouse.h"
#include "engine/ui/EventSystem.h"
#include "support/BattleFixture.h"

namespace {

class BattleCardDragTest : public ::testing::Test {
 protected:
  void Begin(std::vector<std::string> implants = {}) {
    f.run.crew.emplace_back("ACE");
    f.run.crew.back().implants = std::move(implants);
    f.run.deck = std::vector<std::string>(6, "Spark");
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  }
  BattleFixture f;
};

TEST_F(BattleCardDragTest, ASmallWobbleIsNoDragAndAMouseClickPlaysNothing) {
  Begin();
  CardCore& card = f.HandCard(0);
  auto& events = f.world.GetService<engine::EventSystem>();
  const engine::Vec2 at = f.CenterOf(card.GetNode());
  events.PointerMoved(at);
  f.Frames(1);
  events.PointerDown();
  events.PointerMoved(at + engine::Vec2{0, 0.4f * Mouse::canvasUnitsPerWorldUnit});
  f.Frames(2);
  EXPECT_FALSE(card.GetComponent<CardDrag>()->dragging);
  events.PointerUp();
  f.Frames(2);
  EXPECT_EQ(f.Hand().HandSize(), 5u);
  EXPECT_EQ(f.Mana().energy, 4);
}

TEST_F(BattleCardDragTest, ADragCutShortByTheEndOfTheTurnSnapsBack) {
  Begin({"Timer"});
  CardCore& card = f.HandCard(1);
  const engine::Vec2 rest = card.GetNode().anchoredPosition;
  auto& events = f.world.GetService<engine::EventSystem>();
  events.PointerMoved(f.CenterOf(card.GetNode()));
  f.Frames(1);
  events.PointerDown();
  events.PointerMoved(f.CenterOf(card.GetNode()) + engine::Vec2{0, 50});
  f.Frames(2);
  ASSERT_TRUE(card.GetComponent<CardDrag>()->dragging);
  // The turn timer runs out with the card still held.
  f.Advance(30.5 - f.world.GetTime().time + f.Player().turnStart);
  EXPECT_FALSE(f.InState(PlayerState::instance));
  EXPECT_FALSE(card.GetComponent<CardDrag>()->dragging);
  f.Advance(0.4);
  EXPECT_NEAR(card.GetNode().anchoredPosition.y, rest.y, 0.5);
  events.PointerUp();
}

TEST_F(BattleCardDragTest, RestingCardsFanOutByTheirPlace) {
  Begin();
  f.Advance(0.5);
  for (const auto& card : f.Hand().cards) {
    engine::Node& node = card->GetNode();
    EXPECT_NEAR(node.localEulerAngles.z, -0.5f * Mouse::ToWorld(node.GetWorldPosition()).x, 0.01f);
  }
  // A card 4 world units right of the centre leans -2 degrees.
  EXPECT_NEAR(-0.5f * Mouse::ToWorld({288 + 4 * Mouse::canvasUnitsPerWorldUnit, 0}).x, -2.0f, 0.001f);
  EXPECT_NEAR(CardTilt::LerpAngle(350, 10, 0.5f), 360, 0.01f);  // the short way round
}

}  // namespace
