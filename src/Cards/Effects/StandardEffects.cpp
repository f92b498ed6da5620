/*
 * Builds the table that leads from an effect's class name to the code that reads it. Registry adds
 * the plain CardEffect itself, passes the same registry to RegisterAll for the other classes and
 * returns it by value. An entry pairs the name with a factory wrapped around the class's static
 * Read and, for classes with an enumeration table, the value names that Names copies out in table
 * order. A new effect needs its include here as well as its line in RegisterAll.
 */
#include "Cards/Effects/StandardEffects.h"

#include "Cards/Effects/AddCard.h"
#include "Cards/Effects/AttackBonus.h"
#include "Cards/Effects/Block.h"
#include "Cards/Effects/CardsPlayed.h"
#include "Cards/Effects/Challenges.h"
#include "Cards/Effects/ChangeColor.h"
#include "Cards/Effects/ColorCostChange.h"
#include "Cards/Effects/Combo.h"
#include "Cards/Effects/CostIncrease.h"
#include "Cards/Effects/CostReduction.h"
#include "Cards/Effects/Damage.h"
#include "Cards/Effects/DamageBonus.h"
#include "Cards/Effects/DamageReduction.h"
#include "Cards/Effects/DestroyWeapon.h"
#include "Cards/Effects/Discard.h"
#include "Cards/Effects/Discover.h"
#include "Cards/Effects/DoubleValue.h"
#include "Cards/Effects/DrawCards.h"
#include "Cards/Effects/GainEnergy.h"
#include "Cards/Effects/IncreaseDamage.h"
#include "Cards/Effects/IncreaseUses.h"
#include "Cards/Effects/Loot.h"
#include "Cards/Effects/Misc.h"
#include "Cards/Effects/Move.h"
#include "Cards/Effects/OnAttackEffect.h"
#include "Cards/Effects/OnBlockEffect.h"
#include "Cards/Effects/OnCardDiscardedEffect.h"
#include "Cards/Effects/OnCardDrawn.h"
#include "Cards/Effects/OnCardPlayedEffect.h"
#include "Cards/Effects/OnChangeColor.h"
#include "Cards/Effects/OnDamageTakenEffect.h"
#include "Cards/Effects/OnDiscardedEffect.h"
#include "Cards/Effects/OnEquipWeapon.h"
#include "Cards/Effects/OnKill.h"
#include "Cards/Effects/OnMoveEffect.h"
#include "Cards/Effects/OnPurchaseEffect.h"
#include "Cards/Effects/OnTurnEndEffect.h"
#include "Cards/Effects/OnTurnStartEffect.h"
#include "Cards/Effects/OnWeaponBreakEffect.h"
#include "Cards/Effects/PlayXCards.h"
#include "Cards/Effects/Recharge.h"
#include "Cards/Effects/ReduceCost.h"
#include "Cards/Effects/RestoreHealth.h"
#include "Cards/Effects/SetCost.h"
#include "Cards/Effects/TargetAll.h"
#include "Cards/Effects/TempCostBuff.h"

// This is the call to use for a complete registry, since RegisterAll on its own leaves CardEffect
// out.
CardEffectRegistry StandardEffects::Registry() {
  CardEffectRegistry registry;
  // The plain effect: no behaviour of its own, only a tag and a description.
  registry.Register("CardEffect", [](engine::JsonReader&) { return std::make_shared<CardEffect>(); });
  // Passed by reference, so the entries join CardEffect in this registry and not in a copy.
  RegisterAll(registry);
  return registry;
}

