/*
 * These tests feed raw device state into an input system and check which actions come out, in what
 * order and with what values. The usual path is to build an action set over the shared parsed
 * asset, attach listeners, enable the set, change keys, buttons or sticks, and call Update before
 * reading any result. Listener results accumulate in a recorder, so a test clears them whenever it
 * wants to look at the next step alone. Two tests at the end stand apart: one parses its own
 * inline asset with deliberate errors, the other checks key names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::DeviceLayout;
using engine::GamepadButton;
using engine::InputActionPhase;
using engine::InputActionSet;
using engine::InputCallbackContext;
using engine::Key;
using engine::Vec2;

// The function-local static loads the file on the first call and hands the same pointer to all
// later callers, so the asset must stay unmodified between tests. A failed load is remembered as
// well: the null pointer is not retried.
std::shared_ptr<const engine::InputActionAsset> GameControls() {
  static const auto asset =
      engine::InputActionAsset::Load(std::string(VEX_TEST_RESOURCES) + "/PlayerControls.json");
  return asset;
}

// Records every performed action of a set as "Map/Action".
struct Recorder {
  // The listeners capture this, so a Recorder must stay at its address while its set can still
  // dispatch; a copy would leave them writing into the original. The tests declare it after the
  // set and run no Update once it is gone.
  explicit Recorder(InputActionSet& set) {
    for (const auto& action : set.GetAsset()->GetActions()) {
      // An action stores its map as an index into the asset's maps. Map "UI" with action "Cancel"
      // gives "UI/Cancel", the same form FindAction takes.
      const std::string name = set.GetAsset()->GetMaps()[action.map].name + "/" + action.name;
      set.FindAction(name).OnPerformed([this, name](const InputCallbackContext& context) {
        performed.push_back(name);
        values.push_back(context.value);
      });
    }
  }
  // Both vectors grow by one entry per callback, so equal indexes belong together only until a
  // test clears one of them. Several tests clear just performed and then read values from the
  // back.
  std::vector<std::string> performed;
  std::vector<engine::InputValue> values;
};

// GoogleTest builds a new fixture for each test, so keys, pads and listeners don't carry over,
// while the parsed asset does. The input system is a member and so outlives the sets that a test
// body creates on it.
class InputActionTest : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the bodies can dereference the
  // asset without checking it again.
  void SetUp() override { ASSERT_NE(GameControls(), nullptr); }
  // A press and release fed within one frame, as a quick tap arrives.
  void TapKey(Key key) {
    input.GetKeyboard().SetKey(key, true);
    input.GetKeyboard().SetKey(key, false);
    // Both edges wait for this one Update, which has to process each change in turn. Comparing
    // only the final key state with the last frame would find no difference and lose the tap.
    input.Update();
  }
  engine::InputSystem input;
};

// One row of the table: pressing and releasing the button on a pad of this layout must perform
// exactly this action and no other.
struct PadCase {
  DeviceLayout layout;
  GamepadButton button;
  const char* action;  // empty: nothing fires
};

// The tables differ by position, not by label: South is Primary on the XInput and DualShock
// layouts, while the two Switch layouts have Primary on East and Cancel on South. West and North
// swap in the same way.
TEST_F(InputActionTest, EachPadLayoutConfirmsAndCancelsWithItsOwnFaceButtons) {
  const PadCase cases[] = {
      {DeviceLayout::XInputController, GamepadButton::South, "UI/Primary"},
      {DeviceLayout::XInputController, GamepadButton::East, "UI/Cancel"},
      {DeviceLayout::XInputController, GamepadButton::West, "UI/Secondary"},
      {DeviceLayout::XInputController, GamepadButton::North, "UI/Tertiary"},
      {DeviceLayout::DualShockGamepad, GamepadButton::South, "UI/Primary"},
      {DeviceLayout::DualShockGamepad, GamepadButton::East, "UI/Cancel"},
      {DeviceLayout::DualShockGamepad, GamepadButton::West, "UI/Secondary"},
      {DeviceLayout::DualShockGamepad, GamepadButton::North, "UI/Tertiary"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::East, "UI/Primary"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::South, "UI/Cancel"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::North, "UI/Secondary"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::West, "UI/Tertiary"},
      {DeviceLayout::NPad, GamepadButton::East, "UI/Primary"},
      {DeviceLayout::NPad, GamepadButton::South, "UI/Cancel"},
      {DeviceLayout::NPad, GamepadButton::North, "UI/Secondary"},
      {DeviceLayout::NPad, GamepadButton::West, "UI/Tertiary"},
      {DeviceLayout::XInputController, GamepadButton::Start, "UI/Option"},
      {DeviceLayout::DualShockGamepad, GamepadButton::Start, "UI/Option"},
      {DeviceLayout::SwitchProControllerHID, GamepadButton::Start, "UI/Option"},
      {DeviceLayout::NPad, GamepadButton::Start, "UI/Option"},
      // The bumpers are bound for any pad; the face buttons only per layout.
      {DeviceLayout::NPad, GamepadButton::RightShoulder, "UI/Right Bumper"},
      {DeviceLayout::Gamepad, GamepadButton::LeftShoulder, "UI/Left Bumper"},
      {DeviceLayout::Gamepad, GamepadButton::South, ""},
      // Select reads the details of what the screen reader is on, on any pad.
      {DeviceLayout::XInputController, GamepadButton::Select, "Accessibility/Details"},
  };
  for (const PadCase& c : cases) {
    // The button is printed as its enum number, so a failing row can be told from the others that
    // share the loop body.
    SCOPED_TRACE(std::string(engine::LayoutName(c.layout)) + " button " +
                 std::to_string(static_cast<int>(c.button)));
    // A new system per row keeps pads from earlier rows from contributing presses or bindings.
    engine::InputSystem system;
    InputActionSet set(system, GameControls());
    Recorder recorder(set);
    set.Enable();
    // The pad is added after Enable on purpose: a set that is already live has to pick up a device
    // that connects later.
    engine::Gamepad& pad = system.AddGamepad(c.layout, "pad");
    pad.SetButton(c.button, true);
    system.Update();
    pad.SetButton(c.button, false);
    // The release is dispatched before the check too, so an action that wrongly performed on
    // release would show up as a second entry.
    system.Update();
    // The empty name needs its own branch, because a vector holding one empty string is not an
    // empty vector.
    if (*c.action == '\0') {
      EXPECT_TRUE(recorder.performed.empty());
    } else {
      EXPECT_EQ(recorder.performed, std::vector<std::string>{c.action});
    }
  }
}

// One set serves all the keys here, unlike the pad table, so the test also shows that a tap leaves
// nothing behind for the next key. Enter and Space are listed with no action to pin down that they
// stay unbound.
TEST_F(InputActionTest, KeyboardShortcutsAndBindingGroups) {
  const std::pair<Key, const char*> keys[] = {
      {Key::D, "UI/Secondary"},
      {Key::E, "UI/Tertiary"},
      {Key::Escape, "UI/Cancel"},
      {Key::R, "UI/Read"},
      {Key::RightBracket, "UI/Right Bumper"},
      {Key::LeftBracket, "UI/Left Bumper"},
      {Key::F8, "Accessibility/Toggle"},
      {Key::Enter, ""},
      {Key::Space, ""},
  };
  InputActionSet set(input, GameControls());
  Recorder recorder(set);
  set.Enable();
  for (const auto& [key, action] : keys) {
    // Without this the exact comparison below would also see the actions of earlier keys.
    recorder.performed.clear();
    TapKey(key);
    EXPECT_EQ(recorder.performed, *action ? std::vector<std::string>{action} : std::vector<std::string>{})
        << engine::KeyName(key);
  }

  // The group labels are kept as written.
  std::vector<std::string> groups;
  // Bindings without a group are skipped, and the rest are collected in asset order as path,
  // space, groups. A leading semicolon has to survive, as in "<Mouse>/leftButton ;Keyboard&Mouse",
  // so nothing may split or tidy the text.
  for (const auto& binding : GameControls()->GetBindings()) {
    if (!binding.groups.empty()) groups.push_back(binding.path + " " + binding.groups);
  }
  EXPECT_EQ(groups, (std::vector<std::string>{
                        "<Mouse>/position Keyboard&Mouse", "<Pen>/position Keyboard&Mouse",
                        "<Touchscreen>/touch*/position Touch", "<Mouse>/leftButton ;Keyboard&Mouse",
                        "<Pen>/tip ;Keyboard&Mouse", "<Touchscreen>/touch*/press Touch",
                        "<XRController>/trigger XR", "<Mouse>/scroll ;Keyboard&Mouse",
                        "<Mouse>/middleButton ;Keyboard&Mouse", "<Mouse>/rightButton ;Keyboard&Mouse",
                        "<XRController>/devicePosition XR", "<XRController>/deviceRotation XR"}));
}

