/*
 * Registers a builder that assembles the start screen as a tree of nodes under one canvas. Build
 * makes the backdrop with its train, a shade, the bird and then the menu node, which carries the
 * input group and the StartScreen component. Each menu button is stored in a StartScreen field,
 * and no click handler is attached to it here. The language picker and the scene transition come
 * last.
 */
#include "Scenes/StartScene.h"

#include <algorithm>

#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "Language/LanguagePicker.h"
#include "Scenes/LanguagePickerBuilder.h"
#include "Scenes/MenuKit.h"
#include "Scenes/SceneAudio.h"
#include "Scenes/SceneTransitionBuilder.h"
#include "UI/Bird.h"
#include "UI/ImageAnimation.h"
#include "UI/StartScreen.h"
#include "UI/Train.h"
#include "engine/access/AccessibleElement.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::Hex;
using SceneKit::Place;

namespace {
// A bird sitting on a roof of the skyline, `scale` times the backdrop's own size; tapped, it and
// two more scatter into the sky. Upright, only the middle of the skyline shows, so it sits there.
void BuildBird(Node& canvas, float scale, bool upright) {
  // The offset is measured from the centre in the backdrop's own units, so it is multiplied by the
  // backdrop's scale to stay on the roof: at scale 2 the landscape spot {194, 36} becomes {388,
  // 72}.
  const Vec2 roof = upright ? Vec2{0, 33} : Vec2{194, 36};
  Node& perch = Place(canvas, "Bird", {0.5f, 0.5f}, roof * scale, {16, 12});
  perch.localScale = {scale, scale, 1};
  // Fully transparent, so only the birds placed under the perch are seen; the perch is a little
  // larger than the 12 x 8 bird.
  AddImage(perch, nullptr, engine::Color{1, 1, 1, 0}, true);
  auto& bird = perch.AddComponent<Bird>();
  Node& sitting = Place(perch, "Sitting", {0.5f, 0.5f}, {0, 0}, {12, 8});
  AddImage(sitting, "Decor/Bird/0");
  bird.staticBird = &sitting;
  // The three flying birds wait at x -6, 0 and 6 and start inactive, so only the sitting one shows
  // at first.
  for (int i = 0; i < 3; ++i) {
    Node& flying =
        Place(perch, "Flying" + std::to_string(i), {0.5f, 0.5f}, {static_cast<float>(i * 6 - 6), 0}, {12, 8});
    AddImage(flying, "Decor/Bird/0");
    auto& wings = flying.AddComponent<ImageAnimation>();
    wings.sprites = {"Decor/Bird/0", "Decor/Bird/1", "Decor/Bird/2", "Decor/Bird/3"};
    wings.loop = true;
    wings.destroyOnEnd = false;
    flying.SetActive(false);
    bird.animatedBird.emplace_back(&flying);
  }
  auto& button = perch.AddComponent<engine::Button>();
  // Scenery, not a menu entry: pads, keys and the screen reader pass it by.
  button.navigation.mode = engine::Selectable::Navigation::Mode::None;
  perch.AddComponent<engine::AccessibleElement>().ignored = true;
  // The listener holds a Ref and tests it, so a click after the bird is gone does nothing.
  button.onClick.AddListener([bird = engine::Ref<Bird>(&bird)] {
    if (bird) bird->Fly();
  });
}
}  // namespace

void StartScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  // The builder keeps a reference to saveData and runs later, so the save data must outlive the
  // registration.
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData); });
}

