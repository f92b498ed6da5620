/*
 * Builds the run history as a node tree and connects it to a HistoryScreen, which receives the
 * rows, the empty notice, the page text and the three buttons. Row labels and page text are
 * created blank, since this code lays out places and reads no run itself. The layout is computed
 * once from the canvas size, with a tighter arrangement when the canvas is taller than wide.
 */
#include "Scenes/HistoryScene.h"

#include <algorithm>

#include <string>

#include "Scenes/MenuKit.h"
#include "Scenes/SceneKit.h"
#include "Scenes/SceneTransitionBuilder.h"
#include "UI/HistoryScreen.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

void HistoryScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  // The builder keeps a reference, so the save data must outlive the registration.
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData); });
}

void HistoryScene::Build(engine::Scene& scene, SaveData& saveData) {
  engine::World& world = scene.GetWorld();
  // Set before the first node is made and reset to null at the end; an early return in between
  // would leave the world still building into this scene.
  world.SetBuildScene(&scene);
  const Vec2 canvasSize = world.GetCanvasSize();

  Node& canvas = world.CreateNode("Canvas");
  canvas.anchorMin = canvas.anchorMax = {0.5f, 0.5f};
  canvas.sizeDelta = canvasSize;
  AddImage(canvas, nullptr, Hex("#140f22"));
  Node& background = Place(canvas, "Background", {0.5f, 0.5f}, {0, 0}, canvasSize);
  SceneKit::Cover(background, canvasSize);
  AddImage(background, "Backgrounds/0", Color{1, 1, 1, 0.25f});
  MenuKit::AddServices(canvas, saveData);
  auto& screen = canvas.AddComponent<HistoryScreen>();

  Node& title = Place(canvas, "Title", {0.5f, 1}, {0, -22}, {300, 20});
  MenuKit::AddKeyText(title, "HISTORY", 16, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));

  // Upright, the list narrows to the screen and the page buttons close in.
  const bool upright = canvasSize.y > canvasSize.x;
  // A 576 wide canvas gives the full 540, a 324 wide one gives 316.
  const float listWidth = std::min(540.0f, canvasSize.x - 8);
  Node& list = Place(canvas, "List", {0.5f, 0.5f}, {0, 14}, {listWidth, 208});
  Sliced(AddImage(list, MenuKit::panelDark), 6);
  for (std::size_t i = 0; i < screen.rows.size(); ++i) {
    // Measured from the list's centre: with eight rows the centres run from 87 down to -88, and a
    // height of 21 leaves a gap of 4 between rows and keeps them inside the 208 high list.
    const float y = 87 - 25.0f * static_cast<float>(i);
    Node& row = MenuKit::MakeButton(list, "Run" + std::to_string(i), {0.5f, 0.5f}, {0, y},
                                    {listWidth - 16, 21}, "", "Default", 7, false);
    Node& label = Place(row, "Label", {0.5f, 0.5f}, {0, 1}, {listWidth - 32, 16});
    AddText(label, "", 7, engine::TextAnchor::MiddleLeft);
    screen.rows[i] = &row;
  }
  Node& empty = Place(list, "Empty", {0.5f, 0.5f}, {0, 0}, {std::min(400.0f, listWidth - 16), 30});
  MenuKit::AddKeyText(empty, "NO_RUNS", 9, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));
  screen.emptyText = &empty;

  Node& page = Place(canvas, "Page", {0.5f, 0}, {0, 40}, {160, 10});
  AddText(page, "", 7, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));
  screen.pageText = &page;
  // Back reaches 48 to each side of the centre. Upright, the page buttons span 64 to 148, which
  // fits a half width of 162; otherwise they span 76 to 172.
  screen.previousButton =
      &MenuKit::AddButton(canvas, "Previous", {0.5f, 0}, {upright ? -106.0f : -124.0f, 18},
                          {upright ? 84.0f : 96.0f, 20}, "Default", "PREVIOUS");
  screen.nextButton = &MenuKit::AddButton(canvas, "Next", {0.5f, 0}, {upright ? 106.0f : 124.0f, 18},
                                          {upright ? 84.0f : 96.0f, 20}, "Default", "NEXT");
  Node& back = MenuKit::AddButton(canvas, "Back", {0.5f, 0}, {0, 18}, {96, 20}, "Primary", "BACK");
  screen.backButton = &back;
  // A pad starts on the newest run; with none the group passes on to the first usable button.
  MenuKit::AddScreenGroup(canvas, screen.rows[0].Get());
  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
}
