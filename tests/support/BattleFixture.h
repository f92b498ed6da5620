#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerHealthView.h"
#include "Battler/BattlerWeaponView.h"
#include "Battler/BattlerXPView.h"
#include "Cards/CardView.h"
#include "Data/SaveData.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerHandView.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "Scenes/BattleScene.h"
#include "States/Battle.h"
#include "States/DefeatState.h"
#include "States/EnemyState.h"
#include "States/StartState.h"
#include "States/VictoryState.h"
#include "UI/Display.h"
#include "UI/LineGroup.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"

// Plays a battle scene headless, as a script: clicks and drags go through the real event system
// at the nodes' places on the canvas, and time passes on the world's virtual clock.
//
//   BattleFixture f;
//   f.run.crew = {CrewMember("ACE")};
//   f.run.deck = {"Knife", "Spark"};
//   f.Wave("OneGrunt");
//   f.Start();          // builds the scene and waits for the set-up
//   f.PlaceCrew();      // every hero card onto the slots, in order
//   f.FinishSetUp();    // the first turn and its starting hand
class BattleFixture {
 public:
  BattleFixture();
  ~BattleFixture();

  // The content of the fixture (tests/support/BattleContent).
  static std::filesystem::path ContentFolder();

  SaveData save;
  PersitentData& run;

  void Wave(const std::string& wave, const std::string& upgrades = "0|0|0");
  void Start();
  void Advance(double seconds);
  void Frames(int count = 1);

  engine::Node* Find(const std::string& path) const;
  // Moves the pointer over the node's centre and clicks it; false when the click reached nothing
  // that handles it there.
  bool Click(const std::string& path);
  bool Click(engine::Node* node);
  engine::Vec2 CenterOf(const engine::Node& node) const;
  // Presses on `node`, moves the pointer to `to` in a few frames and lets go.
  void Drag(engine::Node& node, engine::Vec2 to);
  void DragTo(engine::Node& node, const engine::Node& target);
  void DragUp(engine::Node& node, float units);

  Battler& Hero(int slot) const;  // by node name, whatever the current order
  Battler& Foe(int slot) const;
  Battler& HeroAt(int index) const;  // by current position
  Battler& FoeAt(int index) const;
  // The view of the hand's card at `index`.
  CardView& HandCard(size_t index) const;
  CardCore* FindInHand(const std::string& name) const;
  engine::Node& HeroCard(size_t index) const;

  void PlaceCrew();
  void FinishSetUp();
  // Plays a card from the hand onto a slot by dragging it there.
  void PlayOn(const std::string& cardName, Battler& target);
  void PlayUntargeted(const std::string& cardName);
  // Clicks the hero, then the enemy, and waits out the death check.
  void Attack(Battler& hero, Battler& enemy);
  void EndTurn();
  // Ends the turn and waits for the enemies to act and the next turn's draw.
  void EndTurnAndWait();

  PlayerState& Player() const { return *PlayerState::instance; }
  EnemyState& Enemies() const { return *EnemyState::instance; }
  PlayerHand& Hand() const { return *Player().playerHand; }
  PlayerHandView& HandView() const { return *Player().playerHandView; }
  // The node of the view showing a card of the hand.
  engine::Node& NodeOf(const CardCore* card) const;
  PlayerMana& Mana() const { return *Player().GetBattle().Mana(); }
  StateMachine& Machine() const { return *Player().stateMachine; }
  bool InState(const State* state) const { return Machine().currentState.Get() == state; }
  engine::RecordingScreenReader& Reader() const;
  bool Said(const std::string& text) const;
  std::vector<std::string> Logged;
  // What the "Recorder" effects of the fixture content heard: "<hook> <its description>".
  std::vector<std::string> hooks;

  // Presses and releases a key over two frames, through the world's input and the battle's actions.
  void PressKey(engine::Key key);

  engine::World world;
  // The world's own input, as the game's window feeds it; a frame's step brings it up to date.
  engine::InputSystem& input;
  std::filesystem::path saveFolder;

 private:
  std::unique_ptr<CollectionManager> catalog_;
};
