// The crew screen on the shipping content, played by clicks and keys: the pre-selection, the class
// grid and its three-hero rule, portraits, coin unlocks, crowns and difficulty locks, the class
// page, and the run it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Cards/CardView.h"
#include "Controller/InputBindings.h"
#include "CrewScreen/ClassOverlay.h"
#include "CrewScreen/ClassSelectOverlay.h"
#include "CrewScreen/CrewScreen.h"
#include "CrewScreen/DifficultyOverlay.h"
#include "CrewScreen/PickCrewBox.h"
#include "CrewScreen/SelectPortrait.h"
#include "CrewScreen/SelectedCrewBox.h"
#include "Inventory/InventoryCard.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "Utils/CollectionManager.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/input/InputService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/DataFixtures.h"
#include "support/MenuFixture.h"

namespace {

// Plays the crew screen from the first selection to the saved run. The crew under construction
// lives in the screen's selectedCrew; the class grid and the portrait panel change it, and it
// becomes a run in the save when Start is pressed. Unlocks are different: they change the settings
// and are saved at once. The screen reads the save when it opens, so a test sets coins, victories
// and unlocked portraits before Open. Tests that walk a table of cases use a fresh menu for each,
// so nothing carries over.
const std::string kGrid = "Canvas/ClassSelect/Overlay/";
const std::string kPanel = kGrid + "Panel/";

// An empty entry becomes "-", so a hole in the crew shows up as a failed comparison and not as a
// crash.
std::vector<std::string> Names(const std::vector<CrewDataPtr>& crew) {
  std::vector<std::string> names;
  for (const auto& member : crew) names.push_back(member ? member->GetName() : "-");
  return names;
}

// Names from the run in the save, while Names above reads the crew still being picked on the
// screen.
std::vector<std::string> Members(const PersitentData& run) {
  std::vector<std::string> names;
  for (const auto& member : run.crew) names.push_back(member.crewName);
  return names;
}

// The helpers find their component at each call and keep no pointer, so they can be used after any
// scene change that leaves the crew screen open.
class CrewSceneTest : public ::testing::Test {
 protected:
  void Open() { f.Open("CrewScene"); }
  CrewScreen& Screen() { return f.Get<CrewScreen>("Canvas/Screen"); }
  ClassSelectOverlay& Grid() { return f.Get<ClassSelectOverlay>("Canvas/ClassSelect"); }
  DifficultyOverlay& Difficulty() { return f.Get<DifficultyOverlay>("Canvas/Screen/Difficulty"); }
  ClassOverlay& Page() { return f.Get<ClassOverlay>("Canvas/ClassOverlay"); }
  SelectPortrait& Portrait() { return f.Get<SelectPortrait>(kPanel + "Portrait"); }
  // Tiles are numbered in grid order. The tests rely on 0 being the Sharpshooter, 3 the Assassin,
  // 4 the Pyromancer and 8 the Forsaker, which is locked at the start.
  std::string Tile(int index) { return kGrid + "Grid/Tile" + std::to_string(index); }
  PickCrewBox& Box(int index) { return f.Get<PickCrewBox>(Tile(index)); }
  // Reads the three boxes on the screen itself, not selectedCrew, and so tells whether a choice
  // made in the grid has reached them. Each box must hold a hero.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i)
      names.push_back(
          f.Get<SelectedCrewBox>("Canvas/Screen/Crew/Box" + std::to_string(i)).crewData->GetName());
    return names;
  }
  // Returns void because googletest's fatal assertions can only be used in such functions.
  void OpenGrid() {
    ASSERT_TRUE(f.Click("Canvas/Screen/Select"));
    ASSERT_TRUE(Grid().IsOpen());
  }
  // A tile's class into the side panel, as a pointer click on the tile does.
  void Highlight(int tile) { ASSERT_TRUE(f.Click(Tile(tile))); }
  bool DoneUsable() { return Display::IsInteractable(Grid().doneButton); }

  MenuFixture f;
};

