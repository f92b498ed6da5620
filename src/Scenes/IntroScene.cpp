/*
 * Builds the story intro: stacked backdrops, a text panel over them and a Next button, all given
 * to an IntroScreen on the story node. The same node carries the input group that the canvas's
 * GroupController starts with. The panel's size and the backdrops' scale are worked out once from
 * the canvas size.
 */
#include "Scenes/IntroScene.h"

#include <algorithm>

#include <string>

#include "Controller/ButtonIcon.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "Scenes/MenuKit.h"
#include "Scenes/SceneAudio.h"
#include "Scenes/SceneTransitionBuilder.h"
#include "UI/IntroScreen.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::Hex;
using SceneKit::Place;

void IntroScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData); });
}

void IntroScene::Build(engine::Scene& scene, SaveData& saveData) {
  engine::World& world = scene.GetWorld();
  world.SetBuildScene(&scene);
  const Vec2 canvasSize = world.GetCanvasSize();

  Node& canvas = world.CreateNode("Canvas");
  canvas.sizeDelta = canvasSize;
  AddImage(canvas, nullptr, Hex("#140f22"));
  auto& groups = canvas.AddComponent<GroupController>();
  SceneAudio::Build(canvas, saveData);

  Node& story = Place(canvas, "Story", {0.5f, 0.5f}, {0, 0}, canvasSize);
  auto& group = story.AddComponent<InputGroup>();
  // The group is set up by hand here: marked as initial, listed as active, and given its first
  // button further down, once Next exists.
  group.initialGroup = true;
  group.canvasGroup = &story.AddComponent<engine::CanvasGroup>();
  groups.activeGroups.emplace_back(&group);
  auto& intro = story.AddComponent<IntroScreen>();
  intro.saveData = &saveData;

  // One backdrop per page: the lane, the blackout, the Phantom's red sky, the crew's station.
  // They cover the screen in their own proportions; upright, the page's text takes the lower half.
  const bool upright = canvasSize.y > canvasSize.x;
  // The larger ratio fills both directions and lets the other overflow. A 576 by 324 canvas gives
  // 1; a 324 by 576 one gives about 1.78, so the picture is 1024 wide and loses 350 on each side.
  const float cover = std::max(canvasSize.x / 576, canvasSize.y / 324);
  Node& pictures = Place(story, "Pictures", {0.5f, 0.5f}, {0, 0}, {576, 324});
  pictures.localScale = {cover, cover, 1};
  // Indexed by page. Should kPages grow without a new entry here, the added pages would silently
  // get backdrop 0.
  const int backdrops[IntroScreen::kPages] = {0, 5, 3, 1};
  for (int page = 0; page < IntroScreen::kPages; ++page) {
    Node& picture = pictures.CreateChild("Page" + std::to_string(page + 1));
    picture.FillParent();
    AddImage(picture, ("Backgrounds/" + std::to_string(backdrops[page])).c_str(),
             engine::Color{1, 1, 1, 0.7f});
    intro.pictures.emplace_back(&picture);
  }

  const Vec2 panelSize = upright ? Vec2{canvasSize.x - 16, 220} : Vec2{480, 112};
  // Half the height is added so the panel's lower edge sits 10 above the bottom: the centre is at
  // 66 for a height of 112 and at 120 for 220.
  Node& panel = Place(story, "Panel", {0.5f, 0}, {0, 10 + panelSize.y / 2}, panelSize);
  SceneKit::KeepSafe(panel, canvas, false, true);
  SceneKit::Sliced(AddImage(panel, "UI/Panel/Dark", engine::Color{1, 1, 1, 0.92f}), 6);
  // Taking 42 off the height leaves 32 free below the text, and Next reaches up to 26, so the two
  // do not overlap.
  Node& text = Place(panel, "Text", {0.5f, 1}, {0, -10}, {panelSize.x - 24, panelSize.y - 42}, {0.5f, 1});
  SceneKit::AddText(text, "", 9, engine::TextAnchor::UpperLeft);
  intro.text = &text;

  Node& next = MenuKit::AddButton(panel, "Next", {1, 0}, {-50, 16}, {80, 20}, "Primary", "NEXT");
  Node& icon = Place(next, "Icon", {0, 0.5f}, {11, 0}, {14, 14});
  AddImage(icon, nullptr);
  // The icon starts hidden and without a sprite; ButtonIcon gets it together with the label, which
  // is looked up by its node name.
  icon.SetActive(false);
  auto& buttonIcon = next.AddComponent<ButtonIcon>();
  buttonIcon.type = ButtonIcon::TYPE::PRIMARY;
  buttonIcon.icon = &icon;
  buttonIcon.text = next.FindChild("Label");
  intro.nextButton = &next;
  group.firstButton = &next;

  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
}
