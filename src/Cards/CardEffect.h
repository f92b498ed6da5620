#pragma once

#include <memory>
#include <string>

#include "Cards/CardData.h"
#include "Data/CrewData.h"

class Battler;
class CardCore;
class SaveData;

// The one extension point of the rules: cards, hero implants, enemies and boss upgrades all carry
// effects. Each effect class overrides the few hooks it needs; every default does nothing.
// Effects are shared, read-only content, so the hooks are const.
class CardEffect {
 public:
  virtual ~CardEffect() = default;

  const std::string& GetName() const { return name; }
  const std::string& GetIcon() const { return icon; }
  int GetPrice() const { return price; }
  CrewData::CLASS_TYPE GetClassType() const { return classType; }
  const std::string& GetDescription() const { return description; }
  const std::string& GetTag() const { return tag; }

  // Card form: the effects of a card bought, in hand, or being handled.
  virtual void OnPurchase(const CardDataPtr& cardData, SaveData& saveData) const;
  virtual void OnTurnStart(CardCore& cardCore) const;
  virtual void OnTurnEnd(CardCore& cardCore) const;
  virtual void OnCreated(CardCore& cardCore) const;
  // False keeps the discarded card in hand.
  virtual bool OnDiscarded(CardCore& cardCore) const;
  virtual int GetCostBonus(CardCore& cardCore) const;
  virtual void OnBlock(CardCore& cardCore) const;
  virtual void OnCardPlayed(CardCore& cardCore, CardCore& played) const;
  virtual void OnDamageTaken(CardCore& cardCore, int damageTaken) const;
  virtual int VictoryBonus() const;

  // Fighter form: effects of a fighter slot and of the weapon card equipped there (`source`).
  virtual void OnSummon() const;
  virtual void OnDeath() const;
  // `target` is the chosen slot, or null for a card played without one.
  virtual void OnPlayed(const CardDataPtr& cardData, Battler* target) const;
  virtual void OnEquip(Battler& source, const CardDataPtr& cardData, int damage) const;
  virtual void OnTurnStart(Battler& source) const;
  virtual void OnTurnEnd(Battler& source) const;
  virtual int GetDamageBonus(Battler& source) const;
  virtual void OnAttack(Battler& source, Battler& target, int damageDealt) const;
  virtual void OnCardPlayed(Battler& source, CardCore& cardCore) const;
  virtual void OnBlock(Battler& source) const;
  // False stops the discarded card from going back to the draw pile.
  virtual bool OnCardDiscarded(Battler& source, CardCore& cardCore) const;
  // `source` is the attacking slot, or null when the hit has no fighter behind it.
  virtual void OnDamageTaken(Battler& battler, Battler* source, int damageTaken) const;
  virtual void OnCardCreated(Battler& source, CardCore& cardCore) const;
  virtual void OnColorChange(Battler& source, CardData::COLOR lastColor) const;
  virtual void OnWeaponBreak(Battler& source) const;
  virtual void OnUnEquip(Battler& source) const;
  virtual void OnMove(Battler& source) const;
  virtual int GetAttackBonus(Battler& source, Battler& target) const;

  std::string name;  // the record name of an effect kept in a file of its own; empty inside a card
  std::string icon;
  int price = 0;  // carried with the record; no rule reads it
  CrewData::CLASS_TYPE classType = CrewData::CLASS_TYPE::NONE;
  std::string description;
  std::string tag;
};

using CardEffectPtr = std::shared_ptr<const CardEffect>;