TEST_F(CrewSceneTest, PreSelectsTheSavedCrewOrTheFirstThreeClassesDefaults) {
  struct Case {
    std::vector<std::string> saved;
    std::vector<std::string> expected;
  };
  // Two saved names are too few for a crew and give the same defaults as none. Of four, the first
  // three are taken and the droid BOLT is left out.
  const std::vector<Case> cases = {
      {{}, {"NOVA", "RYDER", "RUSH"}},
      {{"KONO", "ARIES"}, {"NOVA", "RYDER", "RUSH"}},
      {{"KONO", "ARIES", "FLYNN", "BOLT"}, {"KONO", "ARIES", "FLYNN"}},
  };
  for (const auto& c : cases) {
    // The saved crew is read as the scene opens, so each case needs its own save and its own
    // opening.
    MenuFixture menu;
    for (const auto& name : c.saved) menu.save().standardData.crew.emplace_back(name);
    menu.Open("CrewScene");
    auto& screen = menu.Get<CrewScreen>("Canvas/Screen");
    EXPECT_EQ(Names(screen.selectedCrew), c.expected) << c.saved.size() << " saved";
    // The label checks below are for Nova's box, which comes first only in the two default cases.
    if (c.expected.front() != "NOVA") continue;
    auto& box = menu.Get<SelectedCrewBox>("Canvas/Screen/Crew/Box0");
    EXPECT_EQ(Display::GetText(box.crewNameText), "Nova");
    EXPECT_EQ(Display::GetText(box.crewClassText), "Sharpshooter");
    EXPECT_EQ(Display::GetText(box.accessibleLabel), "Class Sharpshooter");
  }
}

TEST_F(CrewSceneTest, TheGridClosesOnlyWithExactlyThreeHeroes) {
  Open();
  OpenGrid();
  ASSERT_EQ(Grid().pickCrewBoxes.size(), 15u) << "every class of the content";
  int owned = 0;
  // A new save owns six of the fifteen classes. Tiles 3 and 4 are among them, so they can be
  // ticked further down.
  for (int i = 0; i < 15; ++i) owned += Box(i).unlocked ? 1 : 0;
  EXPECT_EQ(owned, 6);
  EXPECT_TRUE(Box(0).selected && Box(1).selected && Box(2).selected && !Box(3).selected);
  EXPECT_EQ(f.TextOf(kGrid + "Top/Selected"), "Selected: 3/3");
  EXPECT_TRUE(DoneUsable());
  EXPECT_EQ(f.Get<engine::Image>(Tile(0)).GetSprite(), "Battle/Slot/Frame_Selected");
  // Grey marks a hero who is not in the crew. It does not mean locked, since this same tile is
  // ticked a few steps later.
  EXPECT_EQ(f.Get<engine::Image>(Tile(3) + "/Portrait").material, engine::Material::Grey);
  EXPECT_FALSE(f.Shown(Tile(8) + "/Unlocked/Check")) << "a locked class cannot be ticked";

  // A fourth class may be ticked; the count turns red and Done stays off until one goes.
  ASSERT_TRUE(f.Click(Tile(3) + "/Unlocked/Check"));
  // A newly ticked hero goes to the end of the crew.
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"NOVA", "RYDER", "RUSH", "KONO"}));
  EXPECT_EQ(f.TextOf(kGrid + "Top/Selected"), "Selected: 4/3");
  EXPECT_EQ(f.Get<engine::Text>(kGrid + "Top/Selected").color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(DoneUsable());
  // Done is off and Escape is pressed as well, because both ways out have to respect the rule of
  // three.
  f.Click(kGrid + "Done");
  f.PressKey(engine::Key::Escape);
  EXPECT_TRUE(Grid().IsOpen()) << "neither Done nor Cancel closes it with four";
  // Removing two of the four leaves RUSH and KONO. Two is refused like four was, so the rule is
  // exactly three and not at most three.
  ASSERT_TRUE(f.Click(Tile(0) + "/Unlocked/Check"));
  ASSERT_TRUE(f.Click(Tile(1) + "/Unlocked/Check"));
  EXPECT_EQ(f.TextOf(kGrid + "Top/Selected"), "Selected: 2/3");
  EXPECT_FALSE(DoneUsable());
  ASSERT_TRUE(f.Click(Tile(4) + "/Unlocked/Check"));
  EXPECT_TRUE(DoneUsable());
  EXPECT_EQ(f.Get<engine::Text>(kGrid + "Top/Selected").color, engine::Color::White());

  ASSERT_TRUE(f.Click(kGrid + "Done"));
  EXPECT_FALSE(Grid().IsOpen());
  // NOVA and RYDER were taken out, so RUSH moved up to the first box, and ARIES, ticked last,
  // fills the third.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"RUSH", "KONO", "ARIES"})) << "in the order chosen";
  // With the grid closed, the same key now reaches the screen below it.
  f.PressKey(engine::Key::Escape);
  EXPECT_EQ(f.SceneNow(), "StartScene") << "Cancel on the screen itself goes back, dropping the choice";
  // The crew picked here never entered the save, as that happens with Start.
  EXPECT_TRUE(f.save().standardData.crew.empty());
}

