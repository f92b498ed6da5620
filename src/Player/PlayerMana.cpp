#include "Player/PlayerMana.h"

#include <algorithm>

using Kind = PlayerManaEvent::Kind;

void PlayerMana::Subscribe(Listener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void PlayerMana::Unsubscribe(Listener& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void PlayerMana::Emit(Kind kind, int amount, CardData::COLOR previous) {
  const PlayerManaEvent event{kind, amount, previous};
  // A listener may leave while it hears the event, so entries are read one at a time.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnManaEvent(event);
}

void PlayerMana::OnTurnStart() {
  energy = maxEnergy + underload;
  underload = 0;
  colorChanges = 0;
  Emit(Kind::EnergyChanged);
}

void PlayerMana::ReduceMana(int n) {
  energy = std::max(energy - n, 0);
  Emit(Kind::EnergyChanged);
}

void PlayerMana::IncreaseEnergy(int n) {
  // Reported before it is added: the gain's sound and bonus come before the new total.
  Emit(Kind::EnergyGained, n);
  energy += n;
  Emit(Kind::EnergyChanged);
}

void PlayerMana::Underload(int n) {
  underload += n;
}

void PlayerMana::UpdateColor(CardData::COLOR colour) {
  if (colour == CardData::COLOR::NONE || colour == color) return;
  const CardData::COLOR old = color;
  color = colour;
  colorChanges += 1;
  Emit(Kind::ColorChanged, 0, old);
  battle_->ColorChanged(old);
}
