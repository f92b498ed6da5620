/*
 * Assembles the crew selection screen and the layers that open over it: the class grid with its
 * side panel, the class page, the seed pad and the scene transition. `Build` goes from back to
 * front, because nodes made later lie above earlier ones, and it connects the components by
 * storing node references in their fields. `GridClasses` supplies the class list, from which the
 * grid gets one tile per class. On a phone the wide layout is built first and then rearranged by
 * `PhoneDifficulty` and `PhonePanel`, so both depend on nodes made before them. A replay waiting
 * in `RunHistoryView` is copied into the screen and then cleared.
 */
#include "Scenes/CrewScene.h"

#include "Scenes/SceneTransitionBuilder.h"

#include <algorithm>
#include <string>

#include "Controller/InputGroup.h"
#include "CrewScreen/ClassOverlay.h"
#include "CrewScreen/ClassSelectOverlay.h"
#include "CrewScreen/CrewScreen.h"
#include "CrewScreen/DifficultyOverlay.h"
#include "CrewScreen/PickCrewBox.h"
#include "CrewScreen/SeedOverlay.h"
#include "CrewScreen/SelectPortrait.h"
#include "CrewScreen/SelectedCrewBox.h"
#include "Data/GameSettings.h"
#include "Data/SaveData.h"
#include "Scenes/ClassOverlayBuilder.h"
#include "Scenes/CrewWidgets.h"
#include "Scenes/SceneKit.h"
#include "Scenes/SeedOverlayBuilder.h"
#include "UI/CanvasManager.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/RunHistoryView.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

namespace {

// Indexed by difficulty level, 0 to 3, in the same order as `kCrowns`. The names serve as
// translation keys and as node names, and `PhoneDifficulty` finds buttons by them as suffixes, so
// no name may be the ending of another.
constexpr const char* kLevelNames[] = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};
constexpr const char* kCrowns[] = {"Crowns/White", "Crowns/Gold", "Crowns/Blue", "Crowns/Red"};
constexpr const char* kDefaultButton = "UI/Button/Default/Normal";
constexpr const char* kSelectedButton = "UI/Button/Primary/Selected";

Node& Icon(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, const char* sprite) {
  Node& node = Place(parent, std::move(name), anchor, position, size);
  AddImage(node, sprite);
  return node;
}

// A difficulty button: its crown and its name. The locked one in its place shows a lock.
Node& DifficultyButton(Node& parent, int level, bool locked) {
  // Levels 0 to 3 land at -138, -46, 46 and 138: centred on the row, with a gap of 6 between
  // buttons 86 wide.
  const float x = (static_cast<float>(level) - 1.5f) * 92;
  const std::string name = std::string(locked ? "Locked" : "") + kLevelNames[level];
  Node& button = Place(parent, name, {0.5f, 0.5f}, {x, 0}, {86, 20});
  Sliced(AddImage(button, locked ? "UI/Button/Default/Disabled" : kDefaultButton, Color::White(), true), 4);
  auto& selectable = button.AddComponent<engine::Button>();
  // A locked button neither reacts nor tints, so its disabled sprite is shown in its own colours.
  selectable.colorTint = !locked;
  selectable.SetInteractable(!locked);
  Icon(button, "Crown", {0, 0.5f}, {13, 0}, {16, 13}, locked ? "Icons/Lock" : kCrowns[level]);
  Node& label = Place(button, "Label", {0, 0.5f}, {52, 0}, {62, 12});
  AddText(label, CardUtils::Translate(kLevelNames[level]), 8, engine::TextAnchor::MiddleCenter,
          locked ? Hex("#6b6384") : Color::White());
  return button;
}

