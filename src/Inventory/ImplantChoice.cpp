/*
 * Moves implants from the catalogue to an offer, from there to the run's waiting list, and finally
 * to a crew member. Offering leaves the save as it is; Choose and Install change it. Install
 * accepts only a name that is on the waiting list.
 */
#include "Inventory/ImplantChoice.h"

#include <algorithm>

#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Random.h"

std::vector<std::string> ImplantChoice::Offer(const SaveData& save, CollectionManager& catalog) {
  std::vector<std::string> offers;
  for (const auto& implant : catalog.GetImplants(save)) {
    if (offers.size() == kOffered) break;
    if (implant) offers.push_back(implant->GetName());
  }
  return offers;
}

std::vector<std::string> ImplantChoice::OfferAfterBoss(const SaveData& save, CollectionManager& catalog) {
  // Seeding must come before the offer is drawn; a seed of 0 leaves the generator's sequence as it
  // is.
  if (const uint32_t seed = save.ImplantSeed()) engine::Random::Seed(seed);
  return Offer(save, catalog);
}

bool ImplantChoice::Choose(SaveData& save, const std::string& name) {
  if (name.empty()) return false;
  return SaveJson::Add(save.GetData().implants, name, "waiting implants");
}

bool ImplantChoice::Install(SaveData& save, CrewMember& member, const std::string& name) {
  auto& waiting = save.GetData().implants;
  const auto it = std::find(waiting.begin(), waiting.end(), name);
  if (it == waiting.end()) return false;
  // `name` may be the waiting entry itself: taken before the entry goes.
  std::string fitted = name;
  // Removes one entry only.
  waiting.erase(it);
  member.implants = {std::move(fitted)};
  return true;
}
