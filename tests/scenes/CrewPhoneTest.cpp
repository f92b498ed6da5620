// The crew screen's phone canvas: the difficulty behind one button and a pop-up, and the class
// grid's side panel as a pop-up over the grid.
#include <gtest/gtest.h>

#include "CrewScreen/ClassSelectOverlay.h"
#include "CrewScreen/DifficultyOverlay.h"
#include "UI/CanvasManager.h"
#include "engine/ui/EventSystem.h"
#include "support/MenuFixture.h"
#include "support/SdlDevices.h"

namespace {

// Drives the crew screen in its phone layout, where the difficulties and the class panel sit in
// pop-ups over the screen. Open must come after changes to the saved victories, since the screen
// picks its starting difficulty from them. The tests open a pop-up by a click, then choose, close
// or back out by touch, pad or keyboard, and check two things each time: what is shown and whether
// the choice behind it changed. These paths are shared by all of them; kGrid ends in a slash so
// that a child's name can follow directly.
const std::string kDifficulty = "Canvas/Screen/Difficulty/";
const std::string kPopup = "Canvas/Screen/DifficultyPopup";
const std::string kGrid = "Canvas/ClassSelect/Overlay/";

class CrewPhoneTest : public ::testing::Test {
 protected:
  void Open() {
    // The layout is set before the scene opens, so that the canvas comes up as the phone one.
    f.world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
    f.Open("CrewScene");
  }
  DifficultyOverlay& Difficulty() { return f.Get<DifficultyOverlay>("Canvas/Screen/Difficulty"); }
  MenuFixture f;
};

TEST_F(CrewPhoneTest, TheDifficultyButtonOpensThePopUpAndAChoiceShutsIt) {
  // Three classes with a victory on normal open Hard and leave Expert and Nightmare locked.
  f.save().settings.normalVictories = {"Warrior", "Tactician", "Sharpshooter"};
  Open();
  EXPECT_FALSE(f.Shown(kPopup));
  EXPECT_EQ(f.TextOf(kDifficulty + "Choose/Label"), "Hard") << "the highest open difficulty";
  ASSERT_TRUE(f.Click(kDifficulty + "Choose"));
  ASSERT_TRUE(f.Shown(kPopup));
  // Each difficulty above the first says what it does, or how it opens while locked.
  EXPECT_FALSE(f.TextOf(kPopup + "/Panel/HARDText").empty());
  // The pop-up and the screen give the same unlock condition, which is that of the next locked
  // difficulty.
  EXPECT_EQ(f.TextOf(kPopup + "/Panel/EXPERTText"), f.TextOf(kDifficulty + "Unlock"));
  // An open difficulty and its locked form are two separate nodes, of which one is shown.
  EXPECT_TRUE(f.Shown(kPopup + "/Panel/Buttons/LockedEXPERT"));
  EXPECT_FALSE(f.Shown(kPopup + "/Panel/Buttons/EXPERT"));

  ASSERT_TRUE(f.Click(kPopup + "/Panel/Buttons/NORMAL"));
  EXPECT_FALSE(f.Shown(kPopup));
  EXPECT_EQ(Difficulty().difficulty.level, 0);
  EXPECT_EQ(f.TextOf(kDifficulty + "Choose/Label"), "Normal");
  // A locked one cannot be chosen: the pop-up stays and the choice with it.
  ASSERT_TRUE(f.Click(kDifficulty + "Choose"));
  // The result of this click is not checked; what matters is that the level stays at 0.
  f.Click(kPopup + "/Panel/Buttons/LockedNIGHTMARE");
  EXPECT_EQ(Difficulty().difficulty.level, 0);
}

TEST_F(CrewPhoneTest, TappingATileOpensItsPanelOverTheGridAndCloseShutsIt) {
  Open();
  ASSERT_TRUE(f.Click("Canvas/Screen/Select"));
  const std::string overlay = kGrid + "PanelOverlay";
  EXPECT_FALSE(f.Shown(overlay)) << "the grid first, whole";
  ASSERT_TRUE(f.Click(kGrid + "Grid/Tile1"));
  ASSERT_TRUE(f.Shown(overlay));
  auto& grid = f.Get<ClassSelectOverlay>("Canvas/ClassSelect");
  ASSERT_TRUE(grid.selectedClass);
  EXPECT_FALSE(f.TextOf(overlay + "/Panel/Title").empty()) << "the tapped class's name heads it";
  // Tile2 refuses the click while the panel is up and takes the same click after Close, so the
  // refusal comes from the pop-up and not from the tile.
  EXPECT_FALSE(f.Click(kGrid + "Grid/Tile2")) << "the pop-up covers the grid";
  ASSERT_TRUE(f.Click(overlay + "/Panel/Close"));
  EXPECT_FALSE(f.Shown(overlay));
  ASSERT_TRUE(f.Click(kGrid + "Grid/Tile2"));
  EXPECT_TRUE(f.Shown(overlay));
}

// The pop-ups are groups of their own: a pad starts on the chosen difficulty, moves among the four
// and backs out without choosing; the reader walks the pop-up alone while it is up.
TEST_F(CrewPhoneTest, APadAndTheReaderWalkTheDifficultyPopUpAndBackingOutKeepsTheChoice) {
  f.save().settings.normalVictories = {"Warrior", "Tactician", "Sharpshooter"};
  Open();
  SdlDevices keys(f.world);
  ASSERT_TRUE(keys.IsReady());
  // The pad is plugged in before the pop-up opens, so that the pop-up has a controller to place
  // the selection for.
  ASSERT_TRUE(keys.PlugInPad());
  auto selected = [&] { return f.world.GetService<engine::EventSystem>().GetSelected(); };
  ASSERT_TRUE(f.Click(kDifficulty + "Choose"));
  ASSERT_TRUE(f.Shown(kPopup));
  EXPECT_EQ(selected(), f.Find(kPopup + "/Panel/Buttons/HARD")) << "the pad starts on the chosen one";
  keys.Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(selected(), f.Find(kPopup + "/Panel/Buttons/NORMAL"));
  keys.Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(f.Shown(kPopup));
  // The selection had moved to NORMAL, yet the level is still Hard's 1: moving among the buttons
  // does not choose, a press does.
  EXPECT_EQ(Difficulty().difficulty.level, 1) << "backing out chooses nothing";
  EXPECT_EQ(f.TextOf(kDifficulty + "Choose/Label"), "Hard");
  EXPECT_EQ(selected(), f.Find(kDifficulty + "Choose")) << "the focus is back where it opened";
  // This press opens the pop-up again only because backing out returned the selection to the
  // Choose button.
  keys.Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(f.Shown(kPopup));
  keys.Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  keys.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(f.Shown(kPopup));
  EXPECT_EQ(Difficulty().difficulty.level, 0);

  // The pad goes before the reader comes on, so the rest is played with the keyboard alone.
  keys.UnplugPad();
  f.Reader().SetActive(true, false);
  ASSERT_TRUE(f.Click(kDifficulty + "Choose"));
  ASSERT_TRUE(f.Shown(kPopup));
  engine::Node* popup = f.Find(kPopup);
  // Six steps are more than the four difficulties, so the walk gets past them. Wherever it goes
  // next, the focus must not reach the screen behind.
  for (int step = 0; step < 6; ++step) {
    keys.Press(SDL_SCANCODE_DOWN);
    engine::Node* focus = f.Reader().GetFocus();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(focus->IsChildOf(*popup)) << focus->name << " lies outside the pop-up";
  }
  keys.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(f.Shown(kPopup));
  // The level is the one chosen with the pad, so walking with the reader and leaving by Escape
  // changed nothing.
  EXPECT_EQ(Difficulty().difficulty.level, 0);
}

TEST_F(CrewPhoneTest, BackingOutOfTheSidePanelPutsItAwayAndLeavesTheGridOpen) {
  Open();
  SdlDevices keys(f.world);
  ASSERT_TRUE(keys.IsReady());
  ASSERT_TRUE(f.Click("Canvas/Screen/Select"));
  ASSERT_TRUE(f.Click(kGrid + "Grid/Tile1"));
  ASSERT_TRUE(f.Shown(kGrid + "PanelOverlay"));
  // One Escape may close one layer only. If the same press also reached the grid, the grid would
  // shut as well, since the crew has its three heroes.
  keys.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(f.Shown(kGrid + "PanelOverlay"));
  EXPECT_TRUE(f.Shown("Canvas/ClassSelect/Overlay")) << "one step back at a time";
  EXPECT_TRUE(f.Click(kGrid + "Grid/Tile2")) << "the grid takes touches again";
}

}  // namespace
