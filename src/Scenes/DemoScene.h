#pragma once

namespace engine {
class Scene;
}  // namespace engine

// The scene shown until the game's own scenes exist: a title, rich text in Latin, Chinese and
// Japanese, cards in the three materials (one turning and bobbing), a filling energy bar, a
// clipped ticker and three buttons (PLAY and OPTIONS nudge the cards, QUIT ends the program).
// It is made of ordinary nodes and UI components, animated by tweens, and drawn like any other
// scene through the UI's draw list.
class DemoScene {
 public:
  static constexpr const char* kName = "DemoScene";
  // Creates the scene's nodes under a root named "Canvas".
  static void Build(engine::Scene& scene);
};
