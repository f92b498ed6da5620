// The reasoned bot's choices between battles, read from the game's own records: what an offer does
// decides, not its place on the screen.
#include <gtest/gtest.h>

#include "Cards/Effects/StandardEffects.h"
#include "Utils/CollectionManager.h"
#include "bot/RunPolicy.h"

namespace {

bot::Offer Named(const std::string& name, int price = 0, bool voucher = false) {
  bot::Offer offer;
  offer.name = name;
  offer.price = price;
  offer.voucher = voucher;
  return offer;
}

class RunPolicyWorth : public ::testing::Test {
 protected:
  CollectionManager catalog{VEX_TEST_RESOURCES, StandardEffects::Registry()};
  bot::ReasonedPolicy policy{1};
};

TEST_F(RunPolicyWorth, RewardsAndImplantsAreTakenForWhatTheyDo) {
  struct Case {
    std::vector<std::string> offers;
    size_t taken;
  };
  const Case cases[] = {
      {{"Coin", "RepairKit", "Medkit"}, 2},      // health lost stays lost; coins win no battle
      {{"Coin", "Grenade"}, 1},                  // anything over a coin
      {{"ShieldEmitter", "EchoTrigger"}, 1},     // every attack twice over a little block
      {{"RationPack", "Tonic", "Flashpack"}, 0}  // the whole crew healed over one hero
  };
  for (const Case& c : cases) {
    std::vector<bot::Offer> offers;
    for (const auto& name : c.offers) offers.push_back(Named(name));
    EXPECT_EQ(policy.ChooseOffer(offers), c.taken) << c.offers.front() << ", " << c.offers.back();
  }
}

TEST_F(RunPolicyWorth, VouchersAreBoughtForWhatTheyGiveTheCrew) {
  // Coins, paint and a new boss win no battle: not bought however many credits are spare.
  const std::vector<bot::Offer> idle = {Named("CoinPurse", 40, true), Named("BluePaint", 10, true),
                                        Named("BountyBoard", 15, true)};
  EXPECT_EQ(policy.ChoosePurchase(idle, 200, 3, 0), -1);
  // An implant for 40 is bought; healing comes first while the crew lacks what it gives.
  std::vector<bot::Offer> shelf = {Named("CoinPurse", 40, true), Named("Cyberclinic", 40, true),
                                   Named("FieldMedic", 10, true)};
  shelf[2].heal = 6;
  EXPECT_EQ(policy.ChoosePurchase(shelf, 60, 3, 0), 1);
  EXPECT_EQ(policy.ChoosePurchase(shelf, 60, 3, 6), 2);
  EXPECT_EQ(policy.ChoosePurchase(shelf, 30, 3, 0), -1) << "nothing worth it within the credits";
}

}  // namespace
