// The shop's deck and crew views, a hero's details with the implant install rules, and the implant
// chooser, built by their real builders and driven through clicks.
#include <gtest/gtest.h>

#include <algorithm>

#include "Cards/CardView.h"
#include "Controller/GroupController.h"
#include "Inventory/CrewState.h"
#include "Inventory/DeckState.h"
#include "Inventory/InventoryCard.h"
#include "Scenes/InventoryScene.h"
#include "UI/ChooseImplantOverlay.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "Utils/StateMachine.h"
#include "engine/input/InputService.h"
#include "engine/ui/EventSystem.h"
#include "support/ScreenFixture.h"

namespace {

// These paths end in a slash so that child names can be appended; passed to Find as they stand,
// they give the Content node itself.
const std::string kDeck = "Canvas/DeckView/Container/Viewport/Content/";
const std::string kCrew = "Canvas/CrewView/Container/Viewport/Content/";
const std::string kDetails = "Canvas/CrewOverlay/Panel/Viewport/Content/";

class InventoryTest : public ::testing::Test {
 protected:
  // Tests fill f.run before calling this, because the first view is filled from the run as it
  // stands when the deck state is entered.
  void Load() {
    f.Load(InventoryScene::kName,
           [this](engine::Scene& scene) { InventoryScene::Build(scene, f.save, false); });
    // A fixed step later the machine enters its first state, the deck view.
    f.Advance(0.1);
  }
  void OpenCrew() {
    ASSERT_TRUE(f.Click("Canvas/CrewView/CrewButton"));
    ASSERT_TRUE(f.Shown("Canvas/CrewView/Container"));
  }
  void OpenDetails(int member) {
    OpenCrew();
    ASSERT_TRUE(f.Click(kCrew + "Member" + std::to_string(member) + "/View"));
    ASSERT_TRUE(f.Shown("Canvas/CrewOverlay"));
  }
  // The row is the implant's position in run.implants, so installing one moves the later implants
  // up a row.
  std::string Waiting(int row) const { return kDetails + "Inventory/Implant" + std::to_string(row); }
  // Returns a reference into the run, so a test can set a member up before Load and read the
  // result of an install afterwards.
  CrewMember& Member(int i) { return f.run.crew[static_cast<size_t>(i)]; }
  ScreenFixture f;
};

TEST_F(InventoryTest, TheDeckViewListsTheDeckByTypeThenColourThenNameWithItsUpgrades) {
  f.run.credits = 42;
  // Seven entries, one of them without a card record. The part after the colon is an upgrade,
  // which changes the damage or the colour of that one copy.
  f.run.deck = {"Charlie", "Bravo:DAMAGE", "Alpha", "Nothing", "Charlie:BLUE", "Bravo", "Alpha"};
  Load();
  ASSERT_TRUE(f.Shown("Canvas/DeckView/Container"));
  EXPECT_EQ(f.Text(kDeck + "Credits"), "Credits: 42");
  EXPECT_TRUE(f.Logged("Cannot find card Nothing"));
  const auto& views = DeckState::instance->cardCards;
  // The unknown name is logged and skipped without leaving a gap, so seven deck entries give six
  // cards.
  ASSERT_EQ(views.size(), 6u);
  std::vector<std::string> shown;
  for (const auto& view : views) shown.push_back(view->cardCore->Record()->GetSaveDataName());
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Alpha", "Alpha", "Bravo:DAMAGE", "Bravo", "Charlie", "Charlie:BLUE"}));
  const CardCore& upgraded = views[2]->cardCore->Card();
  // The upgrade is worth one damage: 3 here against 2 on the plain Bravo, which is the next view
  // in the list.
  EXPECT_EQ(upgraded.GetDamage(), 3);
  EXPECT_TRUE(views[2]->cardCore->foil);
  EXPECT_EQ(views[3]->cardCore->Card().GetDamage(), 2);
  EXPECT_EQ(views[5]->cardCore->Card().GetColor(), CardData::COLOR::BLUE);
  EXPECT_EQ(upgraded.source, CardCore::SOURCE::PREVIEW);

  // Five columns 64 apart around the middle, rows 70 apart.
  EXPECT_EQ(views[0]->GetNode().anchoredPosition, (engine::Vec2{-128, -42}));
  // Index 4 ends the first row at -128 + 4 * 64 = 128. Index 5 goes back to -128, one row lower at
  // -42 - 70 = -112.
  EXPECT_EQ(views[4]->GetNode().anchoredPosition, (engine::Vec2{128, -42}));
  EXPECT_EQ(views[5]->GetNode().anchoredPosition, (engine::Vec2{-128, -112}));
  EXPECT_TRUE(views[0]->flipped && views[3]->flipped && !views[1]->flipped);
  // Six cards in five columns need two rows, so the grid is 156 high and the content around it
  // 276.
  EXPECT_EQ(f.Find(kDeck + "Cards")->sizeDelta.y, 70 * 2 + 16);
  EXPECT_EQ(f.Find(kDeck)->sizeDelta.y, 70 * 2 + 16 + 120);

  // Pointing at a card shows its rules text; leaving it hides it.
  auto& events = f.world.GetService<engine::EventSystem>();
  engine::Node& card = views[1]->GetNode();
  events.PointerMoved(card.LocalToWorld(card.GetLocalRect().center()));
  f.Frames(3);
  EXPECT_TRUE(views[1]->tooltip->IsShown());
  // The card under the pointer becomes its parent's last child. Child order therefore changes with
  // hovering, and cards have to be looked up through the state's own list, which keeps the sorted
  // order.
  EXPECT_EQ(&card, &card.GetParent()->GetChild(card.GetParent()->GetChildCount() - 1))
      << "brought to the front";
  events.PointerMoved({2, 2});
  f.Frames(2);
  EXPECT_FALSE(views[1]->tooltip->IsShown());

  // Leaving the view and coming back rebuilds the grid from the deck.
  f.run.deck.push_back("Alpha");
  ASSERT_TRUE(f.Click("Canvas/CrewView/CrewButton"));
  EXPECT_FALSE(f.Shown("Canvas/DeckView/Container"));
  ASSERT_TRUE(f.Click("Canvas/DeckView/DeckButton"));
  // The deck now has eight entries and the unknown one is skipped again, which leaves seven. A
  // grid that was added to rather than rebuilt would hold more.
  EXPECT_EQ(DeckState::instance->cardCards.size(), 7u);
}

// With a game controller, the focused card scrolls the list so that it stands near the top;
// with a mouse, focus leaves the list where the player put it.
TEST_F(InventoryTest, FocusWithAControllerScrollsTheFocusedCardIntoView) {
  // Twelve cards fill rows of five, five and two, so card 10 opens the third row at -42 - 2 * 70 =
  // -182.
  f.run.deck.assign(12, "Alpha");
  Load();
  auto& events = f.world.GetService<engine::EventSystem>();
  engine::Node* content = f.Find(kDeck);
  ASSERT_NE(content, nullptr);
  const auto& views = DeckState::instance->cardCards;
  ASSERT_EQ(views.size(), 12u);
  // No gamepad is connected yet, so selecting even a card of the last row must not scroll.
  events.SetSelected(&views[11]->GetNode());
  f.Frames(1);
  EXPECT_EQ(content->anchoredPosition, (engine::Vec2{0, 0})) << "a mouse player's list stays put";

  f.world.GetService<engine::InputService>().GetInput().AddGamepad(engine::DeviceLayout::XInputController,
                                                                   "Xbox Controller");
  const struct {
    size_t card;
    float contentY;  // the third row's card at y -182 brings the list up by 92
  } cases[] = {{10, -90 + 182}, {0, -90 + 42}, {5, -90 + 112}};
  // The content moves to the card's depth less 90: 182 - 90 = 92 for card 10, 112 - 90 = 22 for
  // card 5 and 42 - 90 = -48 for card 0. The last value lies beyond the top end and is set without
  // clamping; the list's springing deals with it later.
  for (const auto& c : cases) {
    events.SetSelected(&views[c.card]->GetNode());
    // Read before the list's own springing at its ends moves it on.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.contentY) << "card " << c.card;
    f.Frames(2);
    // A card has three tooltips for different places, and the test accepts whichever one is used
    // for the card's position.
    EXPECT_TRUE(views[c.card]->tooltip->IsShown() || views[c.card]->topTooltip->IsShown() ||
                views[c.card]->bottomTooltip->IsShown());
  }
}

TEST_F(InventoryTest, TheCrewViewShowsEachMembersHealthLevelExperienceAndImplant) {
  Member(0).level = 2;
  Member(0).xp = 95;
  Member(0).health = 10;
  Member(0).maxHealth = 18;
  Member(1).health = 0;
  Member(2).implants = {"Rage"};
  f.run.implants = {"Plating", "Scope"};
  Load();
  EXPECT_TRUE(f.Shown("Canvas/CrewView/CrewButton/Alert")) << "implants are waiting";
  OpenCrew();
  // Counts only the run's waiting implants; the Rage that member 2 already carries is not among
  // them.
  EXPECT_EQ(f.Text(kCrew + "Implants"), "Waiting: 2");
  EXPECT_EQ(f.Text(kCrew + "Member0/Name"), "Nova");
  EXPECT_EQ(f.Text(kCrew + "Member0/Level"), "Level: 2");
  EXPECT_EQ(f.Text(kCrew + "Member0/Health"), "10/18");
  EXPECT_EQ(f.Text(kCrew + "Member0/AccessibleLabel"), "Nova, Health 10/18, Level 2");
  // Progress through level 2, from 60 to 140: (95 - 60) / 80 of the bar's 80.
  EXPECT_FLOAT_EQ(f.Find(kCrew + "Member0/XpBar/Fill")->sizeDelta.x, 35);
  EXPECT_FALSE(f.Shown(kCrew + "Member0/InjuredLabel"));
  // Zero health counts as injured, and the injured label then takes the place of the health figure
  // and its icon.
  EXPECT_TRUE(f.Shown(kCrew + "Member1/InjuredLabel"));
  EXPECT_TRUE(f.Shown(kCrew + "Member1/Frame/Injured"));
  EXPECT_FALSE(f.Shown(kCrew + "Member1/Health"));
  EXPECT_FALSE(f.Shown(kCrew + "Member1/HealthIcon"));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(f.Shown(kCrew + "Member" + std::to_string(i) + "/Implant"), i == 2) << i;
  EXPECT_EQ(f.Text(kCrew + "Member3/Name"), "Bolt");
}

TEST_F(InventoryTest, AHerosDetailsShowItsRecordAndADroidShowsNoClass) {
  Member(0).level = 2;
  Member(0).xp = 95;
  Member(0).totalKills = 7;
  Member(0).totalDeaths = 1;
  Member(0).health = 0;
  Load();
  OpenDetails(0);
  EXPECT_EQ(f.Text(kDetails + "Name"), "Nova");
  EXPECT_EQ(f.Text(kDetails + "Class"), "Sharpshooter");
  EXPECT_EQ(f.Text(kDetails + "Level"), "Level:2");
  // Unlike the crew view, the details keep the health figure for an injured hero and show it
  // beside the injured label.
  EXPECT_EQ(f.Text(kDetails + "Health"), "0/16");
  // Level 2 ends at 140 experience, so 140 - 95 = 45 remain.
  EXPECT_EQ(f.Text(kDetails + "Xp"), "XP to go: 45");
  EXPECT_EQ(f.Text(kDetails + "Kills"), "Kills: 7");
  EXPECT_EQ(f.Text(kDetails + "Deaths"), "Falls: 1");
  EXPECT_TRUE(f.Shown(kDetails + "InjuredLabel"));
  EXPECT_TRUE(f.Shown(kDetails + "ClassInfo"));
  EXPECT_EQ(f.Text(kDetails + "Installed/Title"), "No implant");
  EXPECT_EQ(f.Text(kDetails + "Installed/Description"), "Beat a boss");
  EXPECT_TRUE(f.Shown(kDetails + "Empty")) << "nothing waits";
  ASSERT_TRUE(f.Click("Canvas/CrewOverlay/Panel/Close"));
  EXPECT_FALSE(f.Shown("Canvas/CrewOverlay"));

  ASSERT_TRUE(f.Click(kCrew + "Member3/View"));
  EXPECT_EQ(f.Text(kDetails + "Class"), "Droid");
  // The same overlay has just shown an injured hero with a class, so opening it for the droid must
  // switch both of those parts off again.
  EXPECT_FALSE(f.Shown(kDetails + "ClassInfo"));
  EXPECT_FALSE(f.Shown(kDetails + "InjuredLabel"));
}

TEST_F(InventoryTest, InstallingOnAHeroWithoutAnImplantIsImmediateAndReplacingAsksFirst) {
  // Plating is listed twice on purpose: installing must take out one entry, not every entry of
  // that name.
  f.run.implants = {"Plating", "Scope", "Plating"};
  Load();
  OpenDetails(0);
  EXPECT_EQ(f.Text(Waiting(0) + "/Title"), "Plating");
  EXPECT_EQ(f.Text(Waiting(0) + "/Description"), "Gain 2 block");
  // Each waiting implant adds a row of 84, so three give 390 + 252 - 230 = 412.
  EXPECT_EQ(f.Find(kDetails)->sizeDelta.y, 390 + 3 * 84 - 230);

  ASSERT_TRUE(f.Click(Waiting(0) + "/Install"));
  EXPECT_EQ(Member(0).implants, std::vector<std::string>{"Plating"});
  EXPECT_EQ(f.run.implants, (std::vector<std::string>{"Scope", "Plating"}))
      << "the other Plating still waits";
  EXPECT_FALSE(f.Shown("Canvas/CrewOverlay/Sure"));
  EXPECT_EQ(f.Text(kDetails + "Installed/Title"), "Plating");
  EXPECT_EQ(f.Text(Waiting(0) + "/Title"), "Scope");
  // Three rows became two, so the row that was last must be hidden rather than keep its old text.
  EXPECT_FALSE(f.Shown(Waiting(2)));
  EXPECT_TRUE(f.Shown(kCrew + "Member0/Implant")) << "the crew view follows";
  EXPECT_EQ(f.Text(kCrew + "Implants"), "Waiting: 2");

  // A second implant on the same hero: asked first, and cancelling changes nothing.
  ASSERT_TRUE(f.Click(Waiting(0) + "/Install"));
  EXPECT_TRUE(f.Shown("Canvas/CrewOverlay/Sure"));
  EXPECT_EQ(Member(0).implants, std::vector<std::string>{"Plating"});
  ASSERT_TRUE(f.Click("Canvas/CrewOverlay/Sure/Panel/Cancel"));
  EXPECT_FALSE(f.Shown("Canvas/CrewOverlay/Sure"));
  // Both lists are compared after cancelling, because an install that ran before the answer would
  // already have changed them.
  EXPECT_EQ(f.run.implants, (std::vector<std::string>{"Scope", "Plating"}));

  ASSERT_TRUE(f.Click(Waiting(0) + "/Install"));
  ASSERT_TRUE(f.Click("Canvas/CrewOverlay/Sure/Panel/Install"));
  EXPECT_FALSE(f.Shown("Canvas/CrewOverlay/Sure"));
  EXPECT_EQ(Member(0).implants, std::vector<std::string>{"Scope"});
  // The replaced Plating does not go back to the waiting list; the one still there is the second
  // copy from the start.
  EXPECT_EQ(f.run.implants, std::vector<std::string>{"Plating"}) << "the replaced implant is gone";
  EXPECT_EQ(f.Text(kDetails + "Installed/Title"), "Scope");

  // The last one on another hero, at once; nothing waits any more.
  ASSERT_TRUE(f.Click("Canvas/CrewOverlay/Panel/Close"));
  ASSERT_TRUE(f.Click(kCrew + "Member1/View"));
  ASSERT_TRUE(f.Click(Waiting(0) + "/Install"));
  EXPECT_EQ(Member(1).implants, std::vector<std::string>{"Plating"});
  EXPECT_TRUE(f.run.implants.empty());
  EXPECT_TRUE(f.Shown(kDetails + "Empty"));
  EXPECT_FALSE(f.Shown("Canvas/CrewView/CrewButton/Alert"));
}

TEST_F(InventoryTest, CancelAnswersTheReplaceQuestionThenClosesTheDetails) {
  Member(0).implants = {"Scope"};
  f.run.implants = {"Plating"};
  Load();
  OpenDetails(0);
  ASSERT_TRUE(f.Click(Waiting(0) + "/Install"));
  ASSERT_TRUE(f.Shown("Canvas/CrewOverlay/Sure"));
  EXPECT_FALSE(Display::CanClick(f.Find("Canvas/CrewOverlay/Panel/Close"))) << "the question is on top";
  // Each Cancel goes to the topmost open layer only: the first answers the question with no, the
  // second closes the details.
  GroupController::instance->Cancel();
  f.Frames(1);
  EXPECT_FALSE(f.Shown("Canvas/CrewOverlay/Sure"));
  EXPECT_TRUE(f.Shown("Canvas/CrewOverlay"));
  EXPECT_EQ(Member(0).implants, std::vector<std::string>{"Scope"});
  GroupController::instance->Cancel();
  f.Frames(1);
  EXPECT_FALSE(f.Shown("Canvas/CrewOverlay"));
  // With both layers gone the crew view must take clicks again; a layer that stayed registered
  // would keep it blocked.
  EXPECT_TRUE(Display::CanClick(f.Find(kCrew + "Member0/View")));
}

TEST_F(InventoryTest, TheChooserOffersOnlyImplantsNobodyOwnsOfTheCrewsClasses) {
  Load();
  ChooseImplantOverlay& chooser =
      *f.Find("Canvas/ChooseImplantOverlay")->GetComponent<ChooseImplantOverlay>();
  chooser.Open();
  // Four implants suit this crew, as the second half of the test shows, so a full offer of three
  // leaves one out.
  ASSERT_EQ(chooser.offers.size(), 3u);
  for (const auto& name : chooser.offers) EXPECT_NE(name, "Ember") << "nobody is a pyromancer";
  std::vector<std::string> sorted = chooser.offers;
  std::sort(sorted.begin(), sorted.end());
  // On a sorted list, unique returns the end only when no two neighbours are equal, so this proves
  // that the offers differ.
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(f.Text("Canvas/ChooseImplantOverlay/Choice1/Implant/Title"), chooser.offers[1]);

  // Two owned: only the other two are left, and the third place stays empty.
  f.run.implants = {"Plating"};
  Member(0).implants = {"Scope"};
  // Opening again draws new offers from the run as it is now. Waiting and installed implants both
  // count as owned, which leaves two of the four.
  chooser.Open();
  // Sorted before comparing, because the order in which implants are offered is not part of the
  // rule.
  sorted = chooser.offers;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Rage", "Spring"}));
  EXPECT_FALSE(f.Shown("Canvas/ChooseImplantOverlay/Choice2/Select"));
}

TEST_F(InventoryTest, ChoosingAddsExactlyOneImplantHoweverOftenTheChooserOpened) {
  Load();
  OpenCrew();
  ChooseImplantOverlay& chooser =
      *f.Find("Canvas/ChooseImplantOverlay")->GetComponent<ChooseImplantOverlay>();
  // Opened twice without a choice between. If each Open added another click handler, the single
  // click below would add more than one implant.
  chooser.Open();
  chooser.Open();
  ASSERT_TRUE(f.Shown("Canvas/ChooseImplantOverlay"));
  // Read after the second Open, since each opening draws its offers anew, and before the click
  // that closes the chooser.
  const std::string picked = chooser.offers[2];
  ASSERT_TRUE(f.Click("Canvas/ChooseImplantOverlay/Choice2/Select"));
  EXPECT_FALSE(f.Shown("Canvas/ChooseImplantOverlay"));
  EXPECT_EQ(f.run.implants, std::vector<std::string>{picked});
  EXPECT_EQ(f.Text(kCrew + "Implants"), "Waiting: 1") << "the crew view counts it";
  EXPECT_TRUE(f.Shown("Canvas/CrewView/CrewButton/Alert"));
}

}  // namespace
