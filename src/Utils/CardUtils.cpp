/*
 * Builds the texts shown and spoken for cards, along with small lookups on effects, positions and
 * crew levels. Words pass through Translate or TranslateTemplate, which hand back their input when
 * there is no LanguageManager, so the builders also work without one. The on-screen description is
 * assembled first and gets its colour tags for words afterwards, while the spoken ones add no tags
 * and separate their parts with commas. Nothing is kept between calls.
 */
#include "Utils/CardUtils.h"

#include <algorithm>
#include <cctype>

#include "Data/SaveData.h"
#include "Data/Values.h"
#include "Language/LanguageManager.h"
#include "engine/access/ScreenReader.h"

// Null entries are skipped, and an empty list has no tag.
bool CardUtils::HasTag(CardTag tag, const std::vector<CardEffectPtr>& effects) {
  for (const auto& effect : effects)
    if (effect && effect->GetCardTag() == tag) return true;
  return false;
}

std::string CardUtils::Translate(std::string_view key) {
  if (LanguageManager::instance) return LanguageManager::instance->GetTranslation(key);
  return std::string(key);
}

std::string CardUtils::TranslateTemplate(std::string_view text) {
  if (LanguageManager::instance) return LanguageManager::instance->TranslateTemplate(text);
  return std::string(text);
}

// Fills one placeholder per pass, from index 0 up, so a text inserted for {0} that itself holds
// {1} is filled by the next pass. Placeholders without an argument stay as they are.
std::string CardUtils::Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out(pattern);
  for (size_t i = 0; i < args.size(); ++i)
    out = ReplaceAll(out, std::string("{") + std::to_string(i) + "}", args[i]);
  return out;
}

std::string CardUtils::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty search text is found at every position, so the loop below would never end.
  if (from.empty()) return text;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Going on after the inserted text keeps a replacement that contains the searched text from
    // being replaced again: "a" to "aa" turns "a" into "aa" and stops.
    pos += to.size();
  }
  return text;
}

// The number keeps its own sign, so callers pass it without a minus: '-' with 3 gives "-3", but
// '-' with -3 gives "--3".
std::string CardUtils::Signed(char sign, int value) {
  std::string text(1, sign);
  text += std::to_string(value);
  return text;
}

void CardUtils::Speak(std::string_view text) {
  engine::ScreenReader::Get().Speak(text, true);
}

std::string CardUtils::GetDescription(const std::vector<CardEffectPtr>& effects) {
  std::string out;
  for (const auto& effect : effects) {
    if (!effect) continue;
    if (!out.empty()) out += " ";
    // Each effect gets its own full stop, and the space goes before all but the first: "A. B."
    out += TranslateTemplate(effect->GetDescription()) + ".";
  }
  return out;
}

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for a negative char, hence the cast. Going byte by byte keeps the length
  // unchanged, which ReplaceWord depends on.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Replaces every case-insensitive match of `word` by `replacement`.
