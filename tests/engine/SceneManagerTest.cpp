/*
 * Follows scenes through SceneManager: builders are registered by name, then loaded at once or
 * asynchronously. An asynchronous load builds its scene but holds it back until
 * allowSceneActivation is set and the world steps again; only then do components awake and the old
 * scene's nodes go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::World;

struct Marker : engine::Component {
  int* awakes;
  explicit Marker(int* counter) : awakes(counter) {}
  void Awake() override { ++*awakes; }
};

TEST(SceneManager, ActivationWaitsUntilAllowedAndReplacesTheOldScene) {
  World world;
  auto& scenes = world.GetService<engine::SceneManager>();
  int awakes = 0;
  scenes.Register("FirstScene", [](engine::Scene&) { World::Current()->CreateNode("First"); });
  scenes.Register("SecondScene", [&](engine::Scene&) {
    World::Current()->CreateNode("Second").AddComponent<Marker>(&awakes);
  });
  scenes.Load("FirstScene");
  // Created while FirstScene is active, this node would go with it if it were not marked to
  // persist.
  world.DontDestroyOnLoad(world.CreateNode("Music"));
  ASSERT_NE(world.Find("First"), nullptr);

  auto load = scenes.LoadAsync("SecondScene");
  ASSERT_TRUE(load);
  // A whole second passes, yet progress stops at 0.9 until activation is allowed.
  world.Advance(1.0);
  EXPECT_FLOAT_EQ(load->GetProgress(), 0.9f);
  EXPECT_EQ(awakes, 0) << "built but held back";
  EXPECT_NE(world.Find("First"), nullptr);
  EXPECT_EQ(world.Find("Second"), nullptr) << "not findable before activation";

  load->allowSceneActivation = true;
  // A step of zero time is enough to activate.
  world.Step(0.0);
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(awakes, 1);
  EXPECT_EQ(world.Find("First"), nullptr);
  EXPECT_NE(world.Find("Second"), nullptr);
  EXPECT_NE(world.Find("Music"), nullptr) << "persistent nodes survive";
  EXPECT_EQ(scenes.GetActiveScene()->GetName(), "SecondScene");
}

TEST(SceneManager, UnknownSceneIsLoggedAndNothingChanges) {
  World world;
  auto& scenes = world.GetService<engine::SceneManager>();
  std::vector<std::string> lines;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Both ways of loading return null and log one line each.
  EXPECT_EQ(scenes.LoadAsync("ShopScene"), nullptr);
  EXPECT_EQ(scenes.Load("ShopScene"), nullptr);
  engine::Log::SetSink(previous);
  EXPECT_EQ(lines, (std::vector<std::string>{"Unknown scene: ShopScene", "Unknown scene: ShopScene"}));
}

}  // namespace
