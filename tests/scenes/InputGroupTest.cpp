/*
 * Runs a stack of input groups in a real world and checks which group is frozen, where focus sits
 * and who hears the cancel key. The fixture puts the controller on a canvas, enters the screen's
 * group at the bottom of activeGroups by hand and leaves two pop-ups hidden. A test opens a pop-up
 * by activating its node and closes it with Escape or Close. The event system is expected to hold
 * focus only with a pad connected and no active screen reader. The last test builds a world of its
 * own for each pad kind and checks the pictures shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Controller/ButtonIcon.h"
#include "Controller/ControllerIcon.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "Controller/PlayerControls.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIContext.h"

namespace {

using engine::Node;

// A screen with its own shortcuts, as the game's screens have them: its actions are off while its
// group is frozen, and the thaw gives focus back and turns them on again.
class ShortcutScreen : public engine::Component {
 public:
  // Must be set before Start runs, since Start registers its listeners on it; the fixture assigns
  // it before the scene is activated.
  InputGroup* group = nullptr;
  // Counts only cancels heard through this screen's own controls, so it stands still while they
  // are disabled and tells whether a key got through to the screen.
  int cancels = 0;
  // Null until Start has run, so a test steps the world before it looks at them.
  std::unique_ptr<PlayerControls> controls;

  void Start() override {
    auto& input = GetWorld().GetService<engine::InputService>();
    controls = std::make_unique<PlayerControls>(input.GetInput(), input.GetControlsAsset());
    controls->UI.Cancel.OnPerformed([this](const engine::InputCallbackContext&) { ++cancels; });
    controls->Enable();
    // Without this the Escape that closes a pop-up would count as a cancel of the screen below as
    // well.
    group->AddFreezeListener([this] { controls->Disable(); });
    // The node handed in is the one to focus again. The thaw can come within the very key press
    // that closed the pop-up, and that press must still not raise cancels.
    group->AddThawListener([this](Node* last) {
      InputGroup::SelectButton(last);
      controls->Enable();
    });
  }
};

// Callers space the buttons by more than their height of 20, so they never overlap: y 60 and 30 on
// the screen leave a gap of 10.
Node& AddButton(Node& parent, const std::string& name, float y) {
  Node& node = parent.CreateChild(name);
  node.sizeDelta = {80, 20};
  node.anchoredPosition = {0, y};
  node.AddComponent<engine::Image>().raycastTarget = true;
  node.AddComponent<engine::Button>();
  return node;
}

// A screen (the initial group) with two buttons, a pop-up whose first button is switched off, and
// a second pop-up; both pop-ups start hidden.
class InputGroupTest : public testing::Test {
 protected:
  InputGroupTest() {
    // The reader is installed through a static call and is not part of the world, so one left in
    // place would carry over into the next test.
    engine::ScreenReader::Install(nullptr);
    world.GetService<engine::UIContext>();
    world.GetService<engine::InputService>().SetResourcesFolder(VEX_TEST_RESOURCES);
    engine::Scene& scene = world.CreateScene("Menu");
    world.SetBuildScene(&scene);
    Node& canvas = world.CreateNode("Canvas");
    canvas.sizeDelta = {576, 324};
    controller = &canvas.AddComponent<GroupController>();

    Node& screenNode = canvas.CreateChild("Screen");
    screenNode.sizeDelta = {576, 324};
    screenGroup = &screenNode.AddComponent<InputGroup>();
    screenGroup->initialGroup = true;
    screen = &screenNode.AddComponent<ShortcutScreen>();
    screen->group = screenGroup;
    first = &AddButton(screenNode, "First", 60);
    second = &AddButton(screenNode, "Second", 30);
    // The screen must not be entered a second time when it starts: the first test expects exactly
    // one entry.
    controller->activeGroups.emplace_back(screenGroup);

    Node& popupNode = canvas.CreateChild("Popup");
    popupNode.sizeDelta = {200, 100};
    popup = &popupNode.AddComponent<InputGroup>();
    // Off is created before Ok, so it is the first candidate for focus; a test that finds Ok
    // selected thereby proves that Off was skipped.
    off = &AddButton(popupNode, "Off", 20);
    off->GetComponent<engine::Button>()->SetInteractable(false);
    ok = &AddButton(popupNode, "Ok", -20);
    popupNode.SetActive(false);

    Node& otherNode = canvas.CreateChild("Other");
    otherNode.sizeDelta = {100, 60};
    other = &otherNode.AddComponent<InputGroup>();
    otherButton = &AddButton(otherNode, "Button", 0);
    otherNode.SetActive(false);

    world.SetBuildScene(nullptr);
    // Activation comes last, when initialGroup, the screen's group pointer and activeGroups are
    // all filled in and both pop-ups are switched off.
    world.ActivateScene(scene);
  }
  ~InputGroupTest() override { engine::ScreenReader::Install(nullptr); }

  // Call it before a world step, as the tests do, so that the pad is there when the groups are
  // updated. The returned pad lets a test press its buttons.
  engine::Gamepad& ConnectPad(engine::DeviceLayout layout = engine::DeviceLayout::XInputController,
                              std::string name = "Xbox Wireless Controller") {
    return world.GetService<engine::InputService>().GetInput().AddGamepad(layout, std::move(name));
  }
  // Holds the key for one frame and releases it in the next. The step after the release matters:
  // it lets a second call with the same key count as a new press.
  void Press(engine::Key key) {
    auto& keyboard = world.GetService<engine::InputService>().GetInput().GetKeyboard();
    keyboard.SetKey(key, true);
    world.Step(1.0 / 60);
    keyboard.SetKey(key, false);
    world.Step(1.0 / 60);
  }
  engine::EventSystem& Events() { return world.GetService<engine::EventSystem>(); }
  Node* Selected() { return Events().GetSelected(); }
  // Reads the canvas group's interactable flag, apart from IsActive, so a test can check the two
  // independently.
  bool Frozen(InputGroup* group) { return !group->GetCanvasGroup()->interactable; }

  engine::World world;
  GroupController* controller = nullptr;
  InputGroup* screenGroup = nullptr;
  ShortcutScreen* screen = nullptr;
  InputGroup* popup = nullptr;
  InputGroup* other = nullptr;
  Node *first = nullptr, *second = nullptr, *off = nullptr, *ok = nullptr, *otherButton = nullptr;
};

TEST_F(InputGroupTest, WithOnlyTheInitialGroupCancelClosesNothingButTheScreenStillHearsIt) {
  world.Step(1.0 / 60);
  Press(engine::Key::Escape);
  EXPECT_EQ(screen->cancels, 1);
  EXPECT_TRUE(screenGroup->GetNode().IsActiveSelf());
  ASSERT_EQ(controller->activeGroups.size(), 1u);
  EXPECT_TRUE(screenGroup->IsActive());
}

TEST_F(InputGroupTest, APopUpFreezesTheScreenUntilCancelClosesItAndFocusGoesBack) {
  ConnectPad();
  world.Step(1.0 / 60);
  EXPECT_EQ(Selected(), first) << "the controller focuses the initial group's first button";
  // Second is selected by hand so that finding it again after the close proves focus was
  // remembered; choosing the first button afresh would give First.
  Events().SetSelected(second);

  int closed = 0;
  popup->AddCloseListener([&closed] { ++closed; });
  popup->GetNode().SetActive(true);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_TRUE(Frozen(screenGroup));
  EXPECT_FALSE(screen->controls->IsEnabled());
  EXPECT_EQ(Selected(), ok) << "the switched-off button is passed over";

  Press(engine::Key::Escape);
  EXPECT_FALSE(popup->GetNode().IsActiveSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(screen->cancels, 0) << "the frozen screen did not see the key that closed the pop-up";
  EXPECT_FALSE(Frozen(screenGroup));
  EXPECT_TRUE(screen->controls->IsEnabled());
  EXPECT_EQ(Selected(), second);
  // The same key now reaches the screen, which shows that its controls really work again after the
  // thaw.
  Press(engine::Key::Escape);
  EXPECT_EQ(screen->cancels, 1);
}

TEST_F(InputGroupTest, ClosingAGroupBelowTheTopRemovesItAndTheTopKeepsItsFocus) {
  ConnectPad();
  world.Step(1.0 / 60);
  popup->GetNode().SetActive(true);
  other->GetNode().SetActive(true);
  EXPECT_TRUE(Frozen(popup));
  EXPECT_EQ(Selected(), otherButton);

  // The group leaves from the middle of three, screen, pop-up and other, so two remain. The top
  // has not changed, hence nothing is thawed and focus does not move.
  popup->Close();
  ASSERT_EQ(controller->activeGroups.size(), 2u);
  EXPECT_TRUE(other->IsActive());
  EXPECT_FALSE(Frozen(other));
  EXPECT_EQ(Selected(), otherButton);
  EXPECT_TRUE(Frozen(screenGroup)) << "the screen stays under the top group";
}

TEST_F(InputGroupTest, AGroupThatDoesNotCloseOnTheKeyStaysOpen) {
  world.Step(1.0 / 60);
  other->closeOnKey = false;
  other->GetNode().SetActive(true);
  Press(engine::Key::Escape);
  EXPECT_TRUE(other->GetNode().IsActiveSelf());
  EXPECT_TRUE(other->IsActive());
}

TEST_F(InputGroupTest, ADpadPressAfterAClickOnNothingFocusesTheTopGroupAgain) {
  engine::Gamepad& pad = ConnectPad();
  world.Step(1.0 / 60);
  popup->GetNode().SetActive(true);
  ASSERT_EQ(Selected(), ok);
  // The click lands on no button and drops the selection, which leaves the D-pad nothing to move
  // from.
  Events().PointerMoved({10, 10});
  Events().PointerDown();
  Events().PointerUp();
  EXPECT_EQ(Selected(), nullptr);

  pad.SetButton(engine::GamepadButton::DpadDown, true);
  world.Step(1.0 / 60);
  // The press restores focus instead of moving it, and again passes over Off.
  EXPECT_EQ(Selected(), ok);
}

TEST_F(InputGroupTest, WithoutAPadNothingIsFocusedAndNoButtonPictureShows) {
  world.Step(1.0 / 60);
  popup->GetNode().SetActive(true);
  // Both ways of giving focus, the group's own and the static one, must do nothing without a pad.
  popup->SelectFirstButton();
  EXPECT_EQ(Selected(), nullptr);
  InputGroup::SelectButton(ok);
  EXPECT_EQ(Selected(), nullptr);

  Node& label = ok->CreateChild("Label");
  Node& iconNode = ok->CreateChild("Icon");
  iconNode.AddComponent<engine::Image>();
  auto& icon = ok->AddComponent<ButtonIcon>();
  icon.type = ButtonIcon::TYPE::CANCEL;
  icon.icon = &iconNode;
  icon.text = &label;
  Node& padPicture = ok->CreateChild("Pad");
  padPicture.AddComponent<ControllerIcon>();
  // Taken before the step, to show that the label gives up no room when no picture appears.
  const engine::Vec2 size = label.sizeDelta;
  world.Step(1.0 / 60);
  EXPECT_FALSE(iconNode.IsActiveSelf());
  EXPECT_EQ(label.sizeDelta.x, size.x);
  EXPECT_FALSE(padPicture.IsActiveSelf());
}

TEST_F(InputGroupTest, WithTheScreenReaderOnFocusGoesToTheReader) {
  auto reader = std::make_unique<engine::RecordingScreenReader>();
  // The reference is taken before ownership moves into Install, as the test still needs to read
  // the recording.
  engine::RecordingScreenReader& recording = *reader;
  engine::ScreenReader::Install(std::move(reader));
  recording.SetActive(true, false);
  ConnectPad();
  world.Step(1.0 / 60);
  EXPECT_EQ(Selected(), nullptr);

  InputGroup::SelectButton(second);
  EXPECT_EQ(recording.GetFocus(), second);
  EXPECT_EQ(Selected(), nullptr);
  popup->GetNode().SetActive(true);
  EXPECT_EQ(recording.GetFocus(), second) << "no first-button focus while the reader leads";
  InputGroup::SelectButton(ok);
  // Closing thaws the screen, whose listener passes the remembered node to SelectButton. The event
  // system had nothing selected, so that node cannot have come from there.
  popup->Close();
  EXPECT_EQ(recording.GetFocus(), second) << "the reader's focus comes back to the screen";
}

TEST_F(InputGroupTest, ButtonPicturesFollowThePadKindAndMakeRoomInTheLabel) {
  struct Case {
    engine::DeviceLayout layout;
    const char* name;
    const char* cancel;
    const char* pad;
  };
  // The last row shows that the two pictures are not chosen alike: with a plain Gamepad layout and
  // an X-Box name, the cancel picture stays generic while the pad picture is the Xbox one.
  const Case cases[] = {
      {engine::DeviceLayout::XInputController, "Xbox Wireless Controller", "Controller/Xbox/B",
       "Controller/Xbox/Pad"},
      {engine::DeviceLayout::DualShockGamepad, "Sony DualShock 4", "Controller/PlayStation/Circle",
       "Controller/PlayStation/Pad"},
      {engine::DeviceLayout::SwitchProControllerHID, "Nintendo Switch Pro Controller", "Controller/Generic/B",
       "Controller/Generic/Pad"},
      {engine::DeviceLayout::Gamepad, "Microsoft X-Box 360 pad", "Controller/Generic/B",
       "Controller/Xbox/Pad"},
  };
  for (const Case& c : cases) {
    // A fresh world for each row keeps the pad of an earlier row from deciding the picture.
    engine::World padWorld;
    padWorld.GetService<engine::UIContext>();
    auto& input = padWorld.GetService<engine::InputService>().GetInput();
    input.AddGamepad(c.layout, c.name);
    engine::Scene& scene = padWorld.CreateScene("Pads");
    padWorld.SetBuildScene(&scene);
    Node& button = padWorld.CreateNode("Button");
    Node& label = button.CreateChild("Label");
    // Stretched anchors with no size difference make the label fill the button exactly, so the
    // offsets checked below come from ButtonIcon alone.
    label.anchorMin = {0, 0};
    label.anchorMax = {1, 1};
    label.sizeDelta = {0, 0};
    Node& iconNode = button.CreateChild("Icon");
    // Starts hidden and without an Image, so ButtonIcon has to supply the image as well as show
    // the node.
    iconNode.SetActive(false);
    auto& icon = button.AddComponent<ButtonIcon>();
    icon.type = ButtonIcon::TYPE::CANCEL;
    icon.icon = &iconNode;
    icon.text = &label;
    Node& padNode = padWorld.CreateNode("Pad");
    padNode.AddComponent<ControllerIcon>();
    padWorld.SetBuildScene(nullptr);
    padWorld.ActivateScene(scene);
    padWorld.Step(1.0 / 60);

    EXPECT_TRUE(iconNode.IsActiveSelf()) << c.name;
    EXPECT_EQ(iconNode.GetComponent<engine::Image>()->GetSprite(), c.cancel) << c.name;
    EXPECT_EQ(padNode.GetComponent<engine::Image>()->GetSprite(), c.pad) << c.name;
    // Lower-left offset (20, 2), upper-right still on the corner.
    EXPECT_FLOAT_EQ(label.sizeDelta.x, -20) << c.name;
    // The size is the upper-right offset minus the lower-left one: 0 - 20 = -20 across and 0 - 2 =
    // -2 up.
    EXPECT_FLOAT_EQ(label.sizeDelta.y, -2) << c.name;
    // With the pivot in the middle, the position is the mean of both offsets: (20 + 0) / 2 = 10
    // and (2 + 0) / 2 = 1.
    EXPECT_FLOAT_EQ(label.anchoredPosition.x, 10) << c.name;
    EXPECT_FLOAT_EQ(label.anchoredPosition.y, 1) << c.name;
  }
}

}  // namespace
