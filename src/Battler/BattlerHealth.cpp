#include "Battler/BattlerHealth.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Battler/AnimationRunner.h"
#include "Battler/Battler.h"
#include "Battler/BattlerWeapon.h"
#include "Battler/BattlerXP.h"
#include "Data/SaveData.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "States/DefeatState.h"
#include "States/EnemyState.h"
#include "States/VictoryState.h"
#include "UI/CameraShake.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "Utils/CardUtils.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

bool BattlerHealth::IsAlive(const Battler* battler) {
  if (!battler || !battler->battlerHealth) return false;
  return battler->battlerHealth->health > 0 && (battler->crewData || battler->enemyData);
}

void BattlerHealth::Init(int mHealth, int mMaxHealth) {
  health = mHealth;
  maxHealth = std::max(mMaxHealth, 1);
  if (deadShown_) {
    Display::Show(deadOverlay, false);
    SetClickable(true);
    deadShown_ = false;
  }
  UpdateText();
}

void BattlerHealth::SetClickable(bool clickable) {
  if (!battler) return;
  Display::SetInteractable(battler->accessibleButton, clickable);
  Display::SetAlpha(battler->content, clickable ? 1.0f : 0.5f);
}

void BattlerHealth::SetClonedHealth(const BattlerHealth& copied) {
  isClone = true;
  Display::Show(deadOverlay, false);
  deadShown_ = false;
  SetClickable(true);
  health = copied.health;
  maxHealth = copied.maxHealth;
  burn = copied.burn;
  UpdateText();
  UpdateStatusText();
}

void BattlerHealth::Revive() {
  Display::Show(deadOverlay, false);
  deadShown_ = false;
  SetClickable(true);
  // Half of a maximum of 1 rounds to nothing; a revived fighter stands with at least 1.
  health = std::max(maxHealth / 2, 1);
  if (battler) FxGroup::SpawnAt(greenPlus, battler->portrait.Get());
  AudioManager::PlaySound("Heal");
  UpdateText();
  if (!battler) return;
  if (battler->isHero) {
    if (PlayerState::instance) PlayerState::instance->MoveToBottom(*battler);
  } else if (EnemyState::instance) {
    EnemyState::instance->MoveToBottom(*battler);
  }
}

void BattlerHealth::OnTurnStart() {
  freeze = pendingFreeze + std::max(freeze - 1, 0);
  pendingFreeze = 0;
  if (!battler || !CardUtils::HasTag("RETAIN_BLOCK", *battler)) block = 0;
  UpdateStatusText();
}

int BattlerHealth::ApplyDamage(int damage, const AnimationData* animationData, Battler* source) {
  Battler* self = battler.Get();
  // A hit below zero is no hit; it would otherwise grow the block it wears down.
  damage = std::max(damage, 0);
  int through = std::max(damage - block, 0);
  if (self && CardUtils::HasTag("SUPER_SHIELD", *self)) through = std::min(through, 3);
  if (isClone && through > 0) {
    health = 0;
  } else {
    health = std::max(health - through, 0);
  }
  if (through >= 10 && CameraShake::instance) CameraShake::instance->Shake();
  const bool hero = self && self->isHero;
  if (animationData) AnimationRunner::Run(animationData, true, hero, self ? self->portrait.Get() : nullptr);
  if (through > 0) {
    if (self) Display::Shake(self->content, 0.3f, 0.2f, 10, 90);
    RecordStats(source, through);
  }
  UpdateText();
  if (hero && block > 0) {
    self->OnBlock();
    if (PlayerState::instance && PlayerState::instance->playerHand)
      PlayerState::instance->playerHand->OnBlock();
  }
  block = std::max(block - damage, 0);
  UpdateStatusText();
  if (through > 0) {
    if (hero && PlayerState::instance && PlayerState::instance->playerHand)
      PlayerState::instance->playerHand->OnDamageTaken(through);
    if (self) self->OnDamageTaken(source, through);
  }
  if (health > 0) return through;

  burn = 0;
  freeze = 0;
  block = 0;
  UpdateStatusText();
  if (self && !self->isHero && !isClone && PlayerState::instance) {
    const SaveData* save = PlayerState::instance->saveData;
    const int award = (save ? save->GetTotalIndex() : 0) * 10 + 10;
    if (source && source->isHero && source->battlerXP) {
      source->battlerXP->AddXp(award);
    } else if (!source) {
      const std::vector<Battler*> crew = PlayerState::instance->GetCrew();
      if (!crew.empty()) {
        const int share = award / static_cast<int>(crew.size());
        for (Battler* hero : crew)
          if (hero->battlerXP) hero->battlerXP->AddXp(share);
      }
    }
  }
  if (self && CardUtils::HasTag("CLONES", *self) && !isClone) {
    if (EnemyState::instance) EnemyState::instance->KillAll();
    return through;
  }
  if (self) self->OnDeath();
  HandleDeath(true);
  return through;
}

void BattlerHealth::RecordStats(Battler* source, int total) {
  Battler* self = battler.Get();
  PlayerState* player = PlayerState::instance;
  if (!self || !player) return;
  if (self->isHero) {
    player->damageTakenThisTurn += total;
    if (self->crewMember) {
      self->crewMember->damageTaken += total;
      if (health == 0) self->crewMember->totalDeaths += 1;
    }
    return;
  }
  player->damageDealtThisTurn += total;
  if (source && source->crewMember) {
    source->crewMember->damageDealt += total;
    if (health == 0 && !isClone) source->crewMember->totalKills += 1;
  }
  if (health == 0) player->killsThisTurn += 1;
}

