// The reader's review keys, pressed through SDL and the window's input path: the last
// announcement again, the history of earlier ones, a screen's help and the focused element's
// details with its keywords explained.
#include <gtest/gtest.h>

#include "Controller/InputBindings.h"

#include <string>

#include "Battler/BattlerWeaponView.h"
#include "Language/LanguageManager.h"
#include "Utils/CardUtils.h"
#include "Utils/Utils.h"
#include "engine/access/AccessibleElement.h"
#include "support/BattleFixture.h"
#include "support/FrontFixture.h"
#include "support/SdlDevices.h"

namespace {

// Gives an empty string when nothing has been spoken, since back() on an empty list is undefined;
// a silent reader then shows up as a failed comparison.
std::string LastSaid(const engine::RecordingScreenReader& reader) {
  return reader.Spoken().empty() ? std::string() : reader.Spoken().back().text;
}

// An empty part is found in any text, so a translation that might be empty has to be checked
// before it is passed here.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ReaderReviewTest, F2SaysTheLastAgainPageUpAndDownWalkTheHistoryAndF1TheScreensHelp) {
  FrontFixture f;
  f.Open("StartScene");
  SdlDevices keys(f.world);
  ASSERT_TRUE(keys.IsReady());
  // Kept as a reference, so each later LastSaid call sees what has been spoken in the meantime.
  engine::RecordingScreenReader& reader = f.Reader();

  keys.Press(SDL_SCANCODE_F2);
  EXPECT_TRUE(reader.Spoken().empty()) << "with the reader off the review keys say nothing";
  keys.Press(SDL_SCANCODE_F8);
  // What F8 announces is the oldest entry in the history, and the second Page Up below must stay
  // on it.
  const std::string on = LastSaid(reader);
  keys.Press(SDL_SCANCODE_DOWN);
  const std::string newGame = engine::AccessibleElement::SpokenTextOf(f.Find("Canvas/Menu/NewGame"));
  ASSERT_FALSE(newGame.empty());
  // Taken once both announcements are in. F2 and the page keys add to Spoken, which LastSaid
  // reads, but must leave this size as it is.
  const size_t kept = reader.GetHistory().Size();

  keys.Press(SDL_SCANCODE_F2);
  EXPECT_EQ(LastSaid(reader), newGame) << "the focus that was read is the last announcement";
  keys.Press(SDL_SCANCODE_PAGEUP);
  EXPECT_EQ(LastSaid(reader), on);
  keys.Press(SDL_SCANCODE_PAGEUP);
  EXPECT_EQ(LastSaid(reader), on) << "the oldest is where stepping back stops";
  keys.Press(SDL_SCANCODE_PAGEDOWN);
  EXPECT_EQ(LastSaid(reader), newGame);
  EXPECT_EQ(reader.GetHistory().Size(), kept) << "what is said again is not kept twice";

  keys.Press(SDL_SCANCODE_F1);
  const std::string help = LastSaid(reader);
  EXPECT_TRUE(Has(help, CardUtils::Translate("HELP_START"))) << help;
  // The key's name comes from the current bindings, and the check on {HELP} makes sure the
  // placeholder was filled in and not read out.
  EXPECT_TRUE(Has(help, InputBindings::KeyText(f.world, "Accessibility/Help") + " this help")) << help;
  EXPECT_FALSE(Has(help, "{HELP}")) << help;
  // One step back from the help gives New run only if the help was added as the newest entry and
  // stepping starts again from there.
  keys.Press(SDL_SCANCODE_PAGEUP);
  EXPECT_EQ(LastSaid(reader), newGame) << "the help joined the history";

  // The help names the reader's keys as the player has bound them.
  f.saveData.settings.bindings = {"Accessibility/Help|<Keyboard>/f1|<Keyboard>/f6"};
  // The saved entry names the action, the f1 path and the f6 path that takes its place. Applying
  // it moves the help to F6, and the spoken text has to follow.
  InputBindings::Apply(f.world, f.saveData.settings);
  keys.Press(SDL_SCANCODE_F6);
  EXPECT_TRUE(Has(LastSaid(reader), "F6 this help")) << LastSaid(reader);
}

