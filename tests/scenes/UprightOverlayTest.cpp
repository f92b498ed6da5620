// Held upright, a phone's screen is 324 units wide: every dialog a run opens must still put each of
// its buttons on the screen, whole, where a thumb can reach it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scenes/BlackJackOverlayBuilder.h"
#include "Scenes/BossOverlayBuilder.h"
#include "Scenes/ChooseImplantOverlayBuilder.h"
#include "Scenes/ChooseOverlayBuilder.h"
#include "Scenes/ClassOverlayBuilder.h"
#include "Scenes/CrewOverlayBuilder.h"
#include "Scenes/MultiSelectOverlayBuilder.h"
#include "Scenes/OptionsOverlayBuilder.h"
#include "Scenes/SeedOverlayBuilder.h"
#include "UI/CanvasManager.h"
#include "engine/ui/Button.h"
#include "support/FrontFixture.h"
#include "support/MenuFixture.h"
#include "support/ScreenFixture.h"

namespace {

// Every button below `node`, shown or not, except the templates copies are made from.
void Buttons(engine::Node& node, std::vector<engine::Node*>& found) {
  if (node.name == "Templates") return;
  if (node.GetComponent<engine::Button>()) found.push_back(&node);
  for (size_t i = 0; i < node.GetChildCount(); ++i) Buttons(node.GetChild(i), found);
}

// Where `node` reaches outside an upright phone's screen, as a message; empty when it lies on it.
std::string OffScreen(const engine::Node& node) {
  const engine::Rect local = node.GetLocalRect();
  const engine::Vec2 a = node.LocalToWorld(local.min), b = node.LocalToWorld(local.max());
  if (a.x >= -0.5f && b.x <= 324.5f && a.y >= -0.5f && b.y <= 576.5f) return "";
  return node.name + " reaches " + std::to_string(a.x) + ".." + std::to_string(b.x) + " across, " +
         std::to_string(a.y) + ".." + std::to_string(b.y) + " up";
}

TEST(UprightOverlayTest, EveryDialogsButtonsLieWholeOnTheNarrowScreen) {
  struct Case {
    const char* overlay;
    std::function<void(engine::Node&, SaveData&)> build;
  };
  const Case cases[] = {
      {"ClassOverlay", [](engine::Node& c, SaveData& s) { ClassOverlayBuilder::Build(c, s); }},
      {"CrewOverlay", [](engine::Node& c, SaveData& s) { CrewOverlayBuilder::Build(c, s); }},
      {"BlackJackOverlay", [](engine::Node& c, SaveData& s) { BlackJackOverlayBuilder::Build(c, s); }},
      {"ChooseOverlay", [](engine::Node& c, SaveData& s) { ChooseOverlayBuilder::Build(c, s); }},
      {"ChooseImplantOverlay",
       [](engine::Node& c, SaveData& s) { ChooseImplantOverlayBuilder::Build(c, s); }},
      {"MultiSelectOverlay", [](engine::Node& c, SaveData& s) { MultiSelectOverlayBuilder::Build(c, s); }},
      {"BossOverlay", [](engine::Node& c, SaveData& s) { BossOverlayBuilder::Build(c, s); }},
      {"OptionsOverlay", [](engine::Node& c, SaveData& s) { OptionsOverlayBuilder::Build(c, s, true); }},
      {"SeedOverlay", [](engine::Node& c, SaveData&) { SeedOverlayBuilder::Build(c); }},
  };
  for (const Case& c : cases) {
    ScreenFixture f;
    f.world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
    f.world.SetCanvasSize(CanvasManager::CanvasSize(true));
    engine::Node* canvas = nullptr;
    f.Load("Dialog", [&](engine::Scene& scene) {
      f.world.SetBuildScene(&scene);
      canvas = &f.world.CreateNode("Canvas");
      canvas->sizeDelta = f.world.GetCanvasSize();
      c.build(*canvas, f.save);
      f.world.SetBuildScene(nullptr);
    });
    ASSERT_TRUE(canvas) << c.overlay;
    std::vector<engine::Node*> buttons;
    Buttons(*canvas, buttons);
    EXPECT_FALSE(buttons.empty()) << c.overlay;
    for (engine::Node* button : buttons) EXPECT_EQ(OffScreen(*button), "") << c.overlay;
  }
}

// The screens around a run, opened as the game opens them: every button they show lies whole on
// the narrow screen.
template <typename Fixture>
void ExpectShownButtonsOnScreen(const char* scene) {
  Fixture f;
  f.world.template GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
  f.world.SetCanvasSize(CanvasManager::CanvasSize(true));
  f.Open(scene);
  f.Advance(0.1);
  engine::Node* canvas = f.Find("Canvas");
  ASSERT_TRUE(canvas) << scene;
  std::vector<engine::Node*> buttons;
  Buttons(*canvas, buttons);
  int shown = 0;
  for (engine::Node* button : buttons) {
    if (!button->IsActiveInHierarchy()) continue;
    ++shown;
    EXPECT_EQ(OffScreen(*button), "") << scene;
  }
  EXPECT_GT(shown, 0) << scene;
}

TEST(UprightOverlayTest, EveryFrontScreensShownButtonsLieWholeOnTheNarrowScreen) {
  for (const char* scene : {"StartScene", "IntroScene"}) ExpectShownButtonsOnScreen<FrontFixture>(scene);
  for (const char* scene : {"CrewScene", "QuestScene", "SettingsScene", "HistoryScene", "RunSummaryScene"})
    ExpectShownButtonsOnScreen<MenuFixture>(scene);
}

}  // namespace
