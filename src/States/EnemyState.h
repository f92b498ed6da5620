#pragma once

#include <vector>

#include "Cards/CardTag.h"

#include "Data/EnemyData.h"
#include "Player/PlayerState.h"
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
class EnemyState final : public State, public PlayerState::Enemies {
 public:
  static EnemyState* instance;

  // The index selects the height in PlayerState::slotHeights. Entries may be empty, dead or
  // hidden, so check them before use.
  std::vector<engine::Ref<Battler>> battlers;
  // Both multipliers are overwritten by SetUpWave when it has a save, so values assigned before
  // that are lost.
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

  const std::vector<engine::Ref<Battler>>& Slots() const override { return battlers; }
  std::vector<Battler*> GetAll() const override;
  bool AnyLivingHasTag(CardTag tag) const override;
  int DamageMultiplier() const override { return damageMultiplier; }
  int GetEnemyHealth(const EnemyData& record) const;
  Battler* SpawnEnemy(const EnemyDataPtr& record) override;
  void SpawnClones();
  void KillAll() override;
  void RefreshTargets() override;
  void UpdatePositions() override;
  void MoveToTop(Battler& b) override;
  void MoveToBottom(Battler& b) override;
  void MoveUp(Battler& b) override;
  void MoveDown(Battler& b) override;
  int IndexOf(const Battler& b) const override;
  State& Turn() override { return *this; }
  bool WatchesVictory() const override;
  bool CheckVictory() override;
  void SetUpWave();

 private:
  engine::Routine RefreshTargetsLater();
  void Reorder();
  // Keeps SetUpWave from filling the slots twice.
  bool waveReady_ = false;
};
