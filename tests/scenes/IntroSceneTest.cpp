/*
 * Checks the opening story, the one-time hints and the run's backdrop. The story tests open the
 * real scene through FrontFixture, so settings such as the locale or the screen reader are put in
 * place before Open. The hint and backdrop tests instead make a scene of their own: it becomes the
 * build scene, is filled with nodes, is released again and only then activated. The hint test also
 * reads the save back from disk, because what it checks has to outlast the running game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Scenes/BackgroundsBuilder.h"
#include "UI/Backgrounds.h"
#include "UI/IntroScreen.h"
#include "UI/TutorialPopup.h"
#include "Utils/CardUtils.h"
#include "Utils/SaveSystem.h"
#include "Utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/FrontFixture.h"

namespace {

std::string Shown(FrontFixture& f) {
  return f.Find("Canvas/Story/Panel/Text")->GetComponent<engine::Text>()->GetText();
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(IntroSceneTest, FourPagesAreTypedOutThenNextLeavesForTheNews) {
  FrontFixture f;
  f.saveData.settings.locale = "en";
  f.Open("IntroScene");
  EXPECT_TRUE(Has(f.saveData.settings.tutorials, "story"));
  f.Advance(0.9);
  // Still empty at 0.9 seconds, just short of the one-second wait; the five seconds in the loop
  // then cover the rest of it and the typing.
  EXPECT_EQ(Shown(f), "") << "the first page waits a second";
  for (int page = 1; page <= IntroScreen::kPages; ++page) {
    f.Advance(5);
    EXPECT_EQ(Shown(f), IntroScreen::PageText(page)) << page;
    EXPECT_TRUE(f.Find("Canvas/Story/Pictures/Page" + std::to_string(page))->IsActiveSelf()) << page;
    ASSERT_TRUE(f.Click("Canvas/Story/Panel/Next")) << page;
  }
  EXPECT_NE(IntroScreen::PageText(3).find("<color=#e40058>"), std::string::npos);
  // The loop's last click was Next on the final page. The button is locked from then on, while the
  // change to the news is still under way.
  EXPECT_FALSE(f.Find("Canvas/Story/Panel/Next")->GetComponent<engine::Button>()->GetInteractable());
  f.Advance(0.5);
  EXPECT_EQ(f.ActiveScene(), "NewsScene");
}

TEST(IntroSceneTest, WithTheScreenReaderEachPageShowsAtOnceWithoutTags) {
  FrontFixture f;
  f.saveData.settings.locale = "en";
  f.Reader().SetActive(true, false);
  f.Open("IntroScene");
  EXPECT_EQ(Shown(f), IntroScreen::PageText(1));
  // Two steps lead from page 1 to page 3, the page with a colour tag, so the check for stripped
  // markup has something to strip.
  f.Find("Canvas/Story")->GetComponent<IntroScreen>()->HandleNext();
  f.Find("Canvas/Story")->GetComponent<IntroScreen>()->HandleNext();
  const std::string page = Utils::StripTags(IntroScreen::PageText(3));
  EXPECT_EQ(Shown(f), page);
  EXPECT_EQ(page.find('<'), std::string::npos);
  ASSERT_FALSE(f.Reader().Spoken().empty());
  EXPECT_EQ(f.Reader().Spoken().back().text, page);
}

TEST(IntroSceneTest, AHintShowsOncePerKeyAndIsRememberedAtOnce) {
  FrontFixture f;
  // Puts a run on disk first, so that the end of the test can tell a settings-only write from a
  // write of the whole save.
  SaveSystem().SaveGame(f.saveData);
  engine::Scene& scene = f.world.CreateScene("Hints");
  f.world.SetBuildScene(&scene);
  engine::Node& node = f.world.CreateNode("Hint");
  auto& popup = node.AddComponent<TutorialPopup>();
  popup.tutorialKey = "shop";
  popup.saveData = &f.saveData;
  // Switched off before the scene is activated, so that only Open can make the node active.
  node.SetActive(false);
  f.world.SetBuildScene(nullptr);
  f.world.ActivateScene(scene);

  popup.Open();
  EXPECT_TRUE(node.IsActiveSelf());
  popup.Close();
  popup.Open();
  EXPECT_FALSE(node.IsActiveSelf());
  EXPECT_TRUE(Has(f.saveData.settings.tutorials, "shop"));
  // Written with the settings at once, so quitting now does not show it again; the run on disk is
  // left as it was saved.
  const int zone = f.saveData.standardData.zone;
  // Changed in memory only. If a hint wrote the whole save, the zone read back would be five
  // higher.
  f.saveData.standardData.zone = zone + 5;
  popup.tutorialKey = "implant";
  popup.Open();
  const auto disk = SaveSystem().LoadGame();
  ASSERT_TRUE(disk && disk->settings && disk->standardData);
  EXPECT_TRUE(Has(disk->settings->tutorials, "shop"));
  EXPECT_TRUE(Has(disk->settings->tutorials, "implant"));
  EXPECT_EQ(disk->standardData->zone, zone);
}

TEST(IntroSceneTest, OnlyTheRunsBackgroundShowsScaledToTheCanvas) {
  FrontFixture f;
  f.saveData.standardData.bgIndex = 5;
  engine::Scene& scene = f.world.CreateScene("Backdrop");
  f.world.SetBuildScene(&scene);
  engine::Node& canvas = f.world.CreateNode("Canvas");
  canvas.sizeDelta = {1152, 648};
  Backgrounds& backgrounds = BackgroundsBuilder::Build(canvas, f.saveData);
  f.world.SetBuildScene(nullptr);
  f.world.ActivateScene(scene);
  f.world.Step(1.0 / 60);
  for (int i = 0; i < BackgroundsBuilder::kCount; ++i)
    EXPECT_EQ(backgrounds.backgrounds[static_cast<size_t>(i)]->IsActiveSelf(), i == 5) << i;
  EXPECT_FLOAT_EQ(backgrounds.GetNode().localScale.x, 2.2f);
  EXPECT_FLOAT_EQ(backgrounds.GetNode().localScale.y, 2.2f);

  // An upright phone's canvas is covered whole, the art in its own proportions rather than stretched.
  engine::Scene& upright = f.world.CreateScene("Upright");
  f.world.SetBuildScene(&upright);
  engine::Node& tall = f.world.CreateNode("Canvas");
  tall.sizeDelta = {324, 576};
  Backgrounds& covering = BackgroundsBuilder::Build(tall, f.saveData);
  f.world.SetBuildScene(nullptr);
  f.world.ActivateScene(upright);
  f.world.Step(1.0 / 60);
  const engine::Node& art = covering.GetNode();
  // The art keeps 576 to 324, so on an upright canvas the height decides: art 576 high is 1024
  // wide, far beyond the canvas width of 324.
  EXPECT_FLOAT_EQ(art.sizeDelta.x / art.sizeDelta.y, 576.0f / 324);
  EXPECT_GE(art.sizeDelta.x * art.localScale.x, 324);
  EXPECT_GE(art.sizeDelta.y * art.localScale.y, 576);
}

}  // namespace
