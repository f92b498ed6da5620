#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scenes/DemoScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/render/sdl/WorldInputSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"
#include "support/DataFixtures.h"

namespace {

using engine::Node;
using engine::PointerButton;
using engine::PointerKind;
using engine::Vec2;

struct QuitPlatform : datatest::FixedPlatform {
  QuitPlatform() : FixedPlatform(std::filesystem::temp_directory_path()) {}
  void Quit() override { quit = true; }
  bool IsQuitRequested() const override { return quit; }
  bool quit = false;
};

// The demo as the executable runs it: the game's fonts, the scene loaded by name, window input
// through the world's sink.
class DemoSceneTest : public testing::Test {
 protected:
  DemoSceneTest() {
    auto owned = std::make_unique<QuitPlatform>();
    platform = owned.get();
    previous = engine::Platform::Install(std::move(owned));
    fonts.LoadGameFonts(VEX_TEST_RESOURCES "/Fonts");
    auto& ui = world.GetService<engine::UIContext>();
    ui.SetFontProvider(&fonts);
    ui.SetDefaultFont("unifont");
    ui.SetSpriteRegistry(&sprites);
    auto& scenes = world.GetService<engine::SceneManager>();
    scenes.Register(DemoScene::kName, [](engine::Scene& scene) { DemoScene::Build(scene); });
    datatest::LogCapture log;
    scenes.Load(DemoScene::kName);
    world.Step(1.0 / 60);
    engine::DrawList list;
    ui.BuildDrawList(list);
    buildLog = log.Lines();
  }
  ~DemoSceneTest() override { engine::Platform::Install(std::move(previous)); }

  Node& Find(const char* path) {
    Node* node = world.Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  void Click(Vec2 at) {
    sink.OnPointerMoved(PointerKind::Mouse, 0, at);
    sink.OnPointerDown(PointerKind::Mouse, 0, PointerButton::Left, at);
    sink.OnPointerUp(PointerKind::Mouse, 0, PointerButton::Left, at);
  }

  engine::TtfFontProvider fonts;
  engine::SpriteRegistry sprites{VEX_TEST_RESOURCES "/Sprites"};
  engine::World world;
  engine::WorldInputSink sink{world};
  QuitPlatform* platform = nullptr;
  std::unique_ptr<engine::Platform> previous;
  std::vector<std::string> buildLog;  // from building and drawing the first frame
};

TEST_F(DemoSceneTest, EverythingIsDrawnThroughTheUiIncludingTheThreeScripts) {
  engine::DrawList list;
  world.GetService<engine::UIContext>().BuildDrawList(list);
  int clips = 0, texts = 0;
  for (const engine::DrawCommand& command : list.Commands()) {
    clips += command.kind == engine::DrawCommand::Kind::PushClip;
    texts += command.kind == engine::DrawCommand::Kind::Text;
  }
  // One command for every label of the scene: nothing draws itself beside the UI.
  EXPECT_EQ(texts, static_cast<int>(Find("Canvas").GetComponentsInChildren<engine::Text>().size()));
  EXPECT_EQ(clips, 1);  // the ticker
  // Nothing went wrong on the way (an unknown font logs), and every sprite it names is there.
  EXPECT_TRUE(buildLog.empty()) << buildLog.front();
  for (engine::Image* image : Find("Canvas").GetComponentsInChildren<engine::Image>())
    EXPECT_TRUE(sprites.Exists(image->GetActiveSpriteId())) << image->GetNode().name;
  // Each of these labels is drawn, on the lines it lays out to, with no glyph left unresolved.
  for (const char* path : {"Canvas/Panel/Welcome", "Canvas/Panel/Chinese", "Canvas/Panel/Japanese"}) {
    const engine::Text* label = Find(path).GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr) << path;
    const engine::TextLayout& layout = label->GetLayout();
    EXPECT_EQ(layout.GetLineCount(), std::string(path).ends_with("Welcome") ? 2 : 1) << path;
    for (const auto& glyph : layout.GetGlyphs())
      EXPECT_GE(glyph.font, 0) << path << " U+" << std::hex << static_cast<uint32_t>(glyph.codepoint);
    EXPECT_LE(layout.GetSize().x, Find(path).GetSize().x) << path;
  }
  const engine::Text* chinese = Find("Canvas/Panel/Chinese").GetComponent<engine::Text>();
  EXPECT_EQ(chinese->GetLayout().GetGlyphs()[0].font, fonts.FindFont("wqy-zenhei"));
  // The three materials.
  EXPECT_EQ(Find("Canvas/GreyCard").GetComponent<engine::Image>()->material, engine::Material::Grey);
  EXPECT_EQ(Find("Canvas/FoilCard/Art").GetComponent<engine::Image>()->material, engine::Material::Foil);
}

TEST_F(DemoSceneTest, TheCardTurnsAndBobsTheBarFillsAndTheTickerSlides) {
  Node& card = Find("Canvas/Card");
  Node& line = Find("Canvas/Ticker/Text");
  Node& fill = Find("Canvas/EnergyBar/Fill");
  float lowest = 1e9f, highest = -1e9f, widest = 0, fullest = 0;
  const float start = line.anchoredPosition.x;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    world.Step(1.0 / 60);
    lowest = std::min(lowest, card.anchoredPosition.y);
    highest = std::max(highest, card.anchoredPosition.y);
    widest = std::max(widest, card.localEulerAngles.y);
    fullest = std::max(fullest, fill.GetSize().x);
  }
  EXPECT_GT(highest - lowest, 6);
  EXPECT_GT(widest, 90);  // turned past edge-on
  EXPECT_GT(fullest, 0.9f * Find("Canvas/EnergyBar").GetSize().x);
  EXPECT_NE(line.anchoredPosition.x, start);
  // The ticker jumps back by one copy of its message, never further than that.
  EXPECT_LE(line.anchoredPosition.x, 0);
  EXPECT_GT(line.anchoredPosition.x, -line.GetComponent<engine::Text>()->GetPreferredWidth() / 2);
}