TEST_F(CrewSceneTest, PortraitsReplaceTheirClassesHeroAndBrowsingFollowsOnlyAChosenClass) {
  // Owned before the scene opens, so the Sharpshooter has two portraits to choose from and a
  // third, DEKKER, that is locked.
  f.save().settings.unlockedCrew.push_back("JUNO");
  Open();
  OpenGrid();
  Highlight(0);
  EXPECT_EQ(f.TextOf(kPanel + "Title"), "Sharpshooter");
  EXPECT_EQ(Portrait().crewData->GetName(), "NOVA");

  // Browsing a chosen class onto an owned portrait takes it; onto a locked one keeps the hero.
  ASSERT_TRUE(f.Click(kPanel + "Portrait/Next"));
  // The new portrait does not take over the old one's place: NOVA is removed and JUNO is added at
  // the end.
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"RYDER", "RUSH", "JUNO"}));
  // The browsed portrait is also remembered in the settings as its class's default.
  EXPECT_EQ(f.save().settings.defaultPortraits, (std::vector<std::string>{"JUNO"}));
  // The portrait in view and the hero in the crew part company here: the panel shows DEKKER while
  // JUNO stays in the crew.
  ASSERT_TRUE(f.Click(kPanel + "Portrait/Next"));
  EXPECT_EQ(Portrait().crewData->GetName(), "DEKKER");
  EXPECT_FALSE(Portrait().unlocked);
  EXPECT_TRUE(f.Shown(kPanel + "Portrait/Unlock")) << "an owned class's portrait is for sale";
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"RYDER", "RUSH", "JUNO"}));
  // The click's result is ignored; the test is that the crew stays the same.
  f.Click(kPanel + "Portrait/Frame");
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"RYDER", "RUSH", "JUNO"}))
      << "a locked portrait cannot be chosen";
  // The Sharpshooter's portraits run NOVA, JUNO, DEKKER, so one step on from DEKKER is NOVA again.
  // She is owned and takes JUNO's place.
  f.PressKey(engine::Key::RightBracket);
  EXPECT_EQ(Portrait().crewData->GetName(), "NOVA") << "the bumpers browse too, wrapping round";
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"RYDER", "RUSH", "NOVA"}));

  // Clicking the chosen portrait removes it; the crew then has two and Done is off.
  ASSERT_TRUE(f.Click(kPanel + "Portrait/Frame"));
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"RYDER", "RUSH"}));
  EXPECT_FALSE(DoneUsable());

  // Browsing a class nobody of the crew belongs to never changes the crew.
  Highlight(3);
  f.PressKey(engine::Key::LeftBracket);
  EXPECT_EQ(Portrait().crewData->GetName(), "MIRA");
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"RYDER", "RUSH"}));
  // This step undoes the one before, so KONO is in view again when the frame is clicked. Browsing
  // alone left the crew at two.
  f.PressKey(engine::Key::RightBracket);
  ASSERT_TRUE(f.Click(kPanel + "Portrait/Frame"));
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"RYDER", "RUSH", "KONO"}));
  EXPECT_TRUE(DoneUsable());
}

