#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace artgen {

// The fifteen hero classes and the colours that mark each of them wherever a class is shown
// (portrait backdrops, outfits, class emblems).
enum class HeroClass {
  None,
  Warrior,
  Sharpshooter,
  Assassin,
  Guardian,
  Tactician,
  Pyromancer,
  Berserker,
  Alchemist,
  Commander,
  Forsaker,
  Gambler,
  Hacker,
  Juggernaut,
  Junker,
  Outcast,
  Droid,
};

struct ClassColors {
  uint8_t backDark, backLight;  // backdrop
  uint8_t cloth, trim;          // outfit
};

class Heraldry {
 public:
  // "WARRIOR" or "Warrior" (any case); "DROID" for the droid companions; None when unknown.
  static HeroClass Parse(std::string_view name);
  static std::string_view Name(HeroClass c);  // upper case, as in the class enum
  static ClassColors Colors(HeroClass c);
  static constexpr int kClassCount = 15;
};

}  // namespace artgen
