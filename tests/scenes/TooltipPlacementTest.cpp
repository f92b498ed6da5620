#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Battler/Battler.h"
#include "Player/ActorCard.h"
#include "UI/Tooltip.h"
#include "UI/UniveralTooltip.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIContext.h"
#include "support/BattleFixture.h"

namespace {

// The place in the frame's draw list of the quad drawn for `node`, found by its transform and
// rect; -1 when it is not drawn.
int DrawIndex(const engine::DrawList& list, const engine::Node& node) {
  const engine::Affine2 m = node.GetWorldMatrix();
  const engine::Rect r = node.GetLocalRect();
  const auto& commands = list.Commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const engine::DrawCommand& c = commands[i];
    if (c.kind != engine::DrawCommand::Kind::Quad) continue;
    if (std::fabs(c.transform.tx - m.tx) < 1e-3f && std::fabs(c.transform.ty - m.ty) < 1e-3f &&
        std::fabs(c.transform.a - m.a) < 1e-3f && std::fabs(c.transform.d - m.d) < 1e-3f &&
        std::fabs(c.rect.size.x - r.size.x) < 1e-3f && std::fabs(c.rect.size.y - r.size.y) < 1e-3f)
      return static_cast<int>(i);
  }
  return -1;
}

class TooltipPlacementTest : public ::testing::Test {
 protected:
  void Begin(std::vector<std::string> implants = {}) {
    f.run.crew.emplace_back("ACE");
    f.run.crew.back().implants = std::move(implants);
    f.run.deck = {"Spark", "Knife", "Zap", "Flare", "Pistol", "Tracer", "Cannon"};
    f.Wave("OneGrunt");
    f.Start();
  }
  void PointAt(const engine::Node& node) {
    f.world.GetService<engine::EventSystem>().PointerMoved(f.CenterOf(node));
  }
  BattleFixture f;
};

TEST_F(TooltipPlacementTest, HandCardTooltipsShowOverEverythingAndInsideTheCanvas) {
  Begin();
  f.PlaceCrew();
  f.FinishSetUp();
  const size_t count = f.Hand().HandSize();
  ASSERT_GE(count, 5u);
  // Eight lines: taller than the room above the hand, and as wide as a long German line.
  const std::string tall = "Eins\nZwei\nDrei\nVier\nFünf\nSechs\nSieben\nAcht";
  engine::DrawList list;
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE("card " + std::to_string(i));
    CardView& card = f.HandCard(i);
    PointAt(card.GetNode());
    f.Frames(3);
    ASSERT_TRUE(card.tooltip->IsShown()) << "hovering shows the card's own tooltip";
    // The edge cards ask for the side that runs off the canvas; the box must come back inside.
    for (bool flipped : {false, true}) {
      card.tooltip->Show(tall, flipped);
      f.Advance(0.3);  // the hovered card has grown to its full size
      EXPECT_EQ(Tooltip::Overflow(card.tooltip->GetNode()), 0.0f) << "flipped " << flipped;
      f.world.GetService<engine::UIContext>().BuildDrawList(list);
      const int tip = DrawIndex(list, card.tooltip->GetNode());
      ASSERT_GE(tip, 0);
      for (size_t j = 0; j < count; ++j)
        EXPECT_GT(tip, DrawIndex(list, f.HandCard(j).GetNode())) << "over card " << j;
      for (const char* other : {"Canvas/Bottom/Deck", "Canvas/Bottom/EndTurn", "Canvas/Bottom/DrawCard"}) {
        const engine::Node* node = f.Find(other);
        ASSERT_NE(node, nullptr) << other;
        EXPECT_GT(tip, DrawIndex(list, *node)) << other;
      }
    }
    card.tooltip->Hide();
  }
}

TEST_F(TooltipPlacementTest, AHeroCardDraggedAwayLeavesNoneOfItsTooltipsBehind) {
  // One tooltip for health, then one per implant, each a frame after the one before.
  Begin({"PlusOne", "Counter", "Timer"});
  engine::Node& card = f.HeroCard(0);
  auto* actor = card.GetComponent<ActorCard>();
  ASSERT_NE(actor, nullptr);
  ASSERT_EQ(actor->tooltips.size(), 4u);
  auto& events = f.world.GetService<engine::EventSystem>();
  const engine::Vec2 from = f.CenterOf(card);
  PointAt(card);
  f.Frames(1);
  events.PointerDown();
  f.Frames(1);
  // A drag begins past half a world unit (16 canvas units); sideways, clear of the crew slots.
  events.PointerMoved(from + engine::Vec2{30, 0});
  f.Frames(1);
  events.PointerMoved(from + engine::Vec2{60, 0});
  f.Frames(5);
  for (size_t i = 0; i < actor->tooltips.size(); ++i)
    EXPECT_FALSE(actor->tooltips[i]->IsShown()) << "tooltip " << i << " while dragging";
  events.PointerUp();
  f.Advance(0.5);  // the card slides home from under the pointer
  for (size_t i = 0; i < actor->tooltips.size(); ++i)
    EXPECT_FALSE(actor->tooltips[i]->IsShown()) << "tooltip " << i << " after the drag";
}