TEST_F(InputActionTest, ButtonGoesThroughStartedPerformedCanceledOncePerPress) {
  InputActionSet set(input, GameControls());
  engine::InputAction cancel = set.FindAction("UI/Cancel");
  std::vector<InputActionPhase> phases;
  // One lambda serves all three events, so the single vector shows their order relative to each
  // other and not just how often each came.
  auto record = [&](const InputCallbackContext& context) { phases.push_back(context.phase); };
  cancel.OnStarted(record);
  cancel.OnPerformed(record);
  cancel.OnCanceled(record);
  set.Enable();

  input.GetKeyboard().SetKey(Key::Escape, true);
  input.Update();
  EXPECT_TRUE(cancel.WasPerformedThisFrame());
  EXPECT_TRUE(cancel.IsPressed());
  input.Update();  // held: nothing new
  // The performed flag covers one Update only; the second Update clears it although Escape is
  // still down.
  EXPECT_FALSE(cancel.WasPerformedThisFrame());
  input.GetKeyboard().SetKey(Key::Escape, false);
  input.Update();
  // Three entries after three Updates: the first gave Started and Performed, the held frame gave
  // none, and the release gave Canceled.
  EXPECT_EQ(phases, (std::vector{InputActionPhase::Started, InputActionPhase::Performed,
                                 InputActionPhase::Canceled}));
  // After Canceled the action returns to Waiting, ready for the next press, and not to a disabled
  // state.
  EXPECT_EQ(cancel.GetPhase(), InputActionPhase::Waiting);

  phases.clear();
  TapKey(Key::Escape);  // pressed and released between two frames still counts
  EXPECT_EQ(phases, (std::vector{InputActionPhase::Started, InputActionPhase::Performed,
                                 InputActionPhase::Canceled}));
}

