/*
 * Fills the enemy slots from the saved wave, plays the enemies' turn and keeps the slots in order.
 * A shown battle plays the turn as a timed routine, while an unseen one defers it to the battle's
 * Settle; both paths share BeginAttacks and EndAttacks, so the rules around the moves are the
 * same. The order of battlers decides who acts first and which height each enemy stands at, so
 * whatever reorders the list must also bring the positions back in line.
 */
#include "States/EnemyState.h"

#include <algorithm>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeaponView.h"
#include "Data/SaveData.h"
#include "Data/Values.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "States/DefeatState.h"
#include "States/VictoryState.h"
#include "UI/Banner.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "UI/LineGroup.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "Utils/StateMachine.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

EnemyState* EnemyState::instance = nullptr;

namespace {

// Empty fields are kept: "A||B" gives "A", "" and "B". Even an empty text gives one part, so the
// caller can read the first field without a check.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

void EnemyState::Awake() {
  instance = this;
}

void EnemyState::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void EnemyState::Start() {
  SetUpWave();
}

void EnemyState::SetUpWave() {
  // The flag is set only once save data is present, so a call that comes too early can be
  // repeated, while a second call after a successful one changes nothing.
  if (waveReady_ || !saveData) return;
  waveReady_ = true;
  const PersitentData& run = saveData->GetData();
  healthMultiplier = run.difficulty.healthMultiplier;
  damageMultiplier = run.difficulty.damageMultiplier;
  if (CollectionManager::instance) {
    for (const auto& name : run.vouchers) {
      CardDataPtr voucher = CollectionManager::instance->GetVoucher(name);
      // Each matching voucher counts, so two of them raise both multipliers by 2. This has to
      // happen before the slots are filled, because GetEnemyHealth reads healthMultiplier.
      if (voucher && CardUtils::HasTag("NEXT_ROUND_TOUGH", voucher->GetEffects())) {
        healthMultiplier += 1;
        damageMultiplier += 1;
      }
    }
  }
  // The wave's name comes first, then one upgrade per slot: in "W|0|X" the first slot gets none
  // and the second gets X.
  const std::vector<std::string> fields = Split(saveData->GetCurrentWave(), '|');
  WaveDataPtr wave = CollectionManager::instance ? CollectionManager::instance->GetWave(fields[0]) : nullptr;
  if (!wave) engine::Log::Error("Cannot find wave ", fields[0]);
  std::vector<EnemyDataPtr> enemies = wave ? wave->GetEnemies() : std::vector<EnemyDataPtr>();
  if (wave && wave->GetName() == "THE_PHANTOM") {
    if (playerState) playerState->GetBattle().finalBoss = true;
    if (VictoryState::instance) VictoryState::instance->finalBoss = true;
  }
  // The shuffle moves the enemies but not the upgrades, which stay tied to the slot number.
  if (wave && wave->ShouldShuffle()) IListExtensions::Shuffle(enemies);
  for (size_t i = 0; i < battlers.size() && i < 3; ++i) {
    Battler* slot = battlers[i].Get();
    if (!slot) continue;
    // A slot without an enemy is switched off: a wave of two leaves the third slot inactive.
    if (i >= enemies.size() || !enemies[i]) {
      slot->GetNode().SetActive(false);
      continue;
    }
    slot->Init(enemies[i], GetEnemyHealth(*enemies[i]));
    // A missing field counts as "0", which means no upgrade, as does an empty one.
    const std::string upgrade = i + 1 < fields.size() ? fields[i + 1] : "0";
    if (upgrade != "0" && !upgrade.empty() && CollectionManager::instance) {
      CardEffectPtr implant = CollectionManager::instance->GetEnemyImplant(upgrade);
      if (implant) {
        // The implant replaces the slot's whole effect list, and does so before OnSummon so that
        // the summon hook runs with it in place.
        slot->effects = {implant};
        slot->UpdateImplantBoxes();
        slot->OnSummon();
      } else {
        engine::Log::Error("Cannot find enemy upgrade ", upgrade);
      }
    }
  }
  // Clones come before the attacks are chosen, so that the copies get a first move too.
  SpawnClones();
  for (Battler* enemy : GetAll())
    if (enemy->battlerWeapon) enemy->battlerWeapon->SetEnemyAttack();
  for (auto& slot : battlers)
    if (slot) slot->OnTurnEnd();
}

// The health is a sum, not a product: a base value by level plus an amount looked up by multiplier
// and zone. The clamps keep the lookups within indexes 0 to 3, so a multiplier raised to 5 still
// reads row 3.
int EnemyState::GetEnemyHealth(const EnemyData& record) const {
  const int level = std::clamp(static_cast<int>(record.GetHealthLevel()), 0, 3);
  const int row = std::clamp(healthMultiplier, 0, 3);
  const int zone = saveData ? std::clamp(saveData->GetData().zone, 0, 3) : 0;
  return Values::baseHealthValues[static_cast<size_t>(level)] +
         Values::healthMultipliers[static_cast<size_t>(row)][static_cast<size_t>(zone)];
}

bool EnemyState::WatchesVictory() const {
  return VictoryState::instance != nullptr;
}

bool EnemyState::CheckVictory() {
  return VictoryState::instance && VictoryState::instance->Check();
}

std::vector<Battler*> EnemyState::GetAll() const {
  std::vector<Battler*> all;
  all.reserve(battlers.size());
  for (const auto& b : battlers)
    if (b && b->IsAlive()) all.push_back(b.Get());
  return all;
}

bool EnemyState::AnyLivingHasTag(CardTag tag) const {
  for (const auto& b : battlers)
    if (b && b->IsAlive() && CardUtils::HasTag(tag, *b)) return true;
  return false;
}

int EnemyState::IndexOf(const Battler& b) const {
  for (size_t i = 0; i < battlers.size(); ++i)
    if (battlers[i].Get() == &b) return static_cast<int>(i);
  return -1;
}

// Needs a living enemy with the CLONES tag. The first living enemy that is not itself a clone
// becomes the model, and every other slot, living or dead, is filled anew with its record and
// linked to its health. If only clones are left alive, nothing happens.
void EnemyState::SpawnClones() {
  if (!AnyLivingHasTag("CLONES")) return;
  Battler* copied = nullptr;
  for (auto& b : battlers)
    if (b && b->IsAlive() && b->battlerHealth && !b->battlerHealth->isClone) {
      copied = b.Get();
      break;
    }
  if (!copied || !copied->enemyData) return;
  for (auto& slot : battlers) {
    if (!slot) continue;
    FxGroup::SpawnAt(poofFx, &slot->GetNode());
    if (slot.Get() == copied) continue;
    slot->Init(copied->enemyData, GetEnemyHealth(*copied->enemyData));
    if (slot->battlerHealth && copied->battlerHealth)
      slot->battlerHealth->SetClonedHealth(*copied->battlerHealth);
  }
  IListExtensions::Shuffle(battlers);
  // After the shuffle the heights no longer match the list. They are set directly instead of
  // through UpdatePositions, so this raises no OnMove and adds nothing to movedThisTurn.
  for (size_t i = 0; i < battlers.size() && i < 3; ++i) {
    if (!battlers[i]) continue;
    battlers[i]->positionY = PlayerState::slotHeights[i];
    battlers[i]->GetNode().anchoredPosition.y = PlayerState::slotHeights[i];
  }
  for (auto& b : battlers)
    if (b) b->RefreshReadingOrder();
}

// Reuses the first slot whose enemy is not alive; returns null when there is no such slot or no
// record.
Battler* EnemyState::SpawnEnemy(const EnemyDataPtr& record) {
  if (!record) return nullptr;
  for (auto& slot : battlers) {
    if (!slot || slot->IsAlive()) continue;
    slot->Init(record, GetEnemyHealth(*record));
    if (BattlerWeapon* weapon = slot->battlerWeapon.get()) {
      weapon->RemoveWeapon();
      // The newcomer chooses from its own moves, not from those of the enemy that died here.
      weapon->weaponsChosen = false;
      weapon->weapons.clear();
      weapon->attackValues.clear();
    }
    FxGroup::SpawnAt(poofFx, &slot->GetNode());
    return slot.Get();
  }
  return nullptr;
}

void EnemyState::KillAll() {
  // Walking a copy keeps the loop steady if a death reorders battlers, as UpdatePositions does.
  std::vector<engine::Ref<Battler>> slots = battlers;
  for (auto& slot : slots)
    if (slot && slot->IsShown() && slot->battlerHealth) slot->battlerHealth->HandleDeath(false);
}

void EnemyState::StateEnter() {
  turn += 1;
  // A negative limit means none. With a limit of 5, the enemies' turn that follows player turn 5
  // ends the battle before any enemy attacks. The lost flag is set first, so it holds even without
  // a defeat state to change to.
  if (playerState && playerState->turnsLimit >= 0 && playerState->turn >= playerState->turnsLimit) {
    playerState->GetBattle().lost = true;
    if (stateMachine && defeatState) stateMachine->ChangeState(defeatState.Get());
    return;
  }
  CardUtils::Speak(CardUtils::Translate("ENEMY_TURN"));
  if (banner) banner->Show(CardUtils::Translate("ENEMY_TURN"));
  Battle* battle = playerState ? &playerState->GetBattle() : nullptr;
  if (battle && !battle->shown) {
    // Nobody watches: the whole turn, once the command that ended the player's turn is done.
    engine::Ref<EnemyState> self = this;
    // The delay matches the opening wait in RunAttacks, which keeps this step's place among the
    // other deferred ones.
    battle->Defer(1.5, [self, battle] {
      if (self) self->RunTurnAtOnce(*battle);
    });
    return;
  }
  StartRoutine(RunAttacks());
}

// The living are listed only after all turn-start hooks have run, so an enemy that dies to a hook
// does not move and one that a hook summons does. References are returned because an enemy may
// still fall before its own move, and callers check again.
std::vector<engine::Ref<Battler>> EnemyState::BeginAttacks() {
  std::vector<engine::Ref<Battler>> slots = battlers;
  for (auto& slot : slots)
    if (slot) slot->OnTurnStart();
  std::vector<Battler*> living = GetAll();
  return std::vector<engine::Ref<Battler>>(living.begin(), living.end());
}

// Clones come first so that they also choose a next attack, and the choice is made before the
// turn-end hooks. GetAll is asked afresh at each step because the step before may have changed who
// is alive.
void EnemyState::EndAttacks() {
  SpawnClones();
  for (Battler* enemy : GetAll())
    if (enemy->battlerWeapon) enemy->battlerWeapon->SetEnemyAttack();
  for (Battler* enemy : GetAll()) enemy->OnTurnEnd();
  if (!playerState) return;
  // A battle nobody sees has no victory or defeat to stay in: with a side gone it just stops.
  const bool unseen = !playerState->GetBattle().shown;
  if (unseen && (playerState->GetCrew().empty() || GetAll().empty())) return;
  if (stateMachine) stateMachine->ChangeState(playerState.Get());
}

engine::Routine EnemyState::RunAttacks() {
  co_await engine::Wait(1.5);
  for (auto& enemy : BeginAttacks()) {
    if (enemy && enemy->IsAlive() && enemy->battlerWeaponView)
      co_await enemy->battlerWeaponView->PlayEnemyAttack();
    // The pause also follows an enemy that fell before its move and was skipped.
    co_await engine::Wait(0.5);
  }
  EndAttacks();
}

// Follows the same order as RunAttacks without the waits. When a side is wiped out partway, it
// returns before EndAttacks, so no next moves are chosen and the turn does not pass back to the
// player.
void EnemyState::RunTurnAtOnce(Battle& battle) {
  for (auto& enemy : BeginAttacks()) {
    if (enemy && enemy->IsAlive() && enemy->battlerWeapon) {
      BattlerWeapon& weapon = *enemy->battlerWeapon;
      if (weapon.HasWeapon()) {
        if (weapon.IsSpecialMove()) {
          weapon.RunEnemyMove();
        } else if (weapon.StartEnemyAttack()) {
          weapon.RunEnemyAttack();
        }
      }
    }
    // What a move's deaths and re-sorts set going is over before the next enemy moves.
    battle.Settle();
    // The battle is over once a side has nobody standing; the rest of the turn changes nothing.
    if (!playerState || playerState->GetCrew().empty() || GetAll().empty()) return;
  }
  EndAttacks();
}

void EnemyState::RefreshTargets() {
  for (Battler* enemy : GetAll())
    if (enemy->battlerWeapon && enemy->battlerWeapon->uses > 0) enemy->battlerWeapon->RefreshTarget();
}

// Sorts the living to the front, then the shown dead, then hidden or empty slots. The sort is
// stable, so a dead A before living B and C gives B, C, A with B still ahead of C.
void EnemyState::Reorder() {
  std::stable_sort(battlers.begin(), battlers.end(),
                   [](const engine::Ref<Battler>& a, const engine::Ref<Battler>& b) {
                     auto rank = [](const engine::Ref<Battler>& x) {
                       return !x || !x->IsShown() ? 2 : x->IsAlive() ? 0 : 1;
                     };
                     return rank(a) < rank(b);
                   });
}

void EnemyState::UpdatePositions() {
  Reorder();
  for (size_t i = 0; i < battlers.size() && i < 3; ++i) {
    Battler* b = battlers[i].Get();
    // Only slots whose height changes count as moved: swapping two living neighbours adds 2 to
    // movedThisTurn and raises OnMove on both. The exact comparison works because positionY is
    // copied from the same table.
    if (!b || b->positionY == PlayerState::slotHeights[i]) continue;
    if (playerState) playerState->movedThisTurn += 1;
    b->positionY = PlayerState::slotHeights[i];
    Display::MoveY(engine::Ref<engine::Node>(&b->GetNode()), PlayerState::slotHeights[i], 0.2f);
    b->OnMove();
  }
  if (lineGroup) lineGroup->HideAll();
  for (auto& b : battlers)
    if (b) b->RefreshReadingOrder();
  Battle* battle = playerState ? &playerState->GetBattle() : nullptr;
  if (battle && !battle->shown) {
    engine::Ref<EnemyState> self = this;
    // Targets are chosen again after 0.2 seconds, as long as the slide lasts; the shown branch
    // waits equally long.
    battle->Defer(0.2, [self] {
      if (self) self->RefreshTargets();
    });
  } else if (IsActiveAndEnabled()) {
    StartRoutine(RefreshTargetsLater());
  }
}

engine::Routine EnemyState::RefreshTargetsLater() {
  co_await engine::Wait(0.2);
  RefreshTargets();
}

void EnemyState::MoveToTop(Battler& b) {
  const int index = IndexOf(b);
  // Covers both an enemy already on top (0) and one that is not in the list (-1).
  if (index <= 0) return;
  IListExtensions::MoveToTop(battlers, static_cast<size_t>(index));
  UpdatePositions();
}

void EnemyState::MoveToBottom(Battler& b) {
  const int index = IndexOf(b);
  if (index < 0 || index == static_cast<int>(battlers.size()) - 1) return;
  IListExtensions::MoveToBottom(battlers, static_cast<size_t>(index));
  UpdatePositions();
}

void EnemyState::MoveUp(Battler& b) {
  const int index = IndexOf(b);
  if (index <= 0) return;
  std::swap(battlers[static_cast<size_t>(index)], battlers[static_cast<size_t>(index - 1)]);
  UpdatePositions();
}

// The last of the three places cannot go lower. Swapping with a dead neighbour has no lasting
// effect, since Reorder puts the living first again: A, B, dead becomes A, dead, B and then A, B,
// dead, so no move is counted.
void EnemyState::MoveDown(Battler& b) {
  const int index = IndexOf(b);
  if (index < 0 || index >= 2 || index + 1 >= static_cast<int>(battlers.size())) return;
  std::swap(battlers[static_cast<size_t>(index)], battlers[static_cast<size_t>(index + 1)]);
  UpdatePositions();
}
