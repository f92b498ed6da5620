/*
 * Sets up a world for menu tests, with its own platform, log and data folder, and drives it with
 * pointer clicks and frames of a sixtieth of a second. The constructor installs the global parts
 * before it loads the content and registers scenes, and the destructor checks for missing sprites
 * before it puts those globals back. A test usually calls Store, then Open, then Click and
 * Advance.
 */
#include "support/FrontFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Scenes/GameServices.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIContext.h"
#include "support/SpriteCheck.h"

namespace {

GameServices& Services(engine::World& world) {
  return world.GetService<GameServices>();
}

}  // namespace

// saveData refers to the record inside the world's GameServices, so it follows what the game does
// to it. `world` is declared before it in the class, which makes this initialiser valid.
FrontFixture::FrontFixture() : saveData(Services(world).GetSaveData()) {
  auto owned = std::make_unique<Platform>(data.Path());
  platform = owned.get();
  previous_ = engine::Platform::Install(std::move(owned));
  // A fixed seed makes random choices repeat from run to run.
  engine::Random::Seed(11);
  engine::ScreenReader::Install(nullptr);
  engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  world.GetService<engine::UIContext>();
  world.GetService<engine::EventSystem>();
  world.GetService<engine::InputService>().SetResourcesFolder(VEX_TEST_RESOURCES);
  auto& scenes = world.GetService<engine::SceneManager>();
  for (const char* name :
       {"CrewScene", "QuestScene", "SettingsScene", "NewsScene", "ShopScene", "CreditsScene"}) {
    scenes.Register(name, [&world = world](engine::Scene&) { world.CreateNode("Canvas"); });
  }
  EXPECT_TRUE(Services(world).Load(VEX_TEST_RESOURCES));
  Services(world).RegisterScenes();
}

// The sprite check reads the world and the captured log, so it runs first. The sink must be
// cleared here because it writes into `log`, a member of this object.
FrontFixture::~FrontFixture() {
  spritecheck::ExpectNoneMissing(world, log);
  world.GetService<engine::SceneManager>();
  engine::Log::SetSink({});
  engine::ScreenReader::Install(nullptr);
  engine::Platform::Install(std::move(previous_));
}

void FrontFixture::Store(const SaveData& stored) const {
  EXPECT_TRUE(SaveSystem().SaveGame(stored));
}

// The assertion only leaves this function, so the test itself goes on after a failed load. The
// single step gives the new scene its first frame.
void FrontFixture::Open(const std::string& scene) {
  ASSERT_NE(world.GetService<engine::SceneManager>().Load(scene), nullptr) << scene;
  world.Step(1.0 / 60);
}

void FrontFixture::Advance(double seconds) {
  world.Advance(seconds);
}

engine::Node* FrontFixture::Find(const std::string& path) const {
  return world.Find(path);
}

// The raycast comes before the press, because the click may change the screen. The press is sent
// even when something else lies on top; the result only tells whether the topmost hit was the node
// or a descendant, such as a button's label.
bool FrontFixture::Click(const std::string& path) {
  engine::Node* node = Find(path);
  EXPECT_NE(node, nullptr) << path;
  if (!node) return false;
  auto& events = world.GetService<engine::EventSystem>();
  const engine::Vec2 at = node->LocalToWorld(node->GetLocalRect().center());
  events.PointerMoved(at);
  world.Step(1.0 / 60);
  engine::Node* hit = world.GetService<engine::UIContext>().Raycast(at);
  events.PointerDown();
  events.PointerUp();
  world.Step(1.0 / 60);
  return hit && (hit == node || hit->IsChildOf(*node));
}

std::string FrontFixture::ActiveScene() {
  engine::Scene* scene = world.GetService<engine::SceneManager>().GetActiveScene();
  return scene ? scene->GetName() : std::string();
}

engine::Node* FrontFixture::Selected() {
  return world.GetService<engine::EventSystem>().GetSelected();
}

engine::Gamepad& FrontFixture::ConnectPad() {
  return world.GetService<engine::InputService>().GetInput().AddGamepad(
      engine::DeviceLayout::XInputController, "Xbox Wireless Controller");
}

// The cast is unchecked: it holds only while the installed reader is a RecordingScreenReader.
engine::RecordingScreenReader& FrontFixture::Reader() const {
  return static_cast<engine::RecordingScreenReader&>(engine::ScreenReader::Get());
}

// Matches a whole line exactly, unlike LogCapture::Contains, which looks for a part of one.
bool FrontFixture::Logged(const std::string& line) const {
  return std::find(log.begin(), log.end(), line) != log.end();
}
