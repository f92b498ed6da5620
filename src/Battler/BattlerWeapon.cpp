/*
 * Holds the weapon or move of one fighter and carries out its attacks, reporting each stage to its
 * listeners and running card effects as hooks. A hero's weapon comes in through Equip and strikes
 * in one call, RunHeroAttack, which also spends a use and a charge. An enemy's turn is split up:
 * SetEnemyAttack chooses the move and RefreshTarget aims it, then RunEnemyMove plays a special
 * move, or StartEnemyAttack fixes victim and move for RunEnemyAttack to land. Hits go through the
 * victim's BattlerHealth, which decides how much reaches health.
 */
#include "Battler/BattlerWeapon.h"

#include <algorithm>

#include "Battler/BattlerHealth.h"
#include "Data/Values.h"
#include "Utils/IListExtensions.h"

using Kind = BattlerWeaponEvent::Kind;

namespace {

bool AnyHasTag(const std::vector<CardEffectPtr>& effects, CardTag tag) {
  for (const auto& effect : effects)
    if (effect && effect->GetCardTag() == tag) return true;
  return false;
}

bool IsRobotMove(const EnemyWeapon& weapon) {
  return weapon.cardData && (AnyHasTag(weapon.cardData->GetEffects(), "REPAIR_ROBOT") ||
                             AnyHasTag(weapon.cardData->GetEffects(), "BOOST_ROBOT"));
}

}  // namespace

