#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

// A keyword an effect carries for the rules that look for it ("SUPER_SHIELD", "LIFE_LINK", …). The
// record's text is read into a value once, when the record loads; a rule names the tag it asks
// for by its text, which becomes the value when the game is compiled (a misspelt name does not
// compile), so asking compares small numbers instead of strings.
class CardTag {
 public:
  // Every tag a rule asks for, and those content carries for its own purposes.
  static constexpr std::array<std::string_view, 30> names = {
      "",  // none
      "ATTACK_TWICE",
      "BOOST_ROBOT",
      "CLONES",
      "COPY_WEAPON",
      "HEALING",
      "INCREASE_HAND_SIZE",
      "JUNK_CHALLENGE",
      "LIFE_LINK",
      "NEXT_ROUND_TOUGH",
      "NO_BURN",
      "ONGOING_DISABLED",
      "ONGOING_DOUBLE",
      "ON_ATTACK_DOUBLE",
      "ON_EQUIP_DOUBLE",
      "REPAIR_ROBOT",
      "RESHUFFLE",
      "RESTRICT_DRAW_CARD",
      "RESTRICT_HAND_SIZE",
      "RETAIN_BLOCK",
      "REVIVE_ON_FALLEN",
      "STARTING_HAND_PLUS_ONE",
      "START_DRAW_THREE",
      "SUMMON",
      "SUPER_SHIELD",
      "TARGET_ALL",
      "THREE_CARD_LIMIT",
      "TURN_LIMIT",
      "TURN_LIMIT_CHALLENGE",
      "",  // a text no rule reads
  };

  constexpr CardTag() = default;
  // A rule's own tag: known at compile time.
  consteval CardTag(const char* name) : value_(Find(name)) {
    if (value_ == kNone || value_ == kOther) UnknownTagName();
  }

  // A record's tag text: no text is no tag, a text no rule knows is kept apart from every known
  // one (so it is never mistaken for one).
  static constexpr CardTag Read(std::string_view text) {
    CardTag tag;
    tag.value_ = text.empty() ? kNone : Find(text);
    return tag;
  }

  constexpr bool IsNone() const { return value_ == kNone; }
  constexpr std::string_view GetName() const { return names[value_]; }
  constexpr auto operator<=>(const CardTag&) const = default;

 private:
  static constexpr uint8_t kNone = 0;
  static constexpr uint8_t kOther = names.size() - 1;

  static constexpr uint8_t Find(std::string_view text) {
    for (uint8_t i = 1; i < kOther; ++i)
      if (names[i] == text) return i;
    return kOther;
  }
  // Not constexpr on purpose: reaching it while compiling a rule's tag stops the build.
  static void UnknownTagName();

  uint8_t value_ = kNone;
};
