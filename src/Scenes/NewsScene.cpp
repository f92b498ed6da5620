/*
 * Lays out the screen where a sector's fights are chosen: four boxes, a news report over them, a
 * boss preview and an options menu. One NewsScreen component is created early, and the builders
 * write references to its buttons, texts and boxes into it, so it can drive them whichever layout
 * was built. Parts are created from back to front, so a new part's place in Build decides what it
 * covers.
 */
#include "Scenes/NewsScene.h"

#include <algorithm>

#include "Scenes/BackgroundsBuilder.h"
#include "Scenes/OptionsOverlayBuilder.h"
#include "Scenes/SceneAudio.h"
#include "Scenes/SceneTransitionBuilder.h"
#include "Settings/OptionsOverlay.h"

#include <string>

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "NewsScreen/BattleBox.h"
#include "NewsScreen/BattleBoxCarousel.h"
#include "NewsScreen/BossOverlay.h"
#include "NewsScreen/NewsScreen.h"
#include "Scenes/BattleSprites.h"
#include "Scenes/BossOverlayBuilder.h"
#include "Scenes/PanelKit.h"
#include "UI/CanvasManager.h"
#include "UI/ImageAnimation.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"

namespace S = BattleSprites;
using engine::Color;
using engine::Node;
using engine::TextAnchor;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

namespace {

// Shared by the box, its defeated cover and the row's height. The children sit at fixed offsets
// worked out for this size, so changing it means moving them too.
constexpr Vec2 kBoxSize{124, 178};

BattleBox& MakeBox(Node& parent, int index, Vec2 position) {
  Node& node = Place(parent, "Box" + std::to_string(index), {0.5f, 0.5f}, position, kBoxSize);
  PanelKit::Panel(node, "Dark");
  auto& box = node.AddComponent<BattleBox>();
  // The last of the four boxes is the boss's. This affects the frame and the portrait size only;
  // nothing in the BattleBox records it.
  const bool boss = index == 3;

  Node& bossLabel = Place(node, "BossLabel", {0.5f, 1}, {0, -12}, {110, 10});
  AddText(bossLabel, CardUtils::Translate("BOSS"), 8, TextAnchor::MiddleCenter, Hex(PanelKit::kAlert));
  box.bossLabel = &bossLabel;
  Node& henchmenLabel = Place(node, "HenchmenLabel", {0.5f, 1}, {0, -12}, {110, 10});
  AddText(henchmenLabel, CardUtils::Translate("HENCHMEN"), 8, TextAnchor::MiddleCenter,
          Hex(PanelKit::kMuted));
  box.henchmenLabel = &henchmenLabel;

  // The wave's face in a fighter frame; a boss stands in the boss frame at its larger size.
  Node& frame = Place(node, "Frame", {0.5f, 1}, {0, -62}, boss ? Vec2{80, 80} : Vec2{64, 64});
  // Centred 62 below the top, the boss's 80 high frame covers 22 to 102. The caption above ends at
  // 17 and the name starts at 103, so a larger frame would run into the name.
  SceneKit::Sliced(AddImage(frame, boss ? S::bossFrame : S::slotFrame), 6);
  Node& portrait = Place(frame, "Portrait", {0.5f, 0.5f}, {0, 0}, boss ? Vec2{64, 64} : Vec2{48, 48});
  AddImage(portrait, nullptr);
  box.portrait = &portrait;
  // Created after the portrait in the same frame, so it covers the face while it is shown.
  Node& mystery = Place(frame, "Mystery", {0.5f, 0.5f}, {0, 0}, {48, 48});
  PanelKit::Panel(mystery, "Inset");
  Node& mark = Place(mystery, "Mark", {0.5f, 0.5f}, {0, 1}, {48, 48});
  AddText(mark, "?", 24, TextAnchor::MiddleCenter, Hex(PanelKit::kMuted));
  box.mystreyBox = &mystery;

  Node& name = Place(node, "Name", {0.5f, 1}, {0, -114}, {114, 22});
  AddText(name, "", 8, TextAnchor::MiddleCenter);
  box.gangName = &name;

  box.battleButton = &PanelKit::Button(node, "Battle", {0.5f, 0}, {0, 18}, {88, 18}, "Primary",
                                       CardUtils::Translate("FIGHT"));

  // Created after the fight button so that it covers the whole box; the banner follows so that it
  // stays readable on top.
  Node& defeated = Place(node, "Defeated", {0.5f, 0.5f}, {0, 0}, kBoxSize);
  SceneKit::AddImage(defeated, "UI/Panel/Overlay");
  box.defeatedOverlay = &defeated;
  Node& defeatedLabel = Place(node, "DefeatedLabel", {0.5f, 0}, {0, 22}, {110, 14});
  PanelKit::Panel(defeatedLabel, "Banner");
  Node& defeatedText = Place(defeatedLabel, "Text", {0.5f, 0.5f}, {0, 1}, {110, 14});
  AddText(defeatedText, CardUtils::Translate("DEFEATED"), 8, TextAnchor::MiddleCenter, Hex("#f8f0d8"));
  box.defeatedLabel = &defeatedLabel;
  return box;
}

// The report at a sector's start: the broadcast screen, then the anchor at the desk, beside the
// typed-out text. On an upright screen they stack: the broadcast over the text, the anchor below.
void MakeNewsBox(Node& canvas, NewsScreen& screen) {
  // The canvas size decides the layout, so it has to be set before this is called.
  const bool upright = canvas.sizeDelta.y > canvas.sizeDelta.x;
  Node& root = Place(canvas, "News", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  PanelKit::Dim(root, "Dim");
  Node& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0},
                      upright ? Vec2{canvas.sizeDelta.x - 16, 460} : Vec2{500, 252});
  PanelKit::Panel(panel, "Popup", true);

