/*
 * Turns the JSON files under "Data" into shared read-only records, building each one on first
 * demand and keeping it for later callers. The loaders make sure the index exists, pick files from
 * it and hand them to Build, which tracks each file's state in `slots_`. A record that names
 * others has them built on the way through Resolve, so a single load can pull in a whole chain.
 * Bad content is collected in `problems_`, and the record concerned comes back as null or is left
 * out of the list.
 */
#include "Data/ContentLibrary.h"

#include <set>

#include "Cards/CardPurchasable.h"
#include "Cards/CardTarget.h"
#include "Cards/Targets/TargetAny.h"
#include "Cards/Targets/TargetCrew.h"
#include "Cards/Targets/TargetEnemies.h"
#include "Cards/Targets/TargetMeleeWeapons.h"
#include "Cards/Targets/TargetRangedWeapons.h"
#include "Cards/Targets/TargetWeapon.h"

using engine::ContentFile;
using engine::JsonReader;

namespace {
// The ranges the game can show and use. The cost badge and the damage and charge labels hold two
// digits; an effect's own numbers reach its rules text through "#" and are added to costs, damage,
// block and health, so they keep to two digits of either sign; prices have three. Sums of them stay
// far from the limits of an int.
constexpr int kMaxShown = 99;
constexpr int kMaxPrice = 999;
}  // namespace

// The rows have to stand in the order of the enum's values, because FindDuplicateNames uses one
// number as the index into both this table and `byName_`.
const std::array<engine::EnumName<ContentLibrary::Kind>, ContentLibrary::kindCount>
    ContentLibrary::kindNames = {{
        {"CardData", Kind::CardData},
        {"CardEffect", Kind::CardEffect},
        {"CrewData", Kind::CrewData},
        {"ClassData", Kind::ClassData},
        {"EnemyData", Kind::EnemyData},
        {"WaveData", Kind::WaveData},
        {"PlayingCardData", Kind::PlayingCardData},
        {"AnimationData", Kind::AnimationData},
        {"AudioData", Kind::AudioData},
    }};

// Only stores its arguments; the disk is first read by EnsureIndex.
ContentLibrary::ContentLibrary(std::filesystem::path resources, CardEffectRegistry registry)
    : resources_(std::move(resources)), registry_(std::move(registry)) {}

// Reads the folder once. The flag is set before the read, so problems found there are not added
// again by later calls. `byName_` and `slots_` hold addresses of the files inside `index_`, so the
// index must not be replaced or changed once it is filled.
void ContentLibrary::EnsureIndex() {
  if (indexed_) return;
  indexed_ = true;
  index_ = engine::ContentIndex::Read(resources_, "Data", problems_);
  for (const ContentFile& file : index_.Files()) {
    auto kind = engine::EnumFromName<Kind>(kindNames, file.kind);
    if (!kind) {
      problems_.Add(file.file.string(), "kind", "unknown kind \"" + file.kind + "\"");
      continue;
    }
    // Several files of one kind may share a name, so each name keeps a list. Resolve takes its
    // first entry and FindDuplicateNames reports the lists with more than one.
    byName_[static_cast<int>(*kind)][file.name].push_back(&file);
  }
}

// Fills the index first, so a caller can ask for it before loading anything.
const engine::ContentIndex& ContentLibrary::GetIndex() {
  EnsureIndex();
  return index_;
}

// Returns the record of one file, reading it on the first call only. The result has no type; the
// caller casts it according to the file's kind, which it must have checked.
std::shared_ptr<const void> ContentLibrary::Build(const ContentFile& file) {
  Slot& slot = slots_[&file];
  switch (slot.state) {
    case Slot::State::Built:
      return slot.record;
    case Slot::State::Broken:
    // A broken file is not read again, so its problems are listed once. Building means that the
    // request came from within this record's own references, and going on would recurse without
    // end.
    case Slot::State::Building:
      return nullptr;
    case Slot::State::Unbuilt:
      break;
  }
  auto kind = engine::EnumFromName<Kind>(kindNames, file.kind);
  // Files of unknown kind remain in the index, so LoadEverything still brings them here.
  // EnsureIndex has already reported them.
  if (!kind) {
    slot.state = Slot::State::Broken;
    return nullptr;
  }
  // Marked before any field is read, so a reference leading back here can be recognised while the
  // record is unfinished.
  slot.state = Slot::State::Building;
  engine::JsonRecord record(file.json, file.file.string(), problems_);
  // The numbers an effect class reads for itself.
  record.SetWholeNumberRange(-kMaxShown, kMaxShown);
  JsonReader fields = record.Root();
  // The kind is already known from the index. Reading the field counts it as used, so that
  // ReportUnknownFields does not complain about it.
  fields.Get("kind");
  std::shared_ptr<const void> built = BuildRecord(*kind, file, fields);
  // Has to follow BuildRecord, since only then have all the fields the record understands been
  // asked for.
  record.ReportUnknownFields();
  // `slots_` may have grown while references were built: look the slot up again.
  Slot& done = slots_[&file];
  // A record with any recorded failure is dropped whole, even when an object was made, so callers
  // do not receive one that is half filled.
  if (record.Failed() || !built) {
    done.state = Slot::State::Broken;
    return nullptr;
  }
  done.state = Slot::State::Built;
  done.record = built;
  return built;
}

