#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Cards/Effects/OnPurchaseEffect.h"
#include "bot/RunNotes.h"

class CardData;
class CollectionManager;
class GameSettings;
class PersitentData;
class SaveData;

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

// What a deck editor does to the cards picked in it.
using EditAction = OnPurchaseEffect::TYPE;

// One offer among several (a reward card, an implant, a shop shelf, a card of the deck).
struct Offer {
  std::string name;
  int price = 0;
  int cost = 0;  // energy cost of a card
  int damage = 0;
  bool weapon = false;
  bool voucher = false;
  int heal = 0;  // health a voucher gives each living hero
};

// What a purchase is weighed against: the weapons in the run's deck and the health its living crew
// lacks.
struct PurchaseNeeds {
  int weapons = 0;
  int missing = 0;
  static PurchaseNeeds Of(const PersitentData& run, CollectionManager& catalog);
};

// A card record as an offer: its name, price in this run (none without a run), cost, damage, kind.
Offer OfferOf(const CardData& card, const SaveData* save);
// A record on a shop shelf as an offer: the same, marked as a voucher or not, with the health a
// healing voucher gives each living hero.
Offer ShelfOfferOf(const CardData& card, const SaveData& save, bool voucher);

// The player the bot plays, in `settings`: English unless a language was chosen, every difficulty
// open, the story and every hint seen, so it plays the run rather than the first-time tour.
void MakeSeasonedPlayer(GameSettings& settings);

// The player's mind: every decision of a run, seeded, so a seed and a policy give one run. Each
// answer is written down as numbers in order, so a run is its seed and that list, and a
// ReplayPolicy given the list makes the same run again.
class RunPolicy {
 public:
  explicit RunPolicy(uint32_t seed) : random_(seed) {}
  virtual ~RunPolicy() = default;

  // "reasoned" or "random"; nothing for another name.
  static std::unique_ptr<RunPolicy> Make(const std::string& name, uint32_t seed);
  // The policy of the run of `seed`, on a generator of the bot's own, apart from the game's: its
  // choices never move the game's draws. Both players seed it so.
  static std::unique_ptr<RunPolicy> ForRun(const std::string& name, uint32_t seed) {
    return Make(name, seed * 2654435761u + 1);
  }
  virtual const char* Name() const = 0;

  // Which of the legal actions to take now; `actions` always holds the end of the turn.
  size_t ChooseAction(const std::vector<TurnAction>& actions);
  // The crew: three different classes of the `available` open ones (0..available-1), in order.
  std::vector<int> ChooseCrew(int available);
  // The order in which the dealt heroes try the slots: a permutation of 0..count-1.
  std::vector<int> CrewOrder(int count);
  // One of the offers (a card of a chooser, an implant, a hero for an implant).
  size_t ChooseOffer(const std::vector<Offer>& offers);
  // The shelf to buy from now, or -1 to stop buying; `credits` after the earlier buys, `missing` the
  // health the living heroes lack.
  int ChoosePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck, int missing);
  // Whether to pay for a new stock once nothing on the shelf is wanted.
  bool Restock(int credits, int restocksThisVisit);
  // Which cards of the editor to pick, at most `most`, for the editor's `action`.
  std::vector<int> PickCards(const std::vector<Offer>& cards, int most, EditAction action);
  // Blackjack: another card at this score?
  bool Hit(int score);

  const std::vector<int>& Decisions() const { return decisions_; }
  // Where the run's makings are written down as the policy decides (none: not written).
  void SetNotes(RunNotes* notes) { notes_ = notes; }
  // A replay that ran out of its list, or found a choice the screen does not offer.
  virtual bool Departed() const { return false; }

 protected:
  virtual size_t DecideAction(const std::vector<TurnAction>& actions) = 0;
  virtual std::vector<int> DecideCrew(int available) = 0;
  virtual std::vector<int> DecideCrewOrder(int count) = 0;
  virtual size_t DecideOffer(const std::vector<Offer>& offers) = 0;
  virtual int DecidePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck,
                             int missing) = 0;
  virtual bool DecideRestock(int credits, int restocksThisVisit) = 0;
  virtual std::vector<int> DecidePicks(const std::vector<Offer>& cards, int most, EditAction action) = 0;
  virtual bool DecideHit(int score) = 0;

  // Three different numbers of 0..available-1 (fewer when fewer are open), drawn in order.
  std::vector<int> DrawThree(int available);
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<uint32_t>(n)); }
  std::mt19937 random_;

 private:
  int Note(int value) {
    decisions_.push_back(value);
    return value;
  }
  std::vector<int> decisions_;
  RunNotes* notes_ = nullptr;
};