void BattlerHealth::HandleDeath(bool reorder) {
  if (!IsActiveAndEnabled()) {
    // A hidden slot has no sequence to run; it still ends up dead.
    health = 0;
    return;
  }
  StartRoutine(DeathSequence(reorder));
}

engine::Routine BattlerHealth::DeathSequence(bool reorder) {
  engine::Ref<Battler> self = battler;
  health = 0;
  if (self && self->battlerWeapon) self->battlerWeapon->RemoveWeapon();
  if (PlayerState::instance) PlayerState::instance->UpdateCardText();
  if (self && !CardUtils::HasTag("LIFE_LINK", *self)) {
    self->effects.clear();
    self->UpdateImplantBoxes();
  }
  UpdateText();
  co_await engine::Wait(0.2);
  if (!self) co_return;
  if (reorder) {
    if (self->isHero) {
      if (PlayerState::instance) PlayerState::instance->UpdatePositions();
    } else if (EnemyState::instance) {
      EnemyState::instance->UpdatePositions();
    }
  }
  FxGroup::SpawnAt(poofFx, self->portrait.Get());
  AudioManager::PlaySound("Death");
  Display::Show(deadOverlay, true);
  deadShown_ = true;
  SetClickable(false);
  if (self->isHero) {
    if (EnemyState::instance) EnemyState::instance->RefreshTargets();
    if (DefeatState::instance) DefeatState::instance->Check();
    co_return;
  }
  bool ended = false;
  if (VictoryState::instance) ended = VictoryState::instance->Check();
  bool lootDue = true;
  PlayerState* player = PlayerState::instance;
  if (player && player->saveData && player->saveData->GetData().difficulty.disableLoot)
    lootDue = engine::Random::Range(0, 10) < 5;
  if (!ended && !isClone && lootDue && lootCard && player && player->playerHand)
    player->playerHand->CreateCard(lootCard, CardCore::SOURCE::OTHER, true);
}

void BattlerHealth::ApplyHeal(int heal) {
  health = std::min(health + heal, maxHealth);
  if (battler) FxGroup::SpawnAt(greenPlus, battler->portrait.Get());
  AudioManager::PlaySound("Heal");
  if (deadShown_) {
    Display::Show(deadOverlay, false);
    deadShown_ = false;
    SetClickable(true);
  }
  UpdateText();
  if (battler && battler->isHero && PlayerState::instance) PlayerState::instance->UpdatePositions();
}

void BattlerHealth::IncreaseMaxHealth(int n) {
  health += n;
  maxHealth += n;
  UpdateText();
}

void BattlerHealth::ReduceMaxHealth(int n) {
  maxHealth = std::max(maxHealth - n, 1);
  health = std::min(health, maxHealth);
  UpdateText();
}

void BattlerHealth::AddBlock(int value) {
  AudioManager::PlaySound("Shield");
  block += value;
  UpdateStatusText();
}

void BattlerHealth::RemoveBlock(int value) {
  block = std::max(block - value, 0);
  UpdateStatusText();
}

void BattlerHealth::AddFreeze(int value) {
  pendingFreeze += value;
  UpdateStatusText();
}

void BattlerHealth::AddBurn(int value) {
  if (battler && CardUtils::HasTag("NO_BURN", *battler)) return;
  burn += value;
  if (burnAnimation && battler)
    AnimationRunner::Run(burnAnimation.get(), true, !battler->isHero, battler->portrait.Get());
  UpdateStatusText();
}

void BattlerHealth::RunBurn() {
  if (burn <= 0) return;
  ApplyDamage(burn, burnAnimation.get(), nullptr);
  burn = std::max(burn - 1, 0);
  UpdateStatusText();
}

void BattlerHealth::ClearBurn() {
  if (battler) FxGroup::SpawnAt(greenPlus, battler->portrait.Get());
  AudioManager::PlaySound("Heal");
  burn = 0;
  UpdateStatusText();
}

void BattlerHealth::UpdateText() {
  Display::SetText(healthText, std::to_string(health) + "/" + std::to_string(maxHealth));
  if (battler && battler->isHero && battler->crewMember) {
    battler->crewMember->health = health;
    battler->crewMember->maxHealth = maxHealth;
  }
}

void BattlerHealth::UpdateStatusText() {
  for (auto& box : statusBoxes) Display::Show(box, false);
  size_t next = 0;
  auto fill = [this, &next](const std::string& sprite, const std::string& value) {
    if (next >= statusBoxes.size()) return;
    engine::Ref<engine::Node>& box = statusBoxes[next++];
    Display::Show(box, true);
    Display::SetSprite(box, sprite);
    if (box) Display::SetText(engine::Ref<engine::Node>(box->FindChild("Value")), value);
  };
  if (CanvasManager::IsMobile() && battler && !battler->effects.empty()) fill(implantSprite, "");
  if (block > 0) fill(blockSprite, std::to_string(block));
  if (battler && battler->isHero) Display::SetSprite(battler->frame, block != 0 ? blueFrame : whiteFrame);
  if (burn > 0) fill(burnSprite, std::to_string(burn));
  if (freeze + pendingFreeze > 0) fill(freezeSprite, std::to_string(freeze + pendingFreeze));
}