// Finds the record a reference means and builds it if needed. A reference with a slash is a path
// below "Data", so "A/B" looks up "Data/A/B"; one without is a bare name, searched only among
// files of the wanted kind. Every failure is reported on the referring field, which is where the
// author of the content has to look.
std::shared_ptr<const void> ContentLibrary::Resolve(Kind kind, JsonReader& fields, std::string_view key,
                                                    const std::string& reference) {
  const std::string kindName(engine::EnumToName<Kind>(kindNames, kind));
  const ContentFile* file = nullptr;
  if (reference.find('/') != std::string::npos) {
    file = index_.Find("Data/" + reference);
    // A path can lead to a file of another kind. Treating it as not found protects the unchecked
    // casts in Ref and RefList.
    if (file && file->kind != kindName) file = nullptr;
  } else {
    const auto& named = byName_[static_cast<int>(kind)];
    auto it = named.find(reference);
    // With duplicate names the first file in index order wins; a path picks out a particular one.
    if (it != named.end()) file = it->second.front();
  }
  if (!file) {
    fields.Error(key, "no " + kindName + " named \"" + reference + "\"");
    return nullptr;
  }
  // Tested before Build, which returns null for a circular reference and for a broken record
  // alike. If enemy A lists B as a minion and B lists A, A is still Building when B's field is
  // resolved, and the error lands on B.
  if (slots_[file].state == Slot::State::Building) {
    fields.Error(key, "\"" + reference + "\" refers back to this record");
    return nullptr;
  }
  auto record = Build(*file);
  if (!record) fields.Error(key, "\"" + reference + "\" is broken");
  return record;
}

// Reads one reference. An absent field gives null without an error, so a caller that needs the
// field has to test Has itself. `T` must be the type BuildRecord makes for `kind`, as the cast is
// not checked.
template <typename T>
std::shared_ptr<const T> ContentLibrary::Ref(Kind kind, JsonReader& fields, std::string_view key) {
  const nlohmann::json* value = fields.Get(key);
  if (!value) return nullptr;
  if (!value->is_string()) {
    fields.Error(key, "expected a record name");
    return nullptr;
  }
  return std::static_pointer_cast<const T>(Resolve(kind, fields, key, value->get<std::string>()));
}

// Reads a list of references. Entries that fail are reported and skipped, so the result can be
// shorter than the JSON array and its positions may differ from those in the file.
template <typename T>
std::vector<std::shared_ptr<const T>> ContentLibrary::RefList(Kind kind, JsonReader& fields,
                                                              std::string_view key) {
  std::vector<std::shared_ptr<const T>> result;
  const auto elements = fields.Array(key);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // Keeps the position in the file for the message, such as "enemies[2]" for the third entry,
    // however many were skipped before it.
    const std::string elementKey = std::string(key) + "[" + std::to_string(i) + "]";
    if (!elements[i]->is_string()) {
      fields.Error(elementKey, "expected a record name");
      continue;
    }
    if (auto record = Resolve(kind, fields, elementKey, elements[i]->get<std::string>()))
      result.push_back(std::static_pointer_cast<const T>(record));
  }
  return result;
}

// Builds every file of one kind that the index selects for the folder, in the order the index
// gives them. Broken records are left out, so an empty result can mean either no files or none
// that could be built.
template <typename T>
std::vector<std::shared_ptr<const T>> ContentLibrary::LoadFolder(Kind kind, std::string_view folder) {
  EnsureIndex();
  std::vector<std::shared_ptr<const T>> result;
  for (const ContentFile* file : index_.Select(folder, engine::EnumToName<Kind>(kindNames, kind)))
    if (auto record = Build(*file)) result.push_back(std::static_pointer_cast<const T>(record));
  return result;
}

