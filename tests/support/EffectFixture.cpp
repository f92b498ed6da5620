#include "support/EffectFixture.h"

#include <gtest/gtest.h>

#include "Battler/BattlerHealthView.h"
#include "States/Battle.h"
#include "support/DataFixtures.h"

namespace effecttest {

EffectFixture::EffectFixture() {
  catalog = std::make_unique<CollectionManager>(datatest::FixtureResources());
  engine::Scene& scene = world.CreateScene("BattleScene");
  world.ActivateScene(scene);

  engine::Node& states = world.CreateNode("States");
  player = &states.AddComponent<PlayerState>();
  enemies = &states.AddComponent<EnemyState>();
  player->saveData = &save;
  player->enemyState = enemies;
  enemies->playerState = player;

  engine::Node& handNode = world.CreateNode("Hand");
  hand = &handNode.AddComponent<PlayerHand>();
  mana = &handNode.AddComponent<PlayerMana>();
  hand->saveData = &save;
  hand->playerState = player;
  hand->playerMana = mana;
  mana->playerHand = hand;
  handParent_ = &handNode.CreateChild("Cards");
  hand->handParent = handParent_;
  hand->cardPrefab = [](engine::Node& parent) {
    return &parent.CreateChild("Card").AddComponent<CardCore>();
  };
  player->playerHand = hand;
  player->playerMana = mana;
  player->playedParent = &world.CreateNode("Played");

  for (int i = 0; i < 3; ++i) heroes.push_back(&MakeSlot("Hero" + std::to_string(i), true, i));
  for (int i = 0; i < 3; ++i) foes.push_back(&MakeSlot("Enemy" + std::to_string(i), false, i));

  engine::Node& overlay = world.CreateNode("ChooseOverlay");
  chooser = &overlay.AddComponent<ChooseOverlay>();
  chooser->saveData = &save;
  chooser->canvasGroup = &overlay.CreateChild("Group");
  for (size_t i = 0; i < 3; ++i) {
    chooser->cardCores[i] = &chooser->canvasGroup->CreateChild("Card").AddComponent<CardCore>();
    chooser->cardText[i] = &chooser->canvasGroup->CreateChild("Text");
    chooser->buttons[i] = &chooser->canvasGroup->CreateChild("Button");
  }
  chooser->infoText = &chooser->canvasGroup->CreateChild("Info");
  player->GetBattle().catalog = catalog.get();
  player->GetBattle().chooser = chooser;

  mana->energy = 4;
  player->turn = 1;
  world.Step(0);
}

EffectFixture::~EffectFixture() = default;

Battler& EffectFixture::MakeSlot(const std::string& name, bool hero, int index) {
  engine::Node& node = world.CreateNode(name);
  Battler& battler = node.AddComponent<Battler>();
  node.AddComponent<BattlerHealthView>().Attach(battler);
  BattlerWeapon& weapon = node.AddComponent<BattlerWeapon>();
  battler.battlerWeapon = &weapon;
  BattlerHealth& health = *battler.battlerHealth;
  weapon.battler = &battler;
  battler.isHero = hero;
  battler.positionY = PlayerState::slotHeights[index];
  if (hero) {
    auto record = std::make_shared<CrewData>();
    record->name = name;
    battler.crewData = record;
    health.Init(20, 20);
    player->battlers.emplace_back(&battler);
  } else {
    auto record = std::make_shared<EnemyData>();
    record->name = name;
    battler.enemyData = record;
    health.Init(30, 30);
    enemies->battlers.emplace_back(&battler);
  }
  return battler;
}

CardDataPtr EffectFixture::Card(std::string name, CardData::TYPE type, CardData::COLOR color, int cost,
                                std::vector<CardEffectPtr> effects) {
  auto card = std::make_shared<CardData>();
  card->name = std::move(name);
  card->cardType = type;
  card->color = color;
  card->cost = cost;
  card->effects = std::move(effects);
  return card;
}

CardDataPtr EffectFixture::Weapon(std::string name, CardData::WEAPON_TYPE kind, int damage, int charges,
                                  std::vector<CardEffectPtr> effects, CardData::COLOR color) {
  auto card = std::make_shared<CardData>();
  card->name = std::move(name);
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

void EffectFixture::FillHand(int count, CardData::COLOR color) {
  const CardDataPtr filler = Card("Filler", CardData::TYPE::STANDARD, color, 1);
  for (int i = 0; i < count; ++i) AddToHand(filler);
}

void EffectFixture::Play(CardCore* card, Battler* target) {
  mana->energy = std::max(mana->energy, card->GetCost());
  player->PlayCard(*card, target);
}

void EffectFixture::PlayEffect(CardEffectPtr effect, Battler* target, CardData::COLOR color) {
  CardCore* card = AddToHand(Card("Trick", CardData::TYPE::STANDARD, color, 0, {std::move(effect)}),
                             CardCore::SOURCE::OTHER);
  Play(card, target);
}

void EffectFixture::PlayFillers(int count, CardData::COLOR color) {
  const CardDataPtr filler = Card("Played", CardData::TYPE::STANDARD, color, 0);
  for (int i = 0; i < count; ++i) Play(AddToHand(filler, CardCore::SOURCE::OTHER));
}

std::set<std::pair<std::string, std::string>>& EffectCoverage::Marked() {
  static std::set<std::pair<std::string, std::string>> marked;
  return marked;
}

bool EffectCoverage::Mark(const std::string& className, const std::vector<std::string>& values) {
  for (const auto& value : values) Marked().emplace(className, value);
  return true;
}

std::vector<std::string> CaseValues(const std::vector<EffectCase>& cases) {
  std::vector<std::string> values;
  for (const auto& c : cases) values.push_back(c.value);
  return values;
}

void RunCases(const std::vector<EffectCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE("value " + c.value);
    EffectFixture fixture;
    c.run(fixture);
  }
}

}  // namespace effecttest
