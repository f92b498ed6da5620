// How a hand card feels under the pointer, read off the card itself: its lean while dragged, its
// growth when hovered, the tilt of its face toward the pointer, and the phone's plain selection.
#include <gtest/gtest.h>

#include <cmath>

#include "Cards/CardDrag.h"
#include "Cards/CardPop.h"
#include "Cards/CardVisual.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "support/BattleFixture.h"
#include "support/DataFixtures.h"

namespace {

class CardFeelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew.emplace_back("ACE");
    f.run.deck = std::vector<std::string>(6, "Spark");
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    f.Advance(0.5);
  }
  engine::EventSystem& Events() { return f.world.GetService<engine::EventSystem>(); }
  // Picks the card up and carries it sideways by `step` canvas units a frame for `frames` frames;
  // returns the largest lean seen.
  float Carry(engine::Node& card, engine::Vec2& at, float step, int frames) {
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      at.x += step;
      Events().PointerMoved(at);
      f.Frames(1);
      if (std::fabs(card.localEulerAngles.z) > std::fabs(most)) most = card.localEulerAngles.z;
    }
    return most;
  }
  void PickUp(engine::Node& card, engine::Vec2& at) {
    at = f.CenterOf(card);
    Events().PointerMoved(at);
    f.Frames(1);
    Events().PointerDown();
    at.y += 60;
    Events().PointerMoved(at);
    f.Frames(3);
    ASSERT_TRUE(card.GetComponent<CardDrag>()->dragging);
  }
  BattleFixture f;
};

TEST_F(CardFeelTest, ADraggedCardLeansWithItsSpeedAndSettlesWhenHeldStill) {
  engine::Node& card = f.HandCard(2).GetNode();
  engine::Vec2 at;
  PickUp(card, at);
  // Let the lift settle before carrying it sideways.
  f.Advance(0.6);
  const float slow = Carry(card, at, 1, 20);
  f.Advance(0.6);
  const float fast = Carry(card, at, 4, 20);
  EXPECT_GT(slow, 1) << "carried right, it leans one way";
  EXPECT_GT(fast, 2 * slow) << "faster, further";
  f.Advance(0.6);
  EXPECT_NEAR(card.localEulerAngles.z, 0, 0.5f) << "held still, it stands up again";
  const float back = Carry(card, at, -4, 20);
  EXPECT_LT(back, -2 * slow) << "carried left, the other way";
  // However hard it is flung, it never lies over past 60 degrees.
  f.Advance(0.6);
  const float flung = Carry(card, at, 80, 4);
  EXPECT_LE(std::fabs(flung), 60.0f);
  EXPECT_GT(std::fabs(flung), 20.0f);
  Events().PointerUp();
  f.Frames(2);
}

TEST_F(CardFeelTest, AHoveredCardGrowsAndShrinksBackWhenLeft) {
  engine::Node& card = f.HandCard(1).GetNode();
  ASSERT_FLOAT_EQ(card.localScale.x, 1);
  Events().PointerMoved(f.CenterOf(card));
  f.Frames(1);
  engine::Node& face = *card.FindChild("Face");
  float most = 0, bounce = 0;
  for (int i = 0; i < 18; ++i) {
    f.Frames(1);
    most = std::max(most, card.localScale.x);
    bounce = std::max(bounce, face.localScale.x);
  }
  f.Advance(0.2);
  EXPECT_NEAR(card.localScale.x, 1.1f, 0.01f) << "grown";
  EXPECT_NEAR(card.localScale.y, 1.1f, 0.01f);
  EXPECT_GT(most, 1.1f) << "overshooting on the way";
  EXPECT_GT(bounce, 1.03f) << "the face bounces on top of the growth";
  EXPECT_FLOAT_EQ(face.localScale.x, 1);

  Events().PointerMoved({2, 2});
  f.Advance(0.1);
  EXPECT_LT(card.localScale.x, 1.1f);
  f.Advance(0.3);
  EXPECT_NEAR(card.localScale.x, 1, 0.01f) << "back to size";
}

TEST_F(CardFeelTest, AHoveredCardsFaceTiltsTowardThePointerAndLevelsWhenLeft) {
  engine::Node& card = f.HandCard(2).GetNode();
  engine::Node* face = card.FindChild("Face");
  ASSERT_NE(face, nullptr);
  const engine::Vec2 centre = f.CenterOf(card);
  struct Case {
    engine::Vec2 offset;  // where the pointer rests on the card, from its centre
    float signX, signY;   // the face's turn about its horizontal and its vertical axis
  };
  const Case cases[] = {{{-18, 24}, -1, 1}, {{18, -24}, 1, -1}, {{18, 24}, -1, -1}};
  for (const Case& c : cases) {
    Events().PointerMoved(centre + c.offset);
    f.Advance(0.6);
    EXPECT_GT(face->localEulerAngles.x * c.signX, 5) << c.offset.x << "," << c.offset.y;
    EXPECT_GT(face->localEulerAngles.y * c.signY, 5) << c.offset.x << "," << c.offset.y;
  }
  // Nearer the middle, less.
  Events().PointerMoved(centre + engine::Vec2{18, 24});
  f.Advance(0.6);
  const float corner = face->localEulerAngles.x;
  Events().PointerMoved(centre + engine::Vec2{4, 5});
  f.Advance(0.6);
  EXPECT_LT(std::fabs(face->localEulerAngles.x), std::fabs(corner));
  Events().PointerMoved({2, 2});
  f.Advance(0.1);
  EXPECT_EQ(face->localEulerAngles, (engine::Vec3{0, 0, 0}));
}

// A platform of a phone: Android with a long screen.
class PhonePlatform : public datatest::FixedPlatform {
 public:
  using FixedPlatform::FixedPlatform;
  engine::PlatformKind GetKind() const override { return kind; }
  engine::Vec2 GetScreenSize() const override { return {2400, 1080}; }
  engine::PlatformKind kind = engine::PlatformKind::Android;
};

// On a phone a touched card must not keep a selection look; its other looks stay.
TEST(CardFeelPhoneTest, ThePhoneLayoutDropsOnlyTheSelectedLook) {
  for (const auto kind : {engine::PlatformKind::Android, engine::PlatformKind::Linux}) {
    auto owned = std::make_unique<PhonePlatform>(std::filesystem::temp_directory_path());
    owned->kind = kind;
    auto previous = engine::Platform::Install(std::move(owned));
    engine::World world;
    for (int which = 0; which < 2; ++which) {
      engine::Node& card = world.CreateNode("Card");
      auto& button = card.AddComponent<engine::Button>();
      button.spriteState = {"Hover", "Down", "Picked", "Off"};
      if (which == 0)
        card.AddComponent<CardVisual>();
      else
        card.AddComponent<CardPop>();
      world.Advance(0.05);
      const bool phone = kind == engine::PlatformKind::Android;
      EXPECT_EQ(button.spriteState.selectedSprite, phone ? "" : "Picked") << which;
      EXPECT_EQ(button.spriteState.highlightedSprite, "Hover");
      EXPECT_EQ(button.spriteState.pressedSprite, "Down");
      EXPECT_EQ(button.spriteState.disabledSprite, "Off");
    }
    engine::Platform::Install(std::move(previous));
  }
}

}  // namespace