// Loads a single file by its path as the index knows it; unlike Resolve, it puts no "Data/" in
// front. A missing file or one of another kind gives null and adds no problem, so the caller has
// to handle null.
template <typename T>
std::shared_ptr<const T> ContentLibrary::LoadOne(Kind kind, std::string_view path) {
  EnsureIndex();
  const ContentFile* file = index_.Find(path);
  if (!file || file->kind != engine::EnumToName<Kind>(kindNames, kind)) return nullptr;
  return std::static_pointer_cast<const T>(Build(*file));
}

// In this and the following loaders the type and the Kind value must belong together, because the
// compiler cannot notice a mismatch behind the cast from void.
std::vector<CardDataPtr> ContentLibrary::LoadCards(std::string_view folder) {
  return LoadFolder<CardData>(Kind::CardData, folder);
}
std::vector<CardEffectPtr> ContentLibrary::LoadEffects(std::string_view folder) {
  return LoadFolder<CardEffect>(Kind::CardEffect, folder);
}
std::vector<CrewDataPtr> ContentLibrary::LoadCrew(std::string_view folder) {
  return LoadFolder<CrewData>(Kind::CrewData, folder);
}
std::vector<ClassDataPtr> ContentLibrary::LoadClasses(std::string_view folder) {
  return LoadFolder<ClassData>(Kind::ClassData, folder);
}
std::vector<EnemyDataPtr> ContentLibrary::LoadEnemies(std::string_view folder) {
  return LoadFolder<EnemyData>(Kind::EnemyData, folder);
}
std::vector<WaveDataPtr> ContentLibrary::LoadWaves(std::string_view folder) {
  return LoadFolder<WaveData>(Kind::WaveData, folder);
}
std::vector<PlayingCardDataPtr> ContentLibrary::LoadPlayingCards(std::string_view folder) {
  return LoadFolder<PlayingCardData>(Kind::PlayingCardData, folder);
}
std::vector<AnimationDataPtr> ContentLibrary::LoadAnimations(std::string_view folder) {
  return LoadFolder<AnimationData>(Kind::AnimationData, folder);
}
std::vector<AudioDataPtr> ContentLibrary::LoadAudio(std::string_view folder) {
  return LoadFolder<AudioData>(Kind::AudioData, folder);
}
ClassDataPtr ContentLibrary::LoadClass(std::string_view path) {
  return LoadOne<ClassData>(Kind::ClassData, path);
}
AudioDataPtr ContentLibrary::LoadAudioList(std::string_view path) {
  return LoadOne<AudioData>(Kind::AudioData, path);
}

// The returned records are ignored here: they stay in `slots_`, and the gain is that each file has
// been read and its problems collected. Files built earlier return at once.
void ContentLibrary::LoadEverything() {
  EnsureIndex();
  for (const ContentFile& file : index_.Files()) Build(file);
}

// Counts only what has been built so far, without broken files or files nobody has asked for. A
// total for the whole content needs LoadEverything first.
std::size_t ContentLibrary::RecordCount() {
  EnsureIndex();
  std::size_t count = 0;
  for (const auto& [file, slot] : slots_) count += slot.state == Slot::State::Built;
  return count;
}

// Lists names used by more than one file of the same kind; the same name in two different kinds is
// no duplicate, since bare references are looked up per kind. It needs the index only, so no
// record is built.
std::vector<std::string> ContentLibrary::FindDuplicateNames() {
  EnsureIndex();
  std::vector<std::string> result;
  for (int kind = 0; kind < kindCount; ++kind) {
    // The set puts the lines of one kind in alphabetical order, so the report does not depend on
    // how `byName_` is ordered. A line reads: kind, quoted name, then the paths separated by
    // commas.
    std::set<std::string> names;
    for (const auto& [name, files] : byName_[kind]) {
      if (files.size() < 2) continue;
      std::string where;
      for (const ContentFile* file : files) where += (where.empty() ? "" : ", ") + file->path;
      names.insert(std::string(kindNames[kind].name) + " \"" + name + "\": " + where);
    }
    result.insert(result.end(), names.begin(), names.end());
  }
  return result;
}

