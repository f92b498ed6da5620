/*
 * Translates between Key values and their text names through one table whose index is the numeric
 * value of the key, so both directions share a single list.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "i",
    "j",
    "k",
    "l",
    "m",
    "n",
    "o",
    "p",
    "q",
    "r",
    "s",
    "t",
    "u",
    "v",
    "w",
    "x",
    "y",
    "z",
    "digit0",
    "digit1",
    "digit2",
    "digit3",
    "digit4",
    "digit5",
    "digit6",
    "digit7",
    "digit8",
    "digit9",
    "f1",
    "f2",
    "f3",
    "f4",
    "f5",
    "f6",
    "f7",
    "f8",
    "f9",
    "f10",
    "f11",
    "f12",
    "escape",
    "enter",
    "space",
    "tab",
    "backspace",
    "delete",
    "insert",
    "home",
    "end",
    "pageUp",
    "pageDown",
    "upArrow",
    "downArrow",
    "leftArrow",
    "rightArrow",
    "leftBracket",
    "rightBracket",
    "minus",
    "equals",
    "comma",
    "period",
    "slash",
    "backslash",
    "semicolon",
    "quote",
    "backquote",
    "leftShift",
    "rightShift",
    "leftCtrl",
    "rightCtrl",
    "leftAlt",
    "rightAlt",
    "leftMeta",
    "rightMeta",
    "capsLock",
    "numpad0",
    "numpad1",
    "numpad2",
    "numpad3",
    "numpad4",
    "numpad5",
    "numpad6",
    "numpad7",
    "numpad8",
    "numpad9",
    "numpadEnter",
    "numpadPlus",
    "numpadMinus",
    "numpadMultiply",
    "numpadDivide",
    "numpadPeriod",
};
// The array length is fixed, so a missing name would leave the last slot empty and fail this
// check; the order further up is kept by hand.
static_assert(kKeyNames.back() == "numpadPeriod", "one name per key, in the order of Key");
}  // namespace

std::string_view KeyName(Key key) {
  const auto index = static_cast<size_t>(key);
  // Index 26 gives "digit0", after the 26 letters; a value past the table gives an empty name
  // instead of reading out of bounds.
  return index < kKeyNames.size() ? kKeyNames[index] : std::string_view{};
}

// Linear search with an exact, case-sensitive match: "pageup" finds nothing, "pageUp" does.
std::optional<Key> ParseKeyName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace engine
