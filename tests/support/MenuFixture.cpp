#include "MenuFixture.h"

#include <gtest/gtest.h>

#include "Scenes/DevEntry.h"
#include "Scenes/GameServices.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIContext.h"

MenuFixture::MenuFixture() {
  engine::Random::Seed(7);
  engine::ScreenReader::Install(nullptr);
  world.GetService<engine::InputService>().SetResourcesFolder(VEX_TEST_RESOURCES);
  world.GetService<engine::UIContext>();
  world.GetService<engine::EventSystem>();
  world.GetService<engine::SceneManager>().Register("StartScene", [](engine::Scene&) {});
}

MenuFixture::~MenuFixture() {
  engine::ScreenReader::Install(nullptr);
}

bool MenuFixture::Open(const std::string& scene) {
  if (!world.GetService<DevEntry>().OpenScene(scene, VEX_TEST_RESOURCES)) return false;
  Frames(2);
  return CurrentScene() == scene;
}

bool MenuFixture::OpenCredits(const std::string& difficulty, int seed) {
  if (!world.GetService<DevEntry>().StartNewRun(difficulty, VEX_TEST_RESOURCES, seed, "CreditsScene"))
    return false;
  Frames(2);
  return CurrentScene() == "CreditsScene";
}

bool MenuFixture::Reload(const std::string& scene) {
  if (!world.GetService<engine::SceneManager>().Load(scene)) return false;
  Frames(2);
  return CurrentScene() == scene;
}

engine::Node* MenuFixture::Find(const std::string& path) const {
  return world.Find(path);
}

bool MenuFixture::Click(const std::string& path) {
  engine::Node* node = Find(path);
  EXPECT_NE(node, nullptr) << path;
  if (!node) return false;
  const engine::Vec2 at = node->LocalToWorld(node->GetLocalRect().center());
  auto& events = world.GetService<engine::EventSystem>();
  events.PointerMoved(at);
  Frames(1);
  engine::Node* hit = world.GetService<engine::UIContext>().Raycast(at);
  events.PointerDown();
  events.PointerUp();
  Frames(1);
  return hit && (hit == node || hit->IsChildOf(*node));
}

void MenuFixture::Press(engine::Node& node, engine::Vec2 at) {
  auto& events = world.GetService<engine::EventSystem>();
  events.PointerMoved(node.LocalToWorld(at));
  Frames(1);
  events.PointerDown();
  events.PointerUp();
  Frames(1);
}

void MenuFixture::PressKey(engine::Key key, std::optional<engine::Key> modifier) {
  engine::Keyboard& keyboard = world.GetService<engine::InputService>().GetInput().GetKeyboard();
  if (modifier) {
    keyboard.SetKey(*modifier, true);
    Frames(1);
  }
  keyboard.SetKey(key, true);
  Frames(1);
  keyboard.SetKey(key, false);
  if (modifier) keyboard.SetKey(*modifier, false);
  Frames(1);
}

void MenuFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
}

std::string MenuFixture::CurrentScene() const {
  engine::Scene* scene = world.GetActiveScene();
  return scene ? scene->GetName() : std::string();
}

std::optional<StoredData> MenuFixture::Stored() const {
  return SaveSystem().LoadGame();
}

SaveData& MenuFixture::Save() {
  return world.GetService<GameServices>().GetSaveData();
}

engine::RecordingScreenReader& MenuFixture::Reader() const {
  return static_cast<engine::RecordingScreenReader&>(engine::ScreenReader::Get());
}
