/*
 * Runs one battle scene inside a test, with its own world, save data and temporary save folder.
 * The constructor fixes the random seed, catches the log and loads the fixture content; a test
 * then fills `run`, calls Start, PlaceCrew and FinishSetUp in that order, and plays cards or
 * attacks. Those actions boil down to pointer moves and presses sent to the event system at node
 * centres, followed by a wait on the virtual clock long enough for the result to settle. What
 * happened is read back from the live battle objects, from Logged, from the spoken texts and from
 * `hooks`, which the Recorder effects fill.
 */
#include "BattleFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "Cards/CardDrag.h"
#include "Cards/CardEffectRegistry.h"
#include "Cards/Effects/StandardEffects.h"
#include "Controller/PlayerControls.h"
#include "Player/ActorCard.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIContext.h"
#include "support/SpriteCheck.h"

namespace {

// A card effect that keeps its card in hand when discarded.
class RefuseDiscard : public CardEffect {
 public:
  bool OnDiscarded(Battle&, CardCore&) const override { return false; }
};

// Writes down every fighter hook it receives, with its own description as its name.
class Recorder : public CardEffect {
 public:
  // The list is borrowed, not owned, so it has to outlive the effect. The fixture passes its own
  // `hooks` member, declared before `world` and therefore destroyed after it.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  // Joins hook and description, and adds the fighter when one is given: a Recorder described as
  // "A" on a fighter named "B" writes "OnAttack A @B". OnSummon and OnDeath pass no fighter, so
  // their lines end after the description.
  void Note(const char* hook, const Battler* source = nullptr) const {
    std::string line = std::string(hook) + " " + GetDescription();
    if (source) line += " @" + source->GetName();
    log_->push_back(line);
  }
  void OnEquip(Battle&, Battler& source, const CardDataPtr&, int) const override { Note("OnEquip", &source); }
  void OnUnEquip(Battle&, Battler& source) const override { Note("OnUnEquip", &source); }
  void OnAttack(Battle&, Battler& source, Battler&, int) const override { Note("OnAttack", &source); }
  void OnTurnStart(Battle&, Battler& source) const override { Note("OnTurnStart", &source); }
  void OnTurnEnd(Battle&, Battler& source) const override { Note("OnTurnEnd", &source); }
  void OnCardPlayed(Battle&, Battler& source, CardCore&) const override { Note("OnCardPlayed", &source); }
  void OnWeaponBreak(Battle&, Battler& source) const override { Note("OnWeaponBreak", &source); }
  void OnSummon(Battle&, Battler&) const override { Note("OnSummon"); }
  void OnDeath(Battle&, Battler&) const override { Note("OnDeath"); }
  void OnMove(Battle&, Battler& source) const override { Note("OnMove", &source); }
  void OnDamageTaken(Battle&, Battler& battler, Battler*, int) const override {
    Note("OnDamageTaken", &battler);
  }

 private:
  std::vector<std::string>* log_;
};

// Two more damage for the weapon it sits on.
class PlusTwo : public CardEffect {
 public:
  int GetDamageBonus(Battle&, Battler&) const override { return 2; }
};

// Starts from the standard effects and adds the three test ones. The pointer is captured by value,
// so all Recorders made here write to one list, in the order their hooks are called.
CardEffectRegistry FixtureRegistry(std::vector<std::string>* hooks) {
  CardEffectRegistry registry = StandardEffects::Registry();
  registry.Register("RefuseDiscard", [](engine::JsonReader&) { return std::make_shared<RefuseDiscard>(); });
  registry.Register("PlusTwo", [](engine::JsonReader&) { return std::make_shared<PlusTwo>(); });
  registry.Register("Recorder", [hooks](engine::JsonReader&) { return std::make_shared<Recorder>(hooks); });
  return registry;
}

}  // namespace

// Climbs two levels from the fixtures path: tests/a/b leads to tests/support/BattleContent. A
// trailing slash would use up one of the two levels.
std::filesystem::path BattleFixture::ContentFolder() {
  // From the build's absolute fixtures path: a compiler cache may write __FILE__ relative to the
  // build folder, which the test programs do not run in.
  return std::filesystem::path(VEX_TEST_FIXTURES).parent_path().parent_path() / "support" / "BattleContent";
}

