// The crew screen's phone canvas: the difficulty behind one button and a pop-up, and the class
// grid's side panel as a pop-up over the grid.
#include <gtest/gtest.h>

#include "CrewScreen/ClassSelectOverlay.h"
#include "CrewScreen/DifficultyOverlay.h"
#include "UI/CanvasManager.h"
#include "support/MenuFixture.h"

namespace {

const std::string kDifficulty = "Canvas/Screen/Difficulty/";
const std::string kPopup = "Canvas/Screen/DifficultyPopup";
const std::string kGrid = "Canvas/ClassSelect/Overlay/";

class CrewPhoneTest : public ::testing::Test {
 protected:
  void Open() {
    f.world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
    f.Open("CrewScene");
  }
  DifficultyOverlay& Difficulty() { return f.Get<DifficultyOverlay>("Canvas/Screen/Difficulty"); }
  MenuFixture f;
};

TEST_F(CrewPhoneTest, TheDifficultyButtonOpensThePopUpAndAChoiceShutsIt) {
  f.save().settings.normalVictories = {"Warrior", "Tactician", "Sharpshooter"};
  Open();
  EXPECT_FALSE(f.Shown(kPopup));
  EXPECT_EQ(f.TextOf(kDifficulty + "Choose/Label"), "Hard") << "the highest open difficulty";
  ASSERT_TRUE(f.Click(kDifficulty + "Choose"));
  ASSERT_TRUE(f.Shown(kPopup));
  // Each difficulty above the first says what it does, or how it opens while locked.
  EXPECT_FALSE(f.TextOf(kPopup + "/Panel/HARDText").empty());
  EXPECT_EQ(f.TextOf(kPopup + "/Panel/EXPERTText"), f.TextOf(kDifficulty + "Unlock"));
  EXPECT_TRUE(f.Shown(kPopup + "/Panel/Buttons/LockedEXPERT"));
  EXPECT_FALSE(f.Shown(kPopup + "/Panel/Buttons/EXPERT"));

  ASSERT_TRUE(f.Click(kPopup + "/Panel/Buttons/NORMAL"));
  EXPECT_FALSE(f.Shown(kPopup));
  EXPECT_EQ(Difficulty().difficulty.level, 0);
  EXPECT_EQ(f.TextOf(kDifficulty + "Choose/Label"), "Normal");
  // A locked one cannot be chosen: the pop-up stays and the choice with it.
  ASSERT_TRUE(f.Click(kDifficulty + "Choose"));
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
  EXPECT_FALSE(f.Click(kGrid + "Grid/Tile2")) << "the pop-up covers the grid";
  ASSERT_TRUE(f.Click(overlay + "/Panel/Close"));
  EXPECT_FALSE(f.Shown(overlay));
  ASSERT_TRUE(f.Click(kGrid + "Grid/Tile2"));
  EXPECT_TRUE(f.Shown(overlay));
}

}  // namespace