// LinkedFactory adapts a Read that also takes EffectReferences, which lets effects such as
// TargetAll look up cards and animations. The name is a plain string, not derived from the class,
// so renaming a class leaves it as it was and existing records keep their spelling.
void StandardEffects::RegisterAll(CardEffectRegistry& registry) {
  // The value names come from locationNames here, not from a typeNames table as in most entries.
  registry.Register("AddCard", CardEffectRegistry::LinkedFactory(&AddCard::Read),
                    Names(AddCard::locationNames));
  registry.Register("Block", CardEffectRegistry::LinkedFactory(&Block::Read), Names(Block::typeNames));
  registry.Register("CardsPlayed", CardEffectRegistry::LinkedFactory(&CardsPlayed::Read),
                    Names(CardsPlayed::typeNames));
  registry.Register("ChangeColor", CardEffectRegistry::LinkedFactory(&ChangeColor::Read),
                    Names(ChangeColor::typeNames));
  registry.Register("Combo", CardEffectRegistry::LinkedFactory(&Combo::Read), Names(Combo::typeNames));
  // Damage lists its targetNames, so the names given here are those of its targets.
  registry.Register("Damage", CardEffectRegistry::LinkedFactory(&Damage::Read), Names(Damage::targetNames));
  registry.Register("DestroyWeapon", CardEffectRegistry::LinkedFactory(&DestroyWeapon::Read),
                    Names(DestroyWeapon::typeNames));
  registry.Register("Discard", CardEffectRegistry::LinkedFactory(&Discard::Read), Names(Discard::typeNames));
  registry.Register("Discover", CardEffectRegistry::LinkedFactory(&Discover::Read),
                    Names(Discover::typeNames));
  registry.Register("DoubleValue", CardEffectRegistry::LinkedFactory(&DoubleValue::Read),
                    Names(DoubleValue::typeNames));
  registry.Register("DrawCards", CardEffectRegistry::LinkedFactory(&DrawCards::Read),
                    Names(DrawCards::typeNames));
  registry.Register("GainEnergy", CardEffectRegistry::LinkedFactory(&GainEnergy::Read),
                    Names(GainEnergy::typeNames));
  registry.Register("IncreaseDamage", CardEffectRegistry::LinkedFactory(&IncreaseDamage::Read),
                    Names(IncreaseDamage::typeNames));
  // Registered without value names, as are Loot, TempCostBuff and SetCost; the last argument of
  // Register can be left out.
  registry.Register("IncreaseUses", CardEffectRegistry::LinkedFactory(&IncreaseUses::Read));
  registry.Register("Misc", CardEffectRegistry::LinkedFactory(&Misc::Read), Names(Misc::typeNames));
  registry.Register("Move", CardEffectRegistry::LinkedFactory(&Move::Read), Names(Move::typeNames));
  registry.Register("PlayXCards", CardEffectRegistry::LinkedFactory(&PlayXCards::Read),
                    Names(PlayXCards::typeNames));
  // Names gives RECHARGE, DESTORY and HAND, the same spellings that Recharge::Read accepts. Both
  // use the one table, so a changed spelling there changes what is listed and what is read
  // together.
  registry.Register("Recharge", CardEffectRegistry::LinkedFactory(&Recharge::Read),
                    Names(Recharge::typeNames));
  // The list is HEAL_ONE, HEAL_ALL.
  registry.Register("RestoreHealth", CardEffectRegistry::LinkedFactory(&RestoreHealth::Read),
                    Names(RestoreHealth::typeNames));
  // Only the seven names of type are listed; the weapon and explodeAnimation fields are references
  // that TargetAll::Read resolves itself.
  registry.Register("TargetAll", CardEffectRegistry::LinkedFactory(&TargetAll::Read),
                    Names(TargetAll::typeNames));
  registry.Register("Loot", CardEffectRegistry::LinkedFactory(&Loot::Read));
  // CostReduction and ReduceCost are separate classes with separate entries. ReduceCost, further
  // down, lowers the cards in hand at the moment it is played; mixing up the two names selects
  // different code.
  registry.Register("CostReduction", CardEffectRegistry::LinkedFactory(&CostReduction::Read),
                    Names(CostReduction::typeNames));
  registry.Register("CostIncrease", CardEffectRegistry::LinkedFactory(&CostIncrease::Read),
                    Names(CostIncrease::typeNames));
  registry.Register("ColorCostChange", CardEffectRegistry::LinkedFactory(&ColorCostChange::Read),
                    Names(ColorCostChange::typeNames));
  // TempCostBuff reads a single number, buff, and has no enumeration to list.
  registry.Register("TempCostBuff", CardEffectRegistry::LinkedFactory(&TempCostBuff::Read));
  // Names keeps the order of the table: ALL_BLUE, ALL_RED, RANDOM, ALL_GREEN, OUTSIDE_DECK.
  registry.Register("ReduceCost", CardEffectRegistry::LinkedFactory(&ReduceCost::Read),
                    Names(ReduceCost::typeNames));
  // SetCost reads only value, so there are no names to pass.
  registry.Register("SetCost", CardEffectRegistry::LinkedFactory(&SetCost::Read));
  registry.Register("DamageBonus", CardEffectRegistry::LinkedFactory(&DamageBonus::Read),
                    Names(DamageBonus::typeNames));
  registry.Register("DamageReduction", CardEffectRegistry::LinkedFactory(&DamageReduction::Read),
                    Names(DamageReduction::typeNames));
  registry.Register("AttackBonus", CardEffectRegistry::LinkedFactory(&AttackBonus::Read),
                    Names(AttackBonus::typeNames));
  registry.Register("OnAttackEffect", CardEffectRegistry::LinkedFactory(&OnAttackEffect::Read),
                    Names(OnAttackEffect::typeNames));
  // The name must match the class exactly: OnKill, OnChangeColor, OnEquipWeapon and OnCardDrawn go
  // without the Effect ending that the other On entries carry.
  registry.Register("OnKill", CardEffectRegistry::LinkedFactory(&OnKill::Read), Names(OnKill::typeNames));
  registry.Register("OnDamageTakenEffect", CardEffectRegistry::LinkedFactory(&OnDamageTakenEffect::Read),
                    Names(OnDamageTakenEffect::typeNames));
  registry.Register("OnBlockEffect", CardEffectRegistry::LinkedFactory(&OnBlockEffect::Read),
                    Names(OnBlockEffect::typeNames));
  registry.Register("OnMoveEffect", CardEffectRegistry::LinkedFactory(&OnMoveEffect::Read),
                    Names(OnMoveEffect::typeNames));
  registry.Register("OnWeaponBreakEffect", CardEffectRegistry::LinkedFactory(&OnWeaponBreakEffect::Read),
                    Names(OnWeaponBreakEffect::typeNames));
  registry.Register("OnChangeColor", CardEffectRegistry::LinkedFactory(&OnChangeColor::Read),
                    Names(OnChangeColor::typeNames));
  registry.Register("OnEquipWeapon", CardEffectRegistry::LinkedFactory(&OnEquipWeapon::Read),
                    Names(OnEquipWeapon::typeNames));
  registry.Register("OnTurnStartEffect", CardEffectRegistry::LinkedFactory(&OnTurnStartEffect::Read),
                    Names(OnTurnStartEffect::typeNames));
  registry.Register("OnTurnEndEffect", CardEffectRegistry::LinkedFactory(&OnTurnEndEffect::Read),
                    Names(OnTurnEndEffect::typeNames));
  registry.Register("OnCardDrawn", CardEffectRegistry::LinkedFactory(&OnCardDrawn::Read),
                    Names(OnCardDrawn::typeNames));
  registry.Register("OnCardPlayedEffect", CardEffectRegistry::LinkedFactory(&OnCardPlayedEffect::Read),
                    Names(OnCardPlayedEffect::typeNames));
  registry.Register("OnCardDiscardedEffect", CardEffectRegistry::LinkedFactory(&OnCardDiscardedEffect::Read),
                    Names(OnCardDiscardedEffect::typeNames));
  // Not the same entry as OnCardDiscardedEffect above: the two names differ by one word and lead
  // to different Read functions.
  registry.Register("OnDiscardedEffect", CardEffectRegistry::LinkedFactory(&OnDiscardedEffect::Read),
                    Names(OnDiscardedEffect::typeNames));
  // The kinds behind these names are the PurchaseAction values, whose numbers are fixed by the
  // records.
  registry.Register("OnPurchaseEffect", CardEffectRegistry::LinkedFactory(&OnPurchaseEffect::Read),
                    Names(OnPurchaseEffect::typeNames));
  registry.Register("Challenges", CardEffectRegistry::LinkedFactory(&Challenges::Read),
                    Names(Challenges::typeNames));
}
