#include "bot/RunPolicy.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "Cards/CardData.h"
#include "Data/SaveData.h"
#include "Utils/CollectionManager.h"
#include "bot/Appraisal.h"

namespace bot {

PurchaseNeeds PurchaseNeeds::Of(const PersitentData& run, CollectionManager& catalog) {
  PurchaseNeeds needs;
  for (const auto& name : run.deck)
    if (auto record = catalog.GetCardData(name); record && record->GetCardType() == CardData::TYPE::WEAPON)
      ++needs.weapons;
  for (const CrewMember& member : run.crew)
    if (member.health > 0) needs.missing += member.maxHealth - member.health;
  return needs;
}

Offer OfferOf(const CardData& card, const SaveData* save) {
  Offer offer;
  offer.name = card.GetName();
  offer.price = save ? card.GetPrice(*save) : 0;
  offer.cost = card.GetCost();
  offer.damage = card.GetDamage();
  offer.weapon = card.GetCardType() == CardData::TYPE::WEAPON;
  return offer;
}

Offer ShelfOfferOf(const CardData& card, const SaveData& save, bool voucher) {
  Offer offer = OfferOf(card, &save);
  offer.voucher = voucher;
  for (const auto& effect : card.GetEffects())
    if (auto* purchase = dynamic_cast<const OnPurchaseEffect*>(effect.get());
        purchase && purchase->type == OnPurchaseEffect::TYPE::HEAL_CREW)
      offer.heal += purchase->total;
  return offer;
}

void MakeSeasonedPlayer(GameSettings& settings) {
  if (settings.locale.empty()) settings.locale = "en";
  std::vector<std::string> classes;
  for (int type = 1; type <= 6; ++type)
    classes.push_back(CrewData::ClassTitleName(static_cast<CrewData::CLASS_TYPE>(type)));
  settings.normalVictories = settings.hardVictories = settings.expertVictories = classes;
  for (const char* key : {"story", "start", "energy", "drawCard", "enemyAttack", "shop", "implant"})
    if (std::find(settings.tutorials.begin(), settings.tutorials.end(), key) == settings.tutorials.end())
      settings.tutorials.push_back(key);
}

std::unique_ptr<RunPolicy> RunPolicy::Make(const std::string& name, uint32_t seed) {
  if (name == "reasoned") return std::make_unique<ReasonedPolicy>(seed);
  if (name == "random") return std::make_unique<RandomPolicy>(seed);
  return nullptr;
}

size_t RunPolicy::ChooseAction(const std::vector<TurnAction>& actions) {
  if (notes_) notes_->Watch();
  return static_cast<size_t>(Note(static_cast<int>(DecideAction(actions))));
}

std::vector<int> RunPolicy::ChooseCrew(int available) {
  std::vector<int> crew = DecideCrew(available);
  for (int index : crew) Note(index);
  return crew;
}

std::vector<int> RunPolicy::CrewOrder(int count) {
  std::vector<int> order = DecideCrewOrder(count);
  for (int slot : order) Note(slot);
  return order;
}

size_t RunPolicy::ChooseOffer(const std::vector<Offer>& offers) {
  const size_t chosen = static_cast<size_t>(Note(static_cast<int>(DecideOffer(offers))));
  if (notes_) {
    std::vector<std::string> names;
    for (const Offer& offer : offers) names.push_back(offer.name);
    notes_->Offered(names, chosen);
  }
  return chosen;
}

int RunPolicy::ChoosePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck, int missing) {
  const int pick = Note(DecidePurchase(shelf, credits, weaponsInDeck, missing));
  if (notes_ && pick >= 0 && static_cast<size_t>(pick) < shelf.size())
    notes_->Bought(shelf[static_cast<size_t>(pick)].name);
  return pick;
}

bool RunPolicy::Restock(int credits, int restocksThisVisit) {
  return Note(DecideRestock(credits, restocksThisVisit) ? 1 : 0) != 0;
}

std::vector<int> RunPolicy::PickCards(const std::vector<Offer>& cards, int most, EditAction action) {
  std::vector<int> picks = DecidePicks(cards, most, action);
  Note(static_cast<int>(picks.size()));
  for (int pick : picks) Note(pick);
  return picks;
}