// Follows one composite through a growing and shrinking set of held arrows. The recorder is never
// cleared, so the indexes at the end count from the first press.
TEST_F(InputActionTest, ArrowKeysMakeTheNavigateVector) {
  InputActionSet set(input, GameControls());
  Recorder recorder(set);
  set.Enable();
  engine::Keyboard& keys = input.GetKeyboard();

  keys.SetKey(Key::RightArrow, true);
  input.Update();
  ASSERT_EQ(recorder.performed, std::vector<std::string>{"UI/Navigate"});
  EXPECT_EQ(recorder.values.back().ReadVector2(), Vec2(1, 0));

  keys.SetKey(Key::UpArrow, true);
  input.Update();
  // Right and up add to (1, 1), whose length is about 1.4142; scaled back to length 1, each axis
  // is 1 / 1.4142 = 0.7071. A diagonal is therefore no stronger than a single arrow.
  const Vec2 diagonal = recorder.values.back().ReadVector2();
  EXPECT_NEAR(diagonal.x, 0.7071f, 1e-3f);
  EXPECT_NEAR(diagonal.y, 0.7071f, 1e-3f);

  keys.SetKey(Key::LeftArrow, true);  // left and right cancel out
  input.Update();
  EXPECT_EQ(recorder.values.back().ReadVector2(), Vec2(0, 1));

  // Each change is reported in order, the return to rest too.
  keys.SetKey(Key::UpArrow, false);
  keys.SetKey(Key::LeftArrow, false);
  keys.SetKey(Key::RightArrow, false);
  input.Update();
  // Three values came from the presses and three from this one Update. Releasing up leaves right
  // and left, 1 - 1 = 0, so (0, 0); releasing left leaves right alone, (1, 0); releasing right
  // gives (0, 0). Merging the releases into one final value would lose the middle one.
  ASSERT_EQ(recorder.values.size(), 6u);
  EXPECT_EQ(recorder.values[3].ReadVector2(), Vec2(0, 0));
  EXPECT_EQ(recorder.values[4].ReadVector2(), Vec2(1, 0));
  EXPECT_EQ(recorder.values[5].ReadVector2(), Vec2(0, 0));
}

TEST_F(InputActionTest, PadDpadAndStickNavigateWithTheStickDeadZone) {
  InputActionSet set(input, GameControls());
  Recorder recorder(set);
  set.Enable();
  engine::Gamepad& pad = input.AddGamepad(DeviceLayout::Gamepad, "generic");

  pad.SetButton(GamepadButton::DpadDown, true);
  input.Update();
  ASSERT_EQ(recorder.performed, std::vector<std::string>{"UI/Navigate"});
  // Up is positive on the y axis, so down reads as -1, the same sense as the arrow keys.
  EXPECT_EQ(recorder.values.back().ReadVector2(), Vec2(0, -1));
  pad.SetButton(GamepadButton::DpadDown, false);
  input.Update();
  // Letting go of the D-pad is itself reported as a performed (0, 0), so the list has to be
  // emptied before the stick is tried.
  recorder.performed.clear();

  // The small deflection reads as (0, 0), which equals the current value, so there is no change to
  // report.
  pad.SetStick(engine::GamepadStick::Left, {0.1f, 0.0f});  // inside the dead zone: at rest
  input.Update();
  EXPECT_TRUE(recorder.performed.empty());
  pad.SetStick(engine::GamepadStick::Left, {1.0f, 0.0f});
  input.Update();
  ASSERT_EQ(recorder.performed, std::vector<std::string>{"UI/Navigate"});
  // Full deflection comes out as exactly 1, so the dead zone must not shorten the far end of the
  // range.
  EXPECT_EQ(recorder.values.back().ReadVector2(), Vec2(1, 0));
}