// Makes the object for one kind and fills it from `fields`. The name comes from the file, not from
// a field. Problems are noted through the reader while filling goes on, so one pass can report
// several of them; Build decides afterwards whether the object is kept.
std::shared_ptr<const void> ContentLibrary::BuildRecord(Kind kind, const ContentFile& file,
                                                        JsonReader& fields) {
  switch (kind) {
    case Kind::CardData:
      return ReadCard(file, fields);
    case Kind::CardEffect:
      return ReadEffect(fields, file.name);
    case Kind::CrewData: {
      auto crew = std::make_shared<CrewData>();
      crew->name = file.name;
      crew->portrait = fields.String("portrait");
      crew->race = fields.Enum<CrewData::RACE>("race", CrewData::raceNames, CrewData::RACE::HUMAN);
      crew->classType = fields.Enum<CrewData::CLASS_TYPE>("classType", CrewData::classTypeNames,
                                                          CrewData::CLASS_TYPE::NONE);
      return crew;
    }
    case Kind::ClassData: {
      auto record = std::make_shared<ClassData>();
      record->name = file.name;
      // Ref says nothing about an absent field, so the missing default portrait is reported here.
      if (!fields.Has("defaultCrewData")) fields.Error("defaultCrewData", "missing");
      record->defaultCrewData = Ref<CrewData>(Kind::CrewData, fields, "defaultCrewData");
      record->allCrew = RefList<CrewData>(Kind::CrewData, fields, "allCrew");
      // Also reached when portraits are listed but none of them could be resolved, because RefList
      // drops those.
      if (record->allCrew.empty()) fields.Error("allCrew", "a class needs at least one portrait");
      record->startingDeck = RefList<CardData>(Kind::CardData, fields, "startingDeck");
      return record;
    }
    case Kind::EnemyData:
      return ReadEnemy(file, fields);
    case Kind::WaveData: {
      auto wave = std::make_shared<WaveData>();
      wave->name = file.name;
      wave->enemies = RefList<EnemyData>(Kind::EnemyData, fields, "enemies");
      wave->shuffle = fields.Bool("shuffle");
      return wave;
    }
    case Kind::PlayingCardData: {
      auto card = std::make_shared<PlayingCardData>();
      card->name = file.name;
      card->suit = fields.Enum<PlayingCardData::SUIT>("suit", PlayingCardData::suitNames,
                                                      PlayingCardData::SUIT::HEARTS);
      card->value = fields.Int("value", 0, 1, 11);  // an ace counts 11
      card->sprite = fields.String("sprite");
      return card;
    }
    case Kind::AnimationData: {
      auto animation = std::make_shared<AnimationData>();
      animation->name = file.name;
      animation->sourceAnimation = fields.String("sourceAnimation");
      animation->targetAnimation = fields.String("targetAnimation");
      animation->soundEffect = fields.String("soundEffect");
      return animation;
    }
    case Kind::AudioData: {
      auto audio = std::make_shared<AudioData>();
      audio->name = file.name;
      const auto sounds = fields.Array("sounds");
      for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (!sounds[i]->is_object()) {
          // A malformed entry is reported under its own position and the rest of the list is still
          // read.
          fields.Error("sounds[" + std::to_string(i) + "]", "expected an object");
          continue;
        }
        JsonReader entry = fields.Element("sounds", i, *sounds[i]);
        Sound sound;
        sound.name = entry.RequiredString("name");
        sound.clip = entry.String("clip");
        sound.volume = entry.Float("volume", 1, 0, 1);
        sound.pitch = entry.Float("pitch", 1, 0.5f, 2);
        // Half the variance either way keeps the pitch above 0.
        sound.pitchVariance = entry.Float("pitchVariance", 0.1f, 0, 0.5f);
        sound.delay = entry.Float("delay", 0, 0, 10);
        sound.loop = entry.Bool("loop", false);
        audio->sounds.push_back(std::move(sound));
      }
      return audio;
    }
  }
  // Reached only by a value outside the listed kinds; Build treats the null as a broken record.
  return nullptr;
}

