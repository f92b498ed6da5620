// Playing a battle with a game pad: the pad is a virtual one that SDL reports, read through the
// window's own input path, plugged in and out while the battle runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "Cards/CardDrag.h"
#include "Controller/PlayerControls.h"
#include "Scenes/ShopScene.h"
#include "Settings/OptionsOverlay.h"
#include "Shop/ShopCard.h"
#include "Shop/ShopState.h"
#include "UI/TutorialPopup.h"
#include "Utils/SaveSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "support/BattleFixture.h"
#include "support/SdlDevices.h"
#include "support/ShopFixture.h"

namespace {

engine::Node* Selected(BattleFixture& f) {
  return f.world.GetService<engine::EventSystem>().GetSelected();
}

bool IsHandCard(BattleFixture& f, const engine::Node* node) {
  for (const auto& card : f.Hand().cards)
    if (CardView::Of(*card) && &CardView::Of(*card)->GetNode() == node) return true;
  return false;
}

// Moves the pad's focus down until it rests on a hand card.
bool FocusHandCard(BattleFixture& f, SdlDevices& pad) {
  for (int i = 0; i < 6 && !IsHandCard(f, Selected(f)); ++i) pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  return IsHandCard(f, Selected(f));
}

CardCore* SelectedCard(BattleFixture& f) {
  for (const auto& card : f.Hand().cards)
    if (CardView::Of(*card) && &CardView::Of(*card)->GetNode() == Selected(f)) return card;
  return nullptr;
}

// Moves the pad's focus onto a hand card of that name, along the hand; false when there is none.
bool FocusCard(BattleFixture& f, SdlDevices& pad, const std::string& name) {
  if (!FocusHandCard(f, pad)) return false;
  auto named = [&] { return SelectedCard(f) && SelectedCard(f)->cardData->GetName() == name; };
  for (auto button : {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_LEFT})
    for (int i = 0; i < 8 && !named(); ++i) pad.Press(button);
  return named();
}

class PadPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew.emplace_back("ACE");
    f.run.deck = std::vector<std::string>(6, "Spark");
    f.Wave("OneGrunt");
    ASSERT_TRUE(pad.IsReady());
  }
  BattleFixture f;
  SdlDevices pad{f.world};
};

TEST_F(PadPlayTest, APadPluggedInMidBattlePlaysTheFocusedCardAndUnpluggedItStops) {
  f.Start();
  f.PlaceCrew();
  f.FinishSetUp();
  ASSERT_EQ(f.Hand().HandSize(), 5u);

  ASSERT_TRUE(pad.PlugInPad());
  ASSERT_TRUE(FocusHandCard(f, pad)) << "the d-pad reaches the hand";
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  f.Advance(0.4);
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  EXPECT_EQ(f.Mana().energy, 3);

  // Unplugged, the player is back on the mouse: a click on a card plays nothing.
  pad.UnplugPad();
  ASSERT_TRUE(f.Click(&f.HandCard(0).GetNode()));
  f.Advance(0.4);
  EXPECT_EQ(f.Hand().HandSize(), 4u);
  EXPECT_EQ(f.Mana().energy, 3);
}

