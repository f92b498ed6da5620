#include "bot/RunPolicy.h"

#include <algorithm>
#include <numeric>

namespace bot {

std::unique_ptr<RunPolicy> RunPolicy::Make(const std::string& name, uint32_t seed) {
  if (name == "reasoned") return std::make_unique<ReasonedPolicy>(seed);
  if (name == "random") return std::make_unique<RandomPolicy>(seed);
  return nullptr;
}

namespace {

// Damage bought with a point of energy; a free card counts as one point.
double PerEnergy(int damage, int cost) {
  return static_cast<double>(damage) / std::max(cost, 1);
}

double OfferScore(const Offer& offer) {
  return offer.damage * 2.0 + (offer.weapon ? 6 : 0) - offer.cost;
}

}  // namespace

double ReasonedPolicy::Score(const TurnAction& action) {
  using Kind = TurnAction::Kind;
  switch (action.kind) {
    case Kind::EndTurn:
      return 0;
    case Kind::Draw:
      // Worth it only when nothing else is: a card is about one point of damage an energy.
      return 0.5;
    case Kind::Attack: {
      const bool kills = action.damage >= action.targetHealth;
      return 40 + action.damage * 2 + (kills ? 30 : 0) - action.targetHealth * 0.1;
    }
    case Kind::Card:
      break;
  }
  if (action.weapon) {
    // A second weapon on an armed hero throws away the first.
    if (action.targetArmed) return action.damage > 0 ? 1 : -1;
    return 100 + action.damage;
  }
  if (action.target < 0) return 10 + PerEnergy(action.damage, action.cost);
  if (action.onEnemy) {
    const bool kills = action.damage > 0 && action.damage >= action.targetHealth;
    return 20 + PerEnergy(action.damage, action.cost) * 3 + (kills ? 25 : 0) - action.targetHealth * 0.1;
  }
  // A card for a hero: the more hurt the hero, the more it helps.
  const double hurt = 1.0 - static_cast<double>(action.targetHealth) / std::max(action.targetMaxHealth, 1);
  return 8 + hurt * 30;
}

size_t ReasonedPolicy::ChooseAction(const std::vector<TurnAction>& actions) {
  size_t best = 0;
  double bestScore = -1e9;
  for (size_t i = 0; i < actions.size(); ++i) {
    const double score = Score(actions[i]);
    if (score > bestScore) best = i, bestScore = score;
  }
  return best;
}

std::vector<int> ReasonedPolicy::CrewOrder(int count) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 0);
  return order;
}

size_t ReasonedPolicy::ChooseOffer(const std::vector<Offer>& offers) {
  size_t best = 0;
  for (size_t i = 1; i < offers.size(); ++i)
    if (OfferScore(offers[i]) > OfferScore(offers[best])) best = i;
  return best;
}

int ReasonedPolicy::ChoosePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck) {
  int best = -1;
  double bestScore = 0;
  for (size_t i = 0; i < shelf.size(); ++i) {
    const Offer& offer = shelf[i];
    if (offer.price > credits || offer.voucher) continue;
    double score = OfferScore(offer) / std::max(offer.price, 1) * 10;
    if (offer.weapon && weaponsInDeck < 6) score += 5;
    if (score > bestScore) best = static_cast<int>(i), bestScore = score;
  }
  return best;
}

bool ReasonedPolicy::Restock(int credits, int restocksThisVisit) {
  return restocksThisVisit == 0 && credits >= 40;
}

std::vector<int> ReasonedPolicy::PickCards(const std::vector<Offer>& cards, int most) {
  // The weakest cards: the editor removes, upgrades or copies what is picked, and every one of
  // those is best spent at the weak end of the deck only for removal; one pick is the safe middle.
  std::vector<int> order(cards.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return OfferScore(cards[static_cast<size_t>(a)]) < OfferScore(cards[static_cast<size_t>(b)]);
  });
  order.resize(std::min<size_t>(order.size(), static_cast<size_t>(std::max(most, 0))));
  return order;
}

size_t RandomPolicy::ChooseAction(const std::vector<TurnAction>& actions) {
  return static_cast<size_t>(Below(static_cast<int>(actions.size())));
}

std::vector<int> RandomPolicy::CrewOrder(int count) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 0);
  for (size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<size_t>(Below(static_cast<int>(i)))]);
  return order;
}

size_t RandomPolicy::ChooseOffer(const std::vector<Offer>& offers) {
  return static_cast<size_t>(Below(static_cast<int>(offers.size())));
}

int RandomPolicy::ChoosePurchase(const std::vector<Offer>& shelf, int credits, int) {
  std::vector<int> affordable;
  for (size_t i = 0; i < shelf.size(); ++i)
    if (shelf[i].price <= credits) affordable.push_back(static_cast<int>(i));
  // Stopping is one of the choices.
  const int pick = Below(static_cast<int>(affordable.size()) + 1);
  return pick < static_cast<int>(affordable.size()) ? affordable[static_cast<size_t>(pick)] : -1;
}

bool RandomPolicy::Restock(int credits, int restocksThisVisit) {
  return restocksThisVisit < 2 && credits >= 5 && Below(3) == 0;
}

std::vector<int> RandomPolicy::PickCards(const std::vector<Offer>& cards, int most) {
  std::vector<int> picked;
  for (size_t i = 0; i < cards.size() && static_cast<int>(picked.size()) < most; ++i)
    if (Below(2) == 0) picked.push_back(static_cast<int>(i));
  return picked;
}

bool RandomPolicy::Hit(int) {
  return Below(2) == 0;
}

}  // namespace bot