TEST_F(DemoSceneTest, ButtonsLightUpUnderThePointerAndQuitAsksThePlatform) {
  Node& play = Find("Canvas/PLAYButton");
  Node& quit = Find("Canvas/QUITButton");
  auto* playButton = play.GetComponent<engine::Button>();
  // PLAY starts selected for the arrows and pads.
  EXPECT_EQ(world.GetService<engine::EventSystem>().GetSelected(), &play);
  sink.OnPointerMoved(PointerKind::Mouse, 0, quit.GetWorldPosition());
  world.Step(1.0 / 60);
  EXPECT_EQ(quit.GetComponent<engine::Button>()->GetCurrentState(), engine::Selectable::State::Highlighted);

  Click(play.GetWorldPosition());  // on the label: it passes the pointer to the button
  EXPECT_EQ(playButton->GetCurrentState(), engine::Selectable::State::Selected);
  world.Step(0.1);
  EXPECT_NE(Find("Canvas/Card").localScale.x, 1.0f);  // the card punches
  EXPECT_NE(Find("Canvas/Status").GetComponent<engine::Text>()->GetText().find("PLAY"), std::string::npos);
  EXPECT_FALSE(platform->quit);

  Click(quit.GetWorldPosition());
  EXPECT_TRUE(platform->quit);
}

TEST_F(DemoSceneTest, NudgesNeverLeaveACardOffItsRest) {
  // Pressing faster than a punch lasts ends the last punch first, so the scale never drifts.
  const Vec2 play = Find("Canvas/PLAYButton").GetWorldPosition();
  const Vec2 options = Find("Canvas/OPTIONSButton").GetWorldPosition();
  for (int i = 0; i < 10; ++i) {
    Click(i % 3 == 2 ? options : play);
    world.Step(0.05);
  }
  world.Advance(1);
  EXPECT_FLOAT_EQ(Find("Canvas/Card").localScale.x, 1);
  EXPECT_FLOAT_EQ(Find("Canvas/GreyCard").localEulerAngles.z, 0);
}

}  // namespace