TEST_F(CrewSceneTest, CoinsBuyAClassForTwoAndAPortraitForOneAndEveryUnlockIsSaved) {
  // The coins at the start, and which of the two purchases must go through with them.
  struct Case {
    int coins;
    bool classBought;
    bool portraitBought;
  };
  // The class is tried first, so it has the first claim on the coins. One coin misses the class
  // and buys the portrait, two go on the class and leave nothing, and three pay for both.
  for (const Case c :
       {Case{0, false, false}, Case{1, false, true}, Case{2, true, false}, Case{3, true, true}}) {
    MenuFixture menu;
    menu.save().settings.coins = c.coins;
    menu.Open("CrewScene");
    auto& grid = menu.Get<ClassSelectOverlay>("Canvas/ClassSelect");
    ASSERT_TRUE(menu.Click("Canvas/Screen/Select"));
    const int before = c.coins;
    // A locked class: the unlock button and the D key both need two coins.
    ASSERT_TRUE(menu.Click(kGrid + "Grid/Tile8"));
    EXPECT_TRUE(menu.Shown(kPanel + "Locked"));
    EXPECT_FALSE(menu.Shown(kPanel + "Info"));
    EXPECT_EQ(Display::IsInteractable(grid.unlockButton), c.coins >= 2) << c.coins;
    // The key is pressed even when the coins are short, because it must respect the price just as
    // the button does.
    menu.PressKey(engine::Key::D);
    // A reference to the live settings, so the later checks see each purchase without fetching
    // them again.
    auto& settings = menu.save().settings;
    const bool hasForsaker = std::find(settings.unlockedClasses.begin(), settings.unlockedClasses.end(),
                                       "Forsaker") != settings.unlockedClasses.end();
    EXPECT_EQ(hasForsaker, c.classBought) << c.coins;
    if (c.classBought) {
      // A bought class's portrait is added at the end of the list, hence back().
      EXPECT_EQ(settings.unlockedCrew.back(), "MORROW") << "with the class, its default portrait";
      EXPECT_TRUE(grid.pickCrewBoxes[8]->unlocked);
      EXPECT_FALSE(menu.Shown(kPanel + "Locked"));
      EXPECT_EQ(menu.TextOf(kGrid + "Top/Coins"), "Coins: " + std::to_string(before - 2));
    }
    // A further portrait of an owned class: one coin, chosen at once in place of the class's hero.
    const int left = settings.coins;
    ASSERT_TRUE(menu.Click(kGrid + "Grid/Tile0"));
    ASSERT_TRUE(menu.Click(kPanel + "Portrait/Next"));
    EXPECT_EQ(menu.Get<SelectPortrait>(kPanel + "Portrait").crewData->GetName(), "JUNO");
    EXPECT_EQ(Display::IsInteractable(menu.Get<SelectPortrait>(kPanel + "Portrait").unlockButton), left >= 1);
    // Pressed in all four cases. When no coin is left the button is off, and the checks below make
    // sure that nothing was bought.
    menu.Click(kPanel + "Portrait/Unlock");
    const bool hasJuno = std::find(settings.unlockedCrew.begin(), settings.unlockedCrew.end(), "JUNO") !=
                         settings.unlockedCrew.end();
    EXPECT_EQ(hasJuno, c.portraitBought) << c.coins;
    auto& screen = menu.Get<CrewScreen>("Canvas/Screen");
    if (c.portraitBought) {
      // Buying also chooses: JUNO replaces NOVA and, as with browsing, stands at the end of the
      // crew.
      EXPECT_EQ(Names(screen.selectedCrew), (std::vector<std::string>{"RYDER", "RUSH", "JUNO"}));
      EXPECT_TRUE(menu.Shown(kPanel + "Portrait/Unlocked"));
      EXPECT_FALSE(menu.Shown(kPanel + "Portrait/Cost"));
    }
    // Holds for all the cases: 1 - 1, 2 - 2 and 3 - 2 - 1 end at 0, and 0 stays 0.
    EXPECT_EQ(settings.coins, before - (c.classBought ? 2 : 0) - (c.portraitBought ? 1 : 0));
    auto saved = menu.Saved();
    if (!c.classBought && !c.portraitBought) {
      EXPECT_FALSE(saved) << "nothing spent, nothing saved";
      continue;
    }
    ASSERT_TRUE(saved && saved->settings);
    EXPECT_EQ(saved->settings->coins, settings.coins);
    EXPECT_EQ(saved->settings->unlockedClasses, settings.unlockedClasses);
    EXPECT_EQ(saved->settings->unlockedCrew, settings.unlockedCrew);
    // The save written by a purchase carries the settings forward but no crew, although three
    // heroes are picked on the screen.
    EXPECT_TRUE(saved->standardData && saved->standardData->crew.empty()) << "the choice is not a run yet";
  }
}

