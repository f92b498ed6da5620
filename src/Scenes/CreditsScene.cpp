/*
 * Builds the credits scene: a tall page with the run's bosses, highlights and crew statistics
 * followed by the credits proper, and a rank panel that waits hidden above it. Register stores a
 * function that calls Build for the scene. Build creates the CreditsScreen component first and
 * then hands it each part it will fill, move or show. The page is laid out from its top downward
 * at fixed heights, so a change to one section means moving those below it. Headings and the roll
 * get their translated text here, while boxes, score and rank start empty or at zero.
 */
#include "Scenes/CreditsScene.h"

#include <algorithm>

#include "Scenes/BackgroundsBuilder.h"
#include "Scenes/SceneTransitionBuilder.h"

#include <string>

#include "Data/SaveData.h"
#include "Scenes/MenuKit.h"
#include "Scenes/SceneKit.h"
#include "UI/CreditsBox.h"
#include "UI/CreditsScreen.h"
#include "UI/StatBox.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

namespace {

// The last line ends 758 below the top of the page. Each further entry in kRoll takes 52, so one
// more fits, while a second would end at 862 and needs a taller page.
constexpr float kPageHeight = 860;
constexpr const char* kGold = "#f8b800";
constexpr const char* kMuted = "#9c8fc4";

// The credits proper, after the run's own boxes: one heading and one line each.
constexpr const char* kRoll[][2] = {
    {"CREDITS_DESIGN", "CREDITS_DESIGN_BY"},
    {"CREDITS_ART", "CREDITS_ART_BY"},
    {"CREDITS_MUSIC", "CREDITS_MUSIC_BY"},
    {"CREDITS_FONTS", "CREDITS_FONTS_BY"},
};

// The height y is the distance of the heading's centre from the top of the page, negative going
// down.
Node& Heading(Node& page, const char* name, float y, const char* key) {
  Node& node = Place(page, name, {0.5f, 1}, {0, y}, {400, 16});
  AddText(node, CardUtils::Translate(key), 12, engine::TextAnchor::MiddleCenter, Hex(kGold));
  return node;
}

// A picture over a title and a short text, on a dark plate.
CreditsBox& MakeBox(Node& parent, const std::string& name, Vec2 position, float pictureSize) {
  // The picture starts 6 below the top of the box whatever its size, and the title begins 61 below
  // it. A picture of 48 ends at 54, and one larger than 55 would run into the title.
  Node& node = Place(parent, name, {0.5f, 1}, position, {124, 96});
  Sliced(AddImage(node, MenuKit::panelInset), 6);
  auto& box = node.AddComponent<CreditsBox>();
  Node& picture = Place(node, "Image", {0.5f, 1}, {0, -6 - pictureSize / 2}, {pictureSize, pictureSize});
  AddImage(picture, nullptr);
  box.image = &picture;
  Node& title = Place(node, "Title", {0.5f, 0}, {0, 30}, {118, 10});
  AddText(title, "", 8, engine::TextAnchor::MiddleCenter, Hex(kGold));
  box.title = &title;
  Node& text = Place(node, "Text", {0.5f, 0}, {0, 13}, {118, 20});
  AddText(text, "", 7, engine::TextAnchor::MiddleCenter);
  box.text = &text;
  return box;
}

StatBox& MakeStatBox(Node& parent, const std::string& name, Vec2 position) {
  // From the top of the box, the portrait takes 6 to 46, the name 51 to 61 and the statistics 65
  // to 95.
  Node& node = Place(parent, name, {0.5f, 1}, position, {124, 100});
  Sliced(AddImage(node, MenuKit::panelInset), 6);
  auto& box = node.AddComponent<StatBox>();
  Node& portrait = Place(node, "Portrait", {0.5f, 1}, {0, -26}, {40, 40});
  AddImage(portrait, nullptr);
  box.portrait = &portrait;
  Node& label = Place(node, "Name", {0.5f, 0}, {0, 44}, {118, 10});
  AddText(label, "", 8, engine::TextAnchor::MiddleCenter, Hex(kGold));
  box.nameText = &label;
  Node& stats = Place(node, "Stats", {0.5f, 0}, {0, 20}, {100, 30});
  AddText(stats, "", 7, engine::TextAnchor::MiddleCenter);
  box.statText = &stats;
  return box;
}

// Gives the x of a box in a row centred on zero. Three boxes stand at -134, 0 and 134, four at
// -201, -67, 67 and 201; being 124 wide, they are 10 apart. The count must be at least one,
// because count - 1 is unsigned and would wrap at zero.
float Column(size_t index, size_t count) {
  return (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * 134;
}

}  // namespace

void CreditsScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  // The function keeps a reference to the save data, which must therefore outlive the
  // registration.
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData); });
}

