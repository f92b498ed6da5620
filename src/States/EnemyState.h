#pragma once

#include <vector>

#include "Cards/CardTag.h"

#include "Data/EnemyData.h"
#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Battle;
class Battler;
class PlayerState;
class DefeatState;
class StateMachine;
class SaveData;
class LineGroup;
class Banner;

// The enemies' turn, and the owner of the three enemy slots and the wave in them.
class EnemyState : public State {
 public:
  static EnemyState* instance;

  std::vector<engine::Ref<Battler>> battlers;
  int healthMultiplier = 0;
  int damageMultiplier = 0;
  int turn = 0;
  SaveData* saveData = nullptr;
  engine::Ref<PlayerState> playerState;
  engine::Ref<DefeatState> defeatState;
  engine::Ref<StateMachine> stateMachine;
  engine::Ref<LineGroup> lineGroup;
  engine::Ref<Banner> banner;
  engine::Ref<engine::Node> poofFx;  // template

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StateEnter() override;
  engine::Routine RunAttacks();
  // The turn's rules around its moves: every enemy's turn-start hooks (the enemies that then move
  // are returned), and after the moves the clones, the next moves chosen and the turn-end hooks.
  std::vector<engine::Ref<Battler>> BeginAttacks();
  void EndAttacks();
  // The whole turn at once, for a battle nobody sees.
  void RunTurnAtOnce(Battle& battle);

  std::vector<Battler*> GetAll() const;
  bool AnyLivingHasTag(CardTag tag) const;
  int GetEnemyHealth(const EnemyData& record) const;
  Battler* SpawnEnemy(const EnemyDataPtr& record);
  void SpawnClones();
  void KillAll();
  void RefreshTargets();
  void UpdatePositions();
  void MoveToTop(Battler& b);
  void MoveToBottom(Battler& b);
  void MoveUp(Battler& b);
  void MoveDown(Battler& b);
  int IndexOf(const Battler& b) const;
  void SetUpWave();

 private:
  engine::Routine RefreshTargetsLater();
  void Reorder();
  bool waveReady_ = false;
};