// Checks the modifier composite in both orders: Alt then the letter fires, the letter then Alt
// doesn't.
TEST_F(InputActionTest, AltModifierShortcutsNeedAltHeldFirst) {
  InputActionSet set(input, GameControls());
  Recorder recorder(set);
  set.Enable();
  engine::Keyboard& keys = input.GetKeyboard();

  TapKey(Key::L);
  EXPECT_TRUE(recorder.performed.empty()) << "L alone";

  keys.SetKey(Key::LeftAlt, true);
  input.Update();
  // The equality also shows that no other modifier bit is set, not only that Alt is among them.
  EXPECT_EQ(keys.GetModifiers(), engine::kModAlt);
  TapKey(Key::L);
  TapKey(Key::P);
  TapKey(Key::O);
  // Alt stays down over the three taps, so one hold serves several shortcuts. The exact list below
  // also proves that releasing Alt performs nothing.
  keys.SetKey(Key::LeftAlt, false);
  input.Update();
  EXPECT_EQ(recorder.performed,
            (std::vector<std::string>{"Accessibility/Toggle", "Accessibility/IncreaseSpeechRate",
                                      "Accessibility/ReduceSpeechRate"}));
  recorder.performed.clear();

  // L held before Alt is not the shortcut.
  keys.SetKey(Key::L, true);
  // This Update settles L as already down before Alt arrives, so the order is fixed by frames as
  // well as by calls.
  input.Update();
  keys.SetKey(Key::RightAlt, true);
  input.Update();
  EXPECT_TRUE(recorder.performed.empty());
  // Both keys go up and are dispatched here, so the chord below starts from rest.
  keys.SetKey(Key::L, false);
  keys.SetKey(Key::RightAlt, false);
  input.Update();

  // Right Alt, and F8 on its own, toggle as well; a whole chord within one frame counts.
  keys.SetKey(Key::RightAlt, true);
  // No Update runs until TapKey calls one, so six key changes are handled in a single frame. The
  // chord gives the first Toggle and F8 the second, which means one action may perform twice in a
  // frame through different bindings.
  keys.SetKey(Key::L, true);
  keys.SetKey(Key::L, false);
  keys.SetKey(Key::RightAlt, false);
  TapKey(Key::F8);
  EXPECT_EQ(recorder.performed, (std::vector<std::string>{"Accessibility/Toggle", "Accessibility/Toggle"}));
}

// Two sets share one asset and one input system but keep separate enabled states, the way a screen
// and a pop-up above it do.
TEST_F(InputActionTest, InstancesAreEnabledApartAndDisabledOnesStaySilent) {
  InputActionSet screen(input, GameControls());
  InputActionSet popup(input, GameControls());
  Recorder screenRecorder(screen);
  Recorder popupRecorder(popup);
  EXPECT_EQ(screen.GetAsset(), popup.GetAsset()) << "instances share one parsed set";

  TapKey(Key::Escape);  // neither is enabled yet
  // The tap before this line must be gone for good: enabling later may not replay it, or the
  // pop-up would record two cancels.
  screen.Enable();
  popup.Enable();
  screen.Disable();  // frozen under the pop-up
  TapKey(Key::Escape);
  EXPECT_TRUE(screenRecorder.performed.empty());
  EXPECT_EQ(popupRecorder.performed, std::vector<std::string>{"UI/Cancel"});

  popup.FindMap("UI").Disable();            // a map at a time
  // Enabling a single action leaves the rest of the screen's set disabled, which is why F8 doesn't
  // reach the screen's recorder below.
  screen.FindAction("UI/Cancel").Enable();  // or an action at a time
  TapKey(Key::Escape);
  TapKey(Key::F8);
  EXPECT_EQ(screenRecorder.performed, std::vector<std::string>{"UI/Cancel"});
  // The first entry is left over from the earlier tap. The second Escape is silent here because
  // the UI map is off, while F8 still gets through the Accessibility map.
  EXPECT_EQ(popupRecorder.performed, (std::vector<std::string>{"UI/Cancel", "Accessibility/Toggle"}));
}

