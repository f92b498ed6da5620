/*
 * Asks the battle's own objects what is allowed and turns each permitted move into a pair: an
 * action of plain numbers and a subject of the pointers behind it. Cards come first in hand order,
 * then attacks by crew member and enemy, then the draw. The indices refer to the lists as they
 * stand at the call, so a result is stale once the hand or fighters change.
 */
#include "bot/TurnActions.h"

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardCore.h"
#include "Cards/CardTarget.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "States/EnemyState.h"

namespace bot {

TurnOptions LegalActions(PlayerState& player, const std::set<Subject>& excluded, const Reach& reach) {
  TurnOptions options;
  // Both lists grow together, so entry i of one describes entry i of the other. Exclusion compares
  // pointers and kind, so a refused card stays out even when its hand index shifts.
  auto add = [&](const TurnAction& action, const Subject& subject) {
    if (excluded.count(subject)) return;
    options.actions.push_back(action);
    options.subjects.push_back(subject);
  };
  // An empty test counts as a yes.
  auto reachable = [](const std::function<bool(Battler&)>& test, Battler& fighter) {
    return !test || test(fighter);
  };
  PlayerHand& hand = *player.playerHand;
  const std::vector<Battler*> fighters = player.GetAllBattlers();
  const std::vector<CardCore*> cards = hand.GetHandCopy();
  for (size_t c = 0; c < cards.size(); ++c) {
    CardCore* card = cards[c];
    // A cost equal to the energy left passes: 3 at energy 3 stays, 3 at energy 2 is skipped.
    if (!card->cardData || card->GetCost() > player.GetBattle().Mana()->energy || !player.CanPlayCard(*card))
      continue;
    TurnAction action;
    action.kind = TurnAction::Kind::Card;
    action.card = static_cast<int>(c);
    action.cost = card->GetCost();
    action.damage = card->GetDamage();
    action.weapon = card->cardData->GetCardType() == CardData::TYPE::WEAPON;
    const auto& rule = card->cardData->GetTarget();
    if (!rule || !rule->TargetRequired()) {
      add(action, {card, nullptr, nullptr, TurnAction::Kind::Card});
      continue;
    }
    for (size_t f = 0; f < fighters.size(); ++f) {
      Battler* fighter = fighters[f];
      if (!fighter->IsShown() || !rule->CanTarget(fighter->GetTargetSlot()) ||
          !reachable(reach.dropOn, *fighter))
        continue;
      // A fresh copy for each fighter keeps one target's health or weapon from carrying over to
      // the next.
      TurnAction on = action;
      on.target = static_cast<int>(f);
      on.onEnemy = !fighter->isHero;
      on.targetArmed = fighter->battlerWeapon && fighter->battlerWeapon->HasWeapon();
      if (fighter->battlerHealth) {
        on.targetHealth = fighter->battlerHealth->health;
        on.targetMaxHealth = fighter->battlerHealth->maxHealth;
      }
      add(on, {card, nullptr, fighter, TurnAction::Kind::Card});
    }
  }
  const std::vector<Battler*> crew = player.GetCrew();
  for (size_t h = 0; h < crew.size(); ++h) {
    Battler* hero = crew[h];
    if (!hero->battlerWeapon || !hero->battlerWeapon->CanAttack() || !reachable(reach.pressOn, *hero))
      continue;
    for (size_t e = 0; e < player.enemyState->battlers.size(); ++e) {
      Battler* enemy = player.enemyState->battlers[e].Get();
      // Empty slots are skipped but still counted: with slot 0 null and slot 1 alive, the target
      // is 1.
      if (!enemy || !enemy->IsAlive() || !reachable(reach.pressOn, *enemy) ||
          !hero->battlerWeapon->CanHit(static_cast<int>(e)))
        continue;
      TurnAction attack;
      attack.kind = TurnAction::Kind::Attack;
      attack.hero = static_cast<int>(h);
      // Counts in the enemy slots, whereas a card's target counts in GetAllBattlers.
      attack.target = static_cast<int>(e);
      attack.onEnemy = true;
      attack.damage = hero->battlerWeapon->GetDamage(enemy);
      attack.targetHealth = enemy->battlerHealth ? enemy->battlerHealth->health : 0;
      add(attack, {nullptr, hero, enemy, TurnAction::Kind::Attack});
    }
  }
  if (hand.IsDrawButtonUsable() && reach.drawButton) {
    TurnAction draw;
    draw.kind = TurnAction::Kind::Draw;
    add(draw, {nullptr, nullptr, nullptr, TurnAction::Kind::Draw});
  }
  return options;
}

}  // namespace bot