std::string ReplaceWord(const std::string& text, const std::string& word, const std::string& replacement) {
  if (word.empty()) return text;
  // The lowered copies serve only to find matches; the pieces are cut from the original, so its
  // letter case survives outside the matches. Both have the same length, so an offset in one fits
  // the other.
  const std::string lowerText = Lower(text);
  const std::string lowerWord = Lower(word);
  std::string out;
  size_t pos = 0;
  while (true) {
    const size_t hit = lowerText.find(lowerWord, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out += replacement;
    pos = hit + word.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}

// Compares a current value with its base: 5 against 3 gives the first code, 2 against 3 the
// second, and equal values the last.
const char* CodeFor(int given, int base) {
  if (given > base) return "46c657";
  if (given < base) return "e40058";
  return "ffffff";
}

}  // namespace

std::string CardUtils::GetDescription(const CardData& cardData, int damage, int charges, bool showDamage,
                                      CardData::COLOR color, bool showColor, bool showCharges,
                                      std::optional<int> baseDamage) {
  std::string text;
  if (cardData.GetCardType() == CardData::TYPE::WEAPON) {
    const char* kind = cardData.GetWeaponType() == CardData::WEAPON_TYPE::RANGED   ? "RANGED_WEAPON"
                       : cardData.GetWeaponType() == CardData::WEAPON_TYPE::ARMOUR ? "ARMOUR"
                                                                                   : "MELEE_WEAPON";
    text += std::string("<color=#f8b800>") + Translate(kind) + "</color>\n";
    if (showDamage) {
      text += Translate("ATTACK") + ": <color=#" +
              CodeFor(damage, baseDamage.value_or(cardData.GetDamage())) + ">" + std::to_string(damage) +
              "</color>";
      if (showCharges)
        text += ", " + Translate("CHARGES") + ": <color=#" + CodeFor(charges, cardData.GetCharges()) + ">" +
                std::to_string(charges) + "</color>";
      text += "\n";
    }
  }
  text += GetDescription(cardData.GetEffects());
  if (showColor)
    text += std::string("\n") + Translate("COLOR") + ": " + Translate(CardData::ColorName(color));
  text =
      ReplaceWord(text, Translate("BURNT"), std::string("<color=#e40058>") + Translate("BURNT") + "</color>");
  text =
      ReplaceWord(text, Translate("BURN"), std::string("<color=#e40058>") + Translate("BURN") + "</color>");
  const std::pair<const char*, const char*> colours[] = {
      {"GREEN", "46c657"},     {"RED", "e40058"},     {"BLUE", "2cc9e4"},     {"YELLOW", "ecff2a"},
      {"GREEN_FEM", "46c657"}, {"RED_FEM", "e40058"}, {"BLUE_FEM", "2cc9e4"}, {"YELLOW_FEM", "ecff2a"}};
  for (const auto& [key, code] : colours) {
    const std::string word = Translate(key);
    // The spaces keep the word from matching inside a longer one and are put back around the tags.
    // They also prevent a second wrap when two keys translate to the same word, because after the
    // first pass it stands between tags, not spaces.
    text = ReplaceWord(text, std::string(" ") + word + " ",
                       std::string(" <color=#") + code + ">" + word + "</color> ");
  }
  return text;
}

std::string CardUtils::GetWeaponAudioDescription(const CardData& cardData, int damage, int charges) {
  std::string text;
  if (cardData.GetCardType() == CardData::TYPE::WEAPON) {
    text += Translate(cardData.GetWeaponType() == CardData::WEAPON_TYPE::RANGED ? "RANGED_WEAPON"
                                                                                : "MELEE_WEAPON");
    text += ",";
    text += Format("{0} {1}", {Translate("ATTACK"), std::to_string(damage)});
    // A negative count leaves the charges out; 0 is still spoken.
    if (charges >= 0) text += Format(", {0} {1}", {Translate("CHARGES"), std::to_string(charges)});
  }
  text += ",";
  text += GetDescription(cardData.GetEffects());
  return text;
}

namespace {

std::string ColourPart(CardData::COLOR color) {
  if (color != CardData::COLOR::NONE)
    return std::string(", ") + CardUtils::Translate("COLOR") + " " +
           CardUtils::Translate(CardData::ColorName(color)) + " ";
  return std::string(", ") + CardUtils::Translate("NO_COLOR") + " ";
}

}  // namespace

std::string CardUtils::GetAudioDescription(const CardData& cardData, CardData::COLOR color, int cost,
                                           int damage, int charges) {
  std::string text = Translate(cardData.GetDisplayName());
  text += ColourPart(color);
  text += Format(", {0} {1} ,", {Translate("ENERGY_COST"), std::to_string(cost)});
  text += GetWeaponAudioDescription(cardData, damage, charges);
  return text;
}

std::string CardUtils::GetShopAudioDescription(const CardData& cardData, const SaveData& saveData,
                                               bool sold) {
  std::string text = Translate(cardData.GetDisplayName());
  // A sold card is only named: price, colour, cost and effects are left out.
  if (sold) return text + ", " + Translate("SOLD");
  text += Format(", {0} {1}", {Translate("PRICE"), std::to_string(cardData.GetPrice(saveData))});
  // Vouchers are announced without colour and energy cost.
  if (cardData.GetCardType() != CardData::TYPE::VOUCHER) {
    text += ColourPart(cardData.GetColor());
    text += Format(", {0} {1} ,", {Translate("ENERGY_COST"), std::to_string(cardData.GetCost())});
  }
  text += GetWeaponAudioDescription(cardData, cardData.GetDamage(), cardData.GetCharges());
  return text;
}

std::string CardUtils::GetPositionText(int index) {
  if (index == 0) return Translate("TOP");
  if (index == 1) return Translate("MIDDLE");
  return Translate("BOTTOM");
}

int CardUtils::XpTillNextLevel(const CrewMember& crewMember) {
  const auto& t = Values::levelThresholds;
  // A level outside the table uses its nearest end: with five thresholds, level 7 reads index 4.
  // The result is negative once xp is past that threshold.
  const size_t index = static_cast<size_t>(std::clamp(crewMember.level, 0, static_cast<int>(t.size()) - 1));
  return t[index] - crewMember.xp;
}
