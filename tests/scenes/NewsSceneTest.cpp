// The sector news in the real scene: the boxes of the sector's four battles at each point of a
// sector, the news report at a sector's start, the boss preview, and the way into the battle.
#include <gtest/gtest.h>

#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "NewsScreen/BattleBox.h"
#include "NewsScreen/BattleBoxCarousel.h"
#include "NewsScreen/BossOverlay.h"
#include "NewsScreen/NewsScreen.h"
#include "Scenes/NewsScene.h"
#include "UI/Display.h"
#include "engine/ui/Image.h"
#include "support/ScreenFixture.h"

namespace {

// The run has to be set before this call, as the scene is built from it. The battle scene is
// replaced by a stub, so a test can see that it was entered without running a battle.
void LoadNews(ScreenFixture& f, bool mobile = false) {
  f.Stub("BattleScene");
  NewsScene::Options options;
  options.mobile = mobile;
  f.Load(NewsScene::kName, [&f, options](engine::Scene& scene) { NewsScene::Build(scene, f.save, options); });
}

// Indexes count from 0, in the order of the sector's battles, so box 3 is the boss.
std::string Box(int index, const std::string& part) {
  return "Canvas/Boxes/Box" + std::to_string(index) + "/" + part;
}

std::string Sprite(const ScreenFixture& f, const std::string& path) {
  return Display::GetSprite(engine::Ref<engine::Node>(f.Find(path)));
}

TEST(NewsSceneTest, TheBoxesShowWonBattlesDefeatedTheNextOnePlayableAndLaterWavesHidden) {
  // Sector 0: BASIC (one Grunt), TWO_GANG (Grunt, Brute), THREE_GANG (Grunt, Brute, Sniper), KINGPIN.
  for (int battle = 0; battle < 4; ++battle) {
    // A new fixture for each point of the sector, so that no state of one loaded scene reaches the
    // next.
    ScreenFixture f;
    f.run.battle = battle;
    LoadNews(f);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("battle " + std::to_string(battle) + ", box " + std::to_string(i));
      engine::Node* button = f.Find(Box(i, "Battle"));
      EXPECT_EQ(f.Shown(Box(i, "Defeated")), i < battle);
      EXPECT_EQ(f.Shown(Box(i, "DefeatedLabel")), i < battle);
      EXPECT_EQ(f.Shown(Box(i, "Battle")), i >= battle);
      // The button's own switch: at a sector's start the report covers the screen.
      EXPECT_EQ(InputGroup::IsInteractable(button) && button->IsActiveInHierarchy(), i == battle);
      // With battle 1, for example, box 0 is defeated, box 1 playable, box 2 hidden, and box 3 is
      // shown although it comes later, because it is the boss.
      const bool hidden = i > battle && i < 3;
      EXPECT_EQ(f.Shown(Box(i, "Frame/Mystery")), hidden);
      EXPECT_EQ(f.Shown(Box(i, "BossLabel")), i == 3);
      EXPECT_EQ(f.Shown(Box(i, "HenchmenLabel")), i != 3);
    }
    EXPECT_EQ(f.Text(Box(3, "Name")), "Kingpin") << "the boss is always shown";
    EXPECT_EQ(Sprite(f, Box(3, "Frame/Portrait")), "Enemies/KINGPIN") << "a boss wave's second enemy";
    // Box 2 gives its name once it is the next battle, at 2, and keeps it after it has been won,
    // at 3.
    EXPECT_EQ(f.Text(Box(2, "Name")), battle >= 2 ? "Three Gang" : "???");
  }
}

TEST(NewsSceneTest, ABoxShowsTheSecondEnemyOfItsWaveOrTheOnlyOne) {
  ScreenFixture f;
  // At the last battle no box is a mystery any more, so all the portraits can be read.
  f.run.battle = 3;
  LoadNews(f);
  EXPECT_EQ(Sprite(f, Box(0, "Frame/Portrait")), "Enemies/Grunt");
  EXPECT_EQ(Sprite(f, Box(1, "Frame/Portrait")), "Enemies/Brute");
  EXPECT_EQ(Sprite(f, Box(2, "Frame/Portrait")), "Enemies/Brute");
  // Zones count from 0 in the run and from 1 on the screen.
  EXPECT_EQ(f.Text("Canvas/Top/Sector"), "Sector:1");
}

