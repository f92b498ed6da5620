#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace bot {

// One thing the player may do on their turn, as the scene offers it.
struct TurnAction {
  enum class Kind { Card, Attack, Draw, EndTurn };
  Kind kind = Kind::EndTurn;
  int card = -1;    // index in the hand (Card)
  int hero = -1;    // crew index of the attacker (Attack)
  int target = -1;  // fighter index in PlayerState::GetAllBattlers(), -1 for none
  // What the policy reads to weigh the action; filled by the player of the scene.
  bool weapon = false;       // the card is a weapon
  bool onEnemy = false;      // the target is an enemy
  bool targetArmed = false;  // the target hero already has a weapon
  int cost = 0;
  int damage = 0;        // the card's or the attacker's damage
  int targetHealth = 0;  // the target's health and maximum
  int targetMaxHealth = 1;
};

// One offer among several (a reward card, an implant, a shop shelf, a card of the deck).
struct Offer {
  std::string name;
  int price = 0;
  int cost = 0;  // energy cost of a card
  int damage = 0;
  bool weapon = false;
  bool voucher = false;
};

// The player's mind: every decision of a run, seeded, so a seed and a policy give one run.
class RunPolicy {
 public:
  explicit RunPolicy(uint32_t seed) : random_(seed) {}
  virtual ~RunPolicy() = default;

  static std::unique_ptr<RunPolicy> Make(const std::string& name, uint32_t seed);
  virtual const char* Name() const = 0;

  // Which of the legal actions to take now; `actions` always holds the end of the turn.
  virtual size_t ChooseAction(const std::vector<TurnAction>& actions) = 0;
  // The order in which the dealt heroes take the slots: a permutation of 0..count-1.
  virtual std::vector<int> CrewOrder(int count) = 0;
  // One of the offers (a card of a chooser, an implant).
  virtual size_t ChooseOffer(const std::vector<Offer>& offers) = 0;
  // The shelf to buy from now, or -1 to stop buying; `credits` after the earlier buys.
  virtual int ChoosePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck) = 0;
  // Whether to pay for a new stock once nothing on the shelf is wanted.
  virtual bool Restock(int credits, int restocksThisVisit) = 0;
  // Which cards of the editor to pick, at most `most`.
  virtual std::vector<int> PickCards(const std::vector<Offer>& cards, int most) = 0;
  // Blackjack: another card at this score?
  virtual bool Hit(int score) = 0;

 protected:
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<uint32_t>(n)); }
  std::mt19937 random_;
};

// A competent player's stated score. On its turn: a weapon on an unarmed hero first (its damage),
// then a card that can kill, then the card or attack that deals the most damage for its energy,
// lowest enemy first; healing cards on the most hurt hero; a paid draw only with energy to spare;
// the turn ends when nothing scores. Between battles: weapons until every hero has two, then the
// card of best damage for its price, keeping 10 credits back after the first sector; implants and
// rewards by the same damage score; blackjack stops at 17.
class ReasonedPolicy : public RunPolicy {
 public:
  using RunPolicy::RunPolicy;
  const char* Name() const override { return "reasoned"; }
  static double Score(const TurnAction& action);
  size_t ChooseAction(const std::vector<TurnAction>& actions) override;
  std::vector<int> CrewOrder(int count) override;
  size_t ChooseOffer(const std::vector<Offer>& offers) override;
  int ChoosePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck) override;
  bool Restock(int credits, int restocksThisVisit) override;
  std::vector<int> PickCards(const std::vector<Offer>& cards, int most) override;
  bool Hit(int score) override { return score < 17; }
};

// Random but legal: each decision uniform over what the screen allows, for soak and speed.
class RandomPolicy : public RunPolicy {
 public:
  using RunPolicy::RunPolicy;
  const char* Name() const override { return "random"; }
  size_t ChooseAction(const std::vector<TurnAction>& actions) override;
  std::vector<int> CrewOrder(int count) override;
  size_t ChooseOffer(const std::vector<Offer>& offers) override;
  int ChoosePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck) override;
  bool Restock(int credits, int restocksThisVisit) override;
  std::vector<int> PickCards(const std::vector<Offer>& cards, int most) override;
  bool Hit(int score) override;
};

}  // namespace bot