void BattlerWeapon::Subscribe(Listener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void BattlerWeapon::Unsubscribe(Listener& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void BattlerWeapon::Emit(Kind kind, int amount, bool flag, Battler* fighter, const AnimationData* animation) {
  const BattlerWeaponEvent event{kind, amount, flag, fighter, animation};
  // A listener may leave while it hears the event, so entries are read one at a time.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnWeaponEvent(event);
}

bool BattlerWeapon::MoveHasTag(CardTag tag) const {
  return cardData && AnyHasTag(cardData->GetEffects(), tag);
}

// Equip and RemoveWeapon both ask this, so a doubled equip effect is also taken back twice. It
// applies to the card's effects, not to the fighter's own.
int BattlerWeapon::EquipTimes() const {
  return battle_->HasTag("ON_EQUIP_DOUBLE") ? 2 : 1;
}

// A temporary buff lasts until the fighter's next turn start, and unused attacks do not carry over
// because uses is set, not added to.
void BattlerWeapon::OnTurnStart() {
  tempDamageBuff = 0;
  uses = battle_->HasTag("ATTACK_TWICE") ? 2 : 1;
  Emit(Kind::Readied);
}

// Only freeze already in force stops an attack; pending freeze does not count until OnTurnStart
// moves it over.
bool BattlerWeapon::CanAttack() const {
  return cardData && uses > 0 && charges > 0 && health_->freeze == 0;
}

// Damage 4 with a temporary 1 and a card bonus of 2 gives 5 + 2 = 7, or 5 + 2 * 2 = 9 under
// ONGOING_DOUBLE. The attack bonus needs a target and is not scaled by the factor, so it counts
// even when bonuses are disabled. The result is never below 0.
int BattlerWeapon::GetDamage(Battler* targetBattler) const {
  int total = damage + tempDamageBuff;
  if (!cardData) return std::max(total, 0);
  int factor = 1;
  // Disabled bonuses win over doubling when both apply.
  if (battle_->BonusesDisabled()) {
    factor = 0;
  } else if (battle_->HasTag("ONGOING_DOUBLE")) {
    factor = 2;
  }
  // The record is held for the loop: a bonus may not, but could, change the weapon.
  CardDataPtr card = cardData;
  Battler& owner = battle_->Fighter();
  ::Battle* hooks = battle_->HookBattle();
  if (!hooks) return std::max(total, 0);
  for (const auto& effect : card->GetEffects())
    if (effect) total += factor * effect->GetDamageBonus(*hooks, owner);
  if (targetBattler) {
    for (const auto& effect : card->GetEffects())
      if (effect) total += effect->GetAttackBonus(*hooks, owner, *targetBattler);
  }
  return std::max(total, 0);
}

void BattlerWeapon::Equip(const CardDataPtr& record, CardData::SOURCE mSource, int mDamage, int mCharges) {
  Emit(Kind::Equipping);
  // The old weapon has to leave while cardData and source still describe it, since RemoveWeapon
  // uses both to return the card and run its hooks.
  if (cardData) RemoveWeapon();
  uses = battle_->HasTag("ATTACK_TWICE") ? 2 : 1;
  cardData = record;
  source = mSource;
  damage = mDamage;
  charges = mCharges;
  Emit(Kind::Equipped);
  ::Battle* hooks = battle_->HookBattle();
  if (!hooks) return;
  Battler& owner = battle_->Fighter();
  const std::vector<CardEffectPtr>& own = battle_->OwnEffects();
  // Goes by index with a copy of each pointer, so a hook that adds an effect to the list does not
  // upset the loop.
  for (size_t i = 0; i < own.size(); ++i) {
    CardEffectPtr effect = own[i];
    if (effect) effect->OnEquip(*hooks, owner, record, damage);
  }
  const int times = EquipTimes();
  for (const auto& effect : record->GetEffects())
    for (int t = 0; t < times && effect; ++t) effect->OnEquip(*hooks, owner, record, damage);
}

void BattlerWeapon::AddWeapon(const CardDataPtr& record) {
  if (!record) return;
  // The source OTHER keeps RemoveWeapon from putting this card into the deck later.
  Equip(record, CardData::SOURCE::OTHER, record->GetDamage(), record->GetCharges());
}

// Also runs with no weapon held, and then just resets the target and sends Unequipped. Damage,
// charges and uses keep their old numbers until the next weapon sets them.
void BattlerWeapon::RemoveWeapon() {
  if (cardData) {
    // The hooks run while the weapon is still in cardData; this copy keeps the record alive should
    // one of them replace it.
    CardDataPtr card = cardData;
    if (battle_->IsHero() && source == CardData::SOURCE::DECK) battle_->ReturnToDeck(card);
    if (::Battle* hooks = battle_->HookBattle()) {
      Battler& owner = battle_->Fighter();
      const int times = EquipTimes();
      for (const auto& effect : card->GetEffects())
        for (int t = 0; t < times && effect; ++t) effect->OnUnEquip(*hooks, owner);
    }
  }
  cardData = nullptr;
  target = -1;
  Emit(Kind::Unequipped);
}

// The battle and the listeners hear of the break while the card is still in cardData; RemoveWeapon
// clears it afterwards.
void BattlerWeapon::BreakWeapon() {
  battle_->WeaponBroke();
  Emit(Kind::Broken);
  RemoveWeapon();
}

void BattlerWeapon::IncreaseAttackDamage(int value, bool temporary) {
  if (!cardData) return;
  // The temporary part is kept apart so that OnTurnStart can drop it without touching the lasting
  // damage.
  if (temporary) {
    tempDamageBuff += value;
  } else {
    damage += value;
  }
  Emit(Kind::DamageRaised, value);
}

void BattlerWeapon::SetAttackDamage(int value) {
  if (!cardData) return;
  damage = value;
  Emit(Kind::DamageRaised, value);
}

void BattlerWeapon::ResetAttackDamage() {
  if (!cardData) return;
  // Goes back to the damage on the card and drops lasting raises and cuts; a temporary buff stays
  // on top.
  damage = cardData->GetDamage();
  Emit(Kind::DamageLowered);
}

void BattlerWeapon::ReduceAttackDamage(int value) {
  if (!cardData) return;
  damage = std::max(damage - value, 0);
  Emit(Kind::DamageLowered, value);
}

void BattlerWeapon::IncreaseCharges(int value) {
  if (!cardData) return;
  charges += value;
  Emit(Kind::ChargesGained, value);
}

void BattlerWeapon::ReduceCharges(int value) {
  if (!cardData) return;
  charges = std::max(charges - value, 0);
  Emit(Kind::ChargesChanged);
  // Spending the last charge breaks the weapon, so callers must expect cardData to be null after
  // this returns.
  if (charges == 0) BreakWeapon();
}

void BattlerWeapon::IncreaseUses(int value) {
  if (!cardData) return;
  uses += value;
  Emit(Kind::UsesGained, value);
}

// A ranged weapon reaches any row, any other kind only the row the fighter stands in.
bool BattlerWeapon::CanHit(int enemyIndex) const {
  if (!cardData) return false;
  if (cardData->GetWeaponType() == CardData::WEAPON_TYPE::RANGED) return true;
  return enemyIndex == battle_->RowOf(battle_->Fighter());
}

// Does not look at uses, charges or freeze; CanAttack answers for those.
void BattlerWeapon::RunHeroAttack(Battler& targetBattler) {
  BattlerHealth* victim = battle_->HealthOf(targetBattler);
  if (!cardData || !victim) return;
  Battler& owner = battle_->Fighter();
  CardDataPtr card = cardData;
  // Taken once before the hit, so the event, the hit and the doubled effect run all use the same
  // number.
  const int attack = GetDamage(&targetBattler);
  const AnimationData* animation =
      card->GetWeaponAnimation(defaultRangedAnimation.get(), defaultMeleeAnimation.get());
  Emit(Kind::Attacking, attack, false, &targetBattler, animation);
  const int dealt = victim->ApplyDamage(attack, animation, &owner);
  battle_->ClearTargets();
  uses -= 1;
  battle_->CountAttack();
  Emit(Kind::Attacked, dealt, false, &targetBattler);
  if (::Battle* hooks = battle_->HookBattle()) {
    const std::vector<CardEffectPtr>& own = battle_->OwnEffects();
    for (size_t i = 0; i < own.size(); ++i) {
      CardEffectPtr effect = own[i];
      if (effect) effect->OnAttack(*hooks, owner, targetBattler, dealt);
    }
    // The second run of a doubled attack sees the whole attack, not what got through.
    const bool twice = battle_->HasTag("ON_ATTACK_DOUBLE");
    // An attack of 6 into a block of 4 deals 2: each card effect hears 2 and, when doubled, then
    // 6. Hooks also run when nothing got through.
    for (const auto& effect : card->GetEffects()) {
      if (!effect) continue;
      effect->OnAttack(*hooks, owner, targetBattler, dealt);
      if (twice) effect->OnAttack(*hooks, owner, targetBattler, attack);
    }
  }
  // Comes after the hooks because the last charge removes the weapon they belong to.
  ReduceCharges(1);
  // Burn is due once the attack is complete, so a hero who dies of it has still landed the hit.
  health_->RunBurn();
}

void BattlerWeapon::SetEnemyAttack() {
  const EnemyData* enemy = battle_->EnemyRecord();
  if (!enemy) return;
  // The weapon list and the attack values are drawn and shuffled once per fighter; later turns
  // step through the same order.
  if (!weaponsChosen) {
    weaponsChosen = true;
    weapons = enemy->GetWeapons();
    if (enemy->HasRandomisedOrder()) IListExtensions::Shuffle(weapons);
    attackValues = Values::attackValues[static_cast<size_t>(std::clamp(battle_->DamageRow(), 0, 3))];
    IListExtensions::Shuffle(attackValues);
  }
  if (weapons.empty()) return;
  const int turn = battle_->Turn();
  size_t index = 0;
  // With three weapons, turn 5 takes index 5 % 3 = 2. Without switching, the first entry stays in
  // use.
  if (enemy->HasAutoSwitching()) index = static_cast<size_t>(turn) % weapons.size();
  const EnemyWeapon* entry = &weapons[index];
  // Tending the Robot is no move once the Robot is gone.
  if (IsRobotMove(*entry) && weapons.size() > 1 && !battle_->FindEnemy("Robot")) entry = &weapons[1];
  if (!entry->cardData) return;
  cardData = entry->cardData;
  uses = 1;
  // Forgets last turn's aim, so that RefreshTarget picks a new hero for a ranged move.
  target = -1;
  const int attackValue =
      attackValues.empty() ? 0 : attackValues[static_cast<size_t>(turn) % attackValues.size()];
  const auto type = cardData->GetWeaponType();
  if (type == CardData::WEAPON_TYPE::ARMOUR) {
    Emit(Kind::MoveChosen, attackValue, false);
    // Armour gives its block as soon as the move is chosen. Target stays at -1, so
    // StartEnemyAttack has nothing to do for it.
    health_->AddBlock(attackValue);
    return;
  }
  if (type == CardData::WEAPON_TYPE::OTHER) {
    Emit(Kind::MoveChosen, 0, false);
    return;
  }
  // A constant weapon brings its own damage; the others take this turn's drawn value.
  damage = entry->GetDamageType() == EnemyWeapon::DAMAGE_TYPE::CONSTANT ? entry->GetDamage() : attackValue;
  moveDamage = damage;
  Emit(Kind::MoveChosen, damage, true);
  RefreshTarget();
}

// Hides the old lines before showing new ones, so it can be called again whenever the heroes move
// or fall.
void BattlerWeapon::RefreshTarget() {
  Emit(Kind::LinesHidden);
  if (!cardData) return;
  const int row = battle_->RowOf(battle_->Fighter());
  const auto type = cardData->GetWeaponType();
  auto living = [this](Battler* hero) { return hero && battle_->IsAlive(*hero); };
  if (type == CardData::WEAPON_TYPE::MELEE) {
    // A melee move looks straight across on every call, so its target changes with the row or is
    // lost with the hero there.
    if (living(battle_->HeroAt(row))) {
      target = row;
      Emit(Kind::LineShown, target);
    } else {
      target = -1;
    }
    return;
  }
  if (type != CardData::WEAPON_TYPE::RANGED) return;
  if (MoveHasTag("TARGET_ALL")) {
    target = 0;
    for (int slot = 0; slot < 3; ++slot)
      if (living(battle_->HeroAt(slot))) Emit(Kind::LineShown, slot);
    return;
  }
  // A ranged aim is drawn at random once and kept on later calls. If that hero has fallen, no line
  // is shown and the target is not drawn again.
  if (target == -1) {
    std::vector<Battler*> crew = battle_->Crew();
    if (crew.empty()) return;
    IListExtensions::Shuffle(crew);
    target = battle_->RowOf(*crew[0]);
  } else if (!living(battle_->HeroAt(target))) {
    return;
  }
  Emit(Kind::LineShown, target);
}

bool BattlerWeapon::IsSpecialMove() const {
  return cardData && cardData->GetWeaponType() == CardData::WEAPON_TYPE::OTHER;
}

// True means the move was carried out here. False comes back for ordinary weapons, for a robot
// move without a Robot, and after COPY_WEAPON, which only changes what the enemy holds.
bool BattlerWeapon::RunEnemyMove() {
  if (!IsSpecialMove()) return false;
  // COPY_WEAPON overwrites cardData below; this copy keeps the record alive that effects refers
  // into.
  CardDataPtr move = cardData;
  const auto& effects = move->GetEffects();
  if (AnyHasTag(effects, "SUMMON")) {
    const EnemyData* enemy = battle_->EnemyRecord();
    if (enemy && !enemy->GetMinions().empty()) {
      std::vector<EnemyDataPtr> minions = enemy->GetMinions();
      IListExtensions::Shuffle(minions);
      battle_->Summon(minions[0]);
    }
    return true;
  }
  if (AnyHasTag(effects, "COPY_WEAPON")) {
    std::vector<Battler*> armed;
    for (Battler* hero : battle_->Crew()) {
      BattlerWeapon* weapon = battle_->WeaponOf(*hero);
      if (weapon && weapon->cardData) armed.push_back(hero);
    }
    if (!armed.empty()) {
      IListExtensions::Shuffle(armed);
      const BattlerWeapon& copied = *battle_->WeaponOf(*armed[0]);
      cardData = copied.cardData;
      // The copy goes into the second slot, made here if needed, and stays there for later turns:
      // with two entries and switching on, SetEnemyAttack takes it on odd turns.
      if (weapons.size() < 2) weapons.resize(2);
      EnemyWeapon entry;
      entry.Init(copied.cardData, copied.damage);
      weapons[1] = entry;
      damage = copied.damage;
      Emit(Kind::MoveCopied, damage, false, armed[0]);
    } else if (const EnemyData* enemy = battle_->EnemyRecord();
               enemy && enemy->GetWeapons().size() > 1 && weapons.size() > 1) {
      // With no armed hero to copy, the slot gets the enemy's own second weapon back in place of
      // an earlier copy.
      weapons[1] = enemy->GetWeapons()[1];
    }
    return false;
  }
  const bool repair = AnyHasTag(effects, "REPAIR_ROBOT");
  if (!repair && !AnyHasTag(effects, "BOOST_ROBOT")) return false;
  Battler* robot = battle_->FindEnemy("Robot");
  if (!robot) return false;
  if (repair) {
    Emit(Kind::RobotRepaired, 2, false, robot);
    // ApplyHeal stops at the maximum, so a Robot at 9 of 10 gains only 1.
    if (BattlerHealth* health = battle_->HealthOf(*robot)) health->ApplyHeal(2);
  } else {
    Emit(Kind::RobotBoosted, 2, false, robot);
    // Not temporary, so the boost outlasts the Robot's next turn start.
    if (BattlerWeapon* weapon = battle_->WeaponOf(*robot)) weapon->IncreaseAttackDamage(2, false);
  }
  return true;
}

// Clears the earlier aim first, so after a refusal RunEnemyAttack finds nothing to land. The
// target must still be a living hero.
bool BattlerWeapon::StartEnemyAttack() {
  aimedAt_ = nullptr;
  aimedMove_ = nullptr;
  if (!cardData || IsSpecialMove() || target < 0) return false;
  Battler* victim = battle_->HeroAt(target);
  Emit(Kind::LinesHidden);
  if (!victim || !battle_->IsAlive(*victim)) return false;
  // The attack lands on this hero with this move even if the crew is re-sorted meanwhile.
  aimedAt_ = victim;
  aimedMove_ = cardData;
  uses = 0;
  Emit(Kind::Lunged, 0, cardData->GetWeaponType() == CardData::WEAPON_TYPE::RANGED);
  return true;
}

void BattlerWeapon::RunEnemyAttack() {
  Battler* victim = aimedAt_;
  // Taking the aim out of the fields means one start lands one attack; a second call returns
  // early.
  CardDataPtr move = std::move(aimedMove_);
  aimedAt_ = nullptr;
  Battler& owner = battle_->Fighter();
  // The attacker may have died between the start and the landing, and then the attack is dropped.
  if (!victim || !move || !battle_->IsAlive(owner)) return;
  int dealt = 0;
  if (MoveHasTag("TARGET_ALL")) {
    Emit(Kind::Attacking, 0, true, victim, defaultRangedAnimation.get());
    for (Battler* hero : battle_->Crew()) {
      BattlerHealth* health = battle_->HealthOf(*hero);
      if (!health) continue;
      dealt = health->ApplyDamage(GetDamage(victim), defaultRangedAnimation.get(), &owner);
      Emit(Kind::Hit, dealt, true, hero);
    }
  } else if (battle_->IsAlive(*victim)) {
    const AnimationData* animation =
        move->GetWeaponAnimation(defaultRangedAnimation.get(), defaultMeleeAnimation.get());
    Emit(Kind::Attacking, 0, true, victim, animation);
    dealt = battle_->HealthOf(*victim)->ApplyDamage(GetDamage(victim), animation, &owner);
    Emit(Kind::Hit, dealt, true, victim);
  }
  Emit(Kind::Attacked, dealt, true, victim);
  ::Battle* hooks = battle_->HookBattle();
  // Unlike a hero's attack, an enemy's runs its effects only when damage reached health.
  if (dealt > 0 && hooks) {
    const std::vector<CardEffectPtr>& own = battle_->OwnEffects();
    for (size_t i = 0; i < own.size(); ++i) {
      CardEffectPtr effect = own[i];
      if (effect) effect->OnAttack(*hooks, owner, *victim, dealt);
    }
    for (const auto& effect : move->GetEffects())
      if (effect) effect->OnAttack(*hooks, owner, *victim, dealt);
  }
  health_->RunBurn();
}
