/*
 * Decides from the state of a run whether a card may be offered. Simple rules read the run's data
 * directly, while the two deck rules look up each saved card until one matches.
 */
#include "Cards/CardPurchasable.h"

#include <algorithm>

#include "Data/PersitentData.h"

const std::array<engine::EnumName<CardPurchasable::TYPE>, 8> CardPurchasable::typeNames = {{
    {"ALWAYS", TYPE::ALWAYS},
    {"NEVER", TYPE::NEVER},
    {"AT_LEVEL", TYPE::AT_LEVEL},
    {"NOT_AFTER_BOSS", TYPE::NOT_AFTER_BOSS},
    {"CAN_REMOVE_CARDS", TYPE::CAN_REMOVE_CARDS},
    {"HAS_NON_UPGRADED_WEAPON", TYPE::HAS_NON_UPGRADED_WEAPON},
    {"IS_NOT_QUEST_MODE", TYPE::IS_NOT_QUEST_MODE},
    {"HAS_CARDS_NOT_X_COLOR", TYPE::HAS_CARDS_NOT_X_COLOR},
}};

bool CardPurchasable::CanPurchase(const CardData::Run& saveData) const {
  const PersitentData& run = saveData.GetData();
  switch (type) {
    case TYPE::ALWAYS:
      return true;
    case TYPE::NEVER:
    // AT_LEVEL refuses just like NEVER; `level` is not consulted.
    case TYPE::AT_LEVEL:
      return false;
    case TYPE::NOT_AFTER_BOSS:
      // Battle 0 refuses at once, before the boss is looked up.
      return run.battle != 0 && saveData.GetCurrentBoss() != "THE_PHANTOM";
    case TYPE::CAN_REMOVE_CARDS:
      // Needs at least 10 cards in the deck: 9 is refused.
      return run.difficulty.noCardRemoval != 1 && run.deck.size() > 9;
    case TYPE::IS_NOT_QUEST_MODE:
      return !saveData.IsQuestMode();
    case TYPE::HAS_NON_UPGRADED_WEAPON:
    case TYPE::HAS_CARDS_NOT_X_COLOR: {
      // One matching card is enough; an empty deck has none, so the answer is false.
      return std::any_of(run.deck.begin(), run.deck.end(), [&](const std::string& saved) {
        const CardDataPtr card = saveData.GetSavedCard(saved);
        // A saved name with no record is skipped and cannot satisfy either rule.
        if (!card) return false;
        if (type == TYPE::HAS_CARDS_NOT_X_COLOR) return card->GetColor() != color;
        return card->GetCardType() == CardData::TYPE::WEAPON && !card->IsUpgraded();
      });
    }
  }
  return false;
}
