#pragma once

#include <vector>

#include "Cards/CardData.h"

// What happened to the energy pool, in the order the rules did it.
struct PlayerManaEvent {
  enum class Kind {
    EnergyGained,   // an effect is about to add `amount` to the energy
    EnergyChanged,  // energy or its maximum moved
    ColorChanged,   // the pool took the colour of the card just played; `previous` was its colour
  };
  Kind kind = Kind::EnergyChanged;
  int amount = 0;
  CardData::COLOR previous = CardData::COLOR::NONE;
};

// The player's energy and the colour of the last card played. Plain rules: each call applies at
// once and reports what it did; a change of colour raises every fighter's hooks through the battle.
class PlayerMana {
 public:
  // The battle as the energy pool sees it.
  class Battle {
   public:
    virtual ~Battle() = default;
    // Every fighter's colour hooks, once the pool's colour has left `previous`.
    virtual void ColorChanged(CardData::COLOR previous) = 0;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnManaEvent(const PlayerManaEvent& event) = 0;
  };

  explicit PlayerMana(Battle& battle) : battle_(&battle) {}
  PlayerMana(const PlayerMana&) = delete;
  PlayerMana& operator=(const PlayerMana&) = delete;

  int energy = 4;
  int maxEnergy = 4;
  // Energy promised for the next turn.
  int underload = 0;
  CardData::COLOR color = CardData::COLOR::NONE;
  int colorChanges = 0;

  void Subscribe(Listener& listener);
  void Unsubscribe(Listener& listener);

  // A new turn: the maximum and what was promised, the turn's colour changes forgotten.
  void OnTurnStart();
  // Never below 0.
  void ReduceMana(int n);
  // May go above the maximum.
  void IncreaseEnergy(int n);
  void Underload(int n);
  // A card of no colour, or of the pool's colour, changes nothing.
  void UpdateColor(CardData::COLOR colour);

 private:
  void Emit(PlayerManaEvent::Kind kind, int amount = 0, CardData::COLOR previous = CardData::COLOR::NONE);

  Battle* battle_;
  std::vector<Listener*> listeners_;
};