std::vector<int> RunPolicy::DrawThree(int available) {
  std::vector<int> open(static_cast<size_t>(std::max(available, 0)));
  std::iota(open.begin(), open.end(), 0);
  std::vector<int> crew;
  while (crew.size() < 3 && !open.empty()) {
    const size_t pick = static_cast<size_t>(Below(static_cast<int>(open.size())));
    crew.push_back(open[pick]);
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return crew;
}

bool RunPolicy::Hit(int score) {
  return Note(DecideHit(score) ? 1 : 0) != 0;
}

namespace {

// Damage bought with a point of energy; a free card counts as one point.
double PerEnergy(int damage, int cost) {
  return static_cast<double>(damage) / std::max(cost, 1);
}

double OfferScore(const Offer& offer) {
  return offer.damage * 2.0 + (offer.weapon ? 6 : 0) - offer.cost;
}

CardDataPtr FindCard(const std::string& name) {
  CollectionManager* collection = CollectionManager::instance;
  if (!collection || name.empty()) return nullptr;
  if (CardDataPtr card = collection->GetCardData(name)) return card;
  for (const CardDataPtr& item : collection->GetAllItems())
    if (item && item->GetName() == name) return item;
  return collection->GetVoucher(name);
}

// What an offer does for the crew, read from its record's effects: a card (or item) as played,
// a voucher as bought, an implant as installed. An offer with no record (a hero to take an
// implant) is read from what the screen shows of it.
double Worth(const Offer& offer, int missing = 0) {
  if (CardDataPtr card = FindCard(offer.name)) {
    if (card->GetCardType() == CardData::TYPE::VOUCHER) return appraisal::VoucherWorth(*card, missing);
    return appraisal::CardWorth(*card);
  }
  if (CollectionManager::instance && !offer.name.empty())
    if (CardEffectPtr implant = CollectionManager::instance->GetImplant(offer.name))
      return appraisal::ImplantWorth(*implant);
  return OfferScore(offer);
}

// The least a card must be worth for a place in the deck: a weaker one only thins the draws of
// the good ones.
constexpr double kWorthAPlace = 3;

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

size_t ReasonedPolicy::DecideAction(const std::vector<TurnAction>& actions) {
  size_t best = 0;
  double bestScore = -1e9;
  for (size_t i = 0; i < actions.size(); ++i) {
    const double score = Score(actions[i]);
    if (score > bestScore) best = i, bestScore = score;
  }
  return best;
}

std::vector<int> ReasonedPolicy::DecideCrew(int available) {
  // Any three: every class is someone's choice, and its runs should show how it fares.
  return DrawThree(available);
}

std::vector<int> ReasonedPolicy::DecideCrewOrder(int count) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 0);
  return order;
}

size_t ReasonedPolicy::DecideOffer(const std::vector<Offer>& offers) {
  size_t best = 0;
  double bestWorth = -1e9;
  for (size_t i = 0; i < offers.size(); ++i) {
    const double worth = Worth(offers[i]);
    if (worth > bestWorth) best = i, bestWorth = worth;
  }
  return best;
}

int ReasonedPolicy::DecidePurchase(const std::vector<Offer>& shelf, int credits, int weaponsInDeck,
                                   int missing) {
  int best = -1;
  double bestValue = 0;
  for (size_t i = 0; i < shelf.size(); ++i) {
    const Offer& offer = shelf[i];
    if (offer.price > credits) continue;
    // Healing first, while the crew lacks at least what it gives one hero.
    if (offer.voucher && offer.heal > 0 && missing >= offer.heal) return static_cast<int>(i);
    double worth = Worth(offer, missing);
    if (offer.weapon && weaponsInDeck < 6) worth += 5;
    if (worth < (offer.voucher ? 1 : kWorthAPlace)) continue;
    // The most worth for each credit.
    const double value = worth / std::max(offer.price, 1);
    if (value > bestValue) best = static_cast<int>(i), bestValue = value;
  }
  return best;
}

bool ReasonedPolicy::DecideRestock(int credits, int restocksThisVisit) {
  return restocksThisVisit < 2 && credits >= 25;
}

std::vector<int> ReasonedPolicy::DecidePicks(const std::vector<Offer>& cards, int most, EditAction action) {
  using TYPE = EditAction;
  std::vector<double> worth;
  for (const Offer& card : cards) worth.push_back(Worth(card));
  // A removal takes the weakest cards; an upgrade, a copy, a cheaper cost or a card to take, the
  // strongest (a cheaper cost the dearest of them). Paint changes nothing the crew needs.
  const bool remove = action == TYPE::REMOVE_CARD;
  if (action == TYPE::CHANGE_CARD_COLOR_RED || action == TYPE::CHANGE_CARD_COLOR_BLUE ||
      action == TYPE::CHANGE_CARD_COLOR_GREEN || action == TYPE::CHANGE_CARD_COLOR_YELLOW)
    most = 0;
  if (action == TYPE::REDUCE_CARD_COST)
    for (size_t i = 0; i < cards.size(); ++i) worth[i] += cards[i].cost > 0 ? 100.0 * cards[i].cost : -100.0;
  std::vector<int> order(cards.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const double wa = worth[static_cast<size_t>(a)], wb = worth[static_cast<size_t>(b)];
    return remove ? wa < wb : wa > wb;
  });
  order.resize(std::min<size_t>(order.size(), static_cast<size_t>(std::max(most, 0))));
  return order;
}