void StartScene::Build(engine::Scene& scene, SaveData& saveData) {
  engine::World& world = scene.GetWorld();
  // Set before the first node is made and cleared at the end of Build; a return added between the
  // two would leave the world pointing at this scene.
  world.SetBuildScene(&scene);
  const Vec2 canvasSize = world.GetCanvasSize();

  Node& canvas = world.CreateNode("Canvas");
  canvas.sizeDelta = canvasSize;
  AddImage(canvas, nullptr, Hex("#140f22"));
  auto& groups = canvas.AddComponent<GroupController>();
  SceneAudio::Build(canvas, saveData);

  // The backdrop: a station at night, dimmed, with a train crossing now and then. It covers the
  // screen whatever its shape, keeping its own proportions (upright, its middle shows).
  const Vec2 art{576, 324};
  // The larger ratio fills both axes and lets the other one overflow. A 576 x 324 canvas gives 1;
  // a 324 x 576 canvas gives max(0.56, 1.78) = 1.78, so the art is 1024 wide and its middle 324
  // shows.
  const float cover = std::max(canvasSize.x / art.x, canvasSize.y / art.y);
  const bool upright = canvasSize.y > canvasSize.x;
  Node& backdrop = Place(canvas, "Background", {0.5f, 0.5f}, {0, 0}, art);
  backdrop.localScale = {cover, cover, 1};
  AddImage(backdrop, "Backgrounds/0", engine::Color{1, 1, 1, 0.55f});
  // As a child of the backdrop the train is placed in art units and scales with it. Its start at x
  // -380 lies beyond the art's left edge at -288.
  Node& train = Place(backdrop, "Train", {0.5f, 0.5f}, {-380, -46}, {100, 16});
  AddImage(train, "Decor/Train", engine::Color{1, 1, 1, 0.8f});
  train.AddComponent<Train>().train = &train;
  // A sibling of the backdrop and not its child, so the canvas size is used unscaled.
  Node& shade = Place(canvas, "Shade", {0.5f, 0.5f}, {0, 0}, canvasSize);
  AddImage(shade, nullptr, engine::Color{0.05f, 0.03f, 0.1f, 0.35f});
  BuildBird(canvas, cover, upright);

  Node& menu = Place(canvas, "Menu", {0.5f, 0.5f}, {0, 0}, canvasSize);
  auto& group = menu.AddComponent<InputGroup>();
  group.initialGroup = true;
  group.canvasGroup = &menu.AddComponent<engine::CanvasGroup>();
  groups.activeGroups.emplace_back(&group);
  auto& screen = menu.AddComponent<StartScreen>();
  screen.saveData = &saveData;
  screen.inputGroup = &group;
  screen.rendererData = &world.GetService<engine::RenderSettings>();
  screen.discordLink = StartScreen::DefaultDiscordLink();

  Node& logo = Place(menu, "Logo", {0.5f, 1}, {0, -58}, {300, 82});
  AddImage(logo, "UI/Logo");
  Node& tagline = Place(menu, "Tagline", {0.5f, 1}, {0, -104}, {320, 12});
  MenuKit::AddKeyText(tagline, "TAGLINE", 8, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));

  struct Entry {
    const char* name;
    const char* style;
    const char* key;
    engine::Ref<Node>* field;
  };
  // Top to bottom as shown; each entry names the StartScreen field that the loop below fills with
  // the new button.
  const Entry entries[] = {
      {"Continue", "Primary", "CONTINUE", &screen.continueButton},
      {"NewGame", "Default", "NEW_GAME", &screen.newGameButton},
      {"Quest", "Default", "QUEST", &screen.questButton},
      {"History", "Default", "HISTORY", &screen.historyButton},
      {"Settings", "Default", "SETTINGS", &screen.settingsButton},
      {"Quit", "Danger", "QUIT", &screen.quitButton},
  };
  // Buttons are 20 high and 23 apart, which leaves a gap of 3; the six run from y -2 down to -117.
  float y = -2;
  for (const Entry& entry : entries) {
    *entry.field =
        &MenuKit::AddButton(menu, entry.name, {0.5f, 0.5f}, {0, y}, {124, 20}, entry.style, entry.key);
    y -= 23;
  }
  // Read after the loop, because the loop is what fills continueButton.
  group.firstButton = screen.continueButton;

  Node& discord = MenuKit::AddButton(menu, "Community", {0, 0}, {52, 18}, {88, 20}, "Default", "");
  SceneKit::KeepSafe(discord, canvas, false, true);
  Node& chat = Place(discord, "Icon", {0, 0.5f}, {12, 0}, {12, 12});
  AddImage(chat, "Icons/Chat");
  Node& chatLabel = Place(discord, "Label", {0, 0.5f}, {22, 0}, {62, 16}, {0, 0.5f});
  MenuKit::AddKeyText(chatLabel, "COMMUNITY", 7, engine::TextAnchor::MiddleLeft);
  screen.discordButton = &discord;

  Node& language = MenuKit::AddButton(menu, "Language", {1, 0}, {-52, 18}, {88, 20}, "Default", "");
  Node& flag = Place(language, "Flag", {0, 0.5f}, {15, 0}, {18, 12});
  AddImage(flag, "Flags/en");
  Node& languageLabel = Place(language, "Label", {0, 0.5f}, {28, 0}, {56, 16}, {0, 0.5f});
  MenuKit::AddKeyText(languageLabel, "LANGUAGE", 7, engine::TextAnchor::MiddleLeft);
  screen.languageButton = &language;
  // The flags follow the edge a node hangs on: the bottom buttons pass the second one, the logo
  // and tagline at the top the first.
  SceneKit::KeepSafe(language, canvas, false, true);
  SceneKit::KeepSafe(logo, canvas, true, false);
  SceneKit::KeepSafe(tagline, canvas, true, false);
  screen.flagIcon = &flag;

  // The picker and the transition get the canvas as parent, not the menu, so they stay outside the
  // menu's canvas group.
  screen.languagePicker = &LanguagePickerBuilder::Build(canvas, saveData);
  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
}