TEST_F(CrewSceneTest, CrownsCountEachClassAtItsBestAndUnlockTheDifficultyAbove) {
  // Victories per difficulty as they stand in the save, then the crowns counted, the difficulties
  // open and the level chosen at the start.
  struct Case {
    const char* name;
    std::vector<std::string> normal, hard, expert, nightmare;
    std::array<int, 4> crowns;
    std::array<bool, 4> available;
    int chosen;
  };
  const std::vector<std::string> six = {"WARRIOR",  "SHARPSHOOTER", "TACTICIAN",
                                        "ASSASSIN", "PYROMANCER",   "BERSERKER"};
  // A victory also counts as a crown on each difficulty below it, so one class on nightmare gives
  // 1, 1, 1, 1. Crowns alone do not open Hard: with two classes on normal and a third on hard the
  // normal crowns are 3, yet Hard stays shut, while three victories on normal itself open it.
  const std::vector<Case> cases = {
      {"no victories", {}, {}, {}, {}, {0, 0, 0, 0}, {true, false, false, false}, 0},
      {"one class on nightmare", {}, {}, {}, {"HACKER"}, {1, 1, 1, 1}, {true, false, false, false}, 0},
      {"two on normal", {"WARRIOR", "GAMBLER"}, {}, {}, {}, {2, 0, 0, 0}, {true, false, false, false}, 0},
      {"a third only on hard",
       {"WARRIOR", "GAMBLER"},
       {"HACKER"},
       {},
       {},
       {3, 1, 0, 0},
       {true, false, false, false},
       0},
      {"three on normal",
       {"WARRIOR", "GAMBLER", "HACKER"},
       {},
       {},
       {},
       {3, 0, 0, 0},
       {true, true, false, false},
       1},
      {"six on hard", six, six, {}, {}, {6, 6, 0, 0}, {true, true, true, false}, 2},
      {"six on expert", six, six, six, {}, {6, 6, 6, 0}, {true, true, true, true}, 3},
  };
  for (const auto& c : cases) {
    MenuFixture menu;
    auto& settings = menu.save().settings;
    settings.normalVictories = c.normal;
    settings.hardVictories = c.hard;
    settings.expertVictories = c.expert;
    settings.nightmareVictories = c.nightmare;
    menu.Open("CrewScene");
    // The grid is opened because the crown counts are read from it; the difficulty buttons are on
    // the screen itself.
    ASSERT_TRUE(menu.Click("Canvas/Screen/Select"));
    auto& grid = menu.Get<ClassSelectOverlay>("Canvas/ClassSelect");
    EXPECT_EQ(grid.crowns, c.crowns) << c.name;
    // The index in the node's name is the level, so Count1 shows the crowns for hard.
    EXPECT_EQ(menu.TextOf(kGrid + "Top/Count1"), std::to_string(c.crowns[1])) << c.name;
    auto& difficulty = menu.Get<DifficultyOverlay>("Canvas/Screen/Difficulty");
    const char* names[] = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};
    for (int level = 0; level < 4; ++level) {
      EXPECT_EQ(difficulty.IsAvailable(level), c.available[static_cast<size_t>(level)])
          << c.name << " " << level;
      // The button is shown exactly when the level is open. Above the first level its locked form
      // is shown in the opposite case.
      EXPECT_EQ(menu.Shown("Canvas/Screen/Difficulty/Buttons/" + std::string(names[level])),
                c.available[static_cast<size_t>(level)])
          << c.name << " " << level;
      // NORMAL is open in every case of the table and is left out of the check for a locked form.
      if (level > 0) {
        EXPECT_EQ(menu.Shown("Canvas/Screen/Difficulty/Buttons/Locked" + std::string(names[level])),
                  !c.available[static_cast<size_t>(level)]);
      }
    }
    EXPECT_EQ(difficulty.difficulty, *DifficultySettings::Preset(c.chosen))
        << c.name << ": the highest open one";
    // The screen reader gets the selection as a word, since the sprite that marks it cannot be
    // heard.
    EXPECT_EQ(difficulty.accessiblePrefixes[static_cast<size_t>(c.chosen)], "Selected");
  }
}

