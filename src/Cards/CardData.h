#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Data/CrewData.h"
#include "engine/content/JsonReader.h"

class CardEffect;
class CardPurchasable;
class CardTarget;
class AnimationData;
class PersitentData;

// A card: weapons that heroes equip, action cards, items used up when played, and shop vouchers.
// The catalog's records are shared and never change; an upgraded card is a fresh copy.
class CardData {
 public:
  enum class COLOR { NONE = 0, RED = 1, GREEN = 2, BLUE = 3, YELLOW = 4 };
  enum class TYPE { WEAPON = 0, STANDARD = 1, ITEM = 2, VOUCHER = 3 };
  enum class WEAPON_TYPE { MELEE = 0, RANGED = 1, OTHER = 2, ARMOUR = 3 };
  // Where a card instance came from: a deck card goes back to the deck when it leaves play.
  enum class SOURCE { DECK = 0, PREVIEW = 1, OTHER = 2 };

  static const std::array<engine::EnumName<COLOR>, 5> colorNames;
  static const std::array<engine::EnumName<TYPE>, 4> typeNames;
  static const std::array<engine::EnumName<WEAPON_TYPE>, 4> weaponTypeNames;
  // "RED" for RED and so on; the names double as localization keys.
  static std::string ColorName(COLOR color);

  // The cards the rules recognise by name ("Junk", "Astra"), found once when the name is set so
  // rules asked every frame compare a value.
  enum class KNOWN { OTHER = 0, JUNK = 1, ASTRA = 2 };
  void SetName(std::string text);
  KNOWN GetKnown() const { return known; }

  // The name without the "(Clone)" marks that copies carry.
  std::string GetDisplayName() const;
  // The name as stored in a run's deck: the display name, then ":" and each upgrade token.
  std::string GetSaveDataName() const;

  TYPE GetCardType() const { return cardType; }
  COLOR GetColor() const { return color; }
  int GetCost() const { return cost; }
  CrewData::CLASS_TYPE GetClassType() const { return baseClassType; }
  const std::shared_ptr<const CardTarget>& GetTarget() const { return cardTarget; }
  const std::string& GetIcon() const { return icon; }
  const std::vector<std::shared_ptr<const CardEffect>>& GetEffects() const { return effects; }
  WEAPON_TYPE GetWeaponType() const { return weaponType; }
  int GetDamage() const { return damage; }
  int GetCharges() const { return charges; }
  bool IsUpgraded() const { return upgraded; }
  const std::string& GetName() const { return name; }

  const AnimationData* GetWeaponAnimation(const AnimationData* defaultRanged,
                                          const AnimationData* defaultMelee) const;
  // What a card's shop rules read of the run it would be sold in. The save data answers; a record
  // needs nothing else of the run, so the content records build and load without it.
  class Run {
   public:
    virtual const PersitentData& GetData() const = 0;
    // The wave name of the current sector's boss; empty when there is none.
    virtual std::string GetCurrentBoss() const = 0;
    virtual bool IsQuestMode() const = 0;
    // The catalog's record of a card as a deck stores it; null when there is none.
    virtual std::shared_ptr<const CardData> GetSavedCard(const std::string& saved) const = 0;

   protected:
    ~Run() = default;
  };
  bool CanPurchase(const Run& run) const;
  int GetPrice(const Run& run) const;
  // Stores the tokens and applies them in order; unknown tokens are kept and change nothing.
  void ApplyUpgrades(const std::vector<std::string>& mUpgrades);

  std::string name;  // set through SetName
  KNOWN known = KNOWN::OTHER;
  TYPE cardType = TYPE::STANDARD;
  int cost = 0;
  int price = 0;
  std::shared_ptr<const CardPurchasable> purchasable;
  CrewData::CLASS_TYPE baseClassType = CrewData::CLASS_TYPE::NONE;
  COLOR color = COLOR::NONE;
  std::string icon;
  std::shared_ptr<const CardTarget> cardTarget;
  std::vector<std::shared_ptr<const CardEffect>> effects;
  WEAPON_TYPE weaponType = WEAPON_TYPE::MELEE;
  int damage = 0;
  int charges = 0;
  std::vector<std::string> upgrades;
  bool upgraded = false;
};

using CardDataPtr = std::shared_ptr<const CardData>;
