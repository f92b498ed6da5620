/*
 * Lays a root stretched over the canvas and wires its SceneTransition to a pointer blocker and a
 * row of panels. The panels are created at zero size in the centre, so nothing shows of them until
 * they are given a size.
 */
#include "Scenes/SceneTransitionBuilder.h"

#include <string>

#include "Scenes/SceneKit.h"
#include "UI/SceneTransition.h"

SceneTransition& SceneTransitionBuilder::Build(engine::Node& canvas) {
  engine::Node& root = canvas.CreateChild("Transition");
  root.anchorMin = {0, 0};
  root.anchorMax = {1, 1};
  root.sizeDelta = {0, 0};
  auto& transition = root.AddComponent<SceneTransition>();
  transition.rectTransform = &root;

  engine::Node& blocker = root.CreateChild("Blocker");
  blocker.FillParent();
  // Clear but a raycast target: once active it catches the pointer without being seen. It starts
  // inactive, or the new scene would not take clicks.
  SceneKit::AddImage(blocker, nullptr, engine::Color::Clear(), true);
  blocker.SetActive(false);
  transition.blocker = &blocker;

  engine::Node& container = root.CreateChild("Panels");
  container.FillParent();
  transition.container = &container;
  for (int i = 0; i < kPanels; ++i) {
    // Two stripe patterns take turns across the screen.
    engine::Node& panel =
        SceneKit::Place(container, "Panel" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {0, 0});
    SceneKit::AddImage(panel, i % 2 == 0 ? "Transition/Panel" : "Transition/Panel_Alt");
    transition.panels.emplace_back(&panel);
  }
  return transition;
}