TEST(NewsSceneTest, ASectorOpensWithTheNewsReportTypedOutThenTheAnchor) {
  ScreenFixture f;
  LoadNews(f);
  const std::string text =
      "<color=#f8b800>Kingpin</color> seen in Sector 1.\n\nHe owns the docks.\n\nStay tuned.";
  EXPECT_EQ(NewsScreen::GetNewsText(f.save), text);
  ASSERT_TRUE(f.Shown("Canvas/News"));
  f.Advance(0.5);
  const std::string typing = f.Text("Canvas/News/Panel/Text");
  EXPECT_NE(typing, text) << "still typing";
  // The label already holds more than can be seen: the part not yet typed stands behind a tag that
  // makes it transparent. The text therefore differs from the finished report until the typing
  // ends.
  EXPECT_NE(typing.find("<alpha=#00>"), std::string::npos);
  EXPECT_FALSE(f.Shown("Canvas/News/Panel/Anchor")) << "the anchor comes after the broadcast";
  f.Advance(2.0);
  EXPECT_EQ(f.Text("Canvas/News/Panel/Text"), text);
  EXPECT_TRUE(f.Shown("Canvas/News/Panel/Anchor"));
}

TEST(NewsSceneTest, TheReportIsOnlyForASectorsFirstBattleAndTheFinalSectorSignsOffWithoutStayTuned) {
  {
    // The inner block destroys this fixture and its scene before the second one is created.
    ScreenFixture f;
    f.run.battle = 1;
    LoadNews(f);
    f.Advance(3);
    EXPECT_FALSE(f.Shown("Canvas/News"));
  }
  ScreenFixture f;
  f.run.zone = 1;
  // The text is made from the save alone, so no scene is loaded here. Zone 1 is the last sector of
  // the test data, and its report ends with the boss's own line.
  EXPECT_EQ(NewsScreen::GetNewsText(f.save),
            "<color=#f8b800>The Phantom</color> seen in Sector 2.\n\nThe end of the lane.");
}

TEST(NewsSceneTest, WithTheScreenReaderTheReportIsSetAtOnceWithoutMarkup) {
  ScreenFixture f;
  // Switched on before loading, because the report starts with the scene and picks its way of
  // showing the text then.
  f.Reader().SetActive(true, false);
  LoadNews(f);
  f.Frames(2);
  EXPECT_EQ(f.Text("Canvas/News/Panel/Text"),
            "Kingpin seen in Sector 1.\n\nHe owns the docks.\n\nStay tuned.");
  EXPECT_TRUE(f.Shown("Canvas/News/Panel/Anchor"));
}

TEST(NewsSceneTest, NextOpensTheBossPreviewAndTheNextBattlesButtonStartsTheBattle) {
  ScreenFixture f;
  LoadNews(f);
  f.Advance(0.5);
  // Pressed after half a second, while the report is still being typed, which the check on the
  // stopped text below depends on.
  ASSERT_TRUE(f.Click("Canvas/News/Panel/Next"));
  EXPECT_FALSE(f.Shown("Canvas/News"));
  ASSERT_TRUE(f.Shown("Canvas/BossOverlay"));
  EXPECT_EQ(f.Text("Canvas/BossOverlay/Panel/Name"), "Kingpin");
  EXPECT_EQ(Sprite(f, "Canvas/BossOverlay/Panel/Frame/Picture"), "Enemies/KINGPIN");
  EXPECT_EQ(f.Text("Canvas/BossOverlay/Panel/Effect"), "Each hit costs 3 credits")
      << "the boss's first effect";
  const std::string stopped = f.Text("Canvas/News/Panel/Text");
  f.Advance(3);
  // Three seconds would be enough to finish the report, so an unchanged text proves that typing
  // ended when the box closed.
  EXPECT_EQ(f.Text("Canvas/News/Panel/Text"), stopped) << "the report stops with its box";
  EXPECT_FALSE(f.Click(Box(0, "Battle"))) << "the preview takes every click while open";
  ASSERT_TRUE(f.Click("Canvas/BossOverlay/Panel/Close"));
  EXPECT_FALSE(f.Shown("Canvas/BossOverlay"));

  ASSERT_TRUE(f.Click("Canvas/Top/BossInfo"));
  EXPECT_TRUE(f.Shown("Canvas/BossOverlay"));
  ASSERT_TRUE(f.Click("Canvas/BossOverlay/Panel/Close"));

  // The result of the click is not checked, because what matters is that no battle scene gets
  // built.
  f.Click(Box(1, "Battle"));
  f.Frames(2);
  EXPECT_FALSE(f.Built("BattleScene")) << "a later battle cannot be started";
  ASSERT_TRUE(f.Click(Box(0, "Battle")));
  f.Frames(3);
  EXPECT_TRUE(f.Built("BattleScene"));
}

