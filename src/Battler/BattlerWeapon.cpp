#include "Battler/BattlerWeapon.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Battler/AnimationRunner.h"
#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Data/SaveData.h"
#include "Data/Values.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "Settings/MotionSettings.h"
#include "States/EnemyState.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "UI/LineGroup.h"
#include "Utils/CardUtils.h"
#include "Utils/IListExtensions.h"
#include "engine/core/World.h"

namespace {

bool OwnerHas(const BattlerWeapon& weapon, const char* tag) {
  return weapon.battler && CardUtils::HasTag(tag, *weapon.battler);
}

}  // namespace

bool BattlerWeapon::MoveHasTag(const std::string& tag) const {
  return cardData && CardUtils::HasTag(tag, cardData->GetEffects());
}

void BattlerWeapon::Feedback(const engine::Ref<engine::Node>& fx, const char* sound) {
  FxGroup::SpawnAt(fx, image.Get());
  AudioManager::PlaySound(sound);
}

void BattlerWeapon::OnTurnStart() {
  tempDamageBuff = 0;
  uses = OwnerHas(*this, "ATTACK_TWICE") ? 2 : 1;
  Display::SetAlpha(image, 1);
}

bool BattlerWeapon::CanAttack() const {
  return cardData && uses > 0 && charges > 0 && battler && battler->battlerHealth &&
         battler->battlerHealth->freeze == 0;
}

int BattlerWeapon::GetDamage(Battler* targetBattler) const {
  int total = damage + tempDamageBuff;
  if (!cardData || !battler) return std::max(total, 0);
  int factor = 1;
  if (EnemyState::instance && EnemyState::instance->AnyLivingHasTag("ONGOING_DISABLED")) {
    factor = 0;
  } else if (OwnerHas(*this, "ONGOING_DOUBLE")) {
    factor = 2;
  }
  CardDataPtr card = cardData;
  for (const auto& effect : card->GetEffects())
    if (effect) total += factor * effect->GetDamageBonus(*battler);
  if (targetBattler) {
    for (const auto& effect : card->GetEffects())
      if (effect) total += effect->GetAttackBonus(*battler, *targetBattler);
  }
  return std::max(total, 0);
}

std::string BattlerWeapon::GetDescription() const {
  if (!cardData) return {};
  // An enemy's armour or special move shows no damage on its icon, so neither does its text.
  const auto kind = cardData->GetWeaponType();
  const bool showDamage = (battler && battler->isHero) ||
                          (kind != CardData::WEAPON_TYPE::ARMOUR && kind != CardData::WEAPON_TYPE::OTHER);
  // A move is made once and never wears out: its charges would always read 0.
  const bool hero = battler && battler->isHero;
  return CardUtils::GetDescription(*cardData, GetDamage(nullptr), charges, showDamage, cardData->GetColor(),
                                   false, hero);
}

void BattlerWeapon::ShowDamage(bool shown) {
  Display::Show(damageText, shown);
  Display::Show(damageIcon, shown);
}

void BattlerWeapon::RefreshTexts() {
  shownDamage_ = GetDamage(nullptr);
  Display::SetText(damageText, std::to_string(shownDamage_));
  Display::SetText(chargeText, std::to_string(charges));
}

void BattlerWeapon::Equip(const CardDataPtr& record, CardCore::SOURCE mSource, int mDamage, int mCharges) {
  AudioManager::PlaySound("ArmWeapon");
  if (cardData) RemoveWeapon();
  uses = OwnerHas(*this, "ATTACK_TWICE") ? 2 : 1;
  Display::Show(weaponGroup, true);
  Display::Show(image, true);
  Display::SetAlpha(image, 1);
  cardData = record;
  source = mSource;
  Display::SetSprite(image, record->GetIcon());
  damage = mDamage;
  charges = mCharges;
  ShowDamage(true);
  Display::Show(chargeText, true);
  RefreshTexts();
  if (!battler) return;
  Battler& owner = *battler;
  for (size_t i = 0; i < owner.effects.size(); ++i) {
    CardEffectPtr effect = owner.effects[i];
    if (effect) effect->OnEquip(owner, record, damage);
  }
  const int times = OwnerHas(*this, "ON_EQUIP_DOUBLE") ? 2 : 1;
  for (const auto& effect : record->GetEffects())
    for (int t = 0; t < times && effect; ++t) effect->OnEquip(owner, record, damage);
}

