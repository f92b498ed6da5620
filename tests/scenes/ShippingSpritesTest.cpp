// The battle built from the shipping content draws only sprites the build has painted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/DevEntry.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/UIContext.h"

namespace {

TEST(ShippingSprites, BattleSceneNamesNoMissingSprite) {
  std::vector<std::string> missing;
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) {
    if (line.starts_with("Missing sprite: ")) missing.emplace_back(line);
  });
  {
    engine::World world;
    engine::SpriteRegistry sprites(std::string(VEX_TEST_RESOURCES) + "/Sprites");
    world.GetService<engine::UIContext>().SetSpriteRegistry(&sprites);
    ASSERT_TRUE(world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_TEST_RESOURCES, 3));
    engine::DrawList list;
    for (int second = 0; second < 4; ++second) {
      world.Advance(1.0);
      world.GetService<engine::UIContext>().BuildDrawList(list);
    }
    // Every sprite the scene registered, shown or not yet, must exist.
    for (size_t id = 0; id < sprites.GetCount(); ++id) sprites.Exists(static_cast<int>(id));
  }
  engine::Log::SetSink(previous);
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

}  // namespace
