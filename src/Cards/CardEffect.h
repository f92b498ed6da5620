#pragma once

#include <memory>
#include <string>

#include "Cards/CardData.h"
#include "Cards/CardTag.h"
#include "Data/CrewData.h"

class Battle;
class Battler;
class CardCore;
class SaveData;
class Shop;

// The one extension point of the rules: cards, hero implants, enemies and boss upgrades all carry
// effects. Each effect class overrides the few hooks it needs; every default does nothing.
// Effects are shared, read-only content, so the hooks are const. A hook acts only on what it is
// given: the battle it runs in (or the shop, for a purchase) and the card, fighter and target
// it concerns.
class CardEffect {
 public:
  virtual ~CardEffect() = default;

  const std::string& GetName() const { return name; }
  const std::string& GetIcon() const { return icon; }
  int GetPrice() const { return price; }
  CrewData::CLASS_TYPE GetClassType() const { return classType; }
  const std::string& GetDescription() const { return description; }
  const std::string& GetTag() const { return tag; }
  // The tag as the rules compare it, read from `tag` when the record is made.
  CardTag GetCardTag() const { return cardTag; }
  void SetTag(std::string text) {
    cardTag = CardTag::Read(text);
    tag = std::move(text);
  }

  // Card form: the effects of a card bought, in hand, or being handled.
  virtual void OnPurchase(Shop& shop, const CardDataPtr& cardData, SaveData& saveData) const;
  virtual void OnTurnStart(Battle& battle, CardCore& cardCore) const;
  virtual void OnTurnEnd(Battle& battle, CardCore& cardCore) const;
  virtual void OnCreated(Battle& battle, CardCore& cardCore) const;
  // False keeps the discarded card in hand.
  virtual bool OnDiscarded(Battle& battle, CardCore& cardCore) const;
  virtual int GetCostBonus(Battle& battle, CardCore& cardCore) const;
  virtual void OnBlock(Battle& battle, CardCore& cardCore) const;
  virtual void OnCardPlayed(Battle& battle, CardCore& cardCore, CardCore& played) const;
  virtual void OnDamageTaken(Battle& battle, CardCore& cardCore, int damageTaken) const;
  virtual int VictoryBonus(Battle& battle) const;

  // Fighter form: effects of a fighter slot and of the weapon card equipped there (`source`).
  virtual void OnSummon(Battle& battle, Battler& source) const;
  virtual void OnDeath(Battle& battle, Battler& source) const;
  // `target` is the chosen slot, or null for a card played without one.
  virtual void OnPlayed(Battle& battle, const CardDataPtr& cardData, Battler* target) const;
  virtual void OnEquip(Battle& battle, Battler& source, const CardDataPtr& cardData, int damage) const;
  virtual void OnTurnStart(Battle& battle, Battler& source) const;
  virtual void OnTurnEnd(Battle& battle, Battler& source) const;
  virtual int GetDamageBonus(Battle& battle, Battler& source) const;
  virtual void OnAttack(Battle& battle, Battler& source, Battler& target, int damageDealt) const;
  virtual void OnCardPlayed(Battle& battle, Battler& source, CardCore& cardCore) const;
  virtual void OnBlock(Battle& battle, Battler& source) const;
  // False stops the discarded card from going back to the draw pile.
  virtual bool OnCardDiscarded(Battle& battle, Battler& source, CardCore& cardCore) const;
  // `source` is the attacking slot, or null when the hit has no fighter behind it.
  virtual void OnDamageTaken(Battle& battle, Battler& battler, Battler* source, int damageTaken) const;
  virtual void OnCardCreated(Battle& battle, Battler& source, CardCore& cardCore) const;
  virtual void OnColorChange(Battle& battle, Battler& source, CardData::COLOR lastColor) const;
  virtual void OnWeaponBreak(Battle& battle, Battler& source) const;
  virtual void OnUnEquip(Battle& battle, Battler& source) const;
  virtual void OnMove(Battle& battle, Battler& source) const;
  virtual int GetAttackBonus(Battle& battle, Battler& source, Battler& target) const;

  std::string name;  // the record name of an effect kept in a file of its own; empty inside a card
  std::string icon;
  int price = 0;  // carried with the record; no rule reads it
  CrewData::CLASS_TYPE classType = CrewData::CLASS_TYPE::NONE;
  std::string description;
  std::string tag;  // as written in the record; set through SetTag
  CardTag cardTag;
};

using CardEffectPtr = std::shared_ptr<const CardEffect>;