// Fills a card from its fields, building the effects it refers to on the way. The card type has to
// be present, while the other fields fall back to the defaults given here.
std::shared_ptr<const CardData> ContentLibrary::ReadCard(const ContentFile& file, JsonReader& fields) {
  auto card = std::make_shared<CardData>();
  card->SetName(file.name);
  if (!fields.Has("cardType")) fields.Error("cardType", "missing");
  card->cardType = fields.Enum<CardData::TYPE>("cardType", CardData::typeNames, CardData::TYPE::STANDARD);
  card->cost = fields.Int("cost", 0, 0, kMaxShown);
  card->price = fields.Int("price", 0, 0, kMaxPrice);
  card->purchasable = ReadPurchasable(fields);
  card->baseClassType = fields.Enum<CrewData::CLASS_TYPE>("baseClassType", CrewData::classTypeNames,
                                                          CrewData::CLASS_TYPE::NONE);
  card->color = fields.Enum<CardData::COLOR>("color", CardData::colorNames, CardData::COLOR::NONE);
  card->icon = fields.String("icon");
  card->cardTarget = ReadTarget(fields);
  card->effects = ReadEffectList(fields, "effects");
  card->weaponType = fields.Enum<CardData::WEAPON_TYPE>("weaponType", CardData::weaponTypeNames,
                                                        CardData::WEAPON_TYPE::MELEE);
  card->damage = fields.Int("damage", 0, 0, kMaxShown);
  card->charges = fields.Int("charges", 0, 0, kMaxShown);
  // Records carry no upgrades; a saved card name brings its own (CollectionManager.GetCardData).
  if (fields.Has("upgrades")) card->ApplyUpgrades(fields.StringList("upgrades"));
  // Written after ApplyUpgrades, so an explicit value in the record has the last word on this
  // flag.
  if (fields.Has("upgraded")) card->upgraded = fields.Bool("upgraded");
  return card;
}

// Makes an effect of the class named in the JSON and then fills in the fields all effects share.
// It serves effect files, which pass their file name, as well as effects written inside a card or
// enemy, which have no name of their own.
CardEffectPtr ContentLibrary::ReadEffect(JsonReader& fields, std::string name) {
  const std::string className = fields.String("class", "CardEffect");
  // The registry gets the same reader, so an effect class can take its own fields from it, and
  // this library, so it can look up other records.
  std::shared_ptr<CardEffect> effect = registry_.Create(className, fields, *this);
  if (!effect) {
    // Without an object the shared fields cannot be stored, so reading stops at the unknown class.
    fields.Error("class", "unknown effect class \"" + className + "\"");
    return nullptr;
  }
  effect->name = std::move(name);
  effect->icon = fields.String("icon");
  effect->price = fields.Int("price", 0, 0, kMaxPrice);
  effect->classType =
      fields.Enum<CrewData::CLASS_TYPE>("classType", CrewData::classTypeNames, CrewData::CLASS_TYPE::NONE);
  effect->description = fields.String("description");
  effect->SetTag(fields.String("tag"));
  return effect;
}

// Builds the card on demand through Ref, so an absent field gives null without an error, and a
// card that leads back to the record being read is reported as circular.
CardDataPtr ContentLibrary::Card(JsonReader& fields, std::string_view key) {
  return Ref<CardData>(Kind::CardData, fields, key);
}

AnimationDataPtr ContentLibrary::Animation(JsonReader& fields, std::string_view key) {
  return Ref<AnimationData>(Kind::AnimationData, fields, key);
}

// Reads effects given in either of two forms, which may be mixed in one list. A string names an
// effect file, whose single record is shared by everyone who refers to it; an object describes an
// effect made for this list alone. Entries that fail are left out.
std::vector<CardEffectPtr> ContentLibrary::ReadEffectList(JsonReader& fields, std::string_view key) {
  std::vector<CardEffectPtr> result;
  const auto elements = fields.Array(key);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const nlohmann::json& element = *elements[i];
    const std::string elementKey = std::string(key) + "[" + std::to_string(i) + "]";
    CardEffectPtr effect;
    if (element.is_string()) {
      // An effect of its own file, named like an implant.
      effect = std::static_pointer_cast<const CardEffect>(
          Resolve(Kind::CardEffect, fields, elementKey, element.get<std::string>()));
    } else if (element.is_object()) {
      JsonReader inner = fields.Element(key, i, element);
      effect = ReadEffect(inner, "");
    } else {
      fields.Error(elementKey, "expected an effect object or an effect record name");
    }
    if (effect) result.push_back(std::move(effect));
  }
  return result;
}