void BattlerWeapon::AddWeapon(CardCore& card) {
  if (!card.cardData) return;
  Equip(card.cardData, card.source, card.damage, card.charges);
}

void BattlerWeapon::AddWeapon(const CardDataPtr& record) {
  if (!record) return;
  Equip(record, CardCore::SOURCE::OTHER, record->GetDamage(), record->GetCharges());
}

void BattlerWeapon::RemoveWeapon() {
  if (cardData) {
    CardDataPtr card = cardData;
    if (battler && battler->isHero && source == CardCore::SOURCE::DECK && PlayerState::instance &&
        PlayerState::instance->playerHand)
      PlayerState::instance->playerHand->AddToDeck(card);
    if (battler) {
      const int times = OwnerHas(*this, "ON_EQUIP_DOUBLE") ? 2 : 1;
      for (const auto& effect : card->GetEffects())
        for (int t = 0; t < times && effect; ++t) effect->OnUnEquip(*battler);
    }
  }
  Display::Show(weaponGroup, false);
  Display::Show(image, false);
  cardData = nullptr;
  target = -1;
}

void BattlerWeapon::BreakWeapon() {
  if (PlayerState::instance) {
    for (Battler* fighter : PlayerState::instance->GetAllBattlers()) fighter->OnWeaponBreak();
  }
  RemoveWeapon();
}

void BattlerWeapon::IncreaseAttackDamage(int value, bool temporary) {
  if (!cardData) return;
  if (temporary) {
    tempDamageBuff += value;
  } else {
    damage += value;
  }
  Feedback(greenPlus, "PowerUp");
  RefreshTexts();
}

void BattlerWeapon::SetAttackDamage(int value) {
  if (!cardData) return;
  damage = value;
  Feedback(greenPlus, "PowerUp");
  RefreshTexts();
}

void BattlerWeapon::ResetAttackDamage() {
  if (!cardData) return;
  damage = cardData->GetDamage();
  Feedback(redMinus, "Error");
  RefreshTexts();
}

void BattlerWeapon::ReduceAttackDamage(int value) {
  if (!cardData) return;
  damage = std::max(damage - value, 0);
  Feedback(redMinus, "Error");
  RefreshTexts();
}

void BattlerWeapon::IncreaseCharges(int value) {
  if (!cardData) return;
  charges += value;
  Feedback(rechargeFx, "Lightning");
  RefreshTexts();
}

void BattlerWeapon::ReduceCharges(int value) {
  if (!cardData) return;
  charges = std::max(charges - value, 0);
  RefreshTexts();
  if (charges == 0) BreakWeapon();
}

void BattlerWeapon::IncreaseUses(int value) {
  if (!cardData) return;
  uses += value;
  Display::SetAlpha(image, 1);
  Feedback(rechargeFx, "Lightning");
}

bool BattlerWeapon::CanHit(int enemyIndex) const {
  if (!cardData || !battler) return false;
  if (cardData->GetWeaponType() == CardData::WEAPON_TYPE::RANGED) return true;
  return enemyIndex == battler->GetIndex();
}