// One tile of the class grid: the portrait in its frame, a check box in the corner while the class
// is owned, a lock over it while not.
PickCrewBox& Tile(Node& grid, size_t index, ClassSelectOverlay& overlay) {
  // Five tiles to a row: index 7 is column 2 of row 1, which puts its centre at x 0, y -92. The
  // grid node is 250 tall, so four rows fit, the last ending at 244.
  const float column = static_cast<float>(index % 5);
  const float row = static_cast<float>(index / 5);
  Node& tile =
      Place(grid, "Tile" + std::to_string(index), {0.5f, 1}, {(column - 2) * 60, -30 - row * 62}, {56, 56});
  Sliced(AddImage(tile, "Battle/Slot/Frame", Color::White(), true), 6);
  tile.AddComponent<engine::Button>();
  auto& box = tile.AddComponent<PickCrewBox>();
  // The button and the frame are one node: it carries both the image whose sprite marks the state
  // and the button component.
  box.button = &tile;
  box.frameImage = &tile;
  box.whiteFrame = "Battle/Slot/Frame";
  box.greenFrame = "Battle/Slot/Frame_Selected";
  box.classSelectOverlay = &overlay;
  Node& portrait = Place(tile, "Portrait", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(portrait, nullptr);
  box.crewImage = &portrait;

  // Sized like the portrait, so the shade and the lock leave the frame uncovered.
  Node& locked = Place(tile, "Locked", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(locked, nullptr, Color{0.05f, 0.04f, 0.08f, 0.55f});
  Icon(locked, "Lock", {0.5f, 0.5f}, {0, 0}, {9, 11}, "Icons/Lock");
  box.lockedGroup = &locked;
  // As large as the tile itself, so the check box anchored to its corner also sits flush in the
  // corner of the tile.
  Node& unlocked = Place(tile, "Unlocked", {0.5f, 0.5f}, {0, 0}, {56, 56});
  box.unlockedGroup = &unlocked;
  // The check box stands in the owned group, so a locked class cannot be ticked.
  Node& check = Place(unlocked, "Check", {1, 1}, {-7, -7}, {14, 14});
  AddImage(check, "UI/Check/Off", Color::White(), true);
  check.AddComponent<engine::Button>();
  box.checkButton = &check;
  Node& mark = Place(check, "Mark", {0.5f, 0.5f}, {0, 0}, {12, 12});
  AddImage(mark, "UI/Check/On");
  box.checkMark = &mark;
  Node& info = CrewWidgets::Button(tile, "Info", {0, 0}, {8, 8}, {14, 14}, "Default", "");
  Icon(info, "Icon", {0.5f, 0.5f}, {0, 0}, {7, 7}, "Icons/Info");
  info.SetActive(false);
  box.hiddenInfoButton = &info;
  box.accessibleButton = &CrewWidgets::AccessibleLabel(tile);
  return box;
}

// The side panel of the grid: the highlighted class, its crowns, its portraits and its unlock.
void Panel(Node& parent, ClassSelectOverlay& overlay) {
  // `PhonePanel` looks up this node as "Panel" and its child as "Crowns". If "Panel" were renamed,
  // the phone would get no pop-up and no close button.
  Node& panel = Place(parent, "Panel", {1, 0.5f}, {-112, 0}, {212, 300});
  Sliced(AddImage(panel, "UI/Panel/Dark", Color::White(), true), 6);
  Node& title = Place(panel, "Title", {0.5f, 1}, {-20, -16}, {160, 16});
  AddText(title, "", 12, engine::TextAnchor::MiddleLeft, Hex("#f8b800"));
  overlay.titleText = &title;
  Node& crowns = Place(panel, "Crowns", {1, 1}, {-38, -16}, {68, 13});
  // Pointers to the overlay's fields, in the order of `kCrowns`, so that the loop can both build
  // an icon and store it in the matching field.
  engine::Ref<Node>* icons[] = {&overlay.whiteCrownIcon, &overlay.goldCrownIcon, &overlay.blueCrownIcon,
                                &overlay.redCrownIcon};
  for (int i = 0; i < 4; ++i) {
    // The empty slot is the parent of the crown and stays in place, so hiding the crown shows the
    // slot instead of a hole. The last slot is centred at 59 and ends at 67 of 68.
    Node& none = Icon(crowns, std::string("Slot") + std::to_string(i), {0, 0.5f}, {8 + 17.0f * i, 0},
                      {16, 13}, "Crowns/None");
    *icons[i] = &Icon(none, "Crown", {0.5f, 0.5f}, {0, 0}, {16, 13}, kCrowns[i]);
  }
  Node& sub = Place(panel, "Description", {0.5f, 1}, {0, -30}, {192, 74}, {0.5f, 1});
  AddText(sub, "", 7, engine::TextAnchor::UpperLeft);
  overlay.subText = &sub;

  // The portrait chooser.
  Node& chooser = Place(panel, "Portrait", {0.5f, 0.5f}, {0, 6}, {192, 96});
  auto& portrait = chooser.AddComponent<SelectPortrait>();
  overlay.selectPortrait = &portrait;
  Node& frame = Place(chooser, "Frame", {0.5f, 1}, {0, -28}, {56, 56});
  Sliced(AddImage(frame, "Battle/Slot/Frame", Color::White(), true), 6);
  frame.AddComponent<engine::Button>();
  portrait.button = &frame;
  Node& image = Place(frame, "Image", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(image, nullptr);
  portrait.image = &image;
  Node& lockedGroup = Place(frame, "Locked", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(lockedGroup, nullptr, Color{0.05f, 0.04f, 0.08f, 0.55f});
  Icon(lockedGroup, "Lock", {0.5f, 0.5f}, {0, 0}, {9, 11}, "Icons/Lock");
  portrait.lockedGroup = &lockedGroup;
  Node& check = Icon(frame, "Check", {1, 1}, {-6, -6}, {12, 12}, "UI/Check/On");
  portrait.checkIcon = &check;
  Node& name = Place(chooser, "Name", {0.5f, 1}, {0, -64}, {120, 12});
  AddText(name, "", 9, engine::TextAnchor::MiddleCenter);
  portrait.text = &name;
  // This caption and the unlock button with its cost share the space under the name. They overlap,
  // so an owned portrait and a locked one need different groups shown; all of them are left active
  // here.
  Node& owned = Place(chooser, "Unlocked", {0.5f, 1}, {0, -78}, {120, 10});
  AddText(owned, CardUtils::Translate("CHOOSE"), 6, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));
  portrait.unlockedGroup = &owned;
  // Shifted right of the centre to make room for the cost: the button spans -27 to 47 and the cost
  // -51 to -29.
  Node& unlock = CrewWidgets::Button(chooser, "Unlock", {0.5f, 1}, {10, -84}, {74, 16}, "Gold",
                                     CardUtils::Translate("UNLOCK"), 7);
  portrait.unlockButton = &unlock;
  Node& coins = Place(chooser, "Cost", {0.5f, 1}, {-40, -84}, {22, 12});
  Icon(coins, "Coin", {0, 0.5f}, {4, 0}, {8, 8}, "Icons/Coin");
  // The price is written once, from the constant `ClassSelectOverlay` holds, so a changed constant
  // changes the label too.
  AddText(Place(coins, "Amount", {0, 0.5f}, {15, 0}, {10, 10}),
          std::to_string(ClassSelectOverlay::portraitCost), 8, engine::TextAnchor::MiddleCenter,
          Hex("#f8b800"));
  portrait.coinGroup = &coins;
  // The arrows belong to the grid's overlay, while the frame, lock and unlock button above belong
  // to the `SelectPortrait`.
  Node& last = CrewWidgets::Button(chooser, "Last", {0.5f, 1}, {-56, -56}, {18, 18}, "Default", "");
  Icon(last, "Arrow", {0.5f, 0.5f}, {0, 0}, {9, 9}, "Icons/Arrow/Left");
  overlay.lastButton = &last;
  Node& next = CrewWidgets::Button(chooser, "Next", {0.5f, 1}, {56, -56}, {18, 18}, "Default", "");
  Icon(next, "Arrow", {0.5f, 0.5f}, {0, 0}, {9, 9}, "Icons/Arrow/Right");
  overlay.nextButton = &next;

  // The class's own state: its page while owned, its price while not.
  Node& info = CrewWidgets::Button(panel, "Info", {0.5f, 0}, {0, 34}, {120, 18}, "Default",
                                   CardUtils::Translate("CLASS_CARDS"));
  overlay.infoButton = &info;
  // Stands on the same spot as the info button, so the two must not be shown together.
  Node& lockedPanel = Place(panel, "Locked", {0.5f, 0}, {0, 34}, {192, 40});
  overlay.panelLockedGroup = &lockedPanel;
  Node& lockedText = Place(lockedPanel, "Text", {0.5f, 1}, {0, -2}, {192, 10});
  AddText(lockedText, CardUtils::Translate("LOCKED"), 8, engine::TextAnchor::MiddleCenter, Hex("#e40058"));
  Node& unlockClass = CrewWidgets::Button(lockedPanel, "Unlock", {0.5f, 0}, {10, 8}, {96, 18}, "Gold",
                                          CardUtils::Translate("UNLOCK"));
  overlay.unlockButton = &unlockClass;
  Node& price = Place(lockedPanel, "Cost", {0.5f, 0}, {-52, 8}, {22, 12});
  Icon(price, "Coin", {0, 0.5f}, {4, 0}, {8, 8}, "Icons/Coin");
  AddText(Place(price, "Amount", {0, 0.5f}, {15, 0}, {10, 10}), std::to_string(ClassSelectOverlay::classCost),
          8, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
}

// The phone's difficulty: one large button naming the chosen difficulty opens a pop-up with the
// four buttons, each beside what it means (or how it opens); choosing one shuts it.
void PhoneDifficulty(Node& screenNode, DifficultyOverlay& difficulty, Node& row) {
  // Taken before the row is moved into the pop-up further down; after that its parent would be the
  // pop-up's panel.
  Node& difficultyNode = *row.GetParent();
  Node& choose =
      CrewWidgets::Button(difficultyNode, "Choose", {0.5f, 0.5f}, {0, 6}, {150, 24}, "Default", "");
  // The button, its icon and its text, like `overlay` below, are set only in this function, so
  // they stay unset in the wide layout.
  difficulty.difficultyButton = &choose;
  difficulty.difficultyButtonIcon = &Icon(choose, "Crown", {0, 0.5f}, {16, 0}, {16, 13}, kCrowns[0]);
  Node& label = Place(choose, "Label", {0.5f, 0.5f}, {10, 0}, {110, 14});
  AddText(label, "", 9, engine::TextAnchor::MiddleCenter);
  difficulty.difficultyButtonText = &label;

  // A child of the screen, made after the screen's own buttons and as large as the screen, so it
  // covers them.
  Node& popup = Place(screenNode, "DifficultyPopup", {0.5f, 0.5f}, {0, 0}, screenNode.sizeDelta);
  AddImage(popup, nullptr, Color{0.03f, 0.02f, 0.06f, 0.8f}, true);
  // Upright the panel narrows to the screen and its rows grow taller for the wrapped texts.
  const bool upright = screenNode.sizeDelta.y > screenNode.sizeDelta.x;
  const float width = std::min(360.0f, screenNode.sizeDelta.x - 16);
  const float step = upright ? 42.0f : 34.0f;
  Node& panel = Place(popup, "Panel", {0.5f, 0.5f}, {0, 0}, {width, upright ? 190.0f : 150.0f});
  Sliced(AddImage(panel, "UI/Panel/Dark", Color::White(), true), 6);
  // For a screen 270 wide the panel is 254: the buttons are centred at -71 and span -119 to -23,
  // and the texts run from -15 to 119, which is 134 wide.
  const float buttonX = -width / 2 + 56;
  const float textLeft = buttonX + 56, textRight = width / 2 - 8;
  // Moving the row brings its seven buttons along, and the references in `difficulty` still point
  // at them. Centred and given the panel's size, the row shares the panel's centre, so the
  // positions set below suit both buttons and texts.
  row.SetParent(&panel);
  row.anchoredPosition = {0, 0};
  row.sizeDelta = panel.sizeDelta;
  // Indexed by level. Level 0 has no field because its explanation is fixed and written below; the
  // other three start empty and are handed to the overlay.
  engine::Ref<Node>* texts[] = {nullptr, &difficulty.hardText, &difficulty.expertText,
                                &difficulty.nightmareText};
  Node* buttons[] = {difficulty.normalButton.Get(),         difficulty.hardButton.Get(),
                     difficulty.expertButton.Get(),         difficulty.nightmareButton.Get(),
                     difficulty.hardLockedButton.Get(),     difficulty.expertLockedButton.Get(),
                     difficulty.nightmareLockedButton.Get()};
  for (int level = 0; level < 4; ++level) {
    // Rows are centred on the panel: with a step of 42 they lie at 63, 21, -21 and -63, with a
    // step of 34 at 51, 17, -17 and -51.
    const float y = 1.5f * step - step * static_cast<float>(level);
    for (Node* button : buttons) {
      // The suffix matches both the open and the locked button, "HARD" and "LockedHARD" for level
      // 1, so the pair stays on one spot.
      if (button && button->name.ends_with(kLevelNames[level])) {
        button->anchoredPosition = {buttonX, y};
        button->sizeDelta = {96, 26};
      }
    }
    Node& text = Place(panel, std::string(kLevelNames[level]) + "Text", {0.5f, 0.5f},
                       {(textLeft + textRight) / 2, y}, {textRight - textLeft, step - 4});
    AddText(text, level == 0 ? CardUtils::Translate("NORMAL_EXPLAIN") : "", 7,
            engine::TextAnchor::MiddleLeft);
    if (texts[level]) *texts[level] = &text;
  }
  difficulty.overlay = &popup;
  // A group of its own, so a pad and the reader move among its four choices and Cancel shuts it as
  // a choice would; it takes input while the screen under it holds still.
  Node* current = difficulty.normalButton.Get();
  InputGroup& group = CrewWidgets::Group(popup, current, false, true);
  // The pop-up is a descendant of the screen, so without this the screen's group, when held still,
  // would hold the pop-up still too.
  group.GetCanvasGroup()->ignoreParentGroups = true;
  DifficultyOverlay* overlay = &difficulty;
  group.AddCloseListener([overlay] { overlay->CloseOverlay(); });
  popup.SetActive(false);
}

// The phone's class grid fills the screen; the side panel of the highlighted class pops up over
// it when a tile is tapped, and its close button puts it away.
void PhonePanel(Node& gridOverlay, ClassSelectOverlay& grid, Node& tiles, Node& top, Node& done) {
  // In the wide layout the tiles, the top line and the done button are placed from the left edge
  // to leave room for the side panel. Here that panel becomes a pop-up, so the three move to the
  // middle.
  tiles.anchorMin = tiles.anchorMax = {0.5f, 0.5f};
  tiles.anchoredPosition = {0, 6};
  top.anchorMin = top.anchorMax = {0.5f, 1};
  top.anchoredPosition = {0, -16};
  done.anchorMin = done.anchorMax = {0.5f, 0};
  done.anchoredPosition = {0, 24};
  Node* panel = gridOverlay.FindChild("Panel");
  // Leaves `closePanelButton` and `panelOverlay` unset; `Build` calls `Panel` first, so the node
  // is there.
  if (!panel) return;
  Node& popup = Place(gridOverlay, "PanelOverlay", {0.5f, 0.5f}, {0, 0}, gridOverlay.sizeDelta);
  AddImage(popup, nullptr, Color{0.03f, 0.02f, 0.06f, 0.8f}, true);
  // The panel keeps its children and the references held by the grid. Its anchor was the right
  // edge, so it has to be changed to the middle after the move.
  panel->SetParent(&popup);
  panel->anchorMin = panel->anchorMax = {0.5f, 0.5f};
  panel->anchoredPosition = {0, 0};
  // The close button takes the strip from 24 to 4 in from the right edge, where the crowns ended.
  // Shifted by 24, they end 28 in and clear it by 4.
  if (Node* crowns = panel->FindChild("Crowns")) crowns->anchoredPosition.x -= 24;
  Node& close = CrewWidgets::Button(*panel, "Close", {1, 1}, {-14, -15}, {20, 20}, "Danger", "");
  Icon(close, "Icon", {0.5f, 0.5f}, {0, 0}, {10, 10}, "Icons/Cross");
  grid.closePanelButton = &close;
  grid.panelOverlay = &popup;
  // Its own group: a pad and the reader stay among the panel's buttons, and Cancel puts the panel
  // away before it would close the grid.
  InputGroup& group = CrewWidgets::Group(popup, &close, false, true);
  // As with the difficulty pop-up, this one lies inside the layer it covers and must not be held
  // still by that layer's group.
  group.GetCanvasGroup()->ignoreParentGroups = true;
  popup.SetActive(false);
}

}  // namespace

// Returns the classes in the order of the grid's tiles, or an empty list while there is no
// `CollectionManager`.
std::vector<ClassDataPtr> CrewScene::GridClasses() {
  std::vector<ClassDataPtr> classes;
  if (!CollectionManager::instance) return classes;
  classes = CollectionManager::instance->GetLibrary().LoadClasses("Data/Crew");
  // Has to come before the sort, whose comparison reads the name of each entry.
  std::erase(classes, nullptr);
  // The classes every player owns from the start come first, in their order; the rest as listed.
  const std::vector<std::string> starters = GameSettings{}.unlockedClasses;
  auto rank = [&starters](const ClassDataPtr& c) {
    // A class that is not a starter is not found and ranks as `starters.size()`. With three
    // starters they rank 0, 1 and 2 and the others all 3, and the stable sort leaves those ties in
    // listed order.
    const auto at = std::find(starters.begin(), starters.end(), c->GetName());
    return static_cast<size_t>(at - starters.begin());
  };
  std::stable_sort(classes.begin(), classes.end(),
                   [&rank](const ClassDataPtr& a, const ClassDataPtr& b) { return rank(a) < rank(b); });
  return classes;
}

void CrewScene::Register(engine::SceneManager& scenes, SaveData& saveData) {
  // The builder runs later, when the scene is built, and holds `saveData` by reference, so
  // `saveData` must outlive the registration.
  scenes.Register(kName, [&saveData](engine::Scene& scene) { Build(scene, saveData); });
}

void CrewScene::Build(engine::Scene& scene, SaveData& saveData) {
  engine::World& world = scene.GetWorld();
  // Paired with the null at the end of the function. A return added in between would have to clear
  // the build scene as well.
  world.SetBuildScene(&scene);
  Node& canvas = CrewWidgets::Canvas(world, saveData);
  Node& background = Place(canvas, "Background", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  SceneKit::Cover(background, canvas.sizeDelta);
  AddImage(background, "Backgrounds/0", Color{1, 1, 1, 0.25f});

  Node& screenNode = Place(canvas, "Screen", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  auto& screen = screenNode.AddComponent<CrewScreen>();
  screen.saveData = &saveData;
  // Must be filled before the grid is built, since the number of tiles is taken from this list.
  screen.classData = GridClasses();
  CrewWidgets::WorldInput(world, screen.inputSystem, screen.controlsAsset);

  Node& title = Place(screenNode, "Title", {0.5f, 1}, {0, -20}, {300, 18});
  AddText(title, CardUtils::Translate("PICK_CREW"), 14, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  // Upright, the three heroes close up to fit the width and the screen spreads down its height.
  const bool upright = canvas.sizeDelta.y > canvas.sizeDelta.x;
  // The distance between the centres of neighbouring heroes: -104, 0 and 104 upright, -128, 0 and
  // 128 otherwise.
  const float boxStep = upright ? 104.0f : 128.0f;
  // Only the holder is made here, which fixes its place below the later layers. The hero boxes are
  // added near the end, because they need the class page.
  Node& boxes = Place(screenNode, "Crew", {0.5f, 0.5f}, {0, upright ? 120.0f : 62.0f}, {400, 112});
  Node& select = CrewWidgets::Button(screenNode, "Select", {0.5f, 0.5f}, {0, upright ? 36.0f : -12.0f},
                                     {120, 20}, "Default", CardUtils::Translate("EDIT_CREW"));
  screen.selectButton = &select;

  // Difficulty.
  Node& difficultyNode = Place(screenNode, "Difficulty", {0.5f, 0.5f}, {0, upright ? -40.0f : -62.0f},
                               {std::min(380.0f, canvas.sizeDelta.x), 60});
  auto& difficulty = difficultyNode.AddComponent<DifficultyOverlay>();
  difficulty.saveData = &saveData;
  difficulty.defaultButton = kDefaultButton;
  difficulty.selectedButton = kSelectedButton;
  for (int i = 0; i < 4; ++i) difficulty.crownIcons[static_cast<size_t>(i)] = kCrowns[i];
  Node& difficultyTitle = Place(difficultyNode, "Title", {0.5f, 1}, {0, -4}, {200, 10});
  AddText(difficultyTitle, CardUtils::Translate("DIFFICULTY"), 8, engine::TextAnchor::MiddleCenter,
          Hex("#9c8fc4"));
  Node& row = Place(difficultyNode, "Buttons", {0.5f, 0.5f}, {0, 6}, {380, 20});
  difficulty.normalButton = &DifficultyButton(row, 0, false);
  difficulty.hardButton = &DifficultyButton(row, 1, false);
  difficulty.expertButton = &DifficultyButton(row, 2, false);
  difficulty.nightmareButton = &DifficultyButton(row, 3, false);
  // Each locked button lies exactly on its open twin, and both are left active here; level 0 has
  // no locked twin. `PhoneDifficulty` collects all seven from these fields, so they must be set
  // before it is called.
  difficulty.hardLockedButton = &DifficultyButton(row, 1, true);
  difficulty.expertLockedButton = &DifficultyButton(row, 2, true);
  difficulty.nightmareLockedButton = &DifficultyButton(row, 3, true);
  Node& explain = Place(difficultyNode, "Explain", {0.5f, 0}, {0, 12}, {380, 10});
  AddText(explain, "", 7, engine::TextAnchor::MiddleCenter);
  difficulty.explainText = &explain;
  Node& unlock = Place(difficultyNode, "Unlock", {0.5f, 0}, {0, 1}, {380, 10});
  AddText(unlock, "", 6, engine::TextAnchor::MiddleCenter, Hex("#8a80a8"));
  difficulty.unlockText = &unlock;
  screen.difficultyOverlay = &difficulty;

  Node& back = CrewWidgets::Button(screenNode, "Back", {0, 0}, {48, 20}, {72, 20}, "Default",
                                   CardUtils::Translate("BACK"));
  screen.backButton = &back;
  Node& start = CrewWidgets::Button(screenNode, "Start", {1, 0}, {-52, 20}, {80, 20}, "Primary",
                                    CardUtils::Translate("START"), 9);
  screen.startButton = &start;
  Node& seed = CrewWidgets::Button(screenNode, "SeedButton", {0.5f, 0}, {0, 20}, {132, 20}, "Default",
                                   CardUtils::Translate("SEED"), 8);
  screen.seedButton = &seed;
  screen.inputGroup = &CrewWidgets::Group(screenNode, &start, true);
  // Clear of a phone's notch and home bar.
  SceneKit::KeepSafe(title, canvas, true, false);
  for (Node* node : {&back, &start, &seed}) SceneKit::KeepSafe(*node, canvas, false, true);
  // Play again from the history: that run's seed, heroes and difficulty, once.
  auto& history = world.GetService<RunHistoryView>();
  if (history.replay) {
    screen.seed = history.replay->seed;
    // The screen has three hero boxes, so a longer recorded crew is cut to its first three; a
    // shorter one simply gives fewer names.
    for (std::size_t i = 0; i < history.replay->crew.size() && i < 3; ++i)
      screen.replayCrew.push_back(history.replay->crew[i].crewName);
    difficulty.preferredLevel = history.replay->difficulty;
    // Cleared once copied; otherwise the next build of this scene would load the same run again.
    history.replay.reset();
  }
  // Over the screen's own buttons.
  if (CanvasManager::IsMobile()) PhoneDifficulty(screenNode, difficulty, row);

  // The class grid, above the screen.
  Node& gridRoot = Place(canvas, "ClassSelect", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  auto& grid = gridRoot.AddComponent<ClassSelectOverlay>();
  grid.saveData = &saveData;
  CrewWidgets::WorldInput(world, grid.inputSystem, grid.controlsAsset);
  // The component sits on `gridRoot`, which stays active. Only this child is switched off at the
  // end, so hiding the grid does not deactivate the node that controls it.
  Node& gridOverlay = Place(gridRoot, "Overlay", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  AddImage(gridOverlay, nullptr, Hex("#140f22"), true);
  gridOverlay.AddComponent<engine::CanvasGroup>();
  grid.overlay = &gridOverlay;
  // Spans 28 to 328 from the left edge, while the side panel takes the 218 nearest the right edge.
  // The top line and the done button use the same centre, 178.
  Node& tiles = Place(gridOverlay, "Grid", {0, 0.5f}, {178, 6}, {300, 250});
  Node& top = Place(gridOverlay, "Top", {0, 1}, {178, -16}, {300, 14});
  Node& selected = Place(top, "Selected", {0, 0.5f}, {40, 0}, {90, 12});
  AddText(selected, "", 8, engine::TextAnchor::MiddleLeft);
  grid.selectedText = &selected;
  Icon(top, "CoinIcon", {0, 0.5f}, {96, 0}, {8, 8}, "Icons/Coin");
  Node& coins = Place(top, "Coins", {0, 0.5f}, {144, 0}, {80, 12});
  AddText(coins, "", 8, engine::TextAnchor::MiddleLeft, Hex("#f8b800"));
  grid.coinText = &coins;
  // The same order as `kCrowns`, so each number is stored in the field of the crown drawn beside
  // it.
  engine::Ref<Node>* counts[] = {&grid.whiteCrown, &grid.goldCrown, &grid.blueCrown, &grid.redCrown};
  for (int i = 0; i < 4; ++i) {
    // Crowns are centred at 196, 222, 248 and 274. Each number starts where its crown ends, and
    // the last one stops at 292 of the line's 300.
    const float x = 196 + 26.0f * i;
    Icon(top, std::string("Crown") + std::to_string(i), {0, 0.5f}, {x, 0}, {16, 13}, kCrowns[i]);
    Node& count = Place(top, std::string("Count") + std::to_string(i), {0, 0.5f}, {x + 13, 0}, {10, 10});
    AddText(count, "0", 7, engine::TextAnchor::MiddleLeft);
    *counts[i] = &count;
  }
  // One tile per class, in the order of `classData`. With an empty list there are no tiles, and
  // the input group below gets null in place of a first tile.
  for (size_t i = 0; i < screen.classData.size(); ++i) grid.pickCrewBoxes.emplace_back(&Tile(tiles, i, grid));
  Node& done = CrewWidgets::Button(gridOverlay, "Done", {0, 0}, {178, 24}, {90, 20}, "Primary",
                                   CardUtils::Translate("DONE"), 9);
  grid.doneButton = &done;
  Panel(gridOverlay, grid);
  // Has to follow the call to `Panel`, because `PhonePanel` finds that node by name and moves it
  // into its pop-up.
  if (CanvasManager::IsMobile()) {
    PhonePanel(gridOverlay, grid, tiles, top, done);
    SceneKit::KeepSafe(top, canvas, true, false);
    SceneKit::KeepSafe(done, canvas, false, true);
  }
  // Cancel is the grid's own: it closes only with three heroes chosen.
  grid.inputGroup = &CrewWidgets::Group(
      gridOverlay, grid.pickCrewBoxes.empty() ? nullptr : &grid.pickCrewBoxes.front()->GetNode(), false,
      false);
  gridOverlay.SetActive(false);
  screen.classSelectOverlay = &grid;

  // The class page, above everything; the groups under it hold still while it is open.
  ClassOverlay& classPage = ClassOverlayBuilder::Build(canvas, saveData);
  // The grid and the three hero boxes share this one page. It is built after the grid so that it
  // lies above it, which is why the grid gets its reference only now.
  grid.classOverlay = &classPage;
  for (int i = 0; i < 3; ++i) {
    screen.selectedCrewBoxes[static_cast<size_t>(i)] = &CrewWidgets::CrewBox(
        boxes, "Box" + std::to_string(i), {(static_cast<float>(i) - 1) * boxStep, 0}, classPage);
    // Scaled down as a whole, so what is inside a box shrinks with it and the closer spacing
    // holds.
    if (upright) screen.selectedCrewBoxes[static_cast<size_t>(i)]->GetNode().localScale = {0.9f, 0.9f, 1};
  }
  SeedOverlay& seedPad = SeedOverlayBuilder::Build(canvas);
  // Shares the screen's input system, so this must come after the `WorldInput` call made for the
  // screen.
  seedPad.inputSystem = screen.inputSystem;
  screen.seedOverlay = &seedPad;
  // Built last under the canvas, so the transition covers every layer made before it.
  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
}
