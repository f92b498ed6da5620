#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Data/ContentLibrary.h"

class SaveData;

// The content catalog: loads records by folder on first use and keeps them for the life of the
// program, finds records by name for code that holds a saved name, and draws the random selections
// of the shop, rewards and card effects. The first catalog made becomes `instance`.
class CollectionManager {
 public:
  static CollectionManager* instance;

  // `registry` makes the effects the records name (StandardEffects::Registry for the game's).
  CollectionManager(std::filesystem::path resources, CardEffectRegistry registry);
  ~CollectionManager();
  CollectionManager(const CollectionManager&) = delete;
  CollectionManager& operator=(const CollectionManager&) = delete;

  CrewDataPtr GetCrewData(std::string_view name);
  // A saved card name: the record name, then ":"-separated upgrade tokens. Without tokens the shared
  // record is returned; with tokens, a fresh upgraded copy on every call.
  CardDataPtr GetCardData(std::string_view savedName);
  CardDataPtr GetVoucher(std::string_view name);
  CardEffectPtr GetImplant(std::string_view name);
  CardEffectPtr GetEnemyImplant(std::string_view name);
  WaveDataPtr GetWave(std::string_view name);
  EnemyDataPtr GetEnemyData(std::string_view name);

  std::vector<CardDataPtr> GetCardsForSale(const SaveData& saveData, int total);
  std::vector<CardDataPtr> GetVouchersForSale(SaveData& saveData);
  std::vector<CardDataPtr> GetItems(int total, bool includeCoins);
  std::vector<CardDataPtr> GetWeapons();
  std::vector<CardDataPtr> GetWeapons(CardData::WEAPON_TYPE weaponType);
  std::vector<CardEffectPtr> GetImplants(const SaveData& saveData);

  // The class record of one class: "Data/Crew/<Title>/<Title>" (the folder ignores letter case).
  ClassDataPtr GetClassData(CrewData::CLASS_TYPE classType);
  // A named list of sounds under "Data/Audio" ("BattleThemes", "BossThemes", "ShopThemes").
  AudioDataPtr GetAudio(std::string_view name);
  // An attack animation of Data/Animations by its record name; none when there is no such record.
  AnimationDataPtr GetAnimation(std::string_view name);

  // Folder loads for code that needs a folder the catalog keeps no list of (the run layout).
  ContentLibrary& GetLibrary() { return library_; }

  const std::vector<CrewDataPtr>& GetAllCrewData();
  const std::vector<CardEffectPtr>& GetCoreImplants();
  const std::vector<CardEffectPtr>& GetClassImplants();
  const std::vector<CardEffectPtr>& GetEnemyImplants();
  const std::vector<CardEffectPtr>& GetBossImplants();
  const std::vector<WaveDataPtr>& GetWaves();
  const std::vector<CardDataPtr>& GetAllItems();
  const std::vector<CardDataPtr>& GetCoreCards();
  const std::vector<CardDataPtr>& GetClassCards();
  const std::vector<CardDataPtr>& GetAllVouchers();
  const std::vector<CardDataPtr>& GetChallenges();
  const std::vector<EnemyDataPtr>& GetEnemies();

 private:
  template <typename T>
  struct Lazy {
    bool loaded = false;
    std::vector<T> list;
  };

  ContentLibrary library_;
  Lazy<CrewDataPtr> crewData;
  Lazy<CardEffectPtr> coreImplants;
  Lazy<CardEffectPtr> classImplants;
  Lazy<CardEffectPtr> enemyImplants;
  Lazy<CardEffectPtr> bossImplants;
  Lazy<WaveDataPtr> waves;
  Lazy<CardDataPtr> items;
  Lazy<CardDataPtr> coreCards;
  Lazy<CardDataPtr> classCards;
  Lazy<CardDataPtr> vouchers;
  Lazy<CardDataPtr> challenges;
  Lazy<EnemyDataPtr> enemies;
  // Cards by record name (the first of that name, core cards before class cards), made once: a
  // battle looks up every card of its deck by name.
  std::unordered_map<std::string_view, CardDataPtr> cardsByName_;
  // The animations by record name, made once: every battle looks its default hits up.
  std::unordered_map<std::string_view, AnimationDataPtr> animationsByName_;
  bool animationsIndexed_ = false;
};
