#include "Scenes/HeadlessBattle.h"

#include <string>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerHealthView.h"
#include "Battler/BattlerWeapon.h"
#include "Battler/BattlerWeaponView.h"
#include "Cards/CardView.h"
#include "Data/SaveData.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "States/EnemyState.h"
#include "States/StartState.h"
#include "UI/ChooseOverlay.h"
#include "Utils/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

Battler& MakeSlot(engine::World& world, PlayerState& player, EnemyState& enemies, bool hero, int index,
                  bool shown) {
  engine::Node& node = world.CreateNode((hero ? "Hero" : "Enemy") + std::to_string(index));
  Battler& battler = node.AddComponent<Battler>();
  if (shown) {
    // A shown battle paces a death and the enemies' moves through these views' beats.
    node.AddComponent<BattlerHealthView>().Attach(battler);
    node.AddComponent<BattlerWeaponView>().Attach(battler);
  }
  battler.isHero = hero;
  battler.positionY = PlayerState::slotHeights[index];
  (hero ? player.battlers : enemies.battlers).emplace_back(&battler);
  battler.SetField(player);
  return battler;
}

}  // namespace

Battle& HeadlessBattle::Build(engine::World& world, SaveData& save, CollectionManager* catalog, bool shown) {
  engine::Node& states = world.CreateNode("States");
  PlayerState& player = states.AddComponent<PlayerState>();
  EnemyState& enemies = states.AddComponent<EnemyState>();
  player.saveData = &save;
  player.SetEnemyState(enemies);
  player.GetBattle().shown = shown;
  if (!shown) {
    // A battle nobody sees is played from turn to turn, and its enemies come from the run's wave.
    StateMachine& machine = states.AddComponent<StateMachine>();
    player.stateMachine = &machine;
    enemies.stateMachine = &machine;
    enemies.saveData = &save;
  }
  enemies.playerState = &player;

  player.playedParent = &world.CreateNode("Played");

  for (int i = 0; i < 3; ++i) MakeSlot(world, player, enemies, true, i, shown);
  for (int i = 0; i < 3; ++i) MakeSlot(world, player, enemies, false, i, shown);

  Battle& battle = player.GetBattle();
  if (shown) {
    // The chooser's offers shown, as the scene shows them, for the tests that look at them.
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
    chooser.Attach(*battle.Chooser());
  }
  battle.catalog = catalog;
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

bool HeadlessBattle::Begin(Battle& battle, SaveData& save, const std::vector<int>& order) {
  PlayerState& player = *battle.Player();
  EnemyState* enemies = player.enemyState.Get();
  if (!player.stateMachine || !enemies) return false;
  // The content the battle scene gives its slots.
  for (auto* side : {&player.battlers, &enemies->battlers})
    for (auto& slot : *side)
      if (slot) slot->TakeBattleContent(save, battle.catalog);
  // As the battle scene does, so a battle comes out the same seen or not.
  if (const uint32_t seed = save.BattleSeed()) engine::Random::Seed(seed);
  enemies->SetUpWave();
  // As a player places the dealt hero cards: each one standing onto the first free slot of the
  // order; a fallen hero stays in the crew hand, and so does whoever finds every slot taken.
  for (CrewMember& member : save.GetData().crew) {
    if (member.health <= 0) continue;
    for (int index : order) {
      if (index < 0 || index >= static_cast<int>(player.battlers.size())) continue;
      Battler* slot = player.battlers[static_cast<size_t>(index)].Get();
      if (!slot || slot->crewData) continue;
      slot->Init(member);
      break;
    }
  }
  player.ReadChallenges();
  StartState::CloseSetUp(player);
  player.stateMachine->ChangeState(&player);
  battle.Settle();
  return player.IsActive();
}