// A competent player's stated score (Score: the best-scoring legal action is taken). On its turn: a
// weapon on an unarmed hero first (100 + its damage); an attack (40 + twice its damage, 30 more if
// it kills); a card on an enemy by damage for its energy, more if it kills; a card on a hero by how
// hurt the hero is; an untargeted card; a paid draw only when nothing else scores; a weapon over
// another only then too; the turn ends when nothing scores. Between battles every offer is worth
// what its record's effects do (bot/Appraisal.h: a card as played less 3 an energy, an implant for
// the run, a voucher as bought): a healing voucher first while the heroes lack at least what it
// gives one of them, else the offer of most worth for each credit among the vouchers worth 1 or
// more and the cards worth 3 or more (5 more for a weapon while the deck holds fewer than six), up
// to two restocks a visit from 25 credits; rewards, discoveries and implants of most worth; the
// editor removes the least worth, paints nothing, makes cheaper the dearest card and upgrades,
// copies or takes the most worth; an implant goes to the first hero; blackjack stops at 17. The
// crew is three open classes drawn from the seed: a player may pick any of them, and a fair game is
// fair to each.
class ReasonedPolicy : public RunPolicy {
 public:
  using RunPolicy::RunPolicy;
  const char* Name() const override { return "reasoned"; }
  static double Score(const TurnAction& action);

 protected:
  size_t DecideAction(const std::vector<TurnAction>& actions) override;
  std::vector<int> DecideCrew(int available) override;
  std::vector<int> DecideCrewOrder(int count) override;
  size_t DecideOffer(const std::vector<Offer>& offers) override;
  int DecidePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck, int missing) override;
  bool DecideRestock(int credits, int restocksThisVisit) override;
  std::vector<int> DecidePicks(const std::vector<Offer>& cards, int most, EditAction action) override;
  bool DecideHit(int score) override { return score < 17; }
};

// Random but legal: each decision uniform over what the screen allows (the turn's end one time in
// ten while other actions are offered), for soak and speed.
class RandomPolicy : public RunPolicy {
 public:
  using RunPolicy::RunPolicy;
  const char* Name() const override { return "random"; }

 protected:
  size_t DecideAction(const std::vector<TurnAction>& actions) override;
  std::vector<int> DecideCrew(int available) override;
  std::vector<int> DecideCrewOrder(int count) override;
  size_t DecideOffer(const std::vector<Offer>& offers) override;
  int DecidePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck, int missing) override;
  bool DecideRestock(int credits, int restocksThisVisit) override;
  std::vector<int> DecidePicks(const std::vector<Offer>& cards, int most, EditAction action) override;
  bool DecideHit(int score) override;
};

// A recorded run's decisions, answered again in order. Each answer is checked against what the
// screen offers now; the first that does not fit (or a list that runs out) marks the replay as
// departed, and from there it answers the safe way (the end of the turn, nothing bought).
class ReplayPolicy : public RunPolicy {
 public:
  ReplayPolicy(std::string name, std::vector<int> decisions)
      : RunPolicy(0), name_(std::move(name)), recorded_(std::move(decisions)) {}
  const char* Name() const override { return name_.c_str(); }
  bool Departed() const override { return departed_; }

 protected:
  size_t DecideAction(const std::vector<TurnAction>& actions) override;
  std::vector<int> DecideCrew(int available) override;
  std::vector<int> DecideCrewOrder(int count) override;
  size_t DecideOffer(const std::vector<Offer>& offers) override;
  int DecidePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck, int missing) override;
  bool DecideRestock(int credits, int restocksThisVisit) override;
  std::vector<int> DecidePicks(const std::vector<Offer>& cards, int most, EditAction action) override;
  bool DecideHit(int score) override;

 private:
  // The next recorded number if it lies in lo..hi, else `fallback` and the replay has departed.
  int Next(int lo, int hi, int fallback);
  std::string name_;
  std::vector<int> recorded_;
  size_t next_ = 0;
  bool departed_ = false;
};

}  // namespace bot
