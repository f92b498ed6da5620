#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CollectionManager;
class SaveData;
struct CrewMember;

// The run's implants, as rules: an offer of up to three the crew has none of, the one chosen
// waiting in the run, and a waiting one fitted to a hero. What shows them is the implant chooser
// and the crew overlay; a bot plays them with no screen.
class ImplantChoice {
 public:
  static constexpr std::size_t kOffered = 3;

  // Up to three implants neither waiting nor fitted, in the generator's order; none when every
  // one is owned.
  static std::vector<std::string> Offer(const SaveData& save, CollectionManager& catalog);
  // The offer after a boss battle, drawn from the run's place (SaveData::ImplantSeed).
  static std::vector<std::string> OfferAfterBoss(const SaveData& save, CollectionManager& catalog);
  // The chosen implant waits in the run; an empty name (nothing left to offer) adds nothing.
  static bool Choose(SaveData& save, const std::string& name);
  // Fits a waiting implant to `member`, in place of any it had (one per hero, the old one is gone
  // for good). False, changing nothing, when `name` is not waiting.
  static bool Install(SaveData& save, CrewMember& member, const std::string& name);
};
