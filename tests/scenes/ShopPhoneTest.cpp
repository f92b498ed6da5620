// The shop's phone canvas: one shelf at a time behind two tabs, and the views, boss intel,
// restock and leave in a menu panel opened by the menu button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/InputGroup.h"
#include "Inventory/DeckState.h"
#include "Shop/ShopCard.h"
#include "Shop/SureOverlay.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "Utils/StateMachine.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/ui/Text.h"
#include "support/ShopFixture.h"

namespace {

// Runs the shop on its phone canvas and checks which parts are active after clicks, key presses
// and steps of the screen reader. The shop, deck and crew views are reached through the menu
// panel, which shuts once an entry is chosen, so the tests press menuToggle again before each
// change of view. The layout has to be chosen before f.Start() brings up the scene. The upright
// and quest tests stand outside the fixture because they also change the canvas size or the save
// before that call, which SetUp would already have made.
class ShopPhoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
    f.Start();
  }
  // A null reference counts as not shown, and so does a node whose parent is inactive, which is
  // how the buttons of a closed menu come out hidden.
  bool Shown(const engine::Ref<engine::Node>& node) const { return node && node->IsActiveInHierarchy(); }
  ShopFixture f;
};

TEST_F(ShopPhoneTest, TheTabsShowOneShelfAtATimeAndSizeTheList) {
  ShopState& shop = f.Shop();
  ASSERT_TRUE(f.Find("Canvas/Phone"));
  EXPECT_FALSE(f.Find("Canvas/Desktop"));
  ASSERT_TRUE(shop.cardsTab && shop.vouchersTab && shop.scrollContent);
  EXPECT_TRUE(Shown(shop.cardsTab));
  EXPECT_FALSE(Shown(shop.vouchersTab));
  EXPECT_EQ(Display::GetSprite(shop.cardsTabButton), shop.shopButtonSelected);
  // The scroll list takes its height from the shelf on show plus a fixed 200, so it must change
  // again when the tab does.
  EXPECT_FLOAT_EQ(shop.scrollContent->sizeDelta.y, shop.cardsTab->sizeDelta.y + 200);
  // Every slot of the shown shelf lies on screen, side by side in rows of three.
  for (size_t i = 0; i < 6; ++i) {
    engine::Node& slot = f.CardSlot(i).GetNode();
    const engine::Vec2 centre = slot.LocalToWorld(slot.GetLocalRect().center());
    EXPECT_GT(centre.x, 0);
    EXPECT_LT(centre.x, 576);
    // Slots 0 and 3 begin a row and have no neighbour to their left; 1, 2, 4 and 5 must lie to the
    // right of the slot before them.
    if (i % 3) {
      EXPECT_GT(centre.x, f.CardSlot(i - 1).GetNode().LocalToWorld({0, 0}).x);
    }
  }

  ASSERT_TRUE(f.Click(shop.vouchersTabButton.Get()));
  EXPECT_FALSE(Shown(shop.cardsTab));
  EXPECT_TRUE(Shown(shop.vouchersTab));
  EXPECT_TRUE(Shown(engine::Ref<engine::Node>(&f.VoucherSlot(3).GetNode())));
  EXPECT_EQ(Display::GetSprite(shop.vouchersTabButton), shop.shopButtonSelected);
  EXPECT_EQ(Display::GetSprite(shop.cardsTabButton), shop.shopButtonDefault);
  EXPECT_FLOAT_EQ(shop.scrollContent->sizeDelta.y, shop.vouchersTab->sizeDelta.y + 200);

  // Buying works from the tab as on the desktop.
  f.run.credits = 50;
  // The credits were written straight into the run, so the slots are refreshed before one of them
  // is used to buy.
  shop.RefreshCards();
  ShopCard& voucher = f.VoucherSlot(0);
  // Taken from the card before the click, so the check holds whatever the voucher costs.
  const int price = voucher.GetCard()->GetPrice(f.save);
  ASSERT_TRUE(f.Click(voucher.buyButton.Get()));
  EXPECT_EQ(f.run.credits, 50 - price);

  // Coming back from another view shows the cards tab again.
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  ASSERT_TRUE(f.Click(shop.deckButton.Get()));
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  ASSERT_TRUE(f.Click(shop.shopButton.Get()));
  EXPECT_TRUE(Shown(shop.cardsTab));
  EXPECT_FALSE(Shown(shop.vouchersTab));
}

