/*
 * Lays out the summary of a finished run and hands its changing nodes to a RunSummaryScreen
 * component on the canvas. Titles, totals, seed, crew and deck are left blank here, to be filled
 * through the pointers the component receives. One `upright` test picks each panel's place and
 * size, while the contents of a panel are placed the same way in both layouts.
 */
#include "Scenes/RunSummaryScene.h"

#include <algorithm>

#include <string>

#include "Scenes/MenuKit.h"
#include "Scenes/SceneKit.h"
#include "Scenes/SceneTransitionBuilder.h"
#include "UI/RunSummaryScreen.h"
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

void RunSummaryScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  // `saveData` is captured by reference and must live as long as the registration.
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData); });
}

void RunSummaryScene::Build(engine::Scene& scene, SaveData& saveData) {
  engine::World& world = scene.GetWorld();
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
  auto& screen = canvas.AddComponent<RunSummaryScreen>();

  // Upright, the three panels stand one above another across the screen's width.
  const bool upright = canvasSize.y > canvasSize.x;
  // At most 400 wide, with 8 units free on each side of a narrow canvas: 576 gives 400, 324 gives
  // 308.
  const float across = std::min(400.0f, canvasSize.x - 16);
  Node& title = Place(canvas, "Title", {0.5f, 1}, {0, -22}, {across, 20});
  AddText(title, "", 16, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  screen.titleText = &title;
  Node& sub = Place(canvas, "Sub", {0.5f, 1}, {0, -40}, {across, 10});
  AddText(sub, "", 7, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));
  screen.subText = &sub;

  // Upright, the panel spans 83 to 233 above the middle, and the crew panel's top comes 10 units
  // below it. Wide, it ends at x = -26, 10 units short of the crew panel.
  Node& stats = upright ? Place(canvas, "Stats", {0.5f, 0.5f}, {0, 158}, {canvasSize.x - 16, 150})
                        : Place(canvas, "Stats", {0.5f, 0.5f}, {-146, 30}, {240, 150});
  Sliced(AddImage(stats, MenuKit::panelDark), 6);
  Node& statsText = Place(stats, "Text", {0.5f, 1}, {0, -62}, {216, 112});
  AddText(statsText, "", 8, engine::TextAnchor::UpperLeft);
  screen.statsText = &statsText;
  Node& seed = Place(stats, "Seed", {0.5f, 0}, {0, 14}, {216, 12});
  AddText(seed, "", 8, engine::TextAnchor::MiddleLeft, Hex("#f8b800"));
  screen.seedText = &seed;

  Node& crew = upright ? Place(canvas, "Crew", {0.5f, 0.5f}, {0, -2}, {canvasSize.x - 16, 150})
                       : Place(canvas, "Crew", {0.5f, 0.5f}, {126, 30}, {284, 150});
  Sliced(AddImage(crew, MenuKit::panelDark), 6);
  // `crewTexts` sets the number of rows, and `crewPortraits` is indexed by the same `i`, so it
  // must be at least as long.
  for (std::size_t i = 0; i < screen.crewTexts.size(); ++i) {
    // Rows are 35 apart from the panel's top: -22, -57, -92, -127. A fourth portrait ends at -141,
    // inside the 150-high panel; a fifth would fall below it.
    const float y = -22 - 35.0f * static_cast<float>(i);
    Node& portrait = Place(crew, "Portrait" + std::to_string(i), {0, 1}, {24, y}, {28, 28});
    AddImage(portrait, nullptr);
    screen.crewPortraits[i] = &portrait;
    Node& text = Place(crew, "Member" + std::to_string(i), {0, 1}, {160, y}, {228, 30});
    AddText(text, "", 7, engine::TextAnchor::MiddleLeft);
    screen.crewTexts[i] = &text;
  }

  Node& deck = upright ? Place(canvas, "Deck", {0.5f, 0.5f}, {0, -150}, {canvasSize.x - 16, 110})
                       : Place(canvas, "Deck", {0.5f, 0.5f}, {-10, -88}, {524, 58});
  Sliced(AddImage(deck, MenuKit::panelInset), 6);
  // Follows the panel's size in either layout, leaving 8 units at the sides and 5 above and below:
  // 524 x 58 gives 508 x 48.
  Node& deckText = Place(deck, "Text", {0.5f, 0.5f}, {0, 0}, deck.sizeDelta - Vec2{16, 10});
  AddText(deckText, "", 6, engine::TextAnchor::UpperLeft);
  screen.deckText = &deckText;

  Node& again =
      MenuKit::AddButton(canvas, "PlayAgain", {0.5f, 0}, {-64, 18}, {112, 20}, "Default", "PLAY_AGAIN");
  screen.playAgainButton = &again;
  Node& done = MenuKit::AddButton(canvas, "Done", {0.5f, 0}, {64, 18}, {112, 20}, "Primary", "CONTINUE");
  screen.doneButton = &done;
  SceneKit::KeepSafe(again, canvas, false, true);
  SceneKit::KeepSafe(done, canvas, false, true);
  MenuKit::AddScreenGroup(canvas, &done);
  SceneTransitionBuilder::Build(canvas);
  // Ends the span begun at the top of the build, so it has to stay after the last node is made.
  world.SetBuildScene(nullptr);
}
