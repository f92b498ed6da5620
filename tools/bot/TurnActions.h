#pragma once

#include <functional>
#include <set>
#include <vector>

#include "bot/RunPolicy.h"

class Battler;
class CardCore;
class PlayerState;

namespace bot {

// What an action is done with, to tell a refused one apart for the rest of the turn.
struct Subject {
  CardCore* card = nullptr;
  Battler* hero = nullptr;
  Battler* target = nullptr;
  TurnAction::Kind kind = TurnAction::Kind::EndTurn;
  auto operator<=>(const Subject&) const = default;
};

// What the player can reach besides the rules' own say: a screen has a place to drop a card on a
// fighter, a button on each fighter and a draw button; a battle nobody sees reaches everything.
struct Reach {
  std::function<bool(Battler&)> dropOn;   // a fighter a card can be dropped on
  std::function<bool(Battler&)> pressOn;  // a fighter whose button can be pressed (attacker or target)
  bool drawButton = true;
};

// The turn's legal actions (cards on their targets, attacks, a paid draw; the end of the turn is
// the caller's to add), each with what it is done with, leaving out what was refused this turn.
struct TurnOptions {
  std::vector<TurnAction> actions;
  std::vector<Subject> subjects;
};
TurnOptions LegalActions(PlayerState& player, const std::set<Subject>& excluded, const Reach& reach);

}  // namespace bot