TEST_F(ShopPhoneTest, TheMenuOpensClosesAndShutsOnceSomethingInItIsChosen) {
  ShopState& shop = f.Shop();
  EXPECT_FALSE(Shown(shop.menuPanel));
  EXPECT_FALSE(Shown(shop.deckButton)) << "the views wait in the menu";
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  EXPECT_TRUE(Shown(shop.menuPanel));
  for (const auto& button : {shop.shopButton, shop.deckButton, shop.crewButton, shop.bossButton,
                             shop.rerollButton, shop.leaveButton})
    EXPECT_TRUE(Shown(button));
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  EXPECT_FALSE(Shown(shop.menuPanel)) << "the menu button shuts it again";
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  ASSERT_TRUE(f.Click(shop.menuCloseButton.Get()));
  EXPECT_FALSE(Shown(shop.menuPanel));

  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  ASSERT_TRUE(f.Click(shop.crewButton.Get()));
  EXPECT_FALSE(Shown(shop.menuPanel));
  EXPECT_TRUE(shop.stateMachine->IsCurrent(shop.crewState.Get()));
  EXPECT_FALSE(Shown(shop.container));
  // The toggle still answers while the shop's container is hidden, so the menu can be opened from
  // the crew view too.
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  ASSERT_TRUE(f.Click(shop.bossButton.Get()));
  // The fixture counts the previews asked for; one click must ask for exactly one.
  EXPECT_EQ(f.bossPreviews, 1);
  EXPECT_FALSE(Shown(shop.menuPanel));
}

TEST_F(ShopPhoneTest, BackingOutShutsTheMenuFirstAndTheDeckViewShowsTheCreditsOnce) {
  ShopState& shop = f.Shop();
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  auto* group = shop.menuPanel->GetComponent<InputGroup>();
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->IsActive()) << "the menu takes the keys while it is up";
  // One Escape may close only the menu. If it also reached the shop, the leave dialog could open,
  // which the checks below rule out.
  f.PressKey(engine::Key::Escape);
  EXPECT_FALSE(Shown(shop.menuPanel));
  EXPECT_TRUE(shop.inputGroup->IsActive()) << "the shop is still there, not left";
  // Passes both when there is no such overlay and when there is one that is closed.
  EXPECT_FALSE(shop.sureOverlay && shop.sureOverlay->IsOpen());

  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  ASSERT_TRUE(f.Click(shop.deckButton.Get()));
  ASSERT_TRUE(shop.stateMachine->IsCurrent(shop.deckState.Get()));
  int credits = 0;
  std::vector<engine::Node*> stack{f.Find("Canvas")};
  const std::string line = shop.creditsText->GetComponent<engine::Text>()->GetText();
  // Makes sure the line to be counted really holds the current credits, so that the count below is
  // not of some unrelated text.
  ASSERT_NE(line.find(std::to_string(f.run.credits)), std::string::npos);
  // Walks the canvas depth first with a stack of its own. An inactive node is dropped together
  // with its children, so copies of the line in hidden views do not count.
  while (!stack.empty()) {
    engine::Node* node = stack.back();
    stack.pop_back();
    if (!node->IsActiveInHierarchy()) continue;
    if (auto* text = node->GetComponent<engine::Text>(); text && text->GetText() == line) ++credits;
    for (size_t i = 0; i < node->GetChildCount(); ++i) stack.push_back(&node->GetChild(i));
  }
  EXPECT_EQ(credits, 1) << "the bar above the deck says it; the deck does not repeat it";
}

