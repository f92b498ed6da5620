/*
 * Sets up a run as it stands after its first battle, registers the shop scene and a one-node news
 * scene, and lets a test drive them by stepping the world. The constructor only registers the
 * scenes, so `run` and `save` can still be changed until Start loads the shop. The accessors that
 * go through ShopState::instance, such as Editor, Table and SlotOf, need that load first. Time
 * moves only through the world's steps, which keeps a script repeatable. On the way out the
 * destructor checks the sprites, detaches the log and deletes the save folder.
 */
#include "ShopFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "Cards/CardPurchasable.h"
#include "Cards/Effects/StandardEffects.h"
#include "Controller/PlayerControls.h"
#include "UI/Display.h"
#include "Utils/SaveSystem.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIContext.h"
#include "support/SpriteCheck.h"

std::filesystem::path ShopFixture::ContentFolder() {
  // As BattleFixture: a compiler cache may write __FILE__ relative to the build folder, which the
  // test programs do not run in.
  return std::filesystem::path(VEX_TEST_FIXTURES).parent_path().parent_path() / "support" / "ShopContent";
}

// `run` is a reference into `save`, so a test's change to either is what the scene is built from.
// `save` has to stay declared before it.
ShopFixture::ShopFixture(bool worldInput) : run(save.standardData) {
  // A fixed seed gives each fixture the same random sequence, whatever ran before it.
  engine::Random::Seed(11);
  engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { Logged.emplace_back(line); });
  engine::ScreenReader::Install(nullptr);
  catalog_ = std::make_unique<CollectionManager>(ContentFolder(), StandardEffects::Registry());
  static int made = 0;
  // The process id keeps parallel test programs apart and the counter keeps fixtures of one
  // program apart: the third one in process 4321 gets vexlane-shop-4321-3.
  saveFolder = std::filesystem::temp_directory_path() /
               ("vexlane-shop-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::create_directories(saveFolder);
  // Just after the first battle of a run: three heroes and the droid, a deck of six.
  run.difficulty = *DifficultySettings::Preset(0);
  run.zone = 0;
  run.battle = 1;
  run.credits = 50;
  run.deck = {"Knife", "Pistol", "Zap", "Spark", "Guard", "Flare"};
  run.crew = {CrewMember("ACE"), CrewMember("BEA"), CrewMember("CID"), CrewMember("DROID")};
  run.zones = {"BASIC|0|0|0", "W1|0|0|0", "W2|0|0|0", "BossA|0|0|0",
               "BASIC|0|0|0", "W1|0|0|0", "W2|0|0|0", "BossA|0|0|0",
               "BASIC|0|0|0", "W1|0|0|0", "W2|0|0|0", "THE_PHANTOM|0|0|0"};
  // One theme for each entry of `zones`, so the two lists stay equally long.
  run.themes = std::vector<std::string>(run.zones.size(), "Battle");
  // Hints are tested on purpose only.
  save.settings.tutorials = {"shop", "implant"};

  auto& scenes = world.GetService<engine::SceneManager>();
  world.GetService<engine::UIContext>();
  world.GetService<engine::EventSystem>();
  ShopScene::Options options;
  options.saveFolder = saveFolder.string();
  if (worldInput) {
    // The scene's shared controls (the group controller's) come from the world's input too.
    auto& service = world.GetService<engine::InputService>();
    service.SetResourcesFolder(VEX_TEST_RESOURCES);
    options.input = &service.GetInput();
  } else {
    options.input = &input;
  }
  options.controls = PlayerControls::LoadAsset(VEX_SOURCE_RESOURCES);
  // `options` is captured by value because this runs at Load, long after the constructor's local
  // is gone. Each load builds the scene anew and hooks the overlays again, while the counters keep
  // adding up.
  scenes.Register(ShopScene::kName, [this, options](engine::Scene& scene) {
    ShopState& shop = ShopScene::Build(scene, save, options);
    shop.bossOverlay = [this] { ++bossPreviews; };
    // The scene's own implant chooser still opens: the fixture only counts its openings.
    shop.chooseImplantOverlay = [this, chooser = std::move(shop.chooseImplantOverlay)] {
      ++implantChoosers;
      if (chooser) chooser();
    };
  });
  scenes.Register("NewsScene", [](engine::Scene& scene) {
    scene.GetWorld().SetBuildScene(&scene);
    scene.GetWorld().CreateNode("News");
    scene.GetWorld().SetBuildScene(nullptr);
  });
}