TEST_F(CrewSceneTest, StartCreatesTheStandardRunSavesItAndShowsTheIntroOnlyTheFirstTime) {
  // Enough to open Hard, which the screen then selects by itself.
  f.save().settings.normalVictories = {"WARRIOR", "GAMBLER", "HACKER"};
  // A quest run in progress is put beside the standard one, so that the test can tell whether
  // starting the one touches the other.
  f.save().questData.zone = 2;
  f.save().questData.seed = 40;
  datatest::CompleteRun(f.save().questData);
  Open();
  EXPECT_EQ(Difficulty().difficulty.level, 1);
  // The choice goes down to NORMAL and back up to HARD, which shows that the button sprites and
  // the spoken prefix follow it in between.
  ASSERT_TRUE(f.Click("Canvas/Screen/Difficulty/Buttons/NORMAL"));
  EXPECT_EQ(Difficulty().difficulty.level, 0);
  EXPECT_EQ(f.Get<engine::Image>("Canvas/Screen/Difficulty/Buttons/NORMAL").GetSprite(),
            Difficulty().selectedButton);
  EXPECT_EQ(f.Get<engine::Image>("Canvas/Screen/Difficulty/Buttons/HARD").GetSprite(),
            Difficulty().defaultButton);
  EXPECT_EQ(Difficulty().accessiblePrefixes[1], "");
  ASSERT_TRUE(f.Click("Canvas/Screen/Difficulty/Buttons/HARD"));
  ASSERT_TRUE(f.Click("Canvas/Screen/Start"));

  const PersitentData& run = f.save().standardData;
  EXPECT_EQ(f.save().settings.mode, "standard");
  const std::vector<std::string> members = Members(run);
  // The droid is added when the run is created and comes after the heroes, so the comparison below
  // covers the first three names.
  ASSERT_EQ(members.size(), 4u) << "three heroes and a droid";
  EXPECT_EQ(std::vector<std::string>(members.begin(), members.begin() + 3),
            (std::vector<std::string>{"NOVA", "RYDER", "RUSH"}));
  EXPECT_EQ(run.difficulty, *DifficultySettings::Preset(1));
  // The quest run's seed of 40 is not carried over into the new run.
  EXPECT_EQ(run.seed, 0);
  EXPECT_EQ(run.zone, 0);
  EXPECT_EQ(run.zones.size(), 12u);
  EXPECT_EQ(f.save().questData.zone, 2) << "the quest run is left alone";
  auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->standardData);
  // The stored run equals the live one in full, so the save is written after the run is complete.
  EXPECT_EQ(*saved->standardData, run);
  EXPECT_EQ(f.SceneNow(), "IntroScene");

  MenuFixture again;
  // With "story" among the tutorials the intro counts as seen, and Start goes on to the news.
  again.save().settings.tutorials = {"story"};
  again.Open("CrewScene");
  ASSERT_TRUE(again.Click("Canvas/Screen/Start"));
  EXPECT_EQ(again.SceneNow(), "NewsScene");
}

