#include "Scenes/HeadlessBattle.h"

#include <string>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerHealthView.h"
#include "Battler/BattlerWeapon.h"
#include "Battler/BattlerWeaponView.h"
#include "Cards/CardView.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "States/EnemyState.h"
#include "UI/ChooseOverlay.h"
#include "engine/core/World.h"

namespace {

Battler& MakeSlot(engine::World& world, PlayerState& player, EnemyState& enemies, bool hero, int index) {
  engine::Node& node = world.CreateNode((hero ? "Hero" : "Enemy") + std::to_string(index));
  Battler& battler = node.AddComponent<Battler>();
  // The death's timed sequence ends in the health view, so even a battle nobody sees has one.
  node.AddComponent<BattlerHealthView>().Attach(battler);
  // Enemies make their moves through the weapon view's beats, so it is here too.
  node.AddComponent<BattlerWeaponView>().Attach(battler);
  battler.isHero = hero;
  battler.positionY = PlayerState::slotHeights[index];
  (hero ? player.battlers : enemies.battlers).emplace_back(&battler);
  return battler;
}

}  // namespace

Battle& HeadlessBattle::Build(engine::World& world, SaveData& save, CollectionManager* catalog) {
  engine::Node& states = world.CreateNode("States");
  PlayerState& player = states.AddComponent<PlayerState>();
  EnemyState& enemies = states.AddComponent<EnemyState>();
  player.saveData = &save;
  player.enemyState = &enemies;
  enemies.playerState = &player;

  player.playedParent = &world.CreateNode("Played");

  for (int i = 0; i < 3; ++i) MakeSlot(world, player, enemies, true, i);
  for (int i = 0; i < 3; ++i) MakeSlot(world, player, enemies, false, i);

  engine::Node& overlay = world.CreateNode("ChooseOverlay");
  ChooseOverlay& chooser = overlay.AddComponent<ChooseOverlay>();
  chooser.saveData = &save;
  chooser.canvasGroup = &overlay.CreateChild("Group");
  for (size_t i = 0; i < 3; ++i) {
    chooser.cardCores[i] = &chooser.canvasGroup->CreateChild("Card").AddComponent<CardView>();
    chooser.cardText[i] = &chooser.canvasGroup->CreateChild("Text");
    chooser.buttons[i] = &chooser.canvasGroup->CreateChild("Button");
  }
  chooser.infoText = &chooser.canvasGroup->CreateChild("Info");

  Battle& battle = player.GetBattle();
  battle.catalog = catalog;
  battle.chooser = &chooser;
  return battle;
}

void HeadlessBattle::PlaceHero(Battler& slot, const CrewDataPtr& record, int health) {
  slot.crewData = record;
  slot.battlerHealth->Init(health, health);
}

void HeadlessBattle::PlaceEnemy(Battler& slot, const EnemyDataPtr& record, int health) {
  slot.enemyData = record;
  slot.battlerHealth->Init(health, health);
}