void BattlerWeapon::RunHeroAttack(Battler& targetBattler) {
  if (!cardData || !battler || !targetBattler.battlerHealth) return;
  engine::Ref<Battler> owner = battler;
  engine::Ref<Battler> victim(&targetBattler);
  CardDataPtr card = cardData;
  const int attack = GetDamage(&targetBattler);
  const AnimationData* animation =
      card->GetWeaponAnimation(defaultRangedAnimation.get(), defaultMeleeAnimation.get());
  AnimationRunner::Run(animation, false, false, owner->portrait.Get());
  const int dealt = targetBattler.battlerHealth->ApplyDamage(attack, animation, owner.Get());
  if (PlayerState::instance) PlayerState::instance->ClearTargets();
  uses -= 1;
  if (owner->crewMember) owner->crewMember->totalAttacks += 1;
  Display::SetAlpha(image, uses > 0 ? 1.0f : 0.5f);
  if (!owner || !victim) return;
  for (size_t i = 0; i < owner->effects.size(); ++i) {
    CardEffectPtr effect = owner->effects[i];
    if (effect) effect->OnAttack(*owner, *victim, dealt);
  }
  const bool twice = CardUtils::HasTag("ON_ATTACK_DOUBLE", *owner);
  for (const auto& effect : card->GetEffects()) {
    if (!effect) continue;
    effect->OnAttack(*owner, *victim, dealt);
    if (twice) effect->OnAttack(*owner, *victim, attack);
  }
  ReduceCharges(1);
  if (owner->battlerHealth) owner->battlerHealth->RunBurn();
}

int BattlerWeapon::GetIndex() const {
  if (!battler || !EnemyState::instance) return -1;
  return EnemyState::instance->IndexOf(*battler);
}

void BattlerWeapon::HideLines() {
  if (lineGroup) lineGroup->HideRow(GetIndex());
}

void BattlerWeapon::SetEnemyAttack() {
  if (!battler || !battler->enemyData) return;
  const EnemyData& enemy = *battler->enemyData;
  if (!weaponsChosen) {
    weaponsChosen = true;
    weapons = enemy.GetWeapons();
    if (enemy.HasRandomisedOrder()) IListExtensions::Shuffle(weapons);
    const int row = EnemyState::instance ? EnemyState::instance->damageMultiplier : 0;
    attackValues = Values::attackValues[static_cast<size_t>(std::clamp(row, 0, 3))];
    IListExtensions::Shuffle(attackValues);
  }
  if (weapons.empty()) return;
  const int turn = PlayerState::instance ? PlayerState::instance->turn : 0;
  size_t index = 0;
  if (enemy.HasAutoSwitching()) index = static_cast<size_t>(turn) % weapons.size();
  const EnemyWeapon* entry = &weapons[index];
  const auto robotMove = [](const EnemyWeapon& w) {
    return w.cardData && (CardUtils::HasTag("REPAIR_ROBOT", w.cardData->GetEffects()) ||
                          CardUtils::HasTag("BOOST_ROBOT", w.cardData->GetEffects()));
  };
  if (robotMove(*entry) && weapons.size() > 1) {
    bool robot = false;
    if (EnemyState::instance)
      for (Battler* b : EnemyState::instance->GetAll()) robot = robot || b->GetName() == "Robot";
    if (!robot) entry = &weapons[1];
  }
  if (!entry->cardData) return;
  Display::Show(weaponGroup, true);
  Display::Show(image, true);
  Display::SetAlpha(image, 1);
  cardData = entry->cardData;
  Display::SetSprite(image, cardData->GetIcon());
  uses = 1;
  target = -1;
  Display::Show(chargeText, false);
  const int attackValue =
      attackValues.empty() ? 0 : attackValues[static_cast<size_t>(turn) % attackValues.size()];
  const auto type = cardData->GetWeaponType();
  if (type == CardData::WEAPON_TYPE::ARMOUR) {
    ShowDamage(false);
    if (battler->battlerHealth) battler->battlerHealth->AddBlock(attackValue);
    return;
  }
  if (type == CardData::WEAPON_TYPE::OTHER) {
    ShowDamage(false);
    return;
  }
  damage = entry->GetDamageType() == EnemyWeapon::DAMAGE_TYPE::CONSTANT ? entry->GetDamage() : attackValue;
  ShowDamage(true);
  RefreshTexts();
  RefreshTarget();
}