  Node& heading =
      Place(panel, "Heading", {0, 1}, upright ? Vec2{16, -16} : Vec2{222, -16}, {260, 12}, {0, 0.5f});
  AddText(heading, CardUtils::Translate("LANE_NEWS"), 10, TextAnchor::MiddleLeft, Hex(PanelKit::kAlert));

  // Sprites show at whole multiples of their pixels: the screen at twice its size.
  Node& broadcast = upright ? Place(panel, "Broadcast", {0.5f, 1}, {0, -92}, {192, 112})
                            : Place(panel, "Broadcast", {0, 1}, {110, -68}, {192, 112});
  AddImage(broadcast, "News/Broadcast/0");
  auto& picture = broadcast.AddComponent<ImageAnimation>();
  // Eight pictures at 5 a second last 1.6 seconds. The node is kept at the end because NewsScreen
  // holds a reference to the animation.
  for (int i = 0; i < 8; ++i) picture.sprites.push_back("News/Broadcast/" + std::to_string(i));
  picture.fps = 5;
  picture.autoStart = false;
  picture.destroyOnEnd = false;
  screen.newsAnimation = &picture;

  Node& anchor = Place(panel, "Anchor", {0, 0}, upright ? Vec2{76, 60} : Vec2{110, 60}, {128, 96});
  AddImage(anchor, "News/Anchor/0");
  auto& talking = anchor.AddComponent<ImageAnimation>();
  // Eight steps from six pictures: 0 and 1 come twice, so the loop passes back through them. At 6
  // a second, one round takes about 1.3 seconds.
  for (int frame : {0, 1, 2, 1, 0, 3, 4, 5})
    talking.sprites.push_back("News/Anchor/" + std::to_string(frame));
  talking.fps = 6;
  talking.loop = true;
  talking.autoStart = false;
  talking.destroyOnEnd = false;
  anchor.SetActive(false);
  screen.anchorAnimation = &talking;

  // In the wide panel the broadcast covers x 14 to 206, the text starts at 222 and ends at 484, 16
  // short of the edge. In the upright one the broadcast ends 148 below the top, the text runs from
  // 160 to 340 and the anchor starts at 352.
  Node& text = upright ? Place(panel, "Text", {0.5f, 1}, {0, -160}, {panel.sizeDelta.x - 32, 180}, {0.5f, 1})
                       : Place(panel, "Text", {0, 1}, {222, -30}, {262, 180}, {0, 1});
  AddText(text, "", 8, TextAnchor::UpperLeft);
  screen.newsText = &text;

  screen.nextButton =
      &PanelKit::Button(panel, "Next", {1, 0}, {-56, 20}, {84, 18}, "Primary", CardUtils::Translate("NEXT"));
  screen.newsBox = &root;
  // Cancel skips the report as Next does.
  InputGroup& group = PanelKit::OverlayGroup(root, screen.nextButton.Get(), true);
  // The listener is kept after this function returns, so it holds a pointer to the NewsScreen,
  // which has to live as long as the group.
  NewsScreen* news = &screen;
  group.AddCloseListener([news] { news->Next(); });
  root.SetActive(false);
}

void MakeCarousel(Node& canvas, NewsScreen& screen, SaveData& saveData) {
  Node& root = Place(canvas, "Carousel", {0.5f, 0.5f}, {0, -6}, {300, 220});
  auto& carousel = root.AddComponent<BattleBoxCarousel>();
  carousel.saveData = &saveData;
  for (int i = 0; i < 4; ++i) {
    // All four boxes lie on the same spot, to be shown one at a time. Each goes to the carousel
    // and to the screen under the same index, so the screen finds its boxes as it does in the row
    // layout.
    BattleBox& box = MakeBox(root, i, {0, 12});
    carousel.boxes[static_cast<size_t>(i)] = &box;
    screen.battleBoxes[static_cast<size_t>(i)] = &box;
    // The icons stand 18 apart around the middle, at x -27, -9, 9 and 27. The index becomes a
    // float first because the middle falls between two icons.
    Node& icon = Place(root, "Position" + std::to_string(i), {0.5f, 0},
                       {(static_cast<float>(i) - 1.5f) * 18, 6}, {12, 12});
    SceneKit::Sliced(AddImage(icon, S::box), 4);
    Node& check = Place(icon, "Check", {0.5f, 0.5f}, {0, 0}, {9, 8});
    AddImage(check, "Icons/Check");
    Node& marker = Place(icon, "Selected", {0.5f, 0.5f}, {0, 0}, {14, 14});
    SceneKit::Sliced(AddImage(marker, "UI/Focus"), 5);
    carousel.positionIcons[static_cast<size_t>(i)] = &icon;
    carousel.checkIcons[static_cast<size_t>(i)] = &check;
    carousel.selected[static_cast<size_t>(i)] = &marker;
  }
  carousel.previousButton =
      &PanelKit::IconButton(root, "Previous", {0.5f, 0.5f}, {-90, 12}, "Icons/Arrow/Left", {10, 9}, 22);
  carousel.nextButton =
      &PanelKit::IconButton(root, "NextBox", {0.5f, 0.5f}, {90, 12}, "Icons/Arrow/Right", {10, 9}, 22);
}

}  // namespace

void NewsScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  scenes.Register(kName, [&saveData](engine::Scene& scene) {
    Options options;
    // Asked when the scene is built, not when it is registered.
    options.mobile = CanvasManager::IsMobile();
    Build(scene, saveData, options);
  });
}

void NewsScene::Build(engine::Scene& scene, SaveData& saveData, const Options& options) {
  engine::World& world = scene.GetWorld();
  world.SetBuildScene(&scene);
  const Vec2 canvasSize = world.GetCanvasSize();

  Node& canvas = world.CreateNode("Canvas");
  canvas.anchorMin = canvas.anchorMax = {0.5f, 0.5f};
  canvas.sizeDelta = canvasSize;
  AddImage(canvas, nullptr, Hex("#140f22"));
  // Menu navigation: the screen is the initial group; the report and the preview stack above it.
  auto& groups = canvas.AddComponent<GroupController>();
  auto& screenGroup = canvas.AddComponent<InputGroup>();
  screenGroup.initialGroup = true;
  screenGroup.canvasGroup = &canvas.AddComponent<engine::CanvasGroup>();
  groups.activeGroups.emplace_back(&screenGroup);
  BackgroundsBuilder::Build(canvas, saveData, 0.35f);
  SceneAudio::Build(canvas, saveData);

  // Comes before the parts it drives, since MakeCarousel and MakeNewsBox write into its fields.
  Node& screenNode = canvas.CreateChild("NewsScreen");
  auto& screen = screenNode.AddComponent<NewsScreen>();
  screen.saveData = &saveData;

  // The top bar: the sector, the boss preview, the options.
  Node& top = Place(canvas, "Top", {0.5f, 1}, {0, -16}, {canvasSize.x, 32});
  // The boss button's left edge is 136 from the right. Starting at 16 with a width of the canvas
  // less 160, the text ends 144 from the right, 8 clear of the button; a 320 wide canvas leaves it
  // 160.
  Node& sector =
      Place(top, "Sector", {0, 0.5f}, {16, 0}, {std::min(200.0f, canvasSize.x - 160), 16}, {0, 0.5f});
  AddText(sector, "", 14, TextAnchor::MiddleLeft, Hex(PanelKit::kGold));
  screen.sectorText = &sector;
  screen.bossInfoButton = &PanelKit::Button(top, "BossInfo", {1, 0.5f}, {-88, 0}, {96, 18}, "Gold",
                                            CardUtils::Translate("BOSS_INFO"));
  screen.optionsButton = &PanelKit::IconButton(top, "Options", {1, 0.5f}, {-20, 0}, S::iconGear, {12, 12});
  SceneKit::KeepSafe(top, canvas, true, false);

  // Depends on the option alone, while the report's layout goes by the canvas shape.
  if (options.mobile) {
    MakeCarousel(canvas, screen, saveData);
  } else {
    // Box centres fall at -204, -68, 68 and 204. Boxes 124 wide leave gaps of 12 and fill 532 of
    // the row's 560.
    Node& boxes = Place(canvas, "Boxes", {0.5f, 0.5f}, {0, -10}, {560, kBoxSize.y});
    for (int i = 0; i < 4; ++i)
      screen.battleBoxes[static_cast<size_t>(i)] =
          &MakeBox(boxes, i, {(static_cast<float>(i) - 1.5f) * 136, 0});
  }

  MakeNewsBox(canvas, screen);
  BossOverlay& boss = BossOverlayBuilder::Build(canvas, saveData);
  screen.bossOverlay = &boss;
  // The preview's own close button is also the screen's accept button, so the preview has to be
  // built first.
  screen.acceptButton = boss.closeButton;
  // The options menu pauses everything, so it lies above everything.
  OptionsOverlay& menu = OptionsOverlayBuilder::Build(canvas, saveData);
  // `menu` refers to the component in the scene, not to a local object, so the capture holds after
  // Build returns for as long as that component lives.
  screen.optionsOverlay = [&menu] { menu.Open(); };
  SceneTransitionBuilder::Build(canvas);
  // Stays last, because the builders above create their nodes while the build scene is set.
  world.SetBuildScene(nullptr);
}