TEST(NewsSceneTest, CancelSkipsTheReportToThePreviewThenClosesIt) {
  ScreenFixture f;
  LoadNews(f);
  ASSERT_NE(GroupController::instance, nullptr);
  // Cancel on the report takes the same way as its Next button: the report closes and the boss
  // preview opens. Only a second Cancel gives the screen back.
  GroupController::instance->Cancel();
  f.Frames(1);
  EXPECT_FALSE(f.Shown("Canvas/News"));
  EXPECT_TRUE(f.Shown("Canvas/BossOverlay"));
  GroupController::instance->Cancel();
  f.Frames(1);
  EXPECT_FALSE(f.Shown("Canvas/BossOverlay"));
  EXPECT_TRUE(Display::CanClick(f.Find(Box(0, "Battle")))) << "the screen takes input again";
}

TEST(NewsSceneTest, TheFinalBossPreviewListsItsTwoLayoutEffects) {
  ScreenFixture f;
  f.run.zone = 1;
  // For this boss two effects are joined into one text, where the preview of the first sector's
  // boss shows just one.
  EXPECT_EQ(BossOverlay::GetEffectText(f.save), "Starts armoured. Acts twice");
}

TEST(NewsSceneTest, ThePhoneCarouselShowsOneBoxFromTheNextBattleOn) {
  ScreenFixture f;
  f.run.battle = 2;
  LoadNews(f, true);
  auto* carousel = f.Find("Canvas/Carousel")->GetComponent<BattleBoxCarousel>();
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(carousel->index, 2);
  // Joins the indexes of the visible boxes, so one comparison checks both which box is shown and
  // that no other is: two visible boxes would give a text such as "23".
  auto shownBoxes = [&] {
    std::string shown;
    for (int i = 0; i < 4; ++i)
      if (f.Shown("Canvas/Carousel/Box" + std::to_string(i))) shown += std::to_string(i);
    return shown;
  };
  EXPECT_EQ(shownBoxes(), "2");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(f.Shown("Canvas/Carousel/Position" + std::to_string(i) + "/Check"), i < 2) << i;
  ASSERT_TRUE(f.Click("Canvas/Carousel/NextBox"));
  EXPECT_EQ(shownBoxes(), "3");
  EXPECT_FALSE(Display::CanClick(f.Find("Canvas/Carousel/NextBox"))) << "the boss is the last box";
  // Three steps back from box 3 reach box 0. Battles already won can be looked at again, although
  // the carousel opened on the next one.
  for (int i = 0; i < 3; ++i) f.Click("Canvas/Carousel/Previous");
  EXPECT_EQ(shownBoxes(), "0");
  EXPECT_TRUE(f.Shown("Canvas/Carousel/Position0/Selected"));
  EXPECT_FALSE(Display::CanClick(f.Find("Canvas/Carousel/Previous")));
}

}  // namespace

TEST(NewsSceneTest, ARunOutsideItsSectorsShowsNoBattleAndNoReportAboutNobody) {
  // Loading refuses such a run; the screen must still not overflow its index maths on one.
  for (int zone : {2147483647, 536870912, 2}) {
    // 2147483647 is the largest int, so adding 1 for the display would overflow. 536870912 times
    // four battles is 2147483648, one more than an int holds. 2 is the first zone after the two
    // sectors of the test data.
    SCOPED_TRACE(zone);
    ScreenFixture f;
    f.run.zone = zone;
    LoadNews(f);
    // Added in 64 bits, so the largest zone is expected as 2147483648 and not as a negative
    // number.
    EXPECT_EQ(f.Text("Canvas/Top/Sector"), "Sector:" + std::to_string(static_cast<long long>(zone) + 1));
    EXPECT_FALSE(f.Shown("Canvas/News")) << "no \"Breaking news:  has been sighted\"";
    EXPECT_TRUE(f.Logged("No boss in sector " + std::to_string(static_cast<long long>(zone) + 1) +
                         " of the run; no news report"));
    EXPECT_TRUE(f.Logged("Cannot find wave ")) << "each box says it has no wave";
  }
}