BattleFixture::BattleFixture()
    : run(save.standardData), input(world.GetService<engine::InputService>().GetInput()) {
  // A fixed seed makes random draws from the engine's generator repeat from one test run to the
  // next.
  engine::Random::Seed(7);
  // The sink holds `this`, so the destructor has to take it out again. It is set before the
  // catalog loads, so lines logged during loading reach Logged too.
  engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { Logged.emplace_back(line); });
  engine::ScreenReader::Install(nullptr);
  catalog_ = std::make_unique<CollectionManager>(ContentFolder(), FixtureRegistry(&hooks));
  // Test programs run side by side: the folder is this process's own.
  static int made = 0;
  // Process id plus a counter keeps fixtures within one process apart as well: the second one in
  // process 4100 gets "vexlane-battle-4100-2".
  saveFolder = std::filesystem::temp_directory_path() /
               ("vexlane-battle-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::create_directories(saveFolder);
  run.zone = 0;
  run.battle = 0;
  run.difficulty = *DifficultySettings::Preset(0);
  run.credits = 0;
  // Hints are tested on purpose only.
  save.settings.tutorials = {"start", "energy", "drawCard", "enemyAttack"};
}

BattleFixture::~BattleFixture() {
  // Has to come first, while the world and the collected log lines still exist.
  spritecheck::ExpectNoneMissing(world, Logged, ContentFolder());
  world.GetService<engine::SceneManager>();
  engine::Log::SetSink({});
  // With an error code, a folder that can't be removed doesn't throw out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(saveFolder, error);
}

// Leaves the run with a single zone and goes back to its first battle: "OneGrunt" with the default
// upgrades becomes "OneGrunt|0|0|0". Call it before Start, which hands the save to the scene.
void BattleFixture::Wave(const std::string& wave, const std::string& upgrades) {
  run.zones = {wave + "|" + upgrades};
  run.zone = 0;
  run.battle = 0;
}

// Crew, deck and wave must be set beforehand, as the wait at the end is sized by the crew: three
// heroes give 0.05 + 0.9 + 0.1 = 1.05 s. A failed ASSERT leaves only this method; the calling test
// carries on unless it checks for itself.
void BattleFixture::Start() {
  auto& scenes = world.GetService<engine::SceneManager>();
  world.GetService<engine::UIContext>();
  world.GetService<engine::EventSystem>();
  BattleScene::Options options;
  options.saveFolder = saveFolder.string();
  options.input = &input;
  options.controls = PlayerControls::LoadAsset(VEX_SOURCE_RESOURCES);
  BattleScene::Register(scenes, save, options);
  ASSERT_NE(scenes.Load(BattleScene::kName), nullptr);
  // One frame wakes the scene, a fixed step later the set-up begins and deals the crew.
  Advance(0.05 + 0.3 * static_cast<double>(run.crew.size()) + 0.1);
}

// The key stays down for one whole frame and is up for the next, so the step sees a press and a
// release as separate changes.
void BattleFixture::PressKey(engine::Key key) {
  input.GetKeyboard().SetKey(key, true);
  world.Step(1.0 / 60.0);
  input.GetKeyboard().SetKey(key, false);
  world.Step(1.0 / 60.0);
}

void BattleFixture::Advance(double seconds) {
  world.Advance(seconds);
}

void BattleFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
}

engine::Node* BattleFixture::Find(const std::string& path) const {
  return world.Find(path);
}

engine::Vec2 BattleFixture::CenterOf(const engine::Node& node) const {
  return node.LocalToWorld(node.GetLocalRect().center());
}

// A missing node is reported here with its path; the other overload then returns false for it.
bool BattleFixture::Click(const std::string& path) {
  engine::Node* node = Find(path);
  EXPECT_NE(node, nullptr) << path;
  return Click(node);
}

// The target is looked up after a frame with the pointer in place but before the press, because
// the click itself may change what lies there. A hit on a child, such as a label on a button,
// counts as a hit on the node. The press is sent whatever the lookup found, so false doesn't mean
// nothing was clicked.
bool BattleFixture::Click(engine::Node* node) {
  if (!node) return false;
  auto& events = world.GetService<engine::EventSystem>();
  const engine::Vec2 at = CenterOf(*node);
  events.PointerMoved(at);
  Frames(1);
  engine::Node* hit = world.GetService<engine::UIContext>().Raycast(at);
  events.PointerDown();
  events.PointerUp();
  Frames(1);
  return hit && (hit == node || hit->IsChildOf(*node));
}

// The start point is read once, before the node begins to move. Six equal steps, one frame apart,
// let the drag be seen as movement: 90 units up advances 15 a frame and ends on `to` before the
// release.
void BattleFixture::Drag(engine::Node& node, engine::Vec2 to) {
  auto& events = world.GetService<engine::EventSystem>();
  const engine::Vec2 from = CenterOf(node);
  events.PointerMoved(from);
  Frames(1);
  events.PointerDown();
  Frames(1);
  for (int i = 1; i <= 6; ++i) {
    events.PointerMoved(from + (to - from) * (static_cast<float>(i) / 6.0f));
    Frames(1);
  }
  events.PointerUp();
  Frames(2);
}

void BattleFixture::DragTo(engine::Node& node, const engine::Node& target) {
  Drag(node, CenterOf(target));
}

void BattleFixture::DragUp(engine::Node& node, float units) {
  Drag(node, CenterOf(node) + engine::Vec2{0, units});
}

