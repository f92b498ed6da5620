#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cards/CardData.h"
#include "Cards/CardEffect.h"
#include "Data/CrewMember.h"

class SaveData;

// Card and fighter helpers used across the game: tags, rules texts and spoken descriptions.
class CardUtils {
 public:
  static bool HasTag(CardTag tag, const std::vector<CardEffectPtr>& effects);
  // A fighter's own effects, and whether any of several fighters has the tag. Written for whatever
  // has the fighter's `effects`, so these text helpers need nothing of the fighter's code.
  template <typename Fighter>
  static bool HasTag(CardTag tag, const Fighter& fighter) {
    return HasTag(tag, fighter.effects);
  }
  template <typename Fighter>
  static bool HasTag(CardTag tag, const std::vector<Fighter*>& fighters) {
    for (const Fighter* fighter : fighters)
      if (fighter && HasTag(tag, *fighter)) return true;
    return false;
  }

  static std::string GetDescription(const std::vector<CardEffectPtr>& effects);
  // `showCharges` false leaves the charges out: an enemy's move has none to count. The damage shows
  // green above `baseDamage` and red below it: the record's own damage when none is given (an
  // enemy's move records 0; its damage is drawn when the move is chosen).
  static std::string GetDescription(const CardData& cardData, int damage, int charges, bool showDamage,
                                    CardData::COLOR color, bool showColor, bool showCharges = true,
                                    std::optional<int> baseDamage = std::nullopt);
  static std::string GetAudioDescription(const CardData& cardData, CardData::COLOR color, int cost,
                                         int damage, int charges);
  static std::string GetShopAudioDescription(const CardData& cardData, const SaveData& saveData, bool sold);
  static std::string GetWeaponAudioDescription(const CardData& cardData, int damage, int charges);
  static std::string GetPositionText(int index);
  static int XpTillNextLevel(const CrewMember& crewMember);

  // The key's text, through the language service when there is one; the key itself otherwise.
  static std::string Translate(std::string_view key);
  static std::string TranslateTemplate(std::string_view text);
  // Replaces each "{0}", "{1}"... in order.
  static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
  static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
  static void Speak(std::string_view text);
  // "+3" or "-3": a sign and a number, as the pop-ups show them.
  static std::string Signed(char sign, int value);
};
