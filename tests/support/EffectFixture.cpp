/*
 * Builds a headless battle in a known state and offers short ways to make cards, hand them out and
 * play them. Effect tests list their cases in tables; Mark records the values of each table during
 * static initialisation, and RunCases later runs each row against a new EffectFixture. Cards go
 * from a record through AddToHand to Play, which hands them to the player state.
 */
#include "support/EffectFixture.h"

#include <gtest/gtest.h>

#include "Cards/Effects/StandardEffects.h"
#include "Scenes/HeadlessBattle.h"
#include "States/Battle.h"
#include "support/DataFixtures.h"

namespace effecttest {

// The catalog and the active scene come first because the battle is built from them, and the part
// pointers, the chooser view included, are read only after Build. Heroes and foes fill slots 0 to
// 2 in order, so Hero(1) is "Hero1" with 20 health and Foe(1) is "Enemy1" with 30.
EffectFixture::EffectFixture() {
  catalog = std::make_unique<CollectionManager>(datatest::FixtureResources(), StandardEffects::Registry());
  world.ActivateScene(world.CreateScene("BattleScene"));
  battle = &HeadlessBattle::Build(world, save, catalog.get());
  player = battle->Player();
  hand = battle->Hand();
  mana = battle->Mana();
  enemies = battle->Player()->enemyState.Get();
  chooser = battle->Chooser();
  chooserView = ChooseOverlay::instance;
  for (int i = 0; i < 3; ++i) {
    auto hero = std::make_shared<CrewData>();
    hero->name = "Hero" + std::to_string(i);
    heroes.push_back(player->battlers[static_cast<size_t>(i)].Get());
    HeadlessBattle::PlaceHero(*heroes.back(), hero, 20);
  }
  for (int i = 0; i < 3; ++i) {
    auto enemy = std::make_shared<EnemyData>();
    enemy->name = "Enemy" + std::to_string(i);
    foes.push_back(enemies->battlers[static_cast<size_t>(i)].Get());
    HeadlessBattle::PlaceEnemy(*foes.back(), enemy, 30);
  }
  // Set after the build, so each test starts on turn 1 with 4 energy; the zero-length step runs a
  // frame without moving time on.
  mana->energy = 4;
  player->turn = 1;
  world.Step(0);
}

EffectFixture::~EffectFixture() = default;

CardDataPtr EffectFixture::Card(std::string name, CardData::TYPE type, CardData::COLOR color, int cost,
                                std::vector<CardEffectPtr> effects) {
  auto card = std::make_shared<CardData>();
  card->SetName(std::move(name));
  card->cardType = type;
  card->color = color;
  card->cost = cost;
  card->effects = std::move(effects);
  return card;
}

CardDataPtr EffectFixture::Weapon(std::string name, CardData::WEAPON_TYPE kind, int damage, int charges,
                                  std::vector<CardEffectPtr> effects, CardData::COLOR color) {
  auto card = std::make_shared<CardData>();
  card->SetName(std::move(name));
  card->cardType = CardData::TYPE::WEAPON;
  card->weaponType = kind;
  card->damage = damage;
  card->charges = charges;
  card->color = color;
  card->cost = 1;
  card->effects = std::move(effects);
  return card;
}

CardCore* EffectFixture::AddToHand(const CardDataPtr& record, CardCore::SOURCE source) {
  return hand->CreateCard(record, source, true);
}

// All the cards share one record, so a change to that record would show in each of them.
void EffectFixture::FillHand(int count, CardData::COLOR color) {
  const CardDataPtr filler = Card("Filler", CardData::TYPE::STANDARD, color, 1);
  for (int i = 0; i < count; ++i) AddToHand(filler);
}

// Energy is only ever raised here: with 4 energy, a card of cost 6 lifts it to 6 before the play,
// while a card of cost 1 leaves it at 4.
void EffectFixture::Play(CardCore* card, Battler* target) {
  mana->energy = std::max(mana->energy, card->GetCost());
  player->PlayCard(*card, target);
}

void EffectFixture::PlayEffect(CardEffectPtr effect, Battler* target, CardData::COLOR color) {
  CardCore* card = AddToHand(Card("Trick", CardData::TYPE::STANDARD, color, 0, {std::move(effect)}),
                             CardCore::SOURCE::OTHER);
  Play(card, target);
}

// Each filler is played before the next one is added, so the hand never has to hold them all at
// once.
void EffectFixture::PlayFillers(int count, CardData::COLOR color) {
  const CardDataPtr filler = Card("Played", CardData::TYPE::STANDARD, color, 0);
  for (int i = 0; i < count; ++i) Play(AddToHand(filler, CardCore::SOURCE::OTHER));
}

// A function-local static is built on first use. Mark runs from static initialisers in several
// test sources, whose order is not fixed, so a plain global set might not exist yet.
std::set<std::pair<std::string, std::string>>& EffectCoverage::Marked() {
  static std::set<std::pair<std::string, std::string>> marked;
  return marked;
}

// The result is always true; it exists so that the call can initialise a static bool. Repeated
// pairs collapse in the set.
bool EffectCoverage::Mark(const std::string& className, const std::vector<std::string>& values) {
  for (const auto& value : values) Marked().emplace(className, value);
  return true;
}

std::vector<std::string> CaseValues(const std::vector<EffectCase>& cases) {
  std::vector<std::string> values;
  for (const auto& c : cases) values.push_back(c.value);
  return values;
}

// The fixture is built inside the loop, so no case sees what another left behind. A fatal
// assertion returns only from that case's run function, and the following cases still run.
void RunCases(const std::vector<EffectCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE("value " + c.value);
    EffectFixture fixture;
    c.run(fixture);
  }
}

}  // namespace effecttest