// A battle won and the shop visit after it, through the victory's own change of scene, with the
// pad alone: no pointer event from the first card placed to the card bought.
TEST_F(PadPlayTest, ABattleIsWonAndTheShopAfterItVisitedWithThePadAlone) {
  f.run.deck = {"Knife", "Spark", "Knife", "Spark", "Knife", "Knife", "Spark", "Knife", "Knife", "Knife"};
  // A whole run's twelve battles, as a save must hold them: the shop shows the later ones.
  f.run.zones.clear();
  for (int sector = 0; sector < 3; ++sector)
    for (const char* wave : {"OneGrunt|0|0|0", "TwoGrunts|0|0|0", "ThreeGrunts|0|0|0", "THE_PHANTOM|0|0|0"})
      f.run.zones.emplace_back(wave);
  f.run.themes = std::vector<std::string>(f.run.zones.size(), "Battle");
  f.run.credits = 40;
  ShopScene::Options shopOptions;
  shopOptions.saveFolder = f.saveFolder.string();
  shopOptions.input = &f.input;
  shopOptions.controls = PlayerControls::LoadAsset(VEX_SOURCE_RESOURCES);
  ShopScene::Register(f.world.GetService<engine::SceneManager>(), f.save, shopOptions);
  // A run's whole crew, as a save must hold it: three heroes and the droid.
  f.run.crew = {CrewMember("ACE"), CrewMember("BEA"), CrewMember("CID"), CrewMember("DROID")};
  ASSERT_TRUE(pad.PlugInPad());
  f.Start();

  // Set-up: the dealt hero card has the focus; A picks it and A again places it where the focus
  // went, then the finish button starts the fight.
  for (int placed = 0; placed < 3; ++placed) {
    SCOPED_TRACE("hero " + std::to_string(placed));
    ASSERT_EQ(Selected(f), &f.HeroCard(0));
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    f.Advance(0.4);
  }
  ASSERT_NE(f.Hero(0).crewData, nullptr) << "the hero took the slot";
  ASSERT_TRUE(pad.SteerTo(f.Find("Canvas/FinishSelection"), true));
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  f.Advance(3);
  ASSERT_TRUE(f.InState(&f.Player()));

  // Start opens the options menu, B closes it.
  OptionsOverlay& options = *f.Player().optionsOverlay;
  pad.Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(options.IsOpen());
  pad.Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(options.IsOpen());

  Battler& hero = f.Hero(0);
  Battler& foe = f.Foe(0);
  bool played = false, drew = false;
  for (int turn = 1; turn <= 6 && foe.IsAlive(); ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    if (!hero.battlerWeapon->CanAttack()) {
      // Equip: a weapon card, A, and A on the hero the focus moved to.
      ASSERT_TRUE(FocusCard(f, pad, "Knife"));
      pad.Press(SDL_CONTROLLER_BUTTON_A);
      ASSERT_EQ(Selected(f), hero.accessibleButton.Get());
      pad.Press(SDL_CONTROLLER_BUTTON_A);
      f.Advance(0.4);
      ASSERT_TRUE(hero.battlerWeapon->CanAttack());
    }
    // An action card that needs no target goes with one press.
    if (f.Mana().energy > 0 && FocusCard(f, pad, "Spark")) {
      const size_t hand = f.Hand().HandSize();
      pad.Press(SDL_CONTROLLER_BUTTON_A);
      f.Advance(0.4);
      EXPECT_EQ(f.Hand().HandSize(), hand - 1);
      played = true;
    }
    // X draws a card for energy while there is energy to pay.
    if (!drew && f.Mana().energy > 0) {
      const size_t hand = f.Hand().HandSize();
      pad.Press(SDL_CONTROLLER_BUTTON_X);
      f.Advance(0.4);
      EXPECT_EQ(f.Hand().HandSize(), hand + 1);
      drew = true;
    }
    // Attack: A on the hero, A on the enemy the focus moved to.
    const int before = foe.battlerHealth->health;
    ASSERT_TRUE(pad.SteerTo(hero.accessibleButton.Get(), true));
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Selected(f), foe.accessibleButton.Get());
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    f.Advance(0.5);
    EXPECT_EQ(foe.battlerHealth->health, std::max(0, before - 3));
    if (!foe.IsAlive()) break;
    // Y ends the turn; the enemy strikes back and the next hand is dealt.
    pad.Press(SDL_CONTROLLER_BUTTON_Y);
    f.Advance(1.5 + 3 * (0.4 + 0.3 + 0.5) + 0.5 + 0.5 + 0.3 * 7);
    ASSERT_TRUE(f.InState(&f.Player()));
  }
  EXPECT_FALSE(foe.IsAlive());
  EXPECT_TRUE(played) << "an action card was played";
  EXPECT_TRUE(drew);
  f.Advance(1);
  EXPECT_TRUE(f.InState(VictoryState::instance));
  // A on the button the victory focused goes on to the shop.
  f.Advance(2.5);
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  f.Advance(0.4);
  EXPECT_EQ(f.run.battle, 1);
  f.Advance(2);
  engine::Scene* scene = f.world.GetService<engine::SceneManager>().GetActiveScene();
  ASSERT_TRUE(scene && scene->GetName() == ShopScene::kName);
  ASSERT_NE(ShopState::instance, nullptr);
  ShopState& shop = *ShopState::instance;

  // The first visit's hint goes with B; the d-pad reaches a card and A buys it.
  ASSERT_TRUE(shop.tutorial->IsOpen());
  pad.Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_FALSE(shop.tutorial->IsOpen());
  ShopCard& slot = *shop.cards[1];
  ASSERT_NE(slot.GetCard(), nullptr);
  const std::string name = slot.GetCard()->GetName();
  const int credits = f.run.credits, price = slot.GetCard()->GetPrice(f.save);
  ASSERT_LE(price, credits);
  ASSERT_TRUE(pad.SteerTo(&slot.cardCore->GetNode(), true));
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(slot.sold);
  EXPECT_EQ(f.run.credits, credits - price);
  ASSERT_EQ(f.run.deck.back(), name);
  const auto saved = SaveSystem(f.saveFolder, VEXLANE_SAVE_KEY).LoadGame();
  std::string log;
  for (const std::string& line : f.Logged) log += line + "\n";
  ASSERT_TRUE(saved && saved->standardData) << log;
  EXPECT_EQ(saved->standardData->deck, f.run.deck);
  EXPECT_EQ(saved->standardData->credits, credits - price);
  EXPECT_EQ(saved->standardData->battle, 1) << "the won battle is in the file";
}

// The shop with the pad alone: B closes the first visit's hint, the d-pad reaches a card and A
// buys it; the purchase is in the saved file.
TEST(PadShopTest, APadClosesTheHintAndBuysACard) {
  ShopFixture f(true);
  f.run.credits = 40;
  f.save.settings.tutorials.clear();
  SdlDevices pad(f.world);
  ASSERT_TRUE(pad.IsReady());
  ASSERT_TRUE(pad.PlugInPad());
  f.Start();
  ASSERT_TRUE(f.Shop().tutorial->IsOpen());
  pad.Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_FALSE(f.Shop().tutorial->IsOpen());

  ShopCard& slot = f.CardSlot(1);
  const std::string name = slot.GetCard()->GetName();
  const int price = slot.GetCard()->GetPrice(f.save);
  ASSERT_TRUE(pad.SteerTo(&slot.cardCore->GetNode(), true));
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(slot.sold);
  EXPECT_EQ(f.run.credits, 40 - price);
  EXPECT_EQ(f.run.deck.back(), name);
  const auto saved = f.Saved();
  ASSERT_TRUE(saved && saved->standardData);
  EXPECT_EQ(saved->standardData->deck, f.run.deck);
}

}  // namespace