// Guards against a screen that opens while a button is down taking that old press as its own.
TEST_F(InputActionTest, AKeyHeldWhileEnablingIsNotAPress) {
  InputActionSet set(input, GameControls());
  Recorder recorder(set);
  input.GetKeyboard().SetKey(Key::Escape, true);
  // The press is used up by this Update, before the set listens at all.
  input.Update();
  set.Enable();
  input.Update();
  EXPECT_TRUE(recorder.performed.empty());
  // The action reports itself as not pressed although the key is down, because its state follows
  // presses it has seen since it was enabled.
  EXPECT_FALSE(set.FindAction("UI/Cancel").IsPressed());
  input.GetKeyboard().SetKey(Key::Escape, false);
  input.Update();
  TapKey(Key::Escape);
  // Exactly one entry: the release of the old press performed nothing, and the next full tap works
  // as usual.
  EXPECT_EQ(recorder.performed, std::vector<std::string>{"UI/Cancel"});
}

// A player's own key: live instances and later ones listen to it, the old key goes quiet, a key
// held across the change is not a press, and going back restores the file's bindings.
TEST_F(InputActionTest, ReplacedBindingsReachEveryInstanceOfTheSet) {
  const auto& own = GameControls();
  const int secondary = own->FindAction("UI/Secondary");
  int keyBinding = -1;
  // An action lists its bindings as indexes into the asset's binding table. The search keeps the
  // index whose path is the D key; if none matches, -1 remains and the check below stops the test
  // before the cast to an unsigned index.
  for (uint16_t b : own->GetActions()[secondary].bindings) {
    if (own->GetBindings()[b].path == "<Keyboard>/d") keyBinding = b;
  }
  ASSERT_GE(keyBinding, 0);
  const engine::InputActionAsset::PathChange change{static_cast<uint16_t>(keyBinding), "<Keyboard>/k"};
  // WithPaths builds a second asset with the one path changed, so the shared asset that other
  // tests rely on keeps its D key.
  const auto bound = own->WithPaths(std::span(&change, 1));
  ASSERT_NE(bound, nullptr);
  EXPECT_EQ(own->GetBindings()[keyBinding].path, "<Keyboard>/d") << "the loaded set is left as it is";

  InputActionSet before(input, own);
  Recorder early(before);
  before.Enable();
  input.GetKeyboard().SetKey(Key::K, true);
  input.Update();
  // The replacement is filed under the original asset, so sets are still created from own and pick
  // up the new paths through the system.
  input.ReplaceAsset(own, bound);
  input.GetKeyboard().SetKey(Key::K, false);
  input.Update();
  EXPECT_TRUE(early.performed.empty()) << "K held across the change is no press";

  // This set is created after the replacement but from the original pointer, and must still listen
  // to K instead of D.
  InputActionSet after(input, own);
  Recorder late(after);
  after.Enable();
  TapKey(Key::D);
  TapKey(Key::K);
  // Two taps, one entry: D has gone quiet and K performs, in the set that was live during the
  // change as well as in the later one.
  EXPECT_EQ(early.performed, std::vector<std::string>{"UI/Secondary"});
  EXPECT_EQ(late.performed, std::vector<std::string>{"UI/Secondary"});

  // Asked from a listener, the change waits for the end of the dispatch.
  after.FindAction("UI/Tertiary").OnPerformed([&](const InputCallbackContext&) {
    // A null replacement takes the substitution away again. It is requested while listeners are
    // running, when swapping bindings at once would pull them from under the dispatch.
    input.ReplaceAsset(own, nullptr);
  });
  TapKey(Key::E);
  // By the time Update has returned the delayed change is in effect, without needing another
  // frame.
  EXPECT_EQ(after.GetAsset(), own.get());
  TapKey(Key::K);
  TapKey(Key::D);
  // Secondary came from K under the replacement, Tertiary from E, and the last Secondary from D
  // after the way back. The K tap in between added nothing.
  EXPECT_EQ(early.performed, (std::vector<std::string>{"UI/Secondary", "UI/Tertiary", "UI/Secondary"}));
  EXPECT_EQ(before.GetAsset(), own.get());

  const engine::InputActionAsset::PathChange bad{static_cast<uint16_t>(keyBinding), "<Keyboard>/noSuchKey"};
  // One path that can't be resolved makes the whole call return null, so a caller never gets a
  // partly changed asset.
  EXPECT_EQ(own->WithPaths(std::span(&bad, 1)), nullptr);
}

