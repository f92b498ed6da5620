#include "bot/Appraisal.h"

#include <algorithm>

#include "Cards/CardData.h"
#include "Cards/CardEffect.h"
#include "Cards/Effects/Block.h"
#include "Cards/Effects/Damage.h"
#include "Cards/Effects/Discover.h"
#include "Cards/Effects/DrawCards.h"
#include "Cards/Effects/GainEnergy.h"
#include "Cards/Effects/IncreaseDamage.h"
#include "Cards/Effects/IncreaseUses.h"
#include "Cards/Effects/Misc.h"
#include "Cards/Effects/OnBlockEffect.h"
#include "Cards/Effects/OnCardDiscardedEffect.h"
#include "Cards/Effects/OnDamageTakenEffect.h"
#include "Cards/Effects/OnEquipWeapon.h"
#include "Cards/Effects/OnPurchaseEffect.h"
#include "Cards/Effects/OnTurnEndEffect.h"
#include "Cards/Effects/OnTurnStartEffect.h"
#include "Cards/Effects/PlayXCards.h"
#include "Cards/Effects/Recharge.h"
#include "Cards/Effects/RestoreHealth.h"

namespace bot::appraisal {

namespace {

// Health lost stays lost from battle to battle; block is gone at the turn's end.
constexpr double kHealth = 1.5;  // a point healed
constexpr double kBlock = 0.8;   // a point blocked
constexpr double kDraw = 2.5;    // a card drawn
constexpr double kTurns = 4;     // turns of a battle
constexpr double kBattles = 8;   // battles an implant or an upgrade is likely to serve

template <typename T>
const T* As(const CardEffect& effect) {
  return dynamic_cast<const T*>(&effect);
}

}  // namespace

double CardWorth(const CardData& card) {
  double worth = 0;
  if (card.GetCardType() == CardData::TYPE::WEAPON)
    // Its charges' damage, and a weapon in hand lets a hero attack at all.
    worth += card.GetDamage() * std::clamp(card.GetCharges(), 1, 4) * 0.7 + 3;
  for (const auto& effect : card.GetEffects())
    if (effect) worth += EffectWorth(*effect);
  return worth - card.GetCost() * kEnergy;
}

double EffectWorth(const CardEffect& effect) {
  if (const auto* damage = As<Damage>(effect)) {
    const double targets = damage->target == Damage::TARGET::ALL ? 2 : 1;
    return damage->damage * targets;
  }
  if (const auto* heal = As<RestoreHealth>(effect))
    return heal->health * kHealth * (heal->type == RestoreHealth::TYPE::HEAL_ALL ? 2.5 : 1);
  if (const auto* block = As<Block>(effect))
    return block->block * kBlock * (block->type == Block::TYPE::ALL ? 2.5 : 1);
  if (const auto* draw = As<DrawCards>(effect)) return draw->totalDraws * kDraw;
  if (const auto* energy = As<GainEnergy>(effect)) return energy->energy * kEnergy;
  if (const auto* boost = As<IncreaseDamage>(effect)) {
    // A hand of weapons each gains it; a temporary boost lasts the attacks of one turn.
    const bool hand = boost->type == IncreaseDamage::TYPE::BUFF_HAND ||
                      boost->type == IncreaseDamage::TYPE::BUFF_HAND_MELEE ||
                      boost->type == IncreaseDamage::TYPE::BUFF_HAND_RANGED ||
                      boost->type == IncreaseDamage::TYPE::BUFF_HAND_COLORED;
    return boost->damage * (hand ? 3 : boost->type == IncreaseDamage::TYPE::TEMP ? 1 : 2);
  }
  if (const auto* recharge = As<Recharge>(effect))
    return recharge->type == Recharge::TYPE::DESTORY ? 0 : recharge->charges * 1.5;
  if (const auto* uses = As<IncreaseUses>(effect)) return uses->value * 3.0;
  if (const auto* misc = As<Misc>(effect)) return misc->type == Misc::TYPE::REMOVE_BURN ? 2 : 1;
  if (As<Discover>(effect)) return 4;
  if (const auto* equip = As<OnEquipWeapon>(effect)) return equip->value * 1.5 + 1;
  // Coins buy classes on the crew screen and nothing in the run; any other effect does a little.
  return effect.GetTag().empty() && effect.GetDescription().find("COIN") != std::string::npos ? 0 : 1;
}

double ImplantWorth(const CardEffect& implant) {
  const std::string& tag = implant.GetTag();
  if (tag == "ON_ATTACK_DOUBLE") return 16;  // every attack twice
  if (tag == "INCREASE_HAND_SIZE") return 6;
  if (tag == "SUPER_SHIELD") return 8;
  if (tag == "STARTING_HAND_PLUS_ONE") return kDraw * 3;
  if (const auto* start = As<OnTurnStartEffect>(implant)) {
    switch (start->type) {
      case OnTurnStartEffect::TYPE::GAIN_ENERGY:
        return start->value * kEnergy * 2;  // the opening turn's
      case OnTurnStartEffect::TYPE::GAIN_BLOCK:
        return start->value * kBlock * kTurns * 2;
      case OnTurnStartEffect::TYPE::GAIN_HEALTH:
        return start->value * kHealth * kTurns * 2;
      default:
        return start->value * 2.0 * kTurns / 2;
    }
  }
  if (const auto* end = As<OnTurnEndEffect>(implant)) {
    switch (end->type) {
      case OnTurnEndEffect::TYPE::DRAW_TILL:
        return kDraw * 2 * kTurns / 2;
      case OnTurnEndEffect::TYPE::EMPTY_HAND_ENERGY:
        return end->value * kEnergy * kTurns / 2;
      default:
        return end->value * 2.0;
    }
  }
  if (const auto* third = As<PlayXCards>(implant))
    return third->value * (third->type == PlayXCards::TYPE::GAIN_ENERGY ? kEnergy : kDraw) * kTurns / 2;
  if (const auto* equip = As<OnEquipWeapon>(implant)) return equip->value * 2.5;
  if (const auto* hurt = As<OnDamageTakenEffect>(implant))
    return hurt->value * (hurt->type == OnDamageTakenEffect::TYPE::REDUCE_SOURCE_DAMAGE ? 5.0 : 3.0);
  if (const auto* block = As<OnBlockEffect>(implant)) return block->value * 3.0;
  if (const auto* discard = As<OnCardDiscardedEffect>(implant)) return discard->value * kHealth * kTurns;
  return 2;
}

double VoucherWorth(const CardData& voucher, int missing) {
  using TYPE = OnPurchaseEffect::TYPE;
  double worth = 0;
  for (const auto& effect : voucher.GetEffects()) {
    const auto* purchase = effect ? As<OnPurchaseEffect>(*effect) : nullptr;
    if (!purchase) continue;
    switch (purchase->type) {
      case TYPE::HEAL_CREW:
        // What it heals of what the crew lacks, each living hero `total` at most.
        worth += std::min(missing, purchase->total * 3) * kHealth;
        break;
      case TYPE::CHOOSE_IMPLANT:
        worth += 12;
        break;
      case TYPE::INCREASE_XP:
        worth += 10;
        break;
      case TYPE::UPGRADE_WEAPON_DAMAGE:
      case TYPE::UPGRADE_WEAPON_CHARGE:
        // A better weapon for the rest of the run, drawn now and then.
        worth += kBattles * 1.2;
        break;
      case TYPE::DUPLICATE_CARD:
        worth += 7;
        break;
      case TYPE::REDUCE_CARD_COST:
        worth += kEnergy * 2;
        break;
      case TYPE::REMOVE_CARD:
        worth += 4;
        break;
      case TYPE::SELECT_A_CARD:
        worth += 5;
        break;
      case TYPE::SELECT_AN_ITEM:
        worth += 3;
        break;
      default:
        // Paint, a new boss, coins: nothing a battle gains from.
        break;
    }
  }
  return worth;
}

}  // namespace bot::appraisal
