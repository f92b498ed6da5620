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
  CardView& card = f.HandCard(0);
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
  CardView& card = f.HandCard(1);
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

// A card picked up while the hand is still sliding into its new places (here, just after another
// card was played) follows the pointer, not its old slide, and plays; one let go on no target
// goes back to its new place.
TEST_F(BattleCardDragTest, ACardPickedUpWhileTheHandMovesFollowsThePointer) {
  Begin();
  f.DragUp(f.HandCard(0).GetNode(), 90);
  ASSERT_EQ(f.Hand().HandSize(), 4u);
  f.DragUp(f.HandCard(1).GetNode(), 90);
  EXPECT_EQ(f.Hand().HandSize(), 3u);
  EXPECT_EQ(f.Mana().energy, 2);

  CardView& held = f.HandCard(2);
  f.DragUp(f.HandCard(0).GetNode(), 90);
  ASSERT_EQ(f.Hand().HandSize(), 2u);
  auto& events = f.world.GetService<engine::EventSystem>();
  events.PointerMoved(f.CenterOf(held.GetNode()));
  f.Frames(1);
  events.PointerDown();
  events.PointerMoved(f.CenterOf(held.GetNode()) + engine::Vec2{30, 10});
  f.Frames(2);
  ASSERT_TRUE(held.GetComponent<CardDrag>()->dragging);
  events.PointerUp();
  f.Advance(0.5);
  EXPECT_EQ(f.Hand().HandSize(), 2u);
  EXPECT_NEAR(held.GetNode().anchoredPosition.x, f.HandView().GetCardPosition(1).x, 0.5);
  EXPECT_NEAR(held.GetNode().anchoredPosition.y, f.HandView().GetCardPosition(1).y, 0.5);
}

TEST_F(BattleCardDragTest, RestingCardsFanOutByTheirPlace) {
  Begin();
  f.Advance(0.5);
  for (const auto& card : f.Hand().cards) {
    engine::Node& node = f.NodeOf(card);
    EXPECT_NEAR(node.localEulerAngles.z, -0.5f * Mouse::ToWorld(node.GetWorldPosition()).x, 0.01f);
  }
  // A card 4 world units right of the centre leans -2 degrees.
  EXPECT_NEAR(-0.5f * Mouse::ToWorld({288 + 4 * Mouse::canvasUnitsPerWorldUnit, 0}).x, -2.0f, 0.001f);
  EXPECT_NEAR(CardTilt::LerpAngle(350, 10, 0.5f), 360, 0.01f);  // the short way round
}

}  // namespace