// A capture: the devices go on, the sets hear nothing; a button pressed before it and let go during
// it presses again afterwards, and one held through its end is no press.
TEST_F(InputActionTest, ACaptureKeepsEveryChangeFromTheSetsUntilItEnds) {
  InputActionSet set(input, GameControls());
  Recorder recorder(set);
  set.Enable();
  engine::Gamepad& pad = input.AddGamepad(DeviceLayout::XInputController, "Pad");
  pad.SetButton(GamepadButton::South, true);
  input.Update();
  ASSERT_EQ(recorder.performed, std::vector<std::string>{"UI/Primary"});

  input.SetCaptured(true);
  // The set last saw South go down and can't hear this release. It has to learn of it when the
  // capture ends, or the next press would look like a button that never moved.
  pad.SetButton(GamepadButton::South, false);
  input.Update();
  TapKey(Key::D);
  // E goes down during the capture and stays down past its end, while the D tap above lies wholly
  // inside it. Neither may be delivered late.
  input.GetKeyboard().SetKey(Key::E, true);
  input.Update();
  EXPECT_TRUE(input.GetKeyboard().IsPressed(Key::E)) << "the devices still take their changes";
  EXPECT_EQ(recorder.performed.size(), 1u) << "no set heard D or E";

  input.SetCaptured(false);
  input.GetKeyboard().SetKey(Key::E, false);
  input.Update();
  pad.SetButton(GamepadButton::South, true);
  input.Update();
  // The two entries are the South press before the capture and the one after it.
  EXPECT_EQ(recorder.performed, (std::vector<std::string>{"UI/Primary", "UI/Primary"}))
      << "E held through the end is no press; the pad's A, let go meanwhile, presses again";
}

TEST_F(InputActionTest, PointerPassThroughsReportEveryChange) {
  InputActionSet set(input, GameControls());
  Recorder recorder(set);
  engine::Mouse& mouse = input.GetMouse();
  // Position and button are set and dispatched before the set is enabled, so whatever is reported
  // afterwards comes from the check of held state and not from a change.
  mouse.SetPosition({10, 20});
  mouse.SetButton(engine::MouseButton::Left, true);
  input.Update();

  // Point and Click check the held state when enabled; ScrollWheel does not.
  set.Enable();
  input.Update();
  EXPECT_EQ(recorder.performed, (std::vector<std::string>{"UI/Point", "UI/Click"}));
  EXPECT_EQ(recorder.values[0].ReadVector2(), Vec2(10, 20));
  EXPECT_EQ(recorder.values[1].ReadFloat(), 1.0f);
  recorder.performed.clear();
  // Both vectors are cleared this time, so the indexes below match the new list of performed
  // actions.
  recorder.values.clear();

  mouse.SetPosition({11, 20});
  mouse.SetPosition({11, 20});  // no change, no event
  mouse.SetButton(engine::MouseButton::Left, false);
  mouse.SetButton(engine::MouseButton::Right, true);
  // The two wheel steps give two events, each with the sum so far: (0, 1) and then (0, 1) + (0, 2)
  // = (0, 3). A listener should take the latest value and not add the events up.
  mouse.AddScroll({0, 1});
  mouse.AddScroll({0, 2});
  input.Update();
  EXPECT_EQ(recorder.performed, (std::vector<std::string>{"UI/Point", "UI/Click", "UI/RightClick",
                                                          "UI/ScrollWheel", "UI/ScrollWheel"}));
  // Click performs on release too, with the value 0, so a listener must read the value to tell a
  // press from a release.
  EXPECT_EQ(recorder.values[1].ReadFloat(), 0.0f) << "the release is reported";
  EXPECT_EQ(recorder.values.back().ReadVector2(), Vec2(0, 3)) << "a frame's wheel movement adds up";
  recorder.performed.clear();

  // Nothing is fed in before this Update. The wheel's sum belongs to one frame, and its fall back
  // to zero counts as a change and performs once more.
  input.Update();  // the wheel is back at rest the next frame
  EXPECT_EQ(recorder.performed, std::vector<std::string>{"UI/ScrollWheel"});
  EXPECT_EQ(recorder.values.back().ReadVector2(), Vec2(0, 0));
  EXPECT_EQ(mouse.GetScroll(), Vec2(0, 0));
}