void BattlerWeapon::RefreshTarget() {
  HideLines();
  if (!cardData || !battler) return;
  PlayerState* player = PlayerState::instance;
  if (!player) return;
  const int row = GetIndex();
  const auto type = cardData->GetWeaponType();
  auto heroAt = [player](int slot) -> Battler* {
    if (slot < 0 || slot >= static_cast<int>(player->battlers.size())) return nullptr;
    return player->battlers[static_cast<size_t>(slot)].Get();
  };
  if (type == CardData::WEAPON_TYPE::MELEE) {
    Battler* hero = heroAt(row);
    if (hero && hero->IsAlive()) {
      target = row;
      if (lineGroup) lineGroup->ShowRow(row, target);
    } else {
      target = -1;
    }
    return;
  }
  if (type != CardData::WEAPON_TYPE::RANGED) return;
  if (MoveHasTag("TARGET_ALL")) {
    target = 0;
    for (int slot = 0; slot < 3; ++slot) {
      Battler* hero = heroAt(slot);
      if (hero && hero->IsAlive() && lineGroup) lineGroup->ShowRow(row, slot);
    }
    return;
  }
  if (target == -1) {
    std::vector<Battler*> crew = player->GetCrew();
    if (crew.empty()) return;
    IListExtensions::Shuffle(crew);
    target = crew[0]->GetIndex();
  } else {
    Battler* hero = heroAt(target);
    if (!hero || !hero->IsAlive()) return;
  }
  if (lineGroup) lineGroup->ShowRow(row, target);
}