// Needs a loaded scene and an existing slot, because the lookup is dereferenced directly.
Battler& BattleFixture::Hero(int slot) const {
  return *Find("Canvas/Field/Crew/Slot" + std::to_string(slot))->GetComponent<Battler>();
}

Battler& BattleFixture::Foe(int slot) const {
  return *Find("Canvas/Field/Enemies/Slot" + std::to_string(slot))->GetComponent<Battler>();
}

// Follows the battlers list, so the same index can mean another fighter after a move. The index
// must lie within the list.
Battler& BattleFixture::HeroAt(int index) const {
  return *Player().battlers[static_cast<size_t>(index)];
}

Battler& BattleFixture::FoeAt(int index) const {
  return *Enemies().battlers[static_cast<size_t>(index)];
}

CardView& BattleFixture::HandCard(size_t index) const {
  CardView* view = CardView::Of(*Hand().cards.at(index));
  EXPECT_NE(view, nullptr) << "hand card " << index << " has no view";
  return *view;
}

engine::Node& BattleFixture::NodeOf(const CardCore* card) const {
  CardView* view = card ? CardView::Of(*card) : nullptr;
  EXPECT_NE(view, nullptr) << "the card has no view";
  return view->GetNode();
}

// With several copies in hand the first in hand order is returned; null means no card has that
// name.
CardCore* BattleFixture::FindInHand(const std::string& name) const {
  for (CardCore* card : Hand().cards)
    if (card->cardData && card->cardData->GetName() == name) return card;
  return nullptr;
}

engine::Node& BattleFixture::HeroCard(size_t index) const {
  return Player().playerCrewHand->cards.at(index)->GetNode();
}

// The count is taken up front because the crew hand shrinks as cards are placed. Comparing with
// the live size would stop a crew of three after two cards, at index 2 with one card left.
void BattleFixture::PlaceCrew() {
  const size_t count = Player().playerCrewHand->cards.size();
  for (size_t i = 0; i < count; ++i) {
    // The first card left in the crew hand goes to the next free slot.
    engine::Node& card = HeroCard(0);
    Battler& slot = Hero(static_cast<int>(i));
    DragTo(card, *slot.emptyButton);
    Advance(0.35);
  }
}

// Waits 2.8 s in all, enough for a starting hand of seven cards.
void BattleFixture::FinishSetUp() {
  Click("Canvas/FinishSelection");
  // The starting deal: 0.5 s, then 0.3 s a card.
  Advance(0.5 + 0.3 * 7 + 0.2);
}

void BattleFixture::PlayOn(const std::string& cardName, Battler& target) {
  CardCore* card = FindInHand(cardName);
  ASSERT_NE(card, nullptr) << cardName << " is not in the hand";
  ASSERT_NE(CardView::Of(*card), nullptr) << cardName << " has no view";
  // A taken slot is hit on its fighter's portrait, a free one on its empty button.
  engine::Node* spot = target.crewData || target.enemyData ? target.portrait.Get() : target.emptyButton.Get();
  DragTo(CardView::Of(*card)->GetNode(), *spot);
  Advance(0.35);
}

void BattleFixture::PlayUntargeted(const std::string& cardName) {
  CardCore* card = FindInHand(cardName);
  ASSERT_NE(card, nullptr) << cardName << " is not in the hand";
  ASSERT_NE(CardView::Of(*card), nullptr) << cardName << " has no view";
  DragUp(CardView::Of(*card)->GetNode(), 90);
  Advance(0.35);
}

// The order matters: the first click picks the attacker, the second its target.
void BattleFixture::Attack(Battler& hero, Battler& enemy) {
  Click(hero.accessibleButton.Get());
  Click(enemy.accessibleButton.Get());
  Advance(0.3);
}

// Returns a frame after the click, so a test can look at the battle before the enemies have
// finished.
void BattleFixture::EndTurn() {
  Click("Canvas/Bottom/EndTurn");
}

// Allows for three enemies: 1.5 + 3 * 1.2 + 0.5 = 5.6 s. Fewer enemies simply leave time to spare.
void BattleFixture::EndTurnAndWait() {
  EndTurn();
  // Banner and wait 1.5 s, each enemy's move and 0.5 s, then the next turn's draw.
  Advance(1.5 + 3 * (0.4 + 0.3 + 0.5) + 0.5);
}

// The cast is unchecked and relies on the reader in place since the constructor being the
// recording one.
engine::RecordingScreenReader& BattleFixture::Reader() const {
  return static_cast<engine::RecordingScreenReader&>(engine::ScreenReader::Get());
}

// Matches part of a text, and searches everything the reader still holds, including earlier turns.
bool BattleFixture::Said(const std::string& text) const {
  for (const auto& utterance : Reader().Spoken())
    if (utterance.text.find(text) != std::string::npos) return true;
  return false;
}