void CreditsScene::Build(engine::Scene& scene, SaveData& saveData) {
  engine::World& world = scene.GetWorld();
  // The scene stays set as the world's build scene until the last line of this method clears it. A
  // return added in between would have to clear it too.
  world.SetBuildScene(&scene);
  const Vec2 canvasSize = world.GetCanvasSize();

  Node& canvas = world.CreateNode("Canvas");
  canvas.anchorMin = canvas.anchorMax = {0.5f, 0.5f};
  canvas.sizeDelta = canvasSize;
  AddImage(canvas, nullptr, Hex("#140f22"));
  BackgroundsBuilder::Build(canvas, saveData, 0.3f);
  MenuKit::AddServices(canvas, saveData);

  auto& screen = canvas.AddComponent<CreditsScreen>();
  screen.saveData = &saveData;

  // The page rises through the whole screen. It is laid out for the wide screen's width; upright, it
  // is shown smaller to fit that width, on a screen as many of its units tall as fit.
  const float fit = std::min(1.0f, canvasSize.x / 576);
  // On a canvas of 360 x 640 the fit is 0.625 and the layout size 576 x 1024, which the
  // container's scale brings back to 360 x 640. From a width of 576 on, the fit is 1 and both
  // sizes are the same.
  const Vec2 screenSize{canvasSize.x / fit, canvasSize.y / fit};
  Node& container = Place(canvas, "Container", {0.5f, 0.5f}, {0, 0}, screenSize);
  container.localScale = {fit, fit, 1};
  // The scrolling node and the page lie inside the scaled container, so their positions count in
  // layout units and not in canvas units.
  Node& scrolling = Place(container, "Scrolling", {0.5f, 0.5f}, {0, 0}, screenSize);
  Node& page = Place(scrolling, "Content", {0.5f, 0.5f}, {0, 0}, {screenSize.x, kPageHeight});
  screen.container = &container;
  screen.scrollingSection = &scrolling;
  screen.content = &page;

  Node& logo = Place(page, "Logo", {0.5f, 1}, {0, -30}, {150, 41});
  AddImage(logo, MenuKit::logo);
  Node& thanks = Place(page, "Thanks", {0.5f, 1}, {0, -70}, {440, 14});
  AddText(thanks, CardUtils::Translate("THANKS_FOR_PLAYING"), 9, engine::TextAnchor::MiddleCenter);

  // Three bosses, or four in a run with the extra sector; the row is centred on those shown.
  Heading(page, "BossesTitle", -100, "BOSSES_DEFEATED");
  // Thirteen zones or more give a row of four. All the boxes of the screen are made in either
  // case: with a count of three, a box with index 3 lands at x 268, to the right of the centred
  // row.
  const size_t bosses = saveData.GetData().zones.size() > 12 ? 4 : 3;
  for (size_t i = 0; i < screen.bossBoxes.size(); ++i)
    screen.bossBoxes[i] = &MakeBox(page, "Boss" + std::to_string(i), {Column(i, bosses), -162}, 48);

  // The boss boxes end 210 below the top of the page, and this heading starts at 224.
  Heading(page, "HighlightsTitle", -232, "CREW_HIGHLIGHTS");
  // The count of three is written out in the body, so it has to change together with the size of
  // highlightBoxes, or the row is no longer centred. The same holds for the four in the statistics
  // row below.
  for (size_t i = 0; i < screen.highlightBoxes.size(); ++i)
    screen.highlightBoxes[i] = &MakeBox(page, "Highlight" + std::to_string(i), {Column(i, 3), -294}, 40);

  Heading(page, "StatsTitle", -364, "CREW_STATS");
  for (size_t i = 0; i < screen.statBoxes.size(); ++i)
    screen.statBoxes[i] = &MakeStatBox(page, "Stats" + std::to_string(i), {Column(i, 4), -428});

  float y = -520;
  // The step of 52 covers a heading and its line. The line is a child of the heading, 16 below it,
  // so the pair moves as one.
  for (size_t i = 0; i < std::size(kRoll); ++i, y -= 52) {
    Node& heading = Place(page, "Roll" + std::to_string(i), {0.5f, 1}, {0, y}, {400, 12});
    AddText(heading, CardUtils::Translate(kRoll[i][0]), 9, engine::TextAnchor::MiddleCenter, Hex(kGold));
    Node& line = Place(heading, "Line", {0.5f, 0.5f}, {0, -16}, {440, 20});
    AddText(line, CardUtils::Translate(kRoll[i][1]), 8, engine::TextAnchor::MiddleCenter);
  }
  // The loop has already stepped y past the last entry, to -520 - 4 * 52 = -728, so this line is
  // centred at -748.
  Node& end = Place(page, "TheEnd", {0.5f, 1}, {0, y - 20}, {300, 20});
  AddText(end, CardUtils::Translate("CREDITS_THE_END"), 14, engine::TextAnchor::MiddleCenter, Hex(kGold));

  // The button belongs to the canvas and not to the page, so it neither scrolls away nor shrinks
  // with the container.
  Node& skip = MenuKit::MakeButton(canvas, "Skip", {1, 0}, {-44, 20}, {64, 18}, CardUtils::Translate("SKIP"));
  screen.skipButton = &skip;

  // The rank panel, over the page once the run is scored.
  Node& rank = Place(canvas, "RankBox", {0.5f, 0.5f}, {0, 0}, canvasSize);
  AddImage(rank, nullptr, Color{0.05f, 0.03f, 0.1f, 0.7f}, true);
  Node& panel = Place(rank, "Panel", {0.5f, 0.5f}, {0, 0}, {240, 200});
  Sliced(AddImage(panel, MenuKit::panelPopup, Color::White(), true), 8);
  Node& rankTitle = Place(panel, "RankTitle", {0.5f, 1}, {0, -18}, {200, 14});
  AddText(rankTitle, CardUtils::Translate("RANK"), 10, engine::TextAnchor::MiddleCenter, Hex(kMuted));
  Node& letter = Place(panel, "Rank", {0.5f, 1}, {0, -58}, {64, 64});
  AddImage(letter, nullptr);
  screen.rankImage = &letter;
  // Picture i belongs to letter i of rankLetters, which therefore needs an entry for each slot in
  // ranks. The letter's image stays empty until the rank is known.
  for (size_t i = 0; i < screen.ranks.size(); ++i)
    screen.ranks[i] = std::string("Ranks/") + CreditsScreen::rankLetters[i];

  // Label and number meet around the centre line: the label is set right and ends at -4, the
  // number is set left and starts at 4, so the gap stays the same however long the score is.
  Node& scoreLabel = Place(panel, "ScoreLabel", {0.5f, 1}, {-44, -104}, {80, 12});
  AddText(scoreLabel, CardUtils::Translate("SCORE"), 8, engine::TextAnchor::MiddleRight, Hex(kMuted));
  Node& score = Place(panel, "Score", {0.5f, 1}, {44, -104}, {80, 14});
  AddText(score, "0", 12, engine::TextAnchor::MiddleLeft, Hex(kGold));
  screen.scoreText = &score;
  Node& difficulty = Place(panel, "Difficulty", {0.5f, 1}, {0, -122}, {200, 12});
  AddText(difficulty, "", 8, engine::TextAnchor::MiddleCenter);
  screen.difficultyText = &difficulty;

  Node& reward = Place(panel, "Reward", {0.5f, 1}, {0, -142}, {200, 14});
  // The crown spans x -38 to -22 of the reward row and the text starts at -18, which centres the
  // pair only roughly, depending on the text's length.
  Node& crown = Place(reward, "Crown", {0.5f, 0.5f}, {-30, 0}, {16, 13});
  AddImage(crown, nullptr);
  screen.crownImage = &crown;
  Node& rewardText = Place(reward, "Text", {0.5f, 0.5f}, {32, 0}, {100, 12});
  AddText(rewardText, "", 8, engine::TextAnchor::MiddleLeft, Hex(kGold));
  screen.rewardText = &rewardText;
  // The loop below runs over the slots of screen.crowns, so this list needs a name for each of
  // them, in the order in which the screen indexes them.
  const char* crowns[] = {"Crowns/White", "Crowns/Gold", "Crowns/Blue", "Crowns/Red"};
  for (size_t i = 0; i < screen.crowns.size(); ++i) screen.crowns[i] = crowns[i];

  Node& endGame = MenuKit::MakeButton(panel, "EndGame", {0.5f, 0}, {0, 20}, {100, 20},
                                      CardUtils::Translate("END_GAME"), "Primary");
  screen.endGameButton = &endGame;
  screen.rankBox = &rank;
  // The screen and the rank panel have separate input groups, so that focus starts on the skip
  // button while the page runs and on the end button once the panel is shown.
  MenuKit::AddScreenGroup(canvas, &skip);
  MenuKit::AddOverlayGroup(rank, &endGame, false);
  rank.SetActive(false);
  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
}
