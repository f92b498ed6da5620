// The credits of a won run on the shipping content: the page, the rank panel and the booking.
#include <gtest/gtest.h>

#include "AudioManager/ThemeManager.h"
#include "UI/CreditsBox.h"
#include "UI/CreditsScreen.h"
#include "UI/Display.h"
#include "UI/StatBox.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/access/AccessibleElement.h"
#include "support/MenuFixture.h"

namespace {

// Opens the credits of a finished run and checks what the page shows, how it scrolls and what
// ending it writes to the save. The page takes its figures from the run in the save when the scene
// opens, so Stats changes the crew there and opens the scene again. From then on time or the skip
// button leads to the rank panel, whose end button books the victory, closes the run and leaves
// for the summary. Screen looks its component up at each call, which keeps it valid after such a
// reopening.
class CreditsSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(f.OpenCredits("NORMAL")); }
  CreditsScreen& Screen() const { return *f.Find("Canvas")->GetComponent<CreditsScreen>(); }
  std::string Text(const engine::Ref<engine::Node>& node) const { return Display::GetText(node); }
  // A reference into the live save, so a change made through it is seen by the screen and by the
  // next opening.
  PersitentData& Run() { return f.save().GetData(); }
  // The stats of the crew in order, then the page built again from them.
  void Stats(std::vector<std::array<int, 4>> stats) {
    // A row holds kills, deaths, attacks and damage, in that order. There must be no more rows
    // than crew members, as the row number indexes the crew directly.
    for (size_t i = 0; i < stats.size(); ++i) {
      CrewMember& m = Run().crew[i];
      m.totalKills = stats[i][0];
      m.totalDeaths = stats[i][1];
      m.totalAttacks = stats[i][2];
      m.damageDealt = stats[i][3];
    }
    f.Open("CreditsScene");
  }
  MenuFixture f;
};

TEST_F(CreditsSceneTest, ThePageShowsTheBossesHighlightsAndEveryMember) {
  EXPECT_EQ(ThemeManager::instance->GetCurrentTrackName(), "Groove Game");
  // Bosses: the fourth entry of each of the three sectors.
  for (int i = 0; i < 3; ++i) {
    CreditsBox& box = *Screen().bossBoxes[static_cast<size_t>(i)];
    // Four entries make a sector, so the bosses are at 3, 7 and 11. The name is the part before
    // '|'; an entry without one is taken whole, since substr up to npos keeps the full text.
    const std::string& entry = Run().zones[static_cast<size_t>(4 * i + 3)];
    const std::string boss = entry.substr(0, entry.find('|'));
    EXPECT_TRUE(box.GetNode().IsActiveSelf());
    EXPECT_EQ(Text(box.title), CardUtils::Translate(boss));
    EXPECT_EQ(Text(box.text), CardUtils::Translate(boss + "_DEFEATED"));
    EXPECT_EQ(Display::GetSprite(box.image), CollectionManager::instance->GetEnemyData(boss)->GetPortrait());
  }
  EXPECT_FALSE(Screen().bossBoxes[3]->GetNode().IsActiveSelf()) << "no fourth sector on NORMAL";

  // Two heroes share the most kills: the first in crew order is the most lethal.
  Stats({{5, 0, 20, 100}, {9, 2, 31, 400}, {9, 3, 12, 300}, {1, 3, 40, 50}});
  EXPECT_EQ(Text(Screen().highlightBoxes[0]->text), "Ryder:\n9 kills");
  EXPECT_EQ(Text(Screen().highlightBoxes[0]->title), "Most lethal");
  EXPECT_EQ(Text(Screen().highlightBoxes[1]->text), "Rush:\nFalls 3");
  EXPECT_EQ(Text(Screen().highlightBoxes[2]->text), "Bolt:\n40 attacks") << "the droid counts";
  EXPECT_EQ(Display::GetSprite(Screen().highlightBoxes[2]->image), "Portraits/BOLT");
  EXPECT_EQ(Text(Screen().statBoxes[1]->statText), "Kills: 9\nDamage: 400\nFalls: 2");
  EXPECT_EQ(Text(Screen().statBoxes[3]->nameText), "Bolt");
}