TEST_F(TooltipPlacementTest, TheSceneTooltipStaysInsideTheCanvasAtEveryCorner) {
  Begin();
  f.PlaceCrew();
  f.FinishSetUp();
  UniveralTooltip* tip = UniveralTooltip::instance;
  ASSERT_NE(tip, nullptr);
  const engine::Vec2 canvas = f.world.GetCanvasSize();
  const std::string tall = "1\n2\n3\n4\n5\n6";
  for (engine::Vec2 at : {engine::Vec2{2, 2}, engine::Vec2{canvas.x - 2, 2}, engine::Vec2{2, canvas.y - 2},
                          engine::Vec2{canvas.x - 2, canvas.y - 2}}) {
    for (bool flipped : {false, true}) {
      tip->Show(tall, at, flipped);
      f.Frames(3);
      EXPECT_TRUE(tip->IsShown());
      EXPECT_EQ(Tooltip::Overflow(tip->GetNode()), 0.0f) << at.x << "," << at.y << " flipped " << flipped;
    }
  }
}

// A fighter's tooltips (its move or weapon, its effects) open into the lane between the two sides:
// they cover no fighter's portrait or health, and leave the move they explain in sight.
TEST_F(TooltipPlacementTest, FighterTooltipsLeaveEveryHealthAndTheirMoveInSight) {
  for (const char* name : {"ACE", "BEA", "CID"}) f.run.crew.emplace_back(name);
  f.run.crew.front().implants = {"BlockSpur"};
  f.run.deck = {"Knife", "Knife", "Knife", "Knife", "Knife"};
  f.Wave("Guards");
  f.Start();
  f.PlaceCrew();
  f.FinishSetUp();
  f.PlayOn("Knife", f.Hero(0));
  UniveralTooltip* tip = UniveralTooltip::instance;
  ASSERT_NE(tip, nullptr);
  auto Name = [](const Battler& b) { return (b.isHero ? "hero " : "enemy ") + b.GetNode().name; };
  auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
  };
  std::vector<Battler*> fighters;
  for (int i = 0; i < 3; ++i) fighters.insert(fighters.end(), {&f.Hero(i), &f.Foe(i)});
  for (Battler* owner : fighters) {
    if (!owner->crewData && !owner->enemyData) continue;
    engine::Node& fighter = *owner->fighterGroup;
    std::vector<engine::Node*> hovers;
    if (owner->battlerWeapon->cardData) hovers.push_back(fighter.FindChild("Weapon")->FindChild("Icon"));
    for (const auto& box : owner->implantBoxes)
      if (box && box->IsActiveSelf()) hovers.push_back(box.Get());
    for (engine::Node* hover : hovers) {
      const std::string what = Name(*owner) + "/" + hover->name;
      PointAt(*hover);
      f.Frames(3);
      if (!tip->IsShown()) {
        ADD_FAILURE() << what << " shows no tooltip";
        continue;
      }
      const engine::Rect box = Tooltip::CanvasBounds(tip->GetNode());
      for (Battler* other : fighters) {
        for (const char* part : {"Frame", "HealthIcon", "Health"}) {
          engine::Node* node = other->fighterGroup->FindChild(part);
          if (!node || !node->IsActiveInHierarchy()) continue;
          EXPECT_FALSE(overlaps(box, Tooltip::CanvasBounds(*node)))
              << what << "'s tooltip covers " << Name(*other) << "/" << part;
        }
      }
      for (const char* part : {"Icon", "Damage"}) {
        engine::Node* node = fighter.FindChild("Weapon")->FindChild(part);
        EXPECT_FALSE(overlaps(box, Tooltip::CanvasBounds(*node))) << what << "'s tooltip covers its " << part;
      }
      PointAt(*f.Find("Canvas/Top"));
      f.Frames(2);
    }
  }
}

}  // namespace