TEST_F(CrewSceneTest, TheClassPageListsBuyableClassCardsWeaponsFirstAndHoldsTheScreensBelow) {
  Open();
  // From a chosen-hero box on the screen: Cancel then closes the page only.
  ASSERT_TRUE(f.Click("Canvas/Screen/Crew/Box0"));
  ASSERT_TRUE(Page().IsOpen());
  EXPECT_EQ(Display::GetText(Page().classTitle), "Sharpshooter");
  // The Sharpshooter's page shows no keyword line, while the Pyromancer's further down explains
  // Burn.
  EXPECT_FALSE(Display::IsShown(Page().keywordText));
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(Page().IsOpen());
  EXPECT_EQ(f.SceneNow(), "CrewScene");

  // From the grid's panel, for the Pyromancer.
  OpenGrid();
  Highlight(4);
  ASSERT_TRUE(f.Click(kPanel + "Info"));
  ASSERT_TRUE(Page().IsOpen());
  // The page lies over the grid. If Done got the click, the grid would close, as the crew has its
  // three heroes.
  EXPECT_FALSE(f.Click(kGrid + "Done")) << "the page takes every click";
  EXPECT_TRUE(Grid().IsOpen());
  EXPECT_TRUE(Display::IsShown(Page().keywordText));
  EXPECT_NE(Display::GetText(Page().keywordText).find("Burn"), std::string::npos);

  ClassDataPtr pyromancer = CollectionManager::instance->GetClassData(CrewData::CLASS_TYPE::PYROMANCER);
  std::vector<CardDataPtr> expected;
  // Gives the number of cards expected for sale. The order they load in is not compared; the sort
  // key below checks the order on the page.
  for (const auto& card : CollectionManager::instance->GetLibrary().LoadCards("Data/Crew/Pyromancer"))
    if (card->CanPurchase(f.save())) expected.push_back(card);
  const size_t deck = pyromancer->GetStartingDeck().size();
  // The page keeps both groups in one list: cards for sale first, then the starting deck.
  ASSERT_EQ(Page().cards.size(), expected.size() + deck);
  // Weapons first, then by colour: the order key never falls.
  int last = -1;
  for (size_t i = 0; i < expected.size(); ++i) {
    const CardView* view = Page().cards[i]->GetComponent<CardView>();
    ASSERT_NE(view, nullptr);
    const CardCore* core = &view->Card();
    // Weapons keep their colour's number and the rest get 10 more, so a weapon of colour 3 has key
    // 3 and another card of colour 0 has key 10. This separates the groups as long as colour
    // numbers stay below 10.
    const int key = (core->cardData->GetCardType() == CardData::TYPE::WEAPON ? 0 : 10) +
                    static_cast<int>(core->cardData->GetColor());
    EXPECT_GE(key, last) << core->cardData->GetName();
    last = key;
    // Five cards to a row, centred on the middle column. Card 7 is in column 2 and row 1, so it
    // lies at x 0 and y -112. The remainder is cast to int before 2 is taken away, because the
    // unsigned subtraction would wrap round for columns 0 and 1.
    EXPECT_FLOAT_EQ(Page().cards[i]->anchoredPosition.x,
                    64.0f * static_cast<float>(static_cast<int>(i % 5) - 2));
    EXPECT_FLOAT_EQ(Page().cards[i]->anchoredPosition.y, -70.0f * static_cast<float>(i / 5) - 42.0f);
  }
  // The first card after those for sale hangs under the deck container, not in the grid above.
  EXPECT_EQ(Page().cards[expected.size()]->GetParent(), Page().deckContainer.Get());
  // Adding 4 before dividing by 5 rounds the rows up: 11 cards need 3 rows, which gives a height
  // of 250 + 210 = 460.
  EXPECT_FLOAT_EQ(Page().scrollRect->sizeDelta.y,
                  250.0f + 70.0f * static_cast<float>((expected.size() + 4) / 5));

  // Cancel closes only the page; the views go with it.
  std::vector<engine::Ref<engine::Node>> views = Page().cards;
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(Page().IsOpen());
  EXPECT_TRUE(Grid().IsOpen());
  EXPECT_TRUE(Page().cards.empty());
  for (const auto& view : views) EXPECT_FALSE(view) << "destroyed";
  // The third layer in turn: the page is gone, so this Escape belongs to the grid, and the screen
  // stays open beneath it.
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(Grid().IsOpen()) << "then the grid, which has its three";
  EXPECT_EQ(f.SceneNow(), "CrewScene");
}

TEST_F(CrewSceneTest, TheClassPageShowsACardsTextWhenPointedAtOrFocused) {
  Open();
  ASSERT_TRUE(f.Click("Canvas/Screen/Crew/Box0"));
  ASSERT_TRUE(Page().IsOpen());
  ASSERT_GE(Page().cards.size(), 2u);
  // Each card owns its tooltip through its InventoryCard, so one card's tip can be checked without
  // the others. The card must have that component.
  auto tipOf = [](engine::Node& card) -> Tooltip& { return *card.GetComponent<InventoryCard>()->tooltip; };
  engine::Node& first = *Page().cards[0];
  engine::Node& last = *Page().cards.back();  // in the starting deck, lower down the list
  auto& events = f.world.GetService<engine::EventSystem>();

  // By pointer: the card's own rules text, inside the canvas; gone when the pointer leaves.
  events.PointerMoved(first.LocalToWorld(first.GetLocalRect().center()));
  // The tip needs a few frames to appear and find its place before it is read.
  f.Frames(3);
  ASSERT_TRUE(tipOf(first).IsShown());
  EXPECT_EQ(Display::GetText(tipOf(first).text), first.GetComponent<CardView>()->GetDescription());
  EXPECT_FALSE(Display::GetText(tipOf(first).text).empty());
  // An overflow of 0 means that the tip lies within the canvas.
  EXPECT_EQ(Tooltip::Overflow(tipOf(first).GetNode()), 0.0f);
  // A spot near the corner of the canvas, off the card.
  events.PointerMoved({2, 2});
  f.Frames(2);
  EXPECT_FALSE(tipOf(first).IsShown());

  // By keyboard or pad focus.
  events.SetSelected(&last);
  // The pointer is still in the corner, so this tip is brought up by the selection alone.
  f.Frames(3);
  EXPECT_TRUE(tipOf(last).IsShown());
  // Moving the selection to the close button, which is not a card, has to hide the tip again.
  events.SetSelected(Page().closeButton.Get());
  f.Frames(2);
  EXPECT_FALSE(tipOf(last).IsShown());
}

