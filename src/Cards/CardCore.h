#pragma once

#include "Cards/CardData.h"

class Battle;

// What happened to one card, in the order the rules did it.
struct CardCoreEvent {
  enum class Kind {
    DamageRaised,
    DamageLowered,
    CostRaised,
    CostLowered,
    ChargesGained,
    ColorChanged,
    Glitched,
  };
  Kind kind = Kind::ColorChanged;
  int amount = 0;
};

// One card instance: in the hand during a battle, or a card face shown elsewhere. It keeps the
// values that change in a battle and never writes them back to its record. Plain rules: what a
// card shows is its view's business, told through the listener.
class CardCore {
 public:
  using SOURCE = CardData::SOURCE;

  // The battle as a card sees it: its cost modifiers, and the battle its effects' hooks receive.
  class Battle {
   public:
    virtual ~Battle() = default;
    virtual ::Battle* HookBattle() = 0;
    // What the turn adds to the cost of a card of `colour` on top of the card's own effects.
    virtual int CostBuff(CardData::COLOR colour) const = 0;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnCardEvent(const CardCoreEvent& event) = 0;
  };

  CardCore() = default;
  CardCore(const CardCore&) = delete;
  CardCore& operator=(const CardCore&) = delete;

  CardDataPtr cardData;
  SOURCE source = SOURCE::OTHER;
  bool glitched = false;
  CardData::COLOR color = CardData::COLOR::NONE;
  int cost = 0;
  int damage = 0;
  int charges = 0;

  // The record's values; the battle is the one the card belongs to (none for a card shown outside
  // one, whose cost nothing modifies).
  void Init(const CardDataPtr& record, SOURCE mSource, Battle* battle);
  // The record's on-created hooks, once the card exists in the battle.
  void RunCreatedHooks();
  Battle* GetBattle() const { return battle_; }
  // One view shows a card at a time.
  void SetListener(Listener* listener) { listener_ = listener; }
  Listener* GetListener() const { return listener_; }

  int GetCost() const;
  int GetDamage() const { return damage; }
  int GetCharges() const { return charges; }
  CardData::COLOR GetColor() const { return color; }

  void IncreaseDamage(int increment);
  void ReduceDamage(int increment);
  void IncreaseCost(int increment);
  void IncreaseCharges(int increment);
  void ReduceCost(int increment);
  void SetCost(int newCost) { cost = newCost; }
  void SetDamage(int newDamage) { damage = newDamage; }
  void SetCharges(int newCharges) { charges = newCharges; }
  void ChangeColor(CardData::COLOR newColor);
  void RandomiseColor();
  void Glitch();

  void OnTurnStart();
  void OnTurnEnd();
  void OnBlock();
  void OnDamageTaken(int damageTaken);
  void OnCardPlayed(CardCore& played);

 private:
  void Emit(CardCoreEvent::Kind kind, int amount = 0);
  Battle* battle_ = nullptr;
  Listener* listener_ = nullptr;
};
