// The battle in the phone layout, held upright and on its side: everything the player touches
// lies on the screen clear of everything else, and a battle plays there by touch as on the desktop.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeaponView.h"
#include "UI/CanvasManager.h"
#include "support/BattleFixture.h"
#include "support/BattleView.h"

namespace {

// A named rectangle in world coordinates; the name only serves the failure messages.
struct Box {
  std::string what;
  engine::Rect rect;
};

// Converts two opposite corners and sorts them, so a mirrored node still gives a lowest corner and
// a positive size. A node turned by anything but quarter turns is not bounded by these two
// corners.
engine::Rect WorldRect(const engine::Node& node) {
  const engine::Rect local = node.GetLocalRect();
  const engine::Vec2 a = node.LocalToWorld(local.min), b = node.LocalToWorld(local.max());
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// The comparisons are strict, so boxes that only share an edge do not overlap: spans 0 to 10 and
// 10 to 20 fail at 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

class BattlePhoneTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter is true for upright. Layout and canvas size are set before f.Start(), so the
  // scene is built for the phone from the beginning.
  void SetUp() override {
    f.world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
    f.world.SetCanvasSize(CanvasManager::CanvasSize(GetParam()));
    f.run.crew = {CrewMember("ACE"), CrewMember("BEA"), CrewMember("CID")};
    f.run.deck = std::vector<std::string>(6, "Knife");
    f.Wave("ThreeGrunts");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
  }
  // Throws instead of returning null, so callers can use the node directly and a wrong path fails
  // the test with its name.
  engine::Node& At(const std::string& path) const {
    engine::Node* node = f.Find(path);
    if (!node) throw std::runtime_error("nothing at " + path);
    return *node;
  }
  BattleFixture f;
};

TEST_P(BattlePhoneTest, EverythingToTouchLiesOnTheScreenClearOfEverythingElse) {
  const engine::Vec2 canvas = f.world.GetCanvasSize();
  std::vector<Box> boxes;
  for (int i = 0; i < 3; ++i) {
    boxes.push_back({"hero frame " + std::to_string(i), WorldRect(*f.HeroAt(i).frame)});
    boxes.push_back(
        {"hero weapon " + std::to_string(i), WorldRect(*f.HeroAt(i).battlerWeaponView->weaponGroup)});
    boxes.push_back({"foe frame " + std::to_string(i), WorldRect(*f.FoeAt(i).frame)});
    boxes.push_back(
        {"foe weapon " + std::to_string(i), WorldRect(*f.FoeAt(i).battlerWeaponView->weaponGroup)});
  }
  for (const char* control : {"Energy", "Deck", "DrawCard", "EndTurn"})
    boxes.push_back({control, WorldRect(At(std::string("Canvas/Bottom/") + control))});
  boxes.push_back({"options", WorldRect(At("Canvas/Top/Options"))});
  // Without this an empty hand would skip the card loop and pass unnoticed.
  ASSERT_GT(f.Hand().HandSize(), 0u);
  for (size_t i = 0; i < f.Hand().HandSize(); ++i) {
    const engine::Rect card = WorldRect(f.HandCard(i).GetNode());
    EXPECT_GE(card.min.x, 0) << "hand card " << i;
    EXPECT_LE(card.max().x, canvas.x) << "hand card " << i;
  }
  // Neighbouring cards may overlap, so the hand joins the comparison as one box and its cards are
  // only checked against the left and right screen edges.
  boxes.push_back({"hand", WorldRect(At("Canvas/Bottom/Hand"))});

  for (size_t i = 0; i < boxes.size(); ++i) {
    const engine::Rect& r = boxes[i].rect;
    EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= canvas.x && r.max().y <= canvas.y)
        << boxes[i].what << " lies off the screen";
    // Starting at i + 1 compares each pair once: 18 boxes make 153 pairs.
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(r, boxes[j].rect)) << boxes[i].what << " covers " << boxes[j].what;
  }
  EXPECT_TRUE(At("Canvas/Top/Options").IsActiveInHierarchy()) << "a phone always shows the options";
}

// The deck holds nothing but Knives, so one is sure to be in the hand. Health is read before the
// strike, because the check is only that it drops.
TEST_P(BattlePhoneTest, ACardDraggedOntoAHeroArmsItAndTheHeroStrikesByTouch) {
  Battler& hero = f.HeroAt(0);
  Battler& foe = f.FoeAt(0);
  const int health = foe.battlerHealth->health;
  f.PlayOn("Knife", hero);
  ASSERT_TRUE(hero.battlerWeapon->HasWeapon());
  f.Attack(hero, foe);
  EXPECT_LT(foe.battlerHealth->health, health);
  f.save.settings.tutorials.push_back("drawCard");  // the paid-draw hint has been seen
  ASSERT_TRUE(f.Click("Canvas/Bottom/EndTurn"));
  EXPECT_FALSE(f.InState(PlayerState::instance));
}

// Bool() runs every test with false and true; the lambda turns these into the test name endings
// Sideways and Upright.
INSTANTIATE_TEST_SUITE_P(Held, BattlePhoneTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Upright" : "Sideways";
                         });

}  // namespace