size_t RandomPolicy::DecideAction(const std::vector<TurnAction>& actions) {
  // The end of the turn (the last action) one time in ten while anything else is offered: a turn
  // ended at the first chance would rarely get past the first battle, and the soak would see
  // little of the run.
  const int others = static_cast<int>(actions.size()) - 1;
  if (others <= 0 || Below(10) == 0) return actions.size() - 1;
  return static_cast<size_t>(Below(others));
}

std::vector<int> RandomPolicy::DecideCrew(int available) {
  return DrawThree(available);
}

std::vector<int> RandomPolicy::DecideCrewOrder(int count) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 0);
  for (size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<size_t>(Below(static_cast<int>(i)))]);
  return order;
}

size_t RandomPolicy::DecideOffer(const std::vector<Offer>& offers) {
  return static_cast<size_t>(Below(static_cast<int>(offers.size())));
}

int RandomPolicy::DecidePurchase(const std::vector<Offer>& shelf, int credits, int, int) {
  std::vector<int> affordable;
  for (size_t i = 0; i < shelf.size(); ++i)
    if (shelf[i].price <= credits) affordable.push_back(static_cast<int>(i));
  // Stopping is one of the choices.
  const int pick = Below(static_cast<int>(affordable.size()) + 1);
  return pick < static_cast<int>(affordable.size()) ? affordable[static_cast<size_t>(pick)] : -1;
}

bool RandomPolicy::DecideRestock(int credits, int restocksThisVisit) {
  return restocksThisVisit < 2 && credits >= 5 && Below(3) == 0;
}

std::vector<int> RandomPolicy::DecidePicks(const std::vector<Offer>& cards, int most, EditAction) {
  std::vector<int> picked;
  for (size_t i = 0; i < cards.size() && static_cast<int>(picked.size()) < most; ++i)
    if (Below(2) == 0) picked.push_back(static_cast<int>(i));
  return picked;
}

bool RandomPolicy::DecideHit(int) {
  return Below(2) == 0;
}

int ReplayPolicy::Next(int lo, int hi, int fallback) {
  if (!departed_ && next_ < recorded_.size() && recorded_[next_] >= lo && recorded_[next_] <= hi)
    return recorded_[next_++];
  departed_ = true;
  return fallback;
}

size_t ReplayPolicy::DecideAction(const std::vector<TurnAction>& actions) {
  const int last = static_cast<int>(actions.size()) - 1;
  return static_cast<size_t>(Next(0, last, last));
}

std::vector<int> ReplayPolicy::DecideCrew(int available) {
  std::vector<int> crew;
  for (int i = 0; i < 3 && i < available; ++i) crew.push_back(Next(0, available - 1, i));
  return crew;
}

std::vector<int> ReplayPolicy::DecideCrewOrder(int count) {
  std::vector<int> order;
  for (int i = 0; i < count; ++i) order.push_back(Next(0, count - 1, i));
  return order;
}

size_t ReplayPolicy::DecideOffer(const std::vector<Offer>& offers) {
  return static_cast<size_t>(Next(0, static_cast<int>(offers.size()) - 1, 0));
}

int ReplayPolicy::DecidePurchase(const std::vector<Offer>& shelf, int, int, int) {
  return Next(-1, static_cast<int>(shelf.size()) - 1, -1);
}

bool ReplayPolicy::DecideRestock(int, int) {
  return Next(0, 1, 0) == 1;
}

std::vector<int> ReplayPolicy::DecidePicks(const std::vector<Offer>& cards, int most, EditAction) {
  const int count = Next(0, std::min(most, static_cast<int>(cards.size())), 0);
  std::vector<int> picks;
  for (int i = 0; i < count; ++i) picks.push_back(Next(0, static_cast<int>(cards.size()) - 1, 0));
  return picks;
}

bool ReplayPolicy::DecideHit(int) {
  return Next(0, 1, 0) == 1;
}

}  // namespace bot
