/*
 * Sets up a repeatable run on small test content and drives one screen of it frame by frame. The
 * constructor fixes the random seed, catches the log and fills the save that a scene is then built
 * from; a test adjusts the run, calls Load, and acts and looks through node paths. Clicks go
 * through the event system and need frames to take effect, which Click runs itself. The destructor
 * also checks the log and the world for missing sprites.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Cards/Effects/StandardEffects.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"
#include "support/SpriteCheck.h"

// Goes up two folders: /src/tests/data/fixtures leads to /src/tests/support/ScreenContent. The
// defined path must not end in a slash, since parent_path would then strip only that.
std::filesystem::path ScreenFixture::ContentFolder() {
  // Beside the data tests' fixtures; an absolute path from the build, whatever the working folder.
  return std::filesystem::path(VEX_TEST_FIXTURES).parent_path().parent_path() / "support" / "ScreenContent";
}

ScreenFixture::ScreenFixture() : run(save.standardData) {
  engine::Random::Seed(11);
  engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  engine::ScreenReader::Install(nullptr);
  catalog_ = std::make_unique<CollectionManager>(ContentFolder(), StandardEffects::Registry());
  save.settings.locale = "en";
  std::vector<std::string> texts, names;
  LanguageManager::ReadFolder(ContentFolder() / "Language", texts, names);
  language_ = std::make_unique<LanguageManager>(save, texts, names);

  run.difficulty = *DifficultySettings::Preset(0);
  run.zone = 0;
  run.battle = 0;
  run.zones = {"BASIC|0|0|0", "TWO_GANG|0|0|0", "THREE_GANG|0|0|0", "KINGPIN|0|0|0",
               "BASIC|0|0|0", "TWO_GANG|0|0|0", "THREE_GANG|0|0|0", "THE_PHANTOM|Armour|0|Haste"};
  for (const char* name : {"NOVA", "BRUNO", "KAI", "BOLT"}) run.crew.emplace_back(name);
}

ScreenFixture::~ScreenFixture() {
  spritecheck::ExpectNoneMissing(world, logged, ContentFolder());
  // The sink writes to logged, which is destroyed before world, so it has to go before any member
  // does.
  engine::Log::SetSink({});
}

void ScreenFixture::Load(const std::string& name, std::function<void(engine::Scene&)> build) {
  world.GetService<engine::UIContext>();
  world.GetService<engine::EventSystem>();
  auto& scenes = world.GetService<engine::SceneManager>();
  scenes.Register(name, std::move(build));
  ASSERT_NE(scenes.Load(name), nullptr);
  // One frame wakes the scene, the next starts its components.
  Frames(2);
}

void ScreenFixture::Stub(const std::string& name) {
  world.GetService<engine::SceneManager>().Register(name,
                                                    [this, name](engine::Scene&) { built_.push_back(name); });
}

bool ScreenFixture::Built(const std::string& name) const {
  return std::find(built_.begin(), built_.end(), name) != built_.end();
}

void ScreenFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
}

engine::Node* ScreenFixture::Find(const std::string& path) const {
  return world.Find(path);
}

bool ScreenFixture::Click(const std::string& path) {
  engine::Node* node = Find(path);
  EXPECT_NE(node, nullptr) << path;
  return Click(node);
}

bool ScreenFixture::Click(engine::Node* node) {
  if (!node) return false;
  auto& events = world.GetService<engine::EventSystem>();
  const engine::Vec2 at = node->LocalToWorld(node->GetLocalRect().center());
  events.PointerMoved(at);
  Frames(1);
  // Asked before the press, because the click itself may hide the node or leave the scene. A hit
  // on a child, such as a button's label, counts as well.
  engine::Node* hit = world.GetService<engine::UIContext>().Raycast(at);
  events.PointerDown();
  events.PointerUp();
  Frames(1);
  return hit && (hit == node || hit->IsChildOf(*node));
}

// A missing node fails the test; a node without a Text component just gives an empty string.
std::string ScreenFixture::Text(const std::string& path) const {
  engine::Node* node = Find(path);
  EXPECT_NE(node, nullptr) << path;
  auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
  return label ? label->GetText() : std::string();
}

// A wrong path gives false without failing the test, just like a hidden node.
bool ScreenFixture::Shown(const std::string& path) const {
  engine::Node* node = Find(path);
  return node && node->IsActiveInHierarchy();
}

bool ScreenFixture::Logged(const std::string& line) const {
  return std::find(logged.begin(), logged.end(), line) != logged.end();
}

// The cast is unchecked: it relies on the reader that Install(nullptr) set up in the constructor
// still being in place.
engine::RecordingScreenReader& ScreenFixture::Reader() const {
  return static_cast<engine::RecordingScreenReader&>(engine::ScreenReader::Get());
}