// Accepts no field, a class name, or an object with a class and an optional `targetRequired`.
// Naming "CardTarget" is not the same as leaving the field out: the name keeps `targetRequired`
// true, while the absent field sets it to false.
std::shared_ptr<const CardTarget> ContentLibrary::ReadTarget(JsonReader& fields) {
  std::string className;
  bool targetRequired = true;
  const nlohmann::json* value = fields.Get("cardTarget");
  if (!value) return std::make_shared<CardTarget>(false);  // played without a target
  if (value->is_string()) {
    className = value->get<std::string>();
  } else if (value->is_object()) {
    // The value was just found to be an object, so the reader can be used without testing it.
    auto inner = fields.Object("cardTarget");
    className = inner->RequiredString("class");
    targetRequired = inner->Bool("targetRequired", true);
  } else {
    fields.Error("cardTarget", "expected a target class name or object");
    return nullptr;
  }
  if (className == "CardTarget") return std::make_shared<CardTarget>(targetRequired);
  if (className == "TargetAny") return std::make_shared<TargetAny>(targetRequired);
  if (className == "TargetCrew") return std::make_shared<TargetCrew>(targetRequired);
  if (className == "TargetEnemies") return std::make_shared<TargetEnemies>(targetRequired);
  if (className == "TargetWeapon") return std::make_shared<TargetWeapon>(targetRequired);
  if (className == "TargetMeleeWeapons") return std::make_shared<TargetMeleeWeapons>(targetRequired);
  if (className == "TargetRangedWeapons") return std::make_shared<TargetRangedWeapons>(targetRequired);
  fields.Error("cardTarget", "unknown target class \"" + className + "\"");
  return nullptr;
}

// Reads when a card can be bought. An absent field gives null without an error. A plain string
// sets only the type and leaves level and colour as CardPurchasable initialises them; an object
// can set all three.
std::shared_ptr<const CardPurchasable> ContentLibrary::ReadPurchasable(JsonReader& fields) {
  const nlohmann::json* value = fields.Get("purchasable");
  if (!value) return nullptr;
  auto rule = std::make_shared<CardPurchasable>();
  if (value->is_string()) {
    rule->type = fields.Enum<CardPurchasable::TYPE>("purchasable", CardPurchasable::typeNames,
                                                    CardPurchasable::TYPE::NEVER);
    return rule;
  }
  // Whatever is not a string ends up here, and a value that yields no object reader gives null.
  auto inner = fields.Object("purchasable");
  if (!inner) return nullptr;
  if (!inner->Has("type")) inner->Error("type", "missing");
  rule->type =
      inner->Enum<CardPurchasable::TYPE>("type", CardPurchasable::typeNames, CardPurchasable::TYPE::NEVER);
  rule->level = inner->Int("level", 0, 0, kMaxShown);
  rule->color = inner->Enum<CardData::COLOR>("color", CardData::colorNames, CardData::COLOR::NONE);
  return rule;
}

// Fills an enemy from its fields. Minions are enemies too, so reading one can build others first;
// an enemy that lists itself, directly or through its minions, is caught in Resolve.
std::shared_ptr<const EnemyData> ContentLibrary::ReadEnemy(const ContentFile& file, JsonReader& fields) {
  auto enemy = std::make_shared<EnemyData>();
  enemy->name = file.name;
  enemy->portrait = fields.String("portrait");
  enemy->healthLevel = fields.Enum<EnemyData::HEALTH_LEVEL>("healthLevel", EnemyData::healthLevelNames,
                                                            EnemyData::HEALTH_LEVEL::LOW);
  enemy->minions = RefList<EnemyData>(Kind::EnemyData, fields, "minions");
  enemy->autoSwitching = fields.Bool("autoSwitching", true);
  enemy->randomiseOrder = fields.Bool("randomiseOrder", false);
  const auto weapons = fields.Array("weapons");
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (!weapons[i]->is_object()) {
      fields.Error("weapons[" + std::to_string(i) + "]", "expected an object");
      continue;
    }
    JsonReader entry = fields.Element("weapons", i, *weapons[i]);
    EnemyWeapon weapon;
    // As with a class's default portrait, Ref would pass over the absent card in silence.
    if (!entry.Has("cardData")) entry.Error("cardData", "missing");
    weapon.cardData = Ref<CardData>(Kind::CardData, entry, "cardData");
    weapon.damageType = entry.Enum<EnemyWeapon::DAMAGE_TYPE>("damageType", EnemyWeapon::damageTypeNames,
                                                             EnemyWeapon::DAMAGE_TYPE::RANDOM);
    weapon.damage = entry.Int("damage", 0, 0, kMaxShown);
    enemy->weapons.push_back(std::move(weapon));
  }
  enemy->isBoss = fields.Bool("isBoss", false);
  enemy->effects = ReadEffectList(fields, "effects");
  return enemy;
}
