#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Cards/CardData.h"
#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"
#include "Data/AnimationData.h"
#include "Data/AudioData.h"
#include "Data/ClassData.h"
#include "Data/CrewData.h"
#include "Data/EnemyData.h"
#include "Data/PlayingCardData.h"
#include "Data/WaveData.h"
#include "engine/content/ContentIndex.h"
#include "engine/content/JsonReader.h"

// Reads the content records under <resources>/Data: one JSON file per record, each naming its kind.
// Every file is parsed once, every record is built once and then shared read-only. A record that
// refers to another names it ("NOVA"), or gives its path under Data/ ("Cards/Red/Junk") when names
// alone would be ambiguous. A broken record is reported (file and field) and left out; so is every
// record that refers to it. A number outside the range the game shows and uses (a cost of -1000000)
// breaks its record too. Folder loads are ordered by path and ignore letter case.
class ContentLibrary : private EffectReferences {
 public:
  enum class Kind {
    CardData,
    CardEffect,
    CrewData,
    ClassData,
    EnemyData,
    WaveData,
    PlayingCardData,
    AnimationData,
    AudioData
  };
  static constexpr int kindCount = 9;
  static const std::array<engine::EnumName<Kind>, kindCount> kindNames;

  ContentLibrary(std::filesystem::path resources, CardEffectRegistry registry);
  // Built records point into the parsed files: the library stays where it was made.
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;

  // Every record of one kind in `folder` ("Data/Cards") and below, in path order.
  std::vector<CardDataPtr> LoadCards(std::string_view folder);
  std::vector<CardEffectPtr> LoadEffects(std::string_view folder);
  std::vector<CrewDataPtr> LoadCrew(std::string_view folder);
  std::vector<ClassDataPtr> LoadClasses(std::string_view folder);
  std::vector<EnemyDataPtr> LoadEnemies(std::string_view folder);
  std::vector<WaveDataPtr> LoadWaves(std::string_view folder);
  std::vector<PlayingCardDataPtr> LoadPlayingCards(std::string_view folder);
  std::vector<AnimationDataPtr> LoadAnimations(std::string_view folder);
  std::vector<AudioDataPtr> LoadAudio(std::string_view folder);

  // The one record at `path` ("Data/Crew/Sharpshooter/Sharpshooter"), ignoring case; null when there
  // is none of that kind or it is broken.
  ClassDataPtr LoadClass(std::string_view path);
  AudioDataPtr LoadAudioList(std::string_view path);

  // Builds every record (the content check and the load benchmark use it).
  void LoadEverything();
  // Names used by more than one record of one kind: references to them are ambiguous.
  std::vector<std::string> FindDuplicateNames();
  std::size_t RecordCount();
  const engine::ContentProblems& GetProblems() const { return problems_; }
  const engine::ContentIndex& GetIndex();

 private:
  struct Slot {
    enum class State { Unbuilt, Building, Built, Broken } state = State::Unbuilt;
    std::shared_ptr<const void> record;
  };

  void EnsureIndex();
  std::shared_ptr<const void> Build(const engine::ContentFile& file);
  std::shared_ptr<const void> BuildRecord(Kind kind, const engine::ContentFile& file,
                                          engine::JsonReader& fields);
  // Resolves a reference by name or path; reported on `fields` when it does not resolve.
  std::shared_ptr<const void> Resolve(Kind kind, engine::JsonReader& fields, std::string_view key,
                                      const std::string& reference);
  template <typename T>
  std::shared_ptr<const T> Ref(Kind kind, engine::JsonReader& fields, std::string_view key);
  template <typename T>
  std::vector<std::shared_ptr<const T>> RefList(Kind kind, engine::JsonReader& fields, std::string_view key);
  template <typename T>
  std::vector<std::shared_ptr<const T>> LoadFolder(Kind kind, std::string_view folder);
  template <typename T>
  std::shared_ptr<const T> LoadOne(Kind kind, std::string_view path);

  std::shared_ptr<const CardData> ReadCard(const engine::ContentFile& file, engine::JsonReader& fields);
  CardEffectPtr ReadEffect(engine::JsonReader& fields, std::string name);
  // The references an effect class reads (EffectReferences).
  CardDataPtr Card(engine::JsonReader& fields, std::string_view key) override;
  AnimationDataPtr Animation(engine::JsonReader& fields, std::string_view key) override;
  std::vector<CardEffectPtr> ReadEffectList(engine::JsonReader& fields, std::string_view key);
  std::shared_ptr<const CardTarget> ReadTarget(engine::JsonReader& fields);
  std::shared_ptr<const CardPurchasable> ReadPurchasable(engine::JsonReader& fields);
  std::shared_ptr<const EnemyData> ReadEnemy(const engine::ContentFile& file, engine::JsonReader& fields);

  std::filesystem::path resources_;
  CardEffectRegistry registry_;
  engine::ContentProblems problems_;
  engine::ContentIndex index_;
  bool indexed_ = false;
  std::unordered_map<const engine::ContentFile*, Slot> slots_;
  std::array<std::unordered_map<std::string, std::vector<const engine::ContentFile*>>, kindCount> byName_;
};
