/*
 * Plays finished runs through the menu scenes and checks that the live save, the history file in
 * the fixture's folder and the text on screen agree about them. A run gets into the history by a
 * lost battle, by leaving the credits, or by being written straight to the file before a scene
 * opens. The summary and history scenes are then walked by clicks on node paths, and SceneNow
 * tells where each click led. StartFromCrewScreen has to come before LoseTheBattle, which opens
 * the battle for whatever run the save holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "CrewScreen/SeedOverlay.h"
#include "Player/PlayerState.h"
#include "Scenes/DevEntry.h"
#include "Scenes/StartScene.h"
#include "States/DefeatState.h"
#include "UI/Display.h"
#include "UI/RunSummaryScreen.h"
#include "Utils/RunHistory.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/input/Key.h"
#include "engine/ui/EventSystem.h"
#include "support/MenuFixture.h"

namespace {

// The menu scenes with the real start screen, so a run can be followed from its end back round to
// the next one.
class RunHistorySceneTest : public ::testing::Test {
 protected:
  // The body runs after the fixture member is built, and before any test opens a scene, so the
  // start screen is already registered when Done leads back to it.
  RunHistorySceneTest() {
    StartScene::Register(f.world.GetService<engine::SceneManager>(), f.save());
    // The battle's first-time hints would cover the field.
    for (const char* key : {"story", "start", "energy", "drawCard", "enemyAttack", "shop", "implant"})
      f.save().settings.tutorials.push_back(key);
  }

  // Starts the run from the crew screen as it stands and goes to its first battle.
  void StartFromCrewScreen() {
    // A failed ASSERT in a helper leaves only the helper, not the test that called it, so the
    // tests check the scene or the save again after the call.
    ASSERT_EQ(f.SceneNow(), "CrewScene");
    ASSERT_TRUE(f.Click("Canvas/Screen/Start"));
    ASSERT_EQ(f.SceneNow(), "NewsScene");
  }

  // The battle of the current run, its crew placed, then every hero falls.
  void LoseTheBattle() {
    f.Open("BattleScene");
    // The opening is played and given six seconds before the crew is touched, because the player
    // state must exist and be active before its heroes can be hit.
    f.world.GetService<DevEntry>().PlayOpening();
    f.Advance(6);
    ASSERT_NE(PlayerState::instance, nullptr);
    ASSERT_TRUE(PlayerState::instance->IsActive());
    for (Battler* hero : PlayerState::instance->GetCrew())
      hero->battlerHealth->ApplyDamage(99, nullptr, nullptr);
    f.Advance(0.3);
    // The defeat state has to be in place shortly after the last hero falls; the longer wait that
    // follows carries the game on to the summary scene.
    ASSERT_NE(DefeatState::instance, nullptr);
    // The shakes of the lost crew, then the transition.
    f.Advance(4.5);
  }

  MenuFixture f;
};

TEST_F(RunHistorySceneTest, ALostRunIsSummedUpKeptOnDiskListedAndPlayedAgainWithItsSeed) {
  f.Open("CrewScene");
  StartFromCrewScreen();
  // A copy, not a reference: the replay further down starts a new run in the same save, and its
  // seed, zones, themes and background are compared with these.
  const PersitentData first = f.save().standardData;
  ASSERT_GT(first.runSeed, 0) << "a run the player did not seed still gets a seed";
  EXPECT_FALSE(first.seeded);

  LoseTheBattle();
  ASSERT_EQ(f.SceneNow(), "RunSummaryScene");
  // A reference to the live save, so it must be read before the replay starts, when the same
  // object takes on the new run.
  const PersitentData& lost = f.save().standardData;
  // The save has given up its sector by now, yet the summary and the stored record still have to
  // tell how far the run came.
  EXPECT_EQ(lost.zone, -1);
  EXPECT_EQ(f.TextOf("Canvas/Title"), "Run lost");
  const std::string seed = std::to_string(first.runSeed);
  EXPECT_EQ(f.TextOf("Canvas/Stats/Seed"), "Seed: " + seed);
  const std::string stats = f.TextOf("Canvas/Stats/Text");
  EXPECT_NE(stats.find("Reached: Sector 1/3, battle 1/4"), std::string::npos) << stats;
  EXPECT_NE(stats.find("Turns: 1"), std::string::npos) << stats;
  EXPECT_NE(f.TextOf("Canvas/Crew/Member0").find("Defeated"), std::string::npos);
  EXPECT_NE(f.TextOf("Canvas/Deck/Text").find("Deck (" + std::to_string(first.deck.size()) + ")"),
            std::string::npos);

  // The file beside the save holds the run, with the totals the battle counted.
  const std::vector<RunRecord> onDisk = RunHistory(f.dir.Path()).Load();
  ASSERT_EQ(onDisk.size(), 1u);
  const RunRecord& run = onDisk.front();
  EXPECT_FALSE(run.won);
  EXPECT_EQ(run.seed, first.runSeed);
  // Sector and battle are stored from zero and shown from one: 0 and 0 here are the "Sector 1/3,
  // battle 1/4" read from the summary above.
  EXPECT_EQ(run.sector, 0);
  EXPECT_EQ(run.battle, 0);
  EXPECT_EQ(run.turns, lost.totalTurns);
  int taken = 0;
  for (const CrewMember& member : lost.crew) taken += member.damageTaken;
  // Without this check the comparison below would also pass if no damage had been counted
  // anywhere, as 0 equals 0.
  EXPECT_GT(taken, 0);
  EXPECT_EQ(run.damageTaken, taken);
  EXPECT_EQ(run.deck, first.deck);
  ASSERT_EQ(run.crew.size(), 4u);
  EXPECT_EQ(run.crew[0].crewName, first.crew[0].crewName);
  // Writing the history must not leave its temporary file behind.
  EXPECT_FALSE(std::filesystem::exists(RunHistory(f.dir.Path()).GetTemporaryPath()));

  // Continue → the start screen, whose history lists it; picking it opens its summary again.
  ASSERT_TRUE(f.Click("Canvas/Done"));
  ASSERT_EQ(f.SceneNow(), "StartScene");
  ASSERT_TRUE(f.Click("Canvas/Menu/History"));
  ASSERT_EQ(f.SceneNow(), "HistoryScene");
  EXPECT_FALSE(f.Shown("Canvas/List/Empty"));
  EXPECT_TRUE(f.Shown("Canvas/List/Run0"));
  // Row 0 shown and row 1 hidden together prove that the run was recorded once, not twice.
  EXPECT_FALSE(f.Shown("Canvas/List/Run1"));
  const std::string row = f.TextOf("Canvas/List/Run0/Label");
  EXPECT_NE(row.find("Lost"), std::string::npos) << row;
  EXPECT_NE(row.find("Seed " + seed), std::string::npos) << row;
  ASSERT_TRUE(f.Click("Canvas/List/Run0"));
  ASSERT_EQ(f.SceneNow(), "RunSummaryScene");
  EXPECT_EQ(f.TextOf("Canvas/Stats/Seed"), "Seed: " + seed);

  // Play again: the crew screen with the seed, and the run it starts lays out the same sectors.
  ASSERT_TRUE(f.Click("Canvas/PlayAgain"));
  ASSERT_EQ(f.SceneNow(), "CrewScene");
  EXPECT_EQ(f.TextOf("Canvas/Screen/SeedButton/Label"), "Seed: " + seed);
  StartFromCrewScreen();
  const PersitentData& again = f.save().standardData;
  EXPECT_EQ(again.runSeed, first.runSeed);
  // The first run had the same number but was not marked; taking the seed over from a summary
  // counts as choosing it.
  EXPECT_TRUE(again.seeded);
  EXPECT_EQ(again.zones, first.zones);
  EXPECT_EQ(again.themes, first.themes);
  EXPECT_EQ(again.bgIndex, first.bgIndex);
  // Read back from disk, so the seed and its mark are shown to outlast the running game.
  auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->standardData);
  EXPECT_EQ(saved->standardData->runSeed, first.runSeed);
  EXPECT_TRUE(saved->standardData->seeded);
}

TEST_F(RunHistorySceneTest, ATypedSeedStartsAMarkedRunAndBackFromTheSummaryLeadsToTheHistory) {
  f.world.GetService<engine::InputService>().GetInput().AddGamepad(engine::DeviceLayout::XInputController,
                                                                   "Xbox Wireless Controller");
  f.Open("CrewScene");
  // Asks the event system anew at each call, since the selection changes as the overlay opens and
  // closes.
  auto selected = [this] { return f.world.GetService<engine::EventSystem>().GetSelected(); };
  ASSERT_TRUE(f.Click("Canvas/Screen/SeedButton"));
  ASSERT_TRUE(f.Shown("Canvas/Seed"));
  f.Frames(2);
  EXPECT_EQ(selected(), f.Find("Canvas/Seed/Panel/Key1")) << "a pad starts on the pad's first key";
  EXPECT_EQ(f.TextOf("Canvas/Seed/Panel/Value/Text"), "random");
  // Keys and the pad's buttons type; a leading zero is nothing; Backspace takes one back.
  f.PressKey(engine::Key::Digit0);
  // The value goes from "random" to 4 here, as the 0 before it was dropped, then to 42 by the
  // click, 427 by the numpad, and back to 42.
  f.PressKey(engine::Key::Digit4);
  ASSERT_TRUE(f.Click("Canvas/Seed/Panel/Key2"));
  f.PressKey(engine::Key::Numpad7);
  f.PressKey(engine::Key::Backspace);
  EXPECT_EQ(f.TextOf("Canvas/Seed/Panel/Value/Text"), "42");
  ASSERT_TRUE(f.Click("Canvas/Seed/Panel/Done"));
  EXPECT_FALSE(f.Shown("Canvas/Seed"));
  EXPECT_EQ(f.TextOf("Canvas/Screen/SeedButton/Label"), "Seed: 42");
  f.Frames(2);
  EXPECT_EQ(selected(), f.Find("Canvas/Screen/SeedButton")) << "the focus comes back where it was";
  StartFromCrewScreen();
  EXPECT_EQ(f.save().standardData.runSeed, 42);
  EXPECT_TRUE(f.save().standardData.seeded);

  LoseTheBattle();
  ASSERT_EQ(f.SceneNow(), "RunSummaryScene");
  EXPECT_EQ(f.TextOf("Canvas/Stats/Seed"), "Seed: 42  (seeded)");
  ASSERT_TRUE(f.Click("Canvas/Done"));
  ASSERT_EQ(f.SceneNow(), "StartScene");
  ASSERT_TRUE(f.Click("Canvas/Menu/History"));
  ASSERT_EQ(f.SceneNow(), "HistoryScene");
  EXPECT_NE(f.TextOf("Canvas/List/Run0/Label").find("Seed 42 (seeded)"), std::string::npos);
  ASSERT_TRUE(f.Click("Canvas/List/Run0"));
  ASSERT_EQ(f.SceneNow(), "RunSummaryScene");
  // Done leads back to where the summary was opened from: the start screen after a battle, the
  // history after picking a row.
  ASSERT_TRUE(f.Click("Canvas/Done"));
  EXPECT_EQ(f.SceneNow(), "HistoryScene");
}

TEST_F(RunHistorySceneTest, AWonRunLeavesTheCreditsForItsSummaryWithItsScore) {
  ASSERT_TRUE(f.OpenCredits("NORMAL", 9));
  f.Advance(9);
  ASSERT_TRUE(f.Click("Canvas/Skip"));
  ASSERT_TRUE(f.Click("Canvas/RankBox/Panel/EndGame"));
  ASSERT_EQ(f.SceneNow(), "RunSummaryScene");
  EXPECT_EQ(f.TextOf("Canvas/Title"), "Run won");
  const std::vector<RunRecord> runs = RunHistory(f.dir.Path()).Load();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].won);
  // The score is only required to be positive and to match the text on screen, so a change in how
  // it is reckoned does not break the test.
  EXPECT_GT(runs[0].score, 0);
  EXPECT_NE(f.TextOf("Canvas/Stats/Text").find("Reached: Sector 3/3, battle 4/4"), std::string::npos);
  EXPECT_NE(f.TextOf("Canvas/Stats/Text").find("Score: " + std::to_string(runs[0].score)), std::string::npos);
  ASSERT_TRUE(f.Click("Canvas/Done"));
  EXPECT_EQ(f.SceneNow(), "StartScene");
}

TEST_F(RunHistorySceneTest, TheHistoryListsEightRunsAPageAndAPadReachesThem) {
  std::vector<RunRecord> runs(11);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Seeds run from 100 to 110 in file order, so a row's seed tells its place: page one holds 100
    // to 107, page two 108 to 110 in rows 0 to 2.
    runs[i].seed = static_cast<int>(100 + i);
    runs[i].crew = {CrewMember("NOVA"), CrewMember("RYDER"), CrewMember("RUSH"), CrewMember("BOLT")};
  }
  ASSERT_TRUE(RunHistory(f.dir.Path()).Write(runs));
  f.world.GetService<engine::InputService>().GetInput().AddGamepad(engine::DeviceLayout::XInputController,
                                                                   "Xbox Wireless Controller");
  f.Open("HistoryScene");
  EXPECT_EQ(f.TextOf("Canvas/Page"), "Page 1/2");
  EXPECT_TRUE(f.Shown("Canvas/List/Run7"));
  EXPECT_EQ(f.world.GetService<engine::EventSystem>().GetSelected(), f.Find("Canvas/List/Run0"));
  ASSERT_TRUE(f.Click("Canvas/Next"));
  EXPECT_EQ(f.TextOf("Canvas/Page"), "Page 2/2");
  EXPECT_NE(f.TextOf("Canvas/List/Run0/Label").find("Seed 108"), std::string::npos);
  EXPECT_TRUE(f.Shown("Canvas/List/Run2"));
  EXPECT_FALSE(f.Shown("Canvas/List/Run3"));
  ASSERT_TRUE(f.Click("Canvas/List/Run2"));
  ASSERT_EQ(f.SceneNow(), "RunSummaryScene");
  // Row 2 of the second page is record 8 + 2 = 10, hence seed 110; a pick that ignored the page
  // would show 102.
  EXPECT_EQ(f.TextOf("Canvas/Stats/Seed"), "Seed: 110");
  ASSERT_TRUE(f.Click("Canvas/Done"));
  ASSERT_EQ(f.SceneNow(), "HistoryScene");
  EXPECT_EQ(f.TextOf("Canvas/Page"), "Page 2/2") << "back on the page the run was picked from";
}

TEST_F(RunHistorySceneTest, WithTheScreenReaderTheSummaryIsReadWholeAndAQuestCannotBeReplayed) {
  RunRecord quest;
  quest.mode = "quest";
  // No outcome is set, and the summary reads such a record as a lost run.
  quest.seed = 20450;
  quest.kills = 12;
  quest.crew = {CrewMember("NOVA"), CrewMember("RYDER"), CrewMember("RUSH"), CrewMember("BOLT")};
  // Stored as one word but expected in speech as "Edge Servo", so the reader must be given the
  // shown name and not the stored key.
  quest.crew[1].implants = {"EdgeServo"};
  ASSERT_TRUE(RunHistory(f.dir.Path()).Write({quest}));
  // Switched on before the scene opens, so that what the summary says on arrival is recorded.
  engine::ScreenReader::Get().SetActive(true, false);
  f.Open("RunSummaryScene");
  std::string spoken;
  // The bar between lines keeps a search from matching words that run over from one spoken line
  // into the next.
  for (const auto& line : f.Reader().Spoken()) spoken += line.text + "|";
  EXPECT_NE(spoken.find("Run lost. "), std::string::npos) << spoken;
  EXPECT_NE(spoken.find("Kills: 12"), std::string::npos) << spoken;
  EXPECT_NE(spoken.find("Seed: 20450"), std::string::npos) << spoken;
  EXPECT_NE(spoken.find("Edge Servo"), std::string::npos) << spoken;
  // A quest's crew and challenge come from its day.
  EXPECT_FALSE(Display::IsInteractable(engine::Ref<engine::Node>(f.Find("Canvas/PlayAgain"))));
  // Only EXPECT checks stand between switching the reader on and this line, so it is reached even
  // when one fails; an ASSERT there could leave the reader on.
  engine::ScreenReader::Get().SetActive(false, false);
}

}  // namespace
