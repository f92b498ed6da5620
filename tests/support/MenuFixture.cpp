/*
 * Loads the game's services into a world of its own and plays menu scenes through pointer, keys
 * and time. Members are built in declaration order, so the log capture, folder and fixed platform
 * are in place before the world exists and outlast it. Scenes are entered either straight through
 * the SceneManager (Open) or through DevEntry (OpenStored, OpenCredits). Input helpers step the
 * world themselves, so their effect can be checked as soon as they return.
 */
#include "support/MenuFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Scenes/DevEntry.h"
#include "Scenes/GameServices.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"
#include "support/SpriteCheck.h"

// Throws when the resources cannot be loaded, which ends the test at once instead of letting it
// run on empty content.
MenuFixture::MenuFixture(bool standIns) {
  engine::ScreenReader::Install(nullptr);
  world.GetService<engine::InputService>().SetResourcesFolder(VEX_TEST_RESOURCES);
  world.GetService<engine::UIContext>();
  world.GetService<engine::EventSystem>();
  auto& services = world.GetService<GameServices>();
  if (!services.Load(VEX_TEST_RESOURCES)) throw std::runtime_error("no built resources");
  services.LoadStoredData();
  // Set after LoadStoredData, so that loading cannot replace the locale.
  save().settings.locale = "en";
  auto& scenes = world.GetService<engine::SceneManager>();
  for (const char* name : {"StartScene", "IntroScene", "NewsScene", "ShopScene"}) {
    if (!standIns) break;
    const std::string scene = name;
    // The lambda copies the name, since it runs long after this loop has ended. The build scene is
    // set only around CreateNode, so that nodes made later are not tied to this scene.
    scenes.Register(scene, [scene](engine::Scene& built) {
      built.GetWorld().SetBuildScene(&built);
      built.GetWorld().CreateNode(scene);
      built.GetWorld().SetBuildScene(nullptr);
    });
  }
  services.RegisterScenes();
}

// This body runs before any member is destroyed, so both the world and the captured lines are
// still there to check.
MenuFixture::~MenuFixture() {
  spritecheck::ExpectNoneMissing(world, log.Lines());
}

SaveData& MenuFixture::save() {
  return world.GetService<GameServices>().GetSaveData();
}

void MenuFixture::Open(const std::string& scene) {
  ASSERT_NE(world.GetService<engine::SceneManager>().Load(scene), nullptr) << scene;
  Advance(0.1);
}

// A successful DevEntry call is not enough: after two frames the active scene must also bear the
// requested name, so ending up in another scene counts as failure.
bool MenuFixture::OpenStored(const std::string& scene) {
  if (!world.GetService<DevEntry>().OpenScene(scene, VEX_TEST_RESOURCES)) return false;
  Frames(2);
  engine::Scene* now = world.GetService<engine::SceneManager>().GetActiveScene();
  return now && now->GetName() == scene;
}

bool MenuFixture::OpenCredits(const std::string& difficulty, int seed) {
  if (!world.GetService<DevEntry>().StartNewRun(difficulty, VEX_TEST_RESOURCES, seed, "CreditsScene"))
    return false;
  Frames(2);
  engine::Scene* now = world.GetService<engine::SceneManager>().GetActiveScene();
  return now && now->GetName() == "CreditsScene";
}

void MenuFixture::Advance(double seconds) {
  world.Advance(seconds);
}

engine::Node* MenuFixture::Find(const std::string& path) const {
  return world.Find(path);
}

// The hit is looked up before the press, while the screen is still as the pointer found it. A hit
// on a descendant of the node counts as well, and the press is sent whatever was hit.
bool MenuFixture::Click(const std::string& path) {
  engine::Node* node = Find(path);
  EXPECT_NE(node, nullptr) << path;
  if (!node) return false;
  auto& events = world.GetService<engine::EventSystem>();
  const engine::Vec2 at = node->LocalToWorld(node->GetLocalRect().center());
  events.PointerMoved(at);
  world.Step(1.0 / 60.0);
  engine::Node* hit = world.GetService<engine::UIContext>().Raycast(at);
  events.PointerDown();
  events.PointerUp();
  world.Step(1.0 / 60.0);
  return hit && (hit == node || hit->IsChildOf(*node));
}

// Press and release each get a frame of their own; without the step between them, no frame would
// see the key down.
void MenuFixture::PressKey(engine::Key key) {
  auto& input = world.GetService<engine::InputService>().GetInput();
  input.GetKeyboard().SetKey(key, true);
  world.Step(1.0 / 60.0);
  input.GetKeyboard().SetKey(key, false);
  world.Step(1.0 / 60.0);
}

// Takes four frames: modifier down, the key's two frames, modifier up. The modifier is therefore
// held for the whole press and release.
void MenuFixture::PressKey(engine::Key key, engine::Key modifier) {
  auto& keyboard = world.GetService<engine::InputService>().GetInput().GetKeyboard();
  keyboard.SetKey(modifier, true);
  world.Step(1.0 / 60.0);
  PressKey(key);
  keyboard.SetKey(modifier, false);
  world.Step(1.0 / 60.0);
}

// Unlike Click, this does not report what lay under the pointer. It suits controls where the spot
// matters, such as a slider pressed near one end.
void MenuFixture::Press(engine::Node& node, engine::Vec2 at) {
  auto& events = world.GetService<engine::EventSystem>();
  events.PointerMoved(node.LocalToWorld(at));
  world.Step(1.0 / 60.0);
  events.PointerDown();
  events.PointerUp();
  world.Step(1.0 / 60.0);
}

void MenuFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
}

engine::RecordingScreenReader& MenuFixture::Reader() const {
  return static_cast<engine::RecordingScreenReader&>(engine::ScreenReader::Get());
}

// Not a plain query: it moves the world on by 0.6 seconds, so timers and animations advance too.
// The result is empty when no scene is active.
std::string MenuFixture::SceneNow() {
  // Long enough for a scene transition to cover the screen and switch.
  Advance(0.6);
  engine::Scene* scene = world.GetService<engine::SceneManager>().GetActiveScene();
  return scene ? scene->GetName() : "";
}

// Reads the stored file through SaveSystem, whereas save() gives the record in memory; the two
// differ until the game saves.
std::optional<StoredData> MenuFixture::Saved() const {
  return SaveSystem().LoadGame();
}

bool MenuFixture::Shown(const std::string& path) const {
  return Display::IsShown(engine::Ref<engine::Node>(Find(path)));
}

std::string MenuFixture::TextOf(const std::string& path) const {
  return Display::GetText(engine::Ref<engine::Node>(Find(path)));
}