ShopFixture::~ShopFixture() {
  // Has to come first, while the scenes are still alive and the log lines are still collected.
  spritecheck::ExpectNoneMissing(world, Logged, ContentFolder());
  // The sink writes to `Logged`, which is destroyed before `world`. Left in place, a line logged
  // while the world is torn down would go into a dead vector.
  engine::Log::SetSink({});
  std::error_code error;
  std::filesystem::remove_all(saveFolder, error);
}

// A failed ASSERT returns from this function only, so the calling test carries on without a shop.
void ShopFixture::Start() {
  ASSERT_NE(world.GetService<engine::SceneManager>().Load(ShopScene::kName), nullptr);
  // One frame wakes the scene; a fixed step later the shop view is entered.
  Advance(0.1);
}

void ShopFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
}

// Each change of the key is followed by an input update and a step, so the scene sees the press in
// one frame and the release in the next. The key is set on the fixture's own `input`, which the
// scene reads only when `worldInput` is false.
void ShopFixture::PressKey(engine::Key key) {
  input.GetKeyboard().SetKey(key, true);
  input.Update();
  world.Step(1.0 / 60.0);
  input.GetKeyboard().SetKey(key, false);
  input.Update();
  world.Step(1.0 / 60.0);
}

// A null node is ignored here, whereas Click fails the test for it.
void ShopFixture::Hover(engine::Node* node) {
  if (!node) return;
  world.GetService<engine::EventSystem>().PointerMoved(node->LocalToWorld(node->GetLocalRect().center()));
  Frames(1);
}

bool ShopFixture::Click(engine::Node* node) {
  EXPECT_NE(node, nullptr);
  if (!node) return false;
  auto& events = world.GetService<engine::EventSystem>();
  const engine::Vec2 at = node->LocalToWorld(node->GetLocalRect().center());
  events.PointerMoved(at);
  Frames(1);
  // Taken before the press, since the click may put something else at this point. A child of the
  // node counts as a hit too, for instance a label lying on a button; an overlay covering the node
  // does not.
  engine::Node* hit = world.GetService<engine::UIContext>().Raycast(at);
  events.PointerDown();
  events.PointerUp();
  Frames(1);
  return hit && (hit == node || hit->IsChildOf(*node));
}

MultiSelectOverlay& ShopFixture::Editor() const {
  return *Shop().multiSelectOverlay;
}

BlackJackOverlay& ShopFixture::Table() const {
  return *Shop().blackJackOverlay;
}

// Cards are searched before vouchers, so a name on both shelves gives the card's slot. Empty slots
// are skipped.
ShopCard* ShopFixture::SlotOf(const std::string& name) const {
  for (const auto& slot : Shop().cards)
    if (slot && slot->GetCard() && slot->GetCard()->GetName() == name) return slot.Get();
  for (const auto& slot : Shop().vouchers)
    if (slot && slot->GetCard() && slot->GetCard()->GetName() == name) return slot.Get();
  return nullptr;
}

// The card is put together by hand and is not entered in `catalog_`; whoever holds the returned
// pointer keeps it alive.
CardDataPtr ShopFixture::Voucher(const std::string& name, std::vector<CardEffectPtr> effects, int price) {
  auto card = std::make_shared<CardData>();
  card->name = name;
  card->cardType = CardData::TYPE::VOUCHER;
  card->price = price;
  auto rule = std::make_shared<CardPurchasable>();
  rule->type = CardPurchasable::TYPE::ALWAYS;
  card->purchasable = rule;
  card->effects = std::move(effects);
  return card;
}

// A new SaveSystem on each call makes the answer come from the folder rather than from the scene's
// own state.
std::optional<StoredData> ShopFixture::Saved() const {
  return SaveSystem(saveFolder, VEXLANE_SAVE_KEY).LoadGame();
}

std::string ShopFixture::SceneName() {
  const engine::Scene* scene = world.GetService<engine::SceneManager>().GetActiveScene();
  return scene ? scene->GetName() : std::string();
}
