/*
 * Opens the start scene through FrontFixture and checks what a player meets there: the menu with
 * and without a stored run, the covered change to other scenes, the language picker, the community
 * link, and the moving train and bird. Saves, the system language and the layout are set before
 * Open, because the scene takes them up as it opens. The tests then find nodes by their path,
 * click them and move time forward by hand. A click only starts a scene change, so the new scene
 * is expected after enough time has been advanced.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Language/LanguageManager.h"
#include "UI/CanvasManager.h"
#include "UI/SceneTransition.h"
#include "UI/StartScreen.h"
#include "Utils/SaveSystem.h"
#include "engine/input/InputService.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/FrontFixture.h"

namespace {

// A null node, or one without a Button, counts as not interactable, so a caller can pass the
// result of Find straight in.
bool Interactable(engine::Node* node) {
  auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
  return button && button->GetInteractable();
}

// Gives an empty string for a null node or one without a Text, so a missing label shows up as a
// failed comparison and not as a crash.
std::string Label(engine::Node* node) {
  auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
  return text ? text->GetText() : std::string();
}

TEST(StartSceneTest, WithoutASaveContinueIsOffNewRunHasTheFocusAndTheSettingsAreTheDefaults) {
  FrontFixture f;
  f.ConnectPad();
  f.Open("StartScene");
  EXPECT_FALSE(Interactable(f.Find("Canvas/Menu/Continue")));
  EXPECT_EQ(f.Selected(), f.Find("Canvas/Menu/NewGame"));
  GameSettings defaults;
  defaults.locale = "en";  // the system's language, found on the first start
  EXPECT_EQ(f.saveData.settings, defaults);
  // Zone -1 stands for no run; the table in the next test fills in a run only from zone 0 upwards.
  EXPECT_EQ(f.saveData.standardData.zone, -1);
  EXPECT_EQ(Label(f.Find("Canvas/Menu/NewGame/Label")), "New run");

  f.Click("Canvas/Menu/Continue");
  // Longer than the 0.5 s in which the working buttons below reach their scene, so still being
  // here means that no change was started.
  f.Advance(0.6);
  EXPECT_EQ(f.ActiveScene(), "StartScene");
}

TEST(StartSceneTest, EachButtonLeadsToItsSceneOnceTheScreenIsCovered) {
  struct Case {
    const char* what;
    std::function<void(PersitentData&)> run;
    const char* button;
    const char* scene;
  };
  const Case cases[] = {
      {"a run between battles", [](PersitentData& r) { r.zone = 1; }, "Continue", "NewsScene"},
      {"a run left in the shop",
       [](PersitentData& r) {
         r.zone = 0;
         // A stock that is not empty is what marks a run as left in the shop, and the sold marker
         // has to come through loading unchanged.
         r.shopCards = {"Knife", "Spark:SOLD"};
       },
       "Continue", "ShopScene"},
      {"a new run", [](PersitentData&) {}, "NewGame", "CrewScene"},
      {"the daily quest", [](PersitentData& r) { r.zone = 2; }, "Quest", "QuestScene"},
      {"the settings", [](PersitentData&) {}, "Settings", "SettingsScene"},
  };
  // Each case gets its own fixture, so no scene, save or clock carries over from the case before.
  for (const Case& c : cases) {
    FrontFixture f;
    SaveData stored;
    c.run(stored.standardData);
    if (stored.standardData.zone >= 0) datatest::CompleteRun(stored.standardData);
    stored.settings.locale = "en";
    // Stored as "quest" so that Continue's switch to "standard" can be seen; with "standard"
    // stored the check below would pass without any switch.
    stored.settings.mode = "quest";
    f.Store(stored);
    f.Open("StartScene");
    EXPECT_EQ(f.saveData.standardData, stored.standardData) << c.what;
    ASSERT_TRUE(f.Click(std::string("Canvas/Menu/") + c.button)) << c.what;
    // Brackets the change: the old scene is still there at 0.3 s and the new one at 0.3 + 0.2 =
    // 0.5 s.
    f.Advance(0.3);
    EXPECT_EQ(f.ActiveScene(), "StartScene") << c.what << ": still covering";
    f.Advance(0.2);
    EXPECT_EQ(f.ActiveScene(), c.scene) << c.what;
    if (std::string(c.button) == "Continue") {
      EXPECT_EQ(f.saveData.settings.mode, "standard") << c.what;
    }
  }
}

TEST(StartSceneTest, TheTransitionCoversTheScreenThenSwitchesOnceAndIgnoresUnknownScenes) {
  FrontFixture f;
  f.ConnectPad();
  f.Open("StartScene");
  engine::Node* panels = f.Find("Canvas/Transition/Panels");
  EXPECT_TRUE(panels->IsActiveSelf()) << "a scene starts covered";
  f.Advance(0.45);
  EXPECT_FALSE(panels->IsActiveSelf());

  SceneTransition& transition = *SceneTransition::instance;
  // An unknown name is turned down before anything starts: it is logged, and the panels stay
  // hidden.
  transition.Exit("NoSuchScene");
  EXPECT_TRUE(f.Logged("Unknown scene: NoSuchScene"));
  EXPECT_FALSE(transition.IsLeaving());
  EXPECT_FALSE(panels->IsActiveSelf());

  // Without a selection to begin with, the check that leaving clears it would prove nothing.
  ASSERT_NE(f.Selected(), nullptr);
  transition.Exit("QuestScene");
  // Asked for while already leaving, this second scene is ignored; the test ends in QuestScene.
  transition.Exit("SettingsScene");
  EXPECT_EQ(f.Selected(), nullptr) << "focus is cleared before leaving";
  EXPECT_TRUE(f.Find("Canvas/Transition/Blocker")->IsActiveSelf());
  // Just short of the switch, which comes before 0.38 + 0.1 = 0.48 s, so the finished cover can
  // still be measured in the old scene.
  f.Advance(0.38);
  EXPECT_EQ(f.ActiveScene(), "StartScene");
  engine::Node* last = f.Find("Canvas/Transition/Panels/Panel9");
  // 57.6 is a tenth of 576, in keeping with Panel9 being the last stripe when counting from 0.
  EXPECT_NEAR(last->sizeDelta.x, 57.6, 0.01) << "the last stripe is in place before the switch";
  EXPECT_NEAR(last->GetComponent<engine::Image>()->color.a, 1, 0.01);
  f.Advance(0.1);
  EXPECT_EQ(f.ActiveScene(), "QuestScene");
}

TEST(StartSceneTest, AnUnknownSystemLanguageOpensThePickerWhichSwitchesSavesAndHandsFocusBack) {
  FrontFixture f;
  f.platform->language = "fr";
  f.ConnectPad();
  f.Open("StartScene");
  engine::Node* picker = f.Find("Canvas/LanguagePicker");
  ASSERT_TRUE(picker->IsActiveSelf());
  EXPECT_EQ(f.Selected(), f.Find("Canvas/LanguagePicker/Panel/Language_en"));
  auto& keyboard = f.world.GetService<engine::InputService>().GetInput().GetKeyboard();
  // Held down over 0.1 s of frames so that the scene gets to see the press, then let go so that it
  // does not reach into the later steps.
  keyboard.SetKey(engine::Key::Escape, true);
  f.Advance(0.1);
  keyboard.SetKey(engine::Key::Escape, false);
  EXPECT_TRUE(picker->IsActiveSelf()) << "no language yet: the picker waits for one";

  f.Advance(0.5);
  ASSERT_TRUE(f.Click("Canvas/LanguagePicker/Panel/Language_de"));
  EXPECT_FALSE(picker->IsActiveSelf());
  EXPECT_EQ(f.saveData.settings.locale, "de");
  // Read back through a separate SaveSystem, so this checks what was stored and not only the
  // settings in memory.
  std::optional<StoredData> saved = SaveSystem().LoadGame();
  ASSERT_TRUE(saved && saved->settings);
  EXPECT_EQ(saved->settings->locale, "de");
  EXPECT_EQ(Label(f.Find("Canvas/Menu/NewGame/Label")), "Neuer Lauf");
  EXPECT_EQ(f.Reader().Language(), "german");
  EXPECT_EQ(f.Find("Canvas/Menu/Language/Flag")->GetComponent<engine::Image>()->GetSprite(), "Flags/de");
  EXPECT_EQ(f.Selected(), f.Find("Canvas/Menu/Settings"));
}

TEST(StartSceneTest, TheCommunityButtonOpensTheConfiguredLink) {
  FrontFixture f;
  f.Open("StartScene");
  f.Advance(0.5);
  ASSERT_TRUE(f.Click("Canvas/Menu/Community"));
  // Comparing the whole list also shows that the link was opened exactly once.
  EXPECT_EQ(f.platform->opened, std::vector<std::string>{StartScreen::DefaultDiscordLink()});
}

// The train stands 12 s, crosses in 4 s at an even speed, stands 4 s, and comes back the same way.
TEST(StartSceneTest, TheTrainWaitsCrossesWaitsAndComesBack) {
  FrontFixture f;
  f.Open("StartScene");
  engine::Node* train = f.Find("Canvas/Background/Train");
  ASSERT_NE(train, nullptr);
  // Where the train starts is taken from the scene. The other end is its mirror image, -start, and
  // the middle of the way is 0.
  const float start = train->anchoredPosition.x;
  ASSERT_LT(start, 0);
  struct Sample {
    double at;  // seconds since the scene opened
    float x;
  };
  // The first crossing runs from 12 to 16 s. At 13 s a quarter of the way from start to -start is
  // done, which is start * 0.5. After the 4 s stand, at 20 s, the 12 s wait comes round again, so
  // the way back runs from 32 to 36 s and passes 0 at 34 s.
  const Sample samples[] = {{11.9, start},  {13, start * 0.5f}, {14, 0}, {16.1, -start},
                            {19.9, -start}, {32, -start},       {34, 0}, {36.1, start}};
  double now = 0;
  for (const Sample& sample : samples) {
    // Advance takes a length of time and not a moment, so the samples must stay in rising order.
    f.Advance(sample.at - now);
    now = sample.at;
    EXPECT_NEAR(train->anchoredPosition.x, sample.x, 4) << "at " << sample.at << " s";
  }
}

// Tapped, the sitting bird is gone and its flock flies up out of the picture, each facing its way,
// hidden two seconds later; a second tap changes nothing.
TEST(StartSceneTest, TheBirdFliesOffOnceWhenTapped) {
  FrontFixture f;
  f.Open("StartScene");
  f.Advance(0.1);
  engine::Node* sitting = f.Find("Canvas/Bird/Sitting");
  ASSERT_NE(sitting, nullptr);
  std::vector<engine::Node*> flock;
  for (int i = 0; i < 3; ++i) flock.push_back(f.Find("Canvas/Bird/Flying" + std::to_string(i)));
  for (engine::Node* bird : flock) {
    ASSERT_NE(bird, nullptr);
    EXPECT_FALSE(bird->IsActiveSelf());
  }
  EXPECT_TRUE(sitting->IsActiveSelf());
  ASSERT_TRUE(f.Click("Canvas/Bird"));
  EXPECT_FALSE(sitting->IsActiveSelf());
  f.Advance(0.75);
  for (engine::Node* bird : flock) {
    EXPECT_TRUE(bird->IsActiveSelf());
    EXPECT_GT(bird->anchoredPosition.y, 0) << "on its way up";
    // 115 is half of the final 230, and the flight is over by 0.75 + 0.8 = 1.55 s. At an even
    // speed a bird would be about halfway up by now; easing in keeps it lower.
    EXPECT_LT(bird->anchoredPosition.y, 115) << "slow at first (ease in)";
  }
  f.Advance(0.8);
  std::vector<engine::Vec2> landed;
  for (engine::Node* bird : flock) {
    EXPECT_FLOAT_EQ(bird->anchoredPosition.y, 230);
    // The test fixes only the range of the sideways landing place, so the direction check below
    // works from where each bird really went.
    EXPECT_GE(bird->anchoredPosition.x, -230);
    EXPECT_LT(bird->anchoredPosition.x, 230);
    // A bird that flew right, with x above 0, must be mirrored by a negative scale; one that flew
    // left or straight up must not be.
    EXPECT_EQ(bird->localScale.x<0, bird->anchoredPosition.x> 0) << "faces the way it flew";
    landed.push_back(bird->anchoredPosition);
  }
  // Brings the time since the tap to 0.75 + 0.8 + 0.5 = 2.05 s, just past the two seconds after
  // which the flock is hidden.
  f.Advance(0.5);
  for (engine::Node* bird : flock) EXPECT_FALSE(bird->IsActiveSelf());
  f.Click("Canvas/Bird");
  f.Advance(1);
  for (size_t i = 0; i < flock.size(); ++i) {
    EXPECT_FALSE(flock[i]->IsActiveSelf());
    // Compared with the places noted after the first flight, so a second flight would be noticed
    // even if the birds were hidden again by now.
    EXPECT_EQ(flock[i]->anchoredPosition, landed[i]);
  }
  EXPECT_FALSE(sitting->IsActiveSelf());
}

// A phone held upright: the station covers the narrow screen in its own proportions and the menu,
// the two corner buttons and the bird all lie on it, the bird still there to tap.
TEST(StartSceneUprightTest, TheStationCoversTheScreenAndEverythingToTapLiesOnIt) {
  FrontFixture f;
  // Layout and canvas size are both set before Open, so that the scene is built upright from the
  // start.
  f.world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
  f.world.SetCanvasSize(CanvasManager::CanvasSize(true));
  f.Open("StartScene");
  f.Advance(0.1);
  const engine::Node* backdrop = f.Find("Canvas/Background");
  ASSERT_NE(backdrop, nullptr);
  // The size before scaling keeps the picture's proportions. To cover 576 units of height, a 576
  // by 324 picture needs a scale of at least 576 / 324, about 1.78, and is then 1024 wide, well
  // beyond the 324 of the screen.
  EXPECT_FLOAT_EQ(backdrop->sizeDelta.x / backdrop->sizeDelta.y, 576.0f / 324);
  EXPECT_GE(backdrop->sizeDelta.x * backdrop->localScale.x, 324);
  EXPECT_GE(backdrop->sizeDelta.y * backdrop->localScale.y, 576);
  for (const char* path : {"Canvas/Bird", "Canvas/Menu/Logo", "Canvas/Menu/NewGame", "Canvas/Menu/Quit",
                           "Canvas/Menu/Community", "Canvas/Menu/Language"}) {
    const engine::Node* node = f.Find(path);
    ASSERT_NE(node, nullptr) << path;
    const engine::Rect r = node->GetLocalRect();
    // Both corners are taken to world space so that the scale and place of the parents count; the
    // upright screen runs from 0 to 324 across and from 0 to 576 up.
    const engine::Vec2 a = node->LocalToWorld(r.min), b = node->LocalToWorld(r.max());
    EXPECT_TRUE(a.x >= 0 && b.x <= 324 && a.y >= 0 && b.y <= 576) << path << " lies off the screen";
  }
  ASSERT_TRUE(f.Click("Canvas/Bird"));
  EXPECT_FALSE(f.Find("Canvas/Bird/Sitting")->IsActiveSelf());
}

}  // namespace