engine::Routine BattlerWeapon::RunEnemyAttack() {
  engine::Ref<Battler> owner = battler;
  if (!owner || !cardData) co_return;
  CardDataPtr move = cardData;
  EnemyState* enemies = EnemyState::instance;
  PlayerState* player = PlayerState::instance;
  if (move->GetWeaponType() == CardData::WEAPON_TYPE::OTHER) {
    const auto& effects = move->GetEffects();
    auto findRobot = [enemies]() -> Battler* {
      if (!enemies) return nullptr;
      for (Battler* b : enemies->GetAll())
        if (b->GetName() == "Robot") return b;
      return nullptr;
    };
    if (CardUtils::HasTag("SUMMON", effects)) {
      if (owner->enemyData && !owner->enemyData->GetMinions().empty() && enemies) {
        std::vector<EnemyDataPtr> minions = owner->enemyData->GetMinions();
        IListExtensions::Shuffle(minions);
        enemies->SpawnEnemy(minions[0]);
      }
      co_await engine::Wait(0.3);
    } else if (CardUtils::HasTag("COPY_WEAPON", effects)) {
      std::vector<Battler*> armed;
      if (player)
        for (Battler* hero : player->GetCrew())
          if (hero->battlerWeapon && hero->battlerWeapon->cardData) armed.push_back(hero);
      if (!armed.empty()) {
        IListExtensions::Shuffle(armed);
        BattlerWeapon& copied = *armed[0]->battlerWeapon;
        cardData = copied.cardData;
        if (weapons.size() < 2) weapons.resize(2);
        EnemyWeapon entry;
        entry.Init(copied.cardData, copied.damage);
        weapons[1] = entry;
        Display::SetSprite(image, cardData->GetIcon());
        damage = copied.damage;
        ShowDamage(true);
        RefreshTexts();
        Feedback(rechargeFx, "Lightning");
      } else if (owner->enemyData && owner->enemyData->GetWeapons().size() > 1 && weapons.size() > 1) {
        weapons[1] = owner->enemyData->GetWeapons()[1];
      }
    } else if (CardUtils::HasTag("REPAIR_ROBOT", effects)) {
      if (Battler* robot = findRobot()) {
        std::string text = CardUtils::Translate("BOOST_HEALTH");
        text = CardUtils::ReplaceAll(text, "{ENEMY}", owner->GetName());
        CardUtils::Speak(CardUtils::ReplaceAll(text, "{TARGET}", "Robot"));
        robot->battlerHealth->ApplyHeal(2);
        co_await engine::Wait(0.3);
      }
    } else if (CardUtils::HasTag("BOOST_ROBOT", effects)) {
      if (Battler* robot = findRobot()) {
        std::string text = CardUtils::Translate("BOOST_ATTACK");
        text = CardUtils::ReplaceAll(text, "{ENEMY}", owner->GetName());
        CardUtils::Speak(CardUtils::ReplaceAll(text, "{TARGET}", "Robot"));
        if (robot->battlerWeapon) robot->battlerWeapon->IncreaseAttackDamage(2, false);
        co_await engine::Wait(0.3);
      }
    }
    co_return;
  }
  if (target < 0 || !player) co_return;
  Battler* victimSlot = target < static_cast<int>(player->battlers.size())
                            ? player->battlers[static_cast<size_t>(target)].Get()
                            : nullptr;
  HideLines();
  if (!victimSlot || !victimSlot->IsAlive()) co_return;
  engine::Ref<Battler> victim(victimSlot);
  uses = 0;
  const bool ranged = move->GetWeaponType() == CardData::WEAPON_TYPE::RANGED;
  if (owner->content && !MotionSettings::IsReduced()) {
    const float restX = owner->content->anchoredPosition.x;
    engine::Node* content = owner->content.Get();
    Display::MoveX(owner->content, restX + (ranged ? 20.0f : -10.0f), 0.2f).OnComplete([content, restX] {
      Display::MoveX(engine::Ref<engine::Node>(content), restX, 0.2f);
    });
  }
  co_await engine::Wait(0.2);
  if (!owner || !owner->IsAlive()) co_return;
  auto announce = [&owner](Battler& hero, int dealt) {
    std::string text = CardUtils::Translate("DAMAGE_DEALT");
    text = CardUtils::ReplaceAll(text, "{ENEMY}", owner->GetName());
    text = CardUtils::ReplaceAll(text, "{DAMAGE}", std::to_string(dealt));
    text = CardUtils::ReplaceAll(text, "{TARGET}",
                                 hero.crewData ? CardUtils::Translate(hero.crewData->GetName()) : "");
    CardUtils::Speak(text);
  };
  int dealt = 0;
  if (MoveHasTag("TARGET_ALL")) {
    AnimationRunner::Run(defaultRangedAnimation.get(), false, true, owner->portrait.Get());
    for (Battler* hero : player->GetCrew()) {
      engine::Ref<Battler> h(hero);
      dealt = hero->battlerHealth->ApplyDamage(GetDamage(victim.Get()), defaultRangedAnimation.get(),
                                               owner.Get());
      if (h) announce(*h, dealt);
    }
  } else if (victim && victim->IsAlive()) {
    const AnimationData* animation =
        move->GetWeaponAnimation(defaultRangedAnimation.get(), defaultMeleeAnimation.get());
    AnimationRunner::Run(animation, false, true, owner->portrait.Get());
    dealt = victim->battlerHealth->ApplyDamage(GetDamage(victim.Get()), animation, owner.Get());
    announce(*victim, dealt);
  }
  if (dealt > 0 && owner && victim) {
    for (size_t i = 0; i < owner->effects.size(); ++i) {
      CardEffectPtr effect = owner->effects[i];
      if (effect) effect->OnAttack(*owner, *victim, dealt);
    }
    for (const auto& effect : move->GetEffects())
      if (effect) effect->OnAttack(*owner, *victim, dealt);
  }
  if (owner && owner->battlerHealth) owner->battlerHealth->RunBurn();
}

void BattlerWeapon::Update() {
  if (!cardData || !Display::IsShown(damageText)) return;
  const int shown = GetDamage(nullptr);
  if (shown != shownDamage_) {
    shownDamage_ = shown;
    Display::SetText(damageText, std::to_string(shown));
  }
}
