/*
 * Lays out the daily quest screen as a tree of nodes and hands those that change or get pressed to
 * one QuestScreen component. Registering only stores a builder, and the nodes are made when that
 * builder is run for a scene. Text that depends on the day or the player starts empty here, while
 * fixed labels are translated during the build. The info pop-up hangs from the canvas beside the
 * screen node rather than inside it, with an input group of its own.
 */
#include "Scenes/QuestScene.h"

#include "Scenes/SceneTransitionBuilder.h"

#include <string>

#include "Controller/InputGroup.h"
#include "CrewScreen/ClassOverlay.h"
#include "CrewScreen/SelectedCrewBox.h"
#include "Data/SaveData.h"
#include "Scenes/ClassOverlayBuilder.h"
#include "Scenes/CrewWidgets.h"
#include "Scenes/SceneKit.h"
#include "UI/QuestScreen.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

void QuestScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  // The builder keeps a reference to `saveData`, so the save data must outlive the registration.
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData); });
}

void QuestScene::Build(engine::Scene& scene, SaveData& saveData) {
  engine::World& world = scene.GetWorld();
  // Set for the length of the build and cleared on the last line; a return added in between would
  // leave it pointing at this scene.
  world.SetBuildScene(&scene);
  Node& canvas = CrewWidgets::Canvas(world, saveData);
  Node& background = Place(canvas, "Background", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  // Replaces the size given just above with 576 x 324 and a scale. An upright 324 x 576 canvas
  // takes the larger ratio, 576 / 324 = 1.78, so the picture becomes 1024 x 576 and its sides are
  // cut off.
  SceneKit::Cover(background, canvas.sizeDelta);
  AddImage(background, "Backgrounds/3", Color{1, 1, 1, 0.25f});

  Node& screenNode = Place(canvas, "Screen", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  auto& screen = screenNode.AddComponent<QuestScreen>();
  screen.saveData = &saveData;

  Node& title = Place(screenNode, "Title", {0.5f, 1}, {0, -20}, {300, 18});
  AddText(title, CardUtils::Translate("QUEST"), 14, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  Node& day = Place(screenNode, "Day", {0.5f, 1}, {0, -36}, {300, 10});
  AddText(day, "", 8, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));
  screen.dayText = &day;

  // The day's score and streak.
  Node& scoreBox = Place(screenNode, "Score", {0.5f, 1}, {0, -62}, {220, 30});
  Sliced(AddImage(scoreBox, "UI/Panel/Inset"), 6);
  Node& score = Place(scoreBox, "Text", {0.5f, 0.5f}, {0, 0}, {210, 26});
  AddText(score, "", 8, engine::TextAnchor::MiddleCenter);
  screen.hiScoreText = &score;

  // Only the holder is made here. The three boxes go in at the end, because each needs the class
  // page, which is built after the screen.
  Node& boxes = Place(screenNode, "Crew", {0.5f, 0.5f}, {0, 24}, {400, 112});

  // The challenge.
  Node& challengeBox = Place(screenNode, "Challenge", {0.5f, 0.5f}, {0, -62}, {300, 34});
  Sliced(AddImage(challengeBox, "UI/Panel/Dark"), 6);
  Node& challengeTitle = Place(challengeBox, "Title", {0.5f, 1}, {0, -8}, {290, 10});
  AddText(challengeTitle, CardUtils::Translate("CHALLENGE"), 7, engine::TextAnchor::MiddleCenter,
          Hex("#9c8fc4"));
  Node& challenge = Place(challengeBox, "Text", {0.5f, 0}, {0, 10}, {290, 12});
  AddText(challenge, "", 9, engine::TextAnchor::MiddleCenter, Hex("#e40058"));
  screen.challengeText = &challenge;

  // Upright, the four buttons take two rows: the way out and the explanation over the two ways in.
  const bool upright = canvas.sizeDelta.y > canvas.sizeDelta.x;
  // The upper row's centre is at 46 and the lower one's at 20; with buttons 20 high that leaves a
  // gap of 6. On a wide canvas all four share the row at 20.
  const float lower = upright ? 46.0f : 20.0f;
  Node& back = CrewWidgets::Button(screenNode, "Back", {0, 0}, {48, lower}, {72, 20}, "Default",
                                   CardUtils::Translate("BACK"));
  screen.backButton = &back;
  // Upright, this button moves to the right corner opposite Back; wide, it stands beside Back,
  // from 90 to 162 units off the left edge.
  Node& info = CrewWidgets::Button(screenNode, "Info", upright ? Vec2{1, 0} : Vec2{0, 0},
                                   upright ? Vec2{-48, lower} : Vec2{126, 20}, {72, 20}, "Default",
                                   CardUtils::Translate("INFO"));
  screen.openInfoButton = &info;
  // Upright, it takes the left corner under Back, with the same left edge at 12. Wide, it ends 4
  // units short of New game on the right.
  Node& continueButton = CrewWidgets::Button(screenNode, "Continue", upright ? Vec2{0, 0} : Vec2{1, 0},
                                             upright ? Vec2{54, 20} : Vec2{-140, 20}, {84, 20}, "Default",
                                             CardUtils::Translate("CONTINUE"));
  screen.continueButton = &continueButton;
  Node& newGame = CrewWidgets::Button(screenNode, "NewGame", {1, 0}, {-52, 20}, {84, 20}, "Primary",
                                      CardUtils::Translate("NEW_GAME"));
  screen.newGameButton = &newGame;
  CrewWidgets::Group(screenNode, &newGame, true);
  // All four hang from the bottom edge, so only the bottom inset is asked for.
  for (Node* node : {&back, &info, &continueButton, &newGame}) SceneKit::KeepSafe(*node, canvas, false, true);

  // What the quest is, over the screen.
  Node& infoOverlay = Place(canvas, "Info", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  AddImage(infoOverlay, "UI/Panel/Overlay", Color{1, 1, 1, 0.9f}, true);
  infoOverlay.AddComponent<engine::CanvasGroup>();
  Node& popup = Place(infoOverlay, "Popup", {0.5f, 0.5f}, {0, 0}, {280, 100});
  Sliced(AddImage(popup, "UI/Panel/Popup", Color::White(), true), 8);
  Node& infoTitle = Place(popup, "Title", {0.5f, 1}, {0, -16}, {260, 14});
  AddText(infoTitle, CardUtils::Translate("QUEST"), 11, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  // The pivot is on the top edge, so -30 is where the text begins, 7 below the title's box, and a
  // longer translation grows downwards.
  Node& infoText = Place(popup, "Text", {0.5f, 1}, {0, -30}, {250, 56}, {0.5f, 1});
  AddText(infoText, CardUtils::Translate("QUEST_INFO"), 8, engine::TextAnchor::UpperCenter);
  Node& close = CrewWidgets::Button(popup, "Close", {0.5f, 0}, {0, 18}, {76, 18}, "Default",
                                    CardUtils::Translate("CLOSE"));
  screen.infoOverlay = &infoOverlay;
  infoOverlay.SetActive(false);
  screen.closeInfoButton = &close;
  CrewWidgets::Group(infoOverlay, &close, false);

  ClassOverlay& classPage = ClassOverlayBuilder::Build(canvas, saveData);
  for (int i = 0; i < 3; ++i) {
    // The index less one puts the boxes at -1, 0 and 1 steps from the middle: x is -128, 0 and 128
    // on a wide canvas, -104, 0 and 104 upright.
    screen.crewBoxes[static_cast<size_t>(i)] =
        &CrewWidgets::CrewBox(boxes, "Box" + std::to_string(i),
                              {(static_cast<float>(i) - 1) * (upright ? 104.0f : 128.0f), 0}, classPage);
    // Scaled down to go with the closer upright spacing.
    if (upright) screen.crewBoxes[static_cast<size_t>(i)]->GetNode().localScale = {0.9f, 0.9f, 1};
  }
  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
}