TEST(ReaderReviewTest, APadReachesTheHelpWithTheLeftStickAndTheLastAgainWithTheLeftTrigger) {
  FrontFixture f;
  f.Open("StartScene");
  SdlDevices pad(f.world);
  ASSERT_TRUE(pad.IsReady());
  ASSERT_TRUE(pad.PlugInPad());
  engine::RecordingScreenReader& reader = f.Reader();
  // Both controls are tried before F8, while the reader is still off, so the empty list covers the
  // trigger as well as the stick button.
  pad.Pull(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  pad.Press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
  EXPECT_TRUE(reader.Spoken().empty()) << "with the reader off the review buttons say nothing";

  // The same device object sends keyboard keys too; the reader is switched on by key here and the
  // pad does the rest.
  pad.Press(SDL_SCANCODE_F8);
  pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  const std::string focused = LastSaid(reader);
  ASSERT_FALSE(focused.empty());
  pad.Press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
  EXPECT_TRUE(Has(LastSaid(reader), CardUtils::Translate("HELP_START"))) << LastSaid(reader);
  EXPECT_TRUE(Has(LastSaid(reader),
                  "A presses, B backs out, LS this help, LT the last announcement again, "
                  "View the details"))
      << "the help names the pad's own buttons: " << LastSaid(reader);
  // Counted just before the pull, because the repeated text equals the one before it: only the
  // number of announcements shows that it was said again, and said once.
  const size_t said = reader.Spoken().size();
  pad.Pull(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  ASSERT_EQ(reader.Spoken().size(), said + 1) << "one pull, said once";
  EXPECT_TRUE(Has(LastSaid(reader), CardUtils::Translate("HELP_START")));
  // Further frames run after the pull, so a trigger that fired again on a later frame would raise
  // the count.
  pad.Frames(5);
  EXPECT_EQ(reader.Spoken().size(), said + 1) << "a trigger let go says nothing more";
}

// Sets up a battle with the test resources' English texts loaded and the reader on. The order of
// the members matters: language and keys are built from parts of f, so f is declared before them
// and destroyed after them.
class ReaderDetailsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts are read and the locale chosen before the manager is created from them, and all of
    // it comes before the battle starts.
    LanguageManager::ReadFolder(std::string(VEX_TEST_RESOURCES) + "/Language", texts, names);
    f.save.settings.locale = "en";
    language = std::make_unique<LanguageManager>(f.save, texts, names);
    f.run.crew.emplace_back("ACE");
    f.run.deck = std::vector<std::string>(6, "Knife");
    f.Wave("OneGrunt");
    f.Start();
    f.PlaceCrew();
    f.FinishSetUp();
    ASSERT_TRUE(keys.IsReady());
    keys.Press(SDL_SCANCODE_F8);
  }
  std::vector<std::string> texts, names;
  BattleFixture f;
  std::unique_ptr<LanguageManager> language;
  SdlDevices keys{f.world};
};

TEST_F(ReaderDetailsTest, F3ReadsTheFocusedCardsTooltipWithItsKeywordsExplained) {
  // Nothing has been focused yet, so F3 has no element to describe and says so.
  keys.Press(SDL_SCANCODE_F3);
  EXPECT_EQ(LastSaid(f.Reader()), CardUtils::Translate("NO_FOCUS"));

  // Tabs at most 20 times; the assertion after the loop tells a card that was never reached from
  // one whose details are wrong.
  for (int i = 0; i < 20 && f.Reader().GetFocus() != &f.HandCard(0).GetNode(); ++i)
    keys.Press(SDL_SCANCODE_TAB);
  ASSERT_EQ(f.Reader().GetFocus(), &f.HandCard(0).GetNode());
  keys.Press(SDL_SCANCODE_F3);
  const std::string details = LastSaid(f.Reader());
  // The description is stripped of its tags before the comparison, because the spoken details
  // carry none.
  EXPECT_TRUE(Has(details, Utils::StripTags(f.HandCard(0).GetDescription()))) << details;
  const std::string charges = CardUtils::Translate("KEYWORD_CHARGES_TEXT");
  ASSERT_FALSE(charges.empty());
  EXPECT_TRUE(Has(details, charges)) << details;
  EXPECT_FALSE(Has(details, "<color")) << "tags are not read out";

  // A fighter's details are its label and its weapon's rules.
  f.PlayOn("Knife", f.Hero(0));
  // Puts the focus straight on the hero, without tabbing. The Knife is played on it first so that
  // there is a weapon description to read.
  f.Reader().SetFocus(f.Hero(0).accessibleButton.Get());
  keys.Press(SDL_SCANCODE_F3);
  const std::string fighter = LastSaid(f.Reader());
  EXPECT_TRUE(Has(fighter, f.Hero(0).accessibleLabel)) << fighter;
  EXPECT_TRUE(Has(fighter, Utils::StripTags(f.Hero(0).battlerWeaponView->GetDescription()))) << fighter;
}

TEST_F(ReaderDetailsTest, HitsAreSaidInFullOrBriefAsTheSettingAsks) {
  Battler& hero = f.Hero(0);
  Battler& foe = f.Foe(0);
  // The foe is announced by its position and its name together, and both the full and the brief
  // form use this text.
  const std::string target = CardUtils::Translate("TOP_ENEMY") + " " + foe.GetName();
  f.PlayOn("Knife", hero);
  f.Attack(hero, foe);
  // In full: who struck whom, how hard, and the health left.
  std::string full = CardUtils::Translate("DAMAGE_DEALT");
  // Fills the translated template the way the announcement should: the hero as striker, 3 damage
  // and the target. The foe's 10 health less 3 gives the 7/10 at the end.
  full = CardUtils::ReplaceAll(full, "{ENEMY}", CardUtils::Translate(hero.crewData->GetName()));
  full = CardUtils::ReplaceAll(full, "{DAMAGE}", "3");
  full = CardUtils::ReplaceAll(full, "{TARGET}", target);
  EXPECT_EQ(LastSaid(f.Reader()), full + ", " + CardUtils::Translate("HEALTH") + " 7/10");

  // Changed in the middle of the battle, the setting must hold from the next hit. After the turn
  // has passed the same hero strikes again for 3, and only the target and the loss are said.
  f.save.settings.briefAnnouncements = true;
  f.EndTurnAndWait();
  f.Attack(hero, foe);
  EXPECT_EQ(LastSaid(f.Reader()), target + " -3");
}

}  // namespace