TEST_F(CrewSceneTest, WithAControllerOrTheScreenReaderTilesTickAndTheShortcutsActOnTheFocusedTile) {
  // The pad is there before the scene opens, as the screen sets its first selection for it on
  // opening.
  f.world.GetService<engine::InputService>().GetInput().AddGamepad(engine::DeviceLayout::XInputController,
                                                                   "Pad");
  // Exactly the price of the one class bought further down with D.
  f.save().settings.coins = 2;
  Open();
  EXPECT_EQ(f.world.GetService<engine::EventSystem>().GetSelected(), Screen().startButton.Get())
      << "the screen focuses its start button for the pad";
  OpenGrid();
  EXPECT_EQ(f.world.GetService<engine::EventSystem>().GetSelected(), &Box(0).GetNode());
  EXPECT_FALSE(f.Shown(kPanel + "Portrait/Next")) << "the bumpers browse instead";
  // With a pad a press on the tile itself ticks the class, where a pointer has the small check box
  // for that.
  ASSERT_TRUE(f.Click(Tile(0)));
  EXPECT_EQ(Names(Screen().selectedCrew), (std::vector<std::string>{"RYDER", "RUSH"})) << "a press ticks";
  f.Click(Tile(8));
  EXPECT_EQ(Screen().selectedCrew.size(), 2u) << "a locked class cannot be ticked";
  // Brings NOVA back, so the crew is at three and the label below can read Selected.
  ASSERT_TRUE(f.Click(Tile(0)));

  // The reader's labels, and its focus for D and E.
  auto& reader = static_cast<engine::RecordingScreenReader&>(engine::ScreenReader::Get());
  reader.SetActive(true, false);
  // The labels are made again after the reader comes on, since their texts are written for it and
  // name its shortcut keys.
  Grid().RefreshPickCrew();
  EXPECT_EQ(f.TextOf(Tile(0) + "/Accessible"), "Nova Sharpshooter, Selected, press E for more info");
  EXPECT_EQ(f.TextOf(Tile(3) + "/Accessible"), "Kono Assassin, press E for more info");
  EXPECT_EQ(f.TextOf(Tile(8) + "/Accessible"),
            "Morrow Forsaker, Locked, press D to unlock, press E for more info");
  // Emptied first, so that the last entry spoken comes from the click that follows.
  reader.ClearSpoken();
  ASSERT_TRUE(f.Click(Tile(3)));
  ASSERT_FALSE(reader.Spoken().empty());
  EXPECT_EQ(reader.Spoken().back().text, "Selected");
  // The message interrupts, so the player hears the new state at once and not after older speech.
  EXPECT_TRUE(reader.Spoken().back().interrupt);
  // Takes KONO out again, which leaves the crew at three.
  ASSERT_TRUE(f.Click(Tile(3)));
  // The reader's focus is moved without a click, which shows that D acts on the focused tile and
  // not on the class last clicked.
  reader.SetFocus(&Box(8).GetNode());
  f.PressKey(engine::Key::D);
  EXPECT_TRUE(Box(8).unlocked) << "the focused tile's class is bought";
  EXPECT_EQ(f.save().settings.coins, 0);
  reader.SetFocus(&Box(4).GetNode());
  f.PressKey(engine::Key::E);
  ASSERT_TRUE(Page().IsOpen());
  EXPECT_EQ(Display::GetText(Page().classTitle), "Pyromancer");

  // With a key of the player's own, the hint names it and the key works.
  Page().Close();
  // The entry names the action, its usual key and the player's key, here Q in place of E.
  f.save().settings.bindings = {"UI/Tertiary|<Keyboard>/e|<Keyboard>/q"};
  // Writing the settings is not enough: Apply puts the binding into force, and the refresh after
  // it brings the new key into the labels.
  InputBindings::Apply(f.world, f.save().settings);
  Grid().RefreshPickCrew();
  EXPECT_EQ(f.TextOf(Tile(3) + "/Accessible"), "Kono Assassin, press Q for more info");
  reader.SetFocus(&Box(3).GetNode());
  f.PressKey(engine::Key::Q);
  ASSERT_TRUE(Page().IsOpen());
  EXPECT_EQ(Display::GetText(Page().classTitle), "Assassin");
  // The reader is reached through a global accessor, so it is switched off before the test ends.
  reader.SetActive(false, false);
}

}  // namespace