TEST_F(InputActionTest, EveryTouchPointsAndClicksAndTrackedControllersReport) {
  InputActionSet set(input, GameControls());
  Recorder recorder(set);
  set.Enable();
  // Touch 3 is used with no lower ones down, so the wildcard in the binding path has to match more
  // than the first touch. One call sets both position and contact and yields Point, then Click.
  input.GetTouchscreen().SetTouch(3, {100, 50}, true);
  input.Update();
  EXPECT_EQ(recorder.performed, (std::vector<std::string>{"UI/Point", "UI/Click"}));
  EXPECT_EQ(recorder.values[0].ReadVector2(), Vec2(100, 50));
  recorder.performed.clear();

  engine::TrackedDevice& hand = input.AddTrackedDevice("right hand");
  hand.SetPosition({1, 2, 3});
  hand.SetRotation({0, 0.7071f, 0, 0.7071f});
  hand.SetTrigger(1);
  input.Update();
  // The touch is still down, yet the controller's trigger performs Click again: each bound control
  // reports its own changes.
  EXPECT_EQ(recorder.performed, (std::vector<std::string>{"UI/TrackedDevicePosition",
                                                          "UI/TrackedDeviceOrientation", "UI/Click"}));
  // The values were not cleared, so they are counted from the end. With two from the touch and
  // three from the controller, size - 3 is index 2, the position, and size - 2 is index 3, the
  // rotation.
  EXPECT_EQ(recorder.values[recorder.values.size() - 3].ReadVector3(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(recorder.values[recorder.values.size() - 2].ReadRotation(),
            (engine::Quat{0, 0.7071f, 0, 0.7071f}));
}

TEST_F(InputActionTest, CurrentPadIsTheLastUsedAndARemovedPadLetsGo) {
  InputActionSet set(input, GameControls());
  engine::InputAction primary = set.FindAction("UI/Primary");
  int cancels = 0;
  primary.OnCanceled([&](const InputCallbackContext&) { ++cancels; });
  set.Enable();
  EXPECT_EQ(input.GetCurrentGamepad(), nullptr);

  engine::Gamepad& xbox = input.AddGamepad(DeviceLayout::XInputController, "Xbox Wireless Controller");
  engine::Gamepad& ps = input.AddGamepad(DeviceLayout::DualShockGamepad, "DualShock 4");
  EXPECT_EQ(input.GetCurrentGamepad(), &ps) << "a pad that connects is current";
  // Using the older pad makes it current again, so the choice follows the last input and not the
  // order of connection.
  xbox.SetButton(GamepadButton::South, true);
  input.Update();
  EXPECT_EQ(input.GetCurrentGamepad(), &xbox);
  EXPECT_TRUE(primary.IsPressed());

  // The id is copied first, because the pad reference is not to be used once the device has been
  // removed.
  const uint32_t id = xbox.GetId();
  input.RemoveDevice(xbox);
  EXPECT_EQ(input.GetGamepads(), std::vector<engine::Gamepad*>{&ps});
  EXPECT_EQ(input.GetCurrentGamepad(), &ps);
  EXPECT_EQ(input.FindDevice(id), nullptr);
  // Removal takes the pad off the lists at once, but the count of cancels is read only after this
  // Update has run.
  input.Update();
  EXPECT_EQ(cancels, 1) << "the held button is released with its pad";
  EXPECT_FALSE(primary.IsPressed());
  // One remaining pad plus four devices that this test never added itself.
  EXPECT_EQ(input.GetDevices().size(), 5u);
}

// Listeners here destroy, enable and create sets, and remove themselves, all from inside a
// dispatch.
TEST_F(InputActionTest, ListenersMayCloseScreensWhileInputIsDispatched) {
  auto top = std::make_unique<InputActionSet>(input, GameControls());
  InputActionSet below(input, GameControls());
  std::unique_ptr<InputActionSet> opened;
  int belowCancels = 0;
  // Cancel on the top screen destroys it and thaws the one below, which must not take the same
  // press as its own.
  top->FindAction("UI/Cancel").OnPerformed([&](const InputCallbackContext&) {
    // This destroys the set whose listener is running, and the lines after it still use the
    // lambda's captures, so the dispatch has to keep the listener alive until it returns.
    top.reset();
    below.Enable();
    opened = std::make_unique<InputActionSet>(input, GameControls());
    opened->Enable();
  });
  below.FindAction("UI/Cancel").OnPerformed([&](const InputCallbackContext&) { ++belowCancels; });
  top->Enable();

  TapKey(Key::Escape);
  EXPECT_EQ(top, nullptr);
  // The lower set was enabled during the very press that closed the top one, so that press must
  // pass it by; only the second tap reaches it.
  EXPECT_EQ(belowCancels, 0);
  TapKey(Key::Escape);
  EXPECT_EQ(belowCancels, 1);

  // A listener that removes itself runs once.
  int runs = 0;
  engine::InputAction read = below.FindAction("UI/Read");
  engine::InputListenerId id = 0;
  // The id is known only when OnPerformed returns, after the lambda has been made. Capturing it by
  // reference lets the listener read the final number when it runs.
  id = read.OnPerformed([&](const InputCallbackContext&) {
    ++runs;
    read.RemoveListener(id);
  });
  TapKey(Key::R);
  TapKey(Key::R);
  EXPECT_EQ(runs, 1);
}

// Bad entries are logged and the rest of the asset still loads, while text or a file that can't be
// used at all gives null.
TEST(InputActionAsset, ValueActionsAndBadEntries) {
  std::vector<std::string> errors;
  // The sink writes into a local vector, so the previous one must be put back before the test can
  // leave. That is why the first ASSERT, which returns on failure, comes after the sink is
  // restored.
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
  const auto asset = engine::InputActionAsset::Parse(R"({"maps": [{"name": "Game", "actions": [
      {"name": "Move", "type": "value", "valueType": "vector2"},
      {"name": "Jump", "type": "jump"}],
    "bindings": [
      {"action": "Move", "path": "<Gamepad>/leftStick"},
      {"action": "Move", "path": "<Gamepad>/noSuchStick"},
      {"action": "Fly", "path": "<Keyboard>/space"},
      {"action": "Jump", "composite": "OneModifier", "parts": [{"name": "modifier", "path": "<Keyboard>/ctrl"},
                                                               {"name": "binding", "path": "<Keyboard>/space"},
                                                               {"name": "elbow", "path": "<Keyboard>/e"}]}]}]})",
                                                     "test");
  EXPECT_EQ(engine::InputActionAsset::Parse("{ not json", "broken"), nullptr);
  EXPECT_EQ(engine::InputActionAsset::Parse(R"({"actions": []})", "no maps"), nullptr);
  EXPECT_EQ(engine::InputActionAsset::Load("/no/such/PlayerControls.json"), nullptr);
  engine::Log::SetSink(previous);
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(errors.size(), 7u);  // bad type, bad path, unknown action, bad part, and the three failed loads

  engine::InputSystem input;
  InputActionSet set(input, asset);
  // The name is given without its map here, and the lookup accepts that form too.
  engine::InputAction move = set.FindAction("Move");
  engine::Gamepad& pad = input.AddGamepad(DeviceLayout::Gamepad, "pad");
  pad.SetStick(engine::GamepadStick::Left, {0, 1});
  // The stick is already pushed and dispatched before the set is enabled, so only a look at the
  // current state can find it.
  input.Update();
  std::vector<InputActionPhase> phases;
  auto record = [&](const InputCallbackContext& context) { phases.push_back(context.phase); };
  move.OnStarted(record);
  move.OnPerformed(record);
  move.OnCanceled(record);
  // A value action looks at its controls when enabled, even without the initial state check.
  set.Enable();
  input.Update();
  EXPECT_EQ(phases, (std::vector{InputActionPhase::Started, InputActionPhase::Performed}));
  pad.SetStick(engine::GamepadStick::Left, {0, 0});
  input.Update();
  // A value action ends with Canceled when its control returns to rest, unlike Navigate in the
  // tests above, which performs with (0, 0).
  EXPECT_EQ(phases.back(), InputActionPhase::Canceled);

  int jumps = 0;
  set.FindAction("Jump").OnPerformed([&](const InputCallbackContext&) { ++jumps; });
  // The path says ctrl without a side, and the left key satisfies it. The modifier is fed first,
  // as the composite needs, though both arrive in the same frame.
  input.GetKeyboard().SetKey(Key::LeftCtrl, true);
  input.GetKeyboard().SetKey(Key::Space, true);
  input.Update();
  EXPECT_EQ(jumps, 1) << "the composite loads without its unknown part";
}

TEST(InputKeys, EveryKeyHasAPathName) {
  // Counts through the enum by number, so key values must run from 0 without gaps up to the key
  // count.
  for (int i = 0; i < engine::kKeyCount; ++i) {
    const auto key = static_cast<Key>(i);
    ASSERT_FALSE(engine::KeyName(key).empty()) << i;
    // The round trip also catches two keys sharing a name, since parsing could return only one of
    // them.
    EXPECT_EQ(engine::ParseKeyName(engine::KeyName(key)), key);
    EXPECT_TRUE(engine::ControlPath::Parse("<Keyboard>/" + std::string(engine::KeyName(key))).has_value());
  }
}

}  // namespace