TEST_F(CreditsSceneTest, ThePageRisesAndTheRankShowsWhenItEnds) {
  engine::Node& page = *Screen().content;
  // Half the page's own height is part of the start position, so a taller page starts lower.
  EXPECT_FLOAT_EQ(page.anchoredPosition.y, -0.5f * page.sizeDelta.y - 162) << "starts below the frame";
  // After 3 seconds of standing still the page needs 45 for its 1200 units, so 22.5 seconds bring
  // it to 600. The tolerance of 5 units is about a fifth of a second of scrolling.
  f.Advance(3 + 22.5);
  EXPECT_NEAR(Screen().scrollingSection->anchoredPosition.y, 600, 5) << "halfway at constant speed";
  EXPECT_FALSE(Screen().IsRankShown());
  // The total is now 48.5 seconds, just past the 48 at which the page comes to rest.
  f.Advance(23);
  EXPECT_TRUE(Screen().IsRankShown());
  EXPECT_FLOAT_EQ(Screen().scrollingSection->anchoredPosition.y, 1200);
}

TEST_F(CreditsSceneTest, SkipShowsTheRankAndEndBooksTheRunAndLeaves) {
  // The damage adds up to 4000. Over the 401 turns set below that is 9.975 a turn, and the
  // expected score of 997 is a hundred times that with the fraction dropped.
  Stats({{5, 0, 20, 1500}, {9, 2, 31, 1500}, {9, 3, 12, 500}, {1, 3, 40, 500}});
  Run().totalTurns = 401;
  // Copied as a number before the run is booked, so that the gain of two can be measured.
  const int coins = f.save().settings.coins;
  EXPECT_FALSE(Display::IsShown(Screen().skipButton)) << "the skip waits a few seconds";
  EXPECT_FALSE(f.Click("Canvas/RankBox/Panel/EndGame")) << "the run cannot end before it is scored";
  f.Advance(8.1);
  ASSERT_TRUE(Display::IsShown(Screen().skipButton));
  ASSERT_TRUE(f.Click("Canvas/Skip"));

  ASSERT_TRUE(Screen().IsRankShown());
  EXPECT_EQ(Screen().score, 997);
  EXPECT_EQ(Text(Screen().scoreText), "997");
  EXPECT_EQ(Display::GetSprite(Screen().rankImage), "Ranks/B");
  EXPECT_EQ(engine::AccessibleElement::SpokenTextOf(Screen().rankImage.Get()), "B");
  EXPECT_EQ(Text(Screen().difficultyText), "Normal");
  EXPECT_EQ(Display::GetSprite(Screen().crownImage), "Crowns/White");
  EXPECT_FALSE(Display::IsShown(Screen().skipButton));

  ASSERT_TRUE(f.Click("Canvas/RankBox/Panel/EndGame"));
  // The classes are booked in crew order under their upper-case names, and the droid adds none.
  EXPECT_EQ(f.save().settings.normalVictories,
            (std::vector<std::string>{"SHARPSHOOTER", "WARRIOR", "TACTICIAN"}));
  EXPECT_EQ(f.save().settings.coins, coins + 2);
  EXPECT_EQ(Run().zone, -1) << "the run is over";
  // The stored save is read before time moves on, so the booking must be written by the click
  // itself and not by the later scene change.
  auto stored = f.Saved();
  ASSERT_TRUE(stored && stored->settings && stored->standardData);
  EXPECT_EQ(stored->settings->coins, coins + 2);
  EXPECT_EQ(stored->standardData->zone, -1);
  f.Advance(0.5);
  EXPECT_EQ(f.SceneNow(), "RunSummaryScene");
  EXPECT_FALSE(ThemeManager::instance->IsPlaying()) << "the music faded";
}

// A plain TEST, because the fixture class would already have opened the page on NORMAL with the
// reader off.
TEST(CreditsScene, FourBossesAfterTheExtraSectorAndTheReaderCanSkipAtOnce) {
  MenuFixture f;
  // The reader is switched on before the page opens, and the skip button is then there without any
  // time passing.
  f.Reader().SetActive(true, false);
  ASSERT_TRUE(f.OpenCredits("EXPERT"));
  CreditsScreen& screen = *f.Find("Canvas")->GetComponent<CreditsScreen>();
  for (const auto& box : screen.bossBoxes) EXPECT_TRUE(box->GetNode().IsActiveSelf());
  EXPECT_TRUE(Display::IsShown(screen.skipButton));
  ASSERT_TRUE(f.Click("Canvas/Skip"));
  EXPECT_EQ(Display::GetText(screen.difficultyText), "Expert");
  EXPECT_EQ(Display::GetSprite(screen.crownImage), "Crowns/Blue");
}

}  // namespace
