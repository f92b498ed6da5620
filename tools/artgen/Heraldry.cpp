/*
 * Converts class names to enum values and back, and gives each class its four colours. Parse and
 * Name share one table indexed by the enum value, while Colors uses its own switch.
 */
#include "artgen/Heraldry.h"

#include <cctype>
#include <string>

#include "artgen/Palette.h"

namespace artgen {

namespace {
// The order must match HeroClass, since positions are cast to and from its values.
constexpr std::array<std::string_view, 17> kNames = {
    "NONE",       "WARRIOR",    "SHARPSHOOTER", "ASSASSIN",  "GUARDIAN", "TACTICIAN",
    "PYROMANCER", "BERSERKER",  "ALCHEMIST",    "COMMANDER", "FORSAKER", "GAMBLER",
    "HACKER",     "JUGGERNAUT", "JUNKER",       "OUTCAST",   "DROID"};
}

// The search starts at 1 because None is the fallback anyway. "droid" becomes "DROID", matches
// index 16 and gives HeroClass::Droid.
HeroClass Heraldry::Parse(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (size_t i = 1; i < kNames.size(); ++i) {
    if (kNames[i] == upper) return static_cast<HeroClass>(i);
  }
  return HeroClass::None;
}

// There is no range check, so the value must be one of the enumerators.
std::string_view Heraldry::Name(HeroClass c) {
  return kNames[static_cast<size_t>(c)];
}

// Each list fills ClassColors in member order: backDark, backLight, cloth, trim.
ClassColors Heraldry::Colors(HeroClass c) {
  switch (c) {
    case HeroClass::Warrior:
      return {Wine, Crimson, Steel, Red};
    case HeroClass::Sharpshooter:
      return {Navy, Blue, Brown, Tan};
    case HeroClass::Assassin:
      return {Night, Plum, Slate, Violet};
    case HeroClass::Guardian:
      return {Navy, Teal, Fog, Sky};
    case HeroClass::Tactician:
      return {Slate, Steel, Navy, Cyan};
    case HeroClass::Pyromancer:
      return {Rust, Amber, Crimson, Gold};
    case HeroClass::Berserker:
      return {Wine, Red, Brown, Crimson};
    case HeroClass::Alchemist:
      return {Forest, Green, Mist, Lime};
    case HeroClass::Commander:
      return {Navy, Slate, Blue, Gold};
    case HeroClass::Forsaker:
      return {Night, Steel, Ash, Fog};
    case HeroClass::Gambler:
      return {Plum, Wine, Wine, Gold};
    case HeroClass::Hacker:
      return {Night, Forest, Slate, Lime};
    case HeroClass::Juggernaut:
      return {Slate, Rust, Steel, Amber};
    case HeroClass::Junker:
      return {Umber, Brown, Brown, Amber};
    case HeroClass::Outcast:
      return {Rust, Amber, Tan, Crimson};
    case HeroClass::Droid:
      return {Night, Teal, Fog, Cyan};
    // None leaves the switch for the neutral colours below. Without a default label, compilers can
    // warn when a new class has no case.
    case HeroClass::None:
      break;
  }
  return {Night, Slate, Ash, Fog};
}

}  // namespace artgen
