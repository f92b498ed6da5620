#include "Scenes/BackgroundsBuilder.h"

#include <string>

#include "Scenes/SceneKit.h"
#include "UI/Backgrounds.h"

Backgrounds& BackgroundsBuilder::Build(engine::Node& canvas, SaveData& saveData, float alpha) {
  // The art's own size, which the scale by the canvas's height grows to cover an upright canvas.
  engine::Node& root = SceneKit::Place(canvas, "Background", {0.5f, 0.5f}, {0, 0}, {576, 324});
  auto& backgrounds = root.AddComponent<Backgrounds>();
  backgrounds.saveData = &saveData;
  backgrounds.canvasRect = &canvas;
  backgrounds.rectTransform = &root;
  for (int i = 0; i < kCount; ++i) {
    engine::Node& picture = root.CreateChild(std::to_string(i));
    picture.FillParent();
    SceneKit::AddImage(picture, ("Backgrounds/" + std::to_string(i)).c_str(), engine::Color{1, 1, 1, alpha});
    backgrounds.backgrounds.emplace_back(&picture);
  }
  return backgrounds;
}
