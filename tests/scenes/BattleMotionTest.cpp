// Reduced motion in the real battle and in the widgets it uses: nothing shakes, sways, wobbles or
// flickers, and the banner fades where it would have slid; the rules are untouched.
#include <gtest/gtest.h>

#include <string>

#include "Battler/BattlerDropZone.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Settings/MotionSettings.h"
#include "UI/Banner.h"
#include "UI/CameraShake.h"
#include "UI/Display.h"
#include "UI/ImageAnimation.h"
#include "engine/core/World.h"
#include "support/BattleFixture.h"
#include "support/DataFixtures.h"

namespace {

class BattleMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew.emplace_back("ACE");
    f.run.deck = {"Zap", "Spark", "Knife", "Pistol", "Spark", "Zap"};
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    ASSERT_TRUE(f.InState(&f.Player()));
  }
  bool AnyCardLeans() const {
    for (CardCore* card : f.Hand().GetHandCopy())
      if (f.NodeOf(card).localEulerAngles != engine::Vec3{}) return true;
    return false;
  }
  // The most any frame of the next `frames` moved the hero's picture from where it stood.
  float HeroDrift(int frames) {
    Battler& hero = f.Hero(0);
    const engine::Vec2 rest = hero.portrait->anchoredPosition;
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      f.Frames(1);
      const engine::Vec2 now = hero.portrait->anchoredPosition;
      most = std::max(most, std::abs(now.x - rest.x) + std::abs(now.y - rest.y));
    }
    return most;
  }
  BattleFixture f;
};

TEST_F(BattleMotionTest, TheMenusSwitchStopsTheFanTheShakesAndTheSlides) {
  // Full motion: the hand fans out, and a heavy hit shakes the camera and the fighter.
  f.Frames(3);
  ASSERT_GE(f.Hand().GetHandCopy().size(), 2u);
  EXPECT_TRUE(AnyCardLeans());
  ASSERT_NE(CameraShake::instance, nullptr);
  // Room for two heavy hits.
  f.Hero(0).battlerHealth->health = 40;
  f.Hero(0).battlerHealth->ApplyDamage(10, nullptr, nullptr);
  EXPECT_EQ(CameraShake::instance->shakes, 1);
  EXPECT_GT(HeroDrift(10), 0);
  f.Advance(0.5);

  // Switched on where a player finds it in a battle: the options menu.
  datatest::ScopedPlatform platform(f.saveFolder);
  ASSERT_TRUE(f.Click("Canvas/Top/Options"));
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/ReducedMotion/Toggle"));
  ASSERT_TRUE(f.Click("Canvas/OptionsOverlay/Modal/Panel/Resume"));
  f.Frames(3);
  EXPECT_FALSE(AnyCardLeans()) << "the hand lies straight";
  const int health = f.Hero(0).battlerHealth->health;
  f.Hero(0).battlerHealth->ApplyDamage(10, nullptr, nullptr);
  EXPECT_EQ(f.Hero(0).battlerHealth->health, health - 10) << "the hit itself is the same";
  EXPECT_EQ(CameraShake::instance->shakes, 1) << "no camera shake";
  EXPECT_EQ(HeroDrift(10), 0) << "the fighter does not shake";
}

// Lunges and hits overlap in a quick battle: a lunge begun before the last one came back, and a
// hit landing while the portrait is out. The fighter still comes back to its slot, where its drop
// zone lies: a card dragged onto a portrait that had drifted off it was not played.
TEST_F(BattleMotionTest, AFighterHitWhileItLungesComesBackToItsSlot) {
  Battler& foe = f.Foe(0);
  const float rest = foe.content->anchoredPosition.x;
  foe.battlerHealth->health = 40;
  BattlerWeapon& weapon = *foe.battlerWeapon;
  ASSERT_TRUE(weapon.HasWeapon());
  ASSERT_TRUE(weapon.StartEnemyAttack());
  f.Advance(0.1);
  foe.battlerHealth->ApplyDamage(2, nullptr, nullptr);
  f.Advance(0.25);
  ASSERT_NE(foe.content->anchoredPosition.x, rest) << "the second lunge comes while the first is still out";
  ASSERT_TRUE(weapon.StartEnemyAttack());
  f.Advance(1.0);
  EXPECT_EQ(foe.content->anchoredPosition.x, rest);
  const engine::Node& zone = *foe.battlerDropZone->zone;
  EXPECT_TRUE(zone.GetLocalRect().Contains(zone.WorldToLocal(f.CenterOf(*foe.portrait))))
      << "the drop zone lies under the portrait";
  ASSERT_NE(f.FindInHand("Zap"), nullptr);
  const size_t before = f.Hand().cards.size();
  f.PlayOn("Zap", foe);
  EXPECT_EQ(f.Hand().cards.size(), before - 1) << "a card dropped on the portrait is played";
}

// The widgets alone, both ways: a hit effect either flips its frames or holds one and fades it for
// the same time; the banner's text slides in or stands still while the banner fades.
TEST(ReducedMotion, EffectsHoldOneFrameAndTheBannerOnlyFades) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full");
    engine::World world;
    GameSettings settings;
    settings.reducedMotion = reduced;
    world.GetService<MotionSettings>().Apply(settings);

    engine::Node& fx = world.CreateNode("Fx");
    auto& animation = fx.AddComponent<ImageAnimation>();
    for (int i = 0; i < 6; ++i) animation.sprites.push_back("Fx/Hit/" + std::to_string(i));
    animation.fps = 10;
    const engine::Ref<engine::Node> fxRef(&fx);
    world.Advance(0.25);
    EXPECT_EQ(animation.GetFrame(), reduced ? 0 : 2);
    if (reduced) {
      EXPECT_LT(Display::GetAlpha(fxRef), 1) << "fading";
    }
    world.Advance(0.4);
    EXPECT_FALSE(fxRef) << "gone after its six frames either way";

    engine::Node& band = world.CreateNode("Band");
    engine::Node& text = band.CreateChild("Text");
    auto& banner = band.AddComponent<Banner>();
    banner.banner = &band;
    banner.text = &text;
    banner.textRect = &text;
    world.Advance(0.02);
    banner.Show("Turn 2");
    world.Advance(0.1);
    EXPECT_EQ(text.anchoredPosition.x == 0, reduced);
    EXPECT_EQ(band.sizeDelta.y == 68, reduced);
    const float alpha = Display::GetAlpha(engine::Ref<engine::Node>(&band));
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1) << "fading in either way";
    world.Advance(2);
    EXPECT_FALSE(banner.IsShowing());
  }
}

}  // namespace
