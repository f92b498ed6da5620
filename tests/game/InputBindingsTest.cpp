// The rules of the player's own controls over the shipping action set: what a slot may take on
// each kind of pad, and what a stored list (an edited file, say) is allowed to change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Controller/InputBindings.h"
#include "Data/GameSettings.h"
#include "engine/input/InputActionAsset.h"
#include "support/DataFixtures.h"

namespace {

using engine::DeviceLayout;
using RESULT = InputBindings::RESULT;
using SLOT = InputBindings::SLOT;

std::shared_ptr<const engine::InputActionAsset> Controls() {
  static const auto asset = engine::InputActionAsset::Load(VEX_TEST_RESOURCES "/PlayerControls.json");
  return asset;
}

TEST(InputBindings, WhatASlotMayTakeOnEachKindOfPad) {
  ASSERT_NE(Controls(), nullptr);
  const struct {
    const char* action;
    SLOT slot;
    DeviceLayout pad;
    const char* path;
    RESULT result;
    const char* other;
  } cases[] = {
      {"UI/Secondary", SLOT::KEY, DeviceLayout::Keyboard, "<Keyboard>/k", RESULT::BOUND, ""},
      {"UI/Secondary", SLOT::KEY, DeviceLayout::Keyboard, "<Keyboard>/d", RESULT::UNCHANGED, ""},
      {"UI/Secondary", SLOT::KEY, DeviceLayout::Keyboard, "<Keyboard>/e", RESULT::TAKEN, "ACTION_TERTIARY"},
      // The key of a modifier combination counts as taken too: Alt+L would also press L.
      {"UI/Secondary", SLOT::KEY, DeviceLayout::Keyboard, "<Keyboard>/l", RESULT::TAKEN, "ACTION_READER"},
      {"UI/Secondary", SLOT::KEY, DeviceLayout::Keyboard, "<Keyboard>/escape", RESULT::KEPT, ""},
      {"UI/Secondary", SLOT::KEY, DeviceLayout::Keyboard, "<Keyboard>/f11", RESULT::KEPT, ""},
      {"UI/Cancel", SLOT::KEY, DeviceLayout::Keyboard, "<Keyboard>/k", RESULT::FIXED, ""},
      {"UI/Primary", SLOT::PAD, DeviceLayout::XInputController, "<XInputController>/buttonWest",
       RESULT::FIXED, ""},
      {"UI/Secondary", SLOT::KEY, DeviceLayout::Keyboard, "<XInputController>/buttonWest", RESULT::INVALID,
       ""},
      // Xbox north is Tertiary's; on a PlayStation pad Tertiary keeps its own binding apart.
      {"UI/Secondary", SLOT::PAD, DeviceLayout::XInputController, "<XInputController>/buttonNorth",
       RESULT::TAKEN, "ACTION_TERTIARY"},
      {"UI/Secondary", SLOT::PAD, DeviceLayout::XInputController, "<XInputController>/rightStickPress",
       RESULT::BOUND, ""},
      // The reader's pad buttons count as taken like any other action's.
      {"UI/Secondary", SLOT::PAD, DeviceLayout::XInputController, "<XInputController>/leftTrigger",
       RESULT::TAKEN, "ACTION_REPEAT"},
      // The south and east buttons confirm and back out on every pad.
      {"UI/Secondary", SLOT::PAD, DeviceLayout::NPad, "<NPad>/buttonSouth", RESULT::KEPT, ""},
      {"UI/Secondary", SLOT::PAD, DeviceLayout::DualShockGamepad, "<DualShockGamepad>/buttonEast",
       RESULT::KEPT, ""},
      // A binding for every pad meets every pad's buttons: the hurry trigger cannot take any pad's
      // Secondary button.
      {"UI/Hurry", SLOT::PAD, DeviceLayout::DualShockGamepad, "<DualShockGamepad>/buttonWest", RESULT::TAKEN,
       "ACTION_SECONDARY"},
      {"UI/Option", SLOT::PAD, DeviceLayout::XInputController, "<XInputController>/rightShoulder",
       RESULT::TAKEN, "ACTION_NEXT"},
      {"UI/Read", SLOT::PAD, DeviceLayout::XInputController, "<XInputController>/leftTrigger",
       RESULT::INVALID, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " " + c.path);
    const InputBindings::Outcome outcome = InputBindings::Check(*Controls(), c.action, c.slot, c.pad, c.path);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.otherAction, c.other);
  }
}

TEST(InputBindings, StoredChangesApplyOnlyWhenSound) {
  datatest::LogCapture log;
  GameSettings settings;
  settings.bindings = {
      "UI/Secondary|<Keyboard>/d|<Keyboard>/k",
      "UI/Tertiary|<Keyboard>/e|<Keyboard>/k",  // K is Secondary's now
      "UI/Hurry|<Keyboard>/f|<Keyboard>/space",
      "UI/Nothing|<Keyboard>/x|<Keyboard>/y",
      "UI/Secondary|<XInputController>/buttonWest|<XInputController>/noSuchButton",
      "not a binding",
      "UI/Option|<XInputController>/start|<XInputController>/rightStickPress",
      "Accessibility/IncreaseSpeechRate|<Keyboard>/p|<Keyboard>/u",
  };
  const auto changes = InputBindings::Changes(*Controls(), settings);
  ASSERT_EQ(changes.size(), 3u);
  const auto bound = Controls()->WithPaths(changes);
  ASSERT_NE(bound, nullptr);
  EXPECT_EQ(InputBindings::SlotText(*bound, "UI/Secondary", SLOT::KEY, DeviceLayout::Keyboard), "K");
  EXPECT_EQ(InputBindings::SlotText(*bound, "UI/Tertiary", SLOT::KEY, DeviceLayout::Keyboard), "E");
  EXPECT_EQ(InputBindings::SlotText(*bound, "UI/Option", SLOT::PAD, DeviceLayout::XInputController), "RS");
  EXPECT_EQ(InputBindings::SlotText(*bound, "UI/Option", SLOT::PAD, DeviceLayout::DualShockGamepad),
            "Options")
      << "an Xbox change leaves the PlayStation button alone";
  EXPECT_EQ(
      InputBindings::SlotText(*bound, "Accessibility/IncreaseSpeechRate", SLOT::KEY, DeviceLayout::Keyboard),
      "Alt+U");
  EXPECT_EQ(InputBindings::SlotText(*bound, "Accessibility/Toggle", SLOT::KEY, DeviceLayout::Keyboard),
            "F8, Alt+L");
  EXPECT_EQ(
      std::count_if(log.Lines().begin(), log.Lines().end(),
                    [](const std::string& line) { return line.find("Stored binding") != std::string::npos; }),
      5);
}

TEST(InputBindings, RebindingBackToTheFileControlDropsTheEntry) {
  GameSettings settings;
  const auto& own = *Controls();
  ASSERT_EQ(
      InputBindings::Rebind(settings, own, own, "UI/Read", SLOT::KEY, DeviceLayout::Keyboard, "<Keyboard>/q")
          .result,
      RESULT::BOUND);
  EXPECT_EQ(settings.bindings, std::vector<std::string>{"UI/Read|<Keyboard>/r|<Keyboard>/q"});
  const auto changes = InputBindings::Changes(own, settings);
  const auto bound = own.WithPaths(changes);
  ASSERT_EQ(InputBindings::Rebind(settings, own, *bound, "UI/Read", SLOT::KEY, DeviceLayout::Keyboard,
                                  "<Keyboard>/r")
                .result,
            RESULT::BOUND);
  EXPECT_TRUE(settings.bindings.empty());
}

}  // namespace
