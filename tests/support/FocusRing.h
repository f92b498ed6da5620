#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class World;
}  // namespace engine
class SdlDevices;

// A screen's focus as a keyboard player meets it: which controls can be used now, which of them
// the arrow keys reach from the first focus, and whether Return presses each one.
//
//   const auto reached = focusring::Reach(f.world, keys);
//   EXPECT_EQ(focusring::Missing(f.world, reached), std::vector<std::string>{});
namespace focusring {

// The controls a player can use now: shown, interactable buttons and sliders outside any
// pop-up that holds the input, in reading order.
std::vector<engine::Node*> Controls(engine::World& world);
// Every control the arrow keys reach: Down gives the screen its focus, then each arrow is tried
// from each control reached (the focus put back on it first, as a player would have it).
std::vector<engine::Node*> Reach(engine::World& world, SdlDevices& keys);
// The paths of the controls the walk did not reach.
std::vector<std::string> Missing(engine::World& world, const std::vector<engine::Node*>& reached);
// The node's path from its root ("Canvas/Menu/NewGame"), as World::Find takes it.
std::string PathOf(const engine::Node& node);
// For each reached button: a fresh screen from `open`, the focus on that button, Return; the
// paths of the buttons whose click did not come.
std::vector<std::string> Unpressed(engine::World& world, SdlDevices& keys,
                                   const std::vector<std::string>& buttons,
                                   const std::function<void()>& open);

}  // namespace focusring