// With the reader on, Tab walks the shop to its tabs and the menu button, and Return presses them;
// once the menu is up the walk keeps to the menu.
TEST_F(ShopPhoneTest, TheReaderReachesTheTabsAndTheMenuAndWalksTheMenuAlone) {
  ShopState& shop = f.Shop();
  // The cast is unchecked, so this test needs the fixture to have a RecordingScreenReader in place
  // as the current reader.
  auto& reader = static_cast<engine::RecordingScreenReader&>(engine::ScreenReader::Get());
  reader.SetActive(true, false);
  // Presses Tab until the target has the focus, and not at all if it has it already. The limit of
  // 80 steps turns an unreachable target into a failed assertion instead of an endless loop.
  auto walkTo = [&](engine::Node* target) {
    for (int step = 0; step < 80 && reader.GetFocus() != target; ++step) f.PressKey(engine::Key::Tab);
    return reader.GetFocus() == target;
  };
  ASSERT_TRUE(walkTo(shop.vouchersTabButton.Get()));
  f.PressKey(engine::Key::Enter);
  EXPECT_TRUE(Shown(shop.vouchersTab));
  EXPECT_FALSE(Shown(shop.cardsTab));
  ASSERT_TRUE(walkTo(shop.cardsTabButton.Get()));
  f.PressKey(engine::Key::Enter);
  EXPECT_TRUE(Shown(shop.cardsTab));

  ASSERT_TRUE(walkTo(shop.menuToggle.Get()));
  f.PressKey(engine::Key::Enter);
  ASSERT_TRUE(Shown(shop.menuPanel));
  bool reachedLeave = false;
  // The toggle is allowed besides the panel's own nodes, because it lies outside the panel but
  // also shuts the menu.
  for (int step = 0; step < 12; ++step) {
    f.PressKey(engine::Key::Tab);
    engine::Node* focus = reader.GetFocus();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(focus->IsChildOf(*shop.menuPanel) || focus == shop.menuToggle.Get())
        << focus->name << " lies outside the menu";
    reachedLeave = reachedLeave || focus == shop.leaveButton.Get();
  }
  // Without this, a focus stuck on a single menu node would pass the loop.
  EXPECT_TRUE(reachedLeave);
}

// Held upright, the shop's list, tabs and menu fill the narrow screen.
TEST(ShopPhoneUprightTest, TheShelvesTabsAndMenuFitTheNarrowScreen) {
  ShopFixture f;
  f.world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
  // The canvas is made upright before the scene starts, 324 wide and 576 high, the bounds that
  // inside checks against.
  f.world.SetCanvasSize(CanvasManager::CanvasSize(true));
  f.Start();
  ShopState& shop = f.Shop();
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  // Compares two opposite corners in canvas space, so a node passes only if it lies wholly on
  // screen. It does not ask whether the node is active.
  auto inside = [](const engine::Node& node) {
    const engine::Rect r = node.GetLocalRect();
    const engine::Vec2 a = node.LocalToWorld(r.min), b = node.LocalToWorld(r.max());
    return a.x >= 0 && b.x <= 324 && a.y >= 0 && b.y <= 576;
  };
  for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(inside(f.CardSlot(i).GetNode())) << "card " << i;
  for (const auto& node : {shop.cardsTabButton, shop.vouchersTabButton, shop.menuToggle, shop.creditsText,
                           shop.menuPanel, shop.leaveButton})
    EXPECT_TRUE(inside(*node)) << node->name;
  // The menu is shut again and the other tab selected before the voucher slots are measured.
  ASSERT_TRUE(f.Click(shop.menuToggle.Get()));
  ASSERT_TRUE(f.Click(shop.vouchersTabButton.Get()));
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(inside(f.VoucherSlot(i).GetNode())) << "voucher " << i;
}

TEST(ShopPhoneQuestTest, AQuestsChallengeReadsInTheTallerMenu) {
  ShopFixture f;
  f.world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
  f.save.settings.mode = "quest";
  f.save.questData = f.run;
  // Set after the copy from f.run, which would otherwise overwrite the challenge.
  f.save.questData.challenge = "NO_HEALING";
  f.Start();
  EXPECT_FLOAT_EQ(f.Shop().menuPanel->sizeDelta.y, 235);
  // The height can be read while the menu is closed, but the challenge text only becomes active
  // along with the panel.
  ASSERT_TRUE(f.Click(f.Shop().menuToggle.Get()));
  EXPECT_TRUE(f.Shop().challengeText->IsActiveInHierarchy());
}

}  // namespace
