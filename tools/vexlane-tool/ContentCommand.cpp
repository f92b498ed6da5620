#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Cards/CardEffect.h"
#include "Data/SaveData.h"
#include "Language/LanguageManager.h"
#include "ToolCommands.h"
#include "ToolOptions.h"
#include "Utils/CollectionManager.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Collects what is wrong with the shipping content; prints everything at the end.
class ContentCheck {
 public:
  explicit ContentCheck(std::filesystem::path resources)
      : resources_(std::move(resources)), catalog_(resources_) {}

  int Run() {
    ContentLibrary& library = catalog_.GetLibrary();
    library.LoadEverything();
    for (const auto& duplicate : library.FindDuplicateNames()) Problem("names used twice: " + duplicate);
    CheckRequiredRecords();
    CheckRuns();
    CheckLanguages();
    CheckSprites();

    const std::size_t loadProblems = library.GetProblems().Count();
    for (const auto& problem : library.GetProblems().All())
      std::printf("problem: %s\n", problem.ToString().c_str());
    for (const auto& problem : problems_) std::printf("problem: %s\n", problem.c_str());
    const std::size_t total = loadProblems + problems_.size();
    std::printf("content check: %zu records in %zu files, %zu keys in %zu languages: %s\n",
                library.RecordCount(), library.GetIndex().Files().size(), keys_.size(), languages_,
                total ? "FAILED" : "ok");
    if (total) std::printf("%zu problem%s\n", total, total == 1 ? "" : "s");
    return total ? 1 : 0;
  }

 private:
  void Problem(std::string text) { problems_.push_back(std::move(text)); }
  void Key(const std::string& key) { keys_.insert(key); }
  void Template(const std::string& text) {
    for (const auto& key : LanguageManager::TemplateKeys(text)) Key(key);
  }

  void CheckRequiredRecords() {
    for (const char* title :
         {"Sharpshooter", "Warrior", "Tactician", "Assassin", "Pyromancer", "Berserker"}) {
      auto classData = catalog_.GetLibrary().LoadClass(std::string("Data/Crew/") + title + "/" + title);
      if (!classData) Problem(std::string("no class record Data/Crew/") + title + "/" + title);
    }
    for (const auto& name : GameSettings{}.unlockedCrew)
      if (!catalog_.GetCrewData(name)) Problem("the default hero " + name + " has no CrewData");
    if (!catalog_.GetWave("BASIC")) Problem("no wave named BASIC");
    for (const char* boss : {"THE_PHANTOM", "MERCER"}) {
      bool found = false;
      for (const auto& wave : catalog_.GetLibrary().LoadWaves("Data/Waves/Bosses"))
        found |= wave->GetName() == boss;
      if (!found) Problem(std::string("no boss wave named ") + boss);
    }
    for (const auto& wave : catalog_.GetLibrary().LoadWaves("Data/Waves/Bosses")) {
      auto boss = catalog_.GetEnemyData(wave->GetName());
      if (!boss)
        Problem("the boss wave " + wave->GetName() + " has no enemy of the same name");
      else if (!boss->IsBoss())
        Problem("the enemy " + wave->GetName() + " of a boss wave is not a boss");
    }
    for (const char* effect : {"Clone", "TurnLimit"})
      if (!catalog_.GetEnemyImplant(effect)) Problem(std::string("no boss effect named ") + effect);
    for (const char* item : {"Loot", "Coin"}) {
      bool found = false;
      for (const auto& card : catalog_.GetAllItems()) found |= card->GetName() == item;
      if (!found) Problem(std::string("no item named ") + item);
    }
    if (!catalog_.GetLibrary().GetIndex().Find("Data/Cards/Red/Junk")) Problem("no card Data/Cards/Red/Junk");
    for (const char* list : {"BattleThemes", "BossThemes", "ShopThemes", "SoundEffects"})
      if (!catalog_.GetAudio(list)) Problem(std::string("no sound list Data/Audio/") + list);
    if (catalog_.GetLibrary().LoadPlayingCards("Data/PlayingCards").size() != 52)
      Problem("the blackjack deck does not have 52 cards");
  }

  // Every picture a record names must be among the built sprites (generated or drawn).
  void CheckSprites() {
    auto& library = catalog_.GetLibrary();
    auto check = [this](const std::string& sprite, const std::string& owner) {
      if (sprite.empty()) return;
      if (!std::filesystem::exists(resources_ / "Sprites" / (sprite + ".png")))
        Problem("no sprite " + sprite + " (named by " + owner + ")");
    };
    for (const auto& crew : library.LoadCrew("Data")) check(crew->GetPortrait(), crew->GetName());
    for (const auto& enemy : library.LoadEnemies("Data")) check(enemy->GetPortrait(), enemy->GetName());
    for (const auto& card : library.LoadCards("Data")) {
      check(card->GetIcon(), card->GetName());
      for (const auto& effect : card->GetEffects()) check(effect->GetIcon(), card->GetName());
    }
    for (const auto& effect : library.LoadEffects("Data")) check(effect->GetIcon(), effect->GetName());
    for (const auto& card : library.LoadPlayingCards("Data/PlayingCards"))
      check(card->GetSprite(), card->GetName());
  }

  // Every difficulty must lay out a whole run, with and without the screen reader.
  void CheckRuns() {
    std::vector<CrewDataPtr> members;
    for (const char* name : {"NOVA", "RYDER", "RUSH"})
      if (auto crew = catalog_.GetCrewData(name)) members.push_back(crew);
    if (members.size() != 3) return;
    for (bool reader : {false, true}) {
      engine::ScreenReader::Get().SetActive(reader, false);
      for (int level = 0; level < 4; ++level) {
        SaveData saveData;
        engine::Random::Seed(static_cast<uint32_t>(level));
        if (!saveData.NewGame(members, *DifficultySettings::Preset(level), "standard", 0))
          Problem("no run can be laid out on " + DifficultySettings::LevelKey(level) +
                  (reader ? " with the screen reader" : ""));
        else if (!saveData.RerollBoss())
          Problem("no boss to reroll to on " + DifficultySettings::LevelKey(level));
      }
    }
    engine::ScreenReader::Get().SetActive(false, false);
  }

  void CheckLanguages() {
    auto& library = catalog_.GetLibrary();
    for (const auto& card : library.LoadCards("Data")) {
      Key(card->GetDisplayName());
      for (const auto& effect : card->GetEffects()) Template(effect->GetDescription());
    }
    for (const auto& effect : library.LoadEffects("Data")) {
      Key(effect->GetName());
      Template(effect->GetDescription());
    }
    for (const auto& enemy : library.LoadEnemies("Data")) {
      Key(enemy->GetName());
      if (enemy->IsBoss()) Key(enemy->GetName() + "_DESCRIPTION");
      for (const auto& effect : enemy->GetEffects()) Template(effect->GetDescription());
    }
    for (const auto& wave : library.LoadWaves("Data")) Key(wave->GetName());
    std::set<CrewData::CLASS_TYPE> classes;
    for (const auto& crew : library.LoadCrew("Data")) {
      Key(crew->GetName());
      classes.insert(crew->GetClassType());
      if (crew->GetRace() == CrewData::RACE::ANDROID) Key("ROBOT");
    }
    for (const auto& classData : library.LoadClasses("Data")) {
      std::string upper = classData->GetName();
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      Key(upper);
      Key(upper + "_DESCRIPTION");
    }
    for (auto classType : classes) Key(CrewData::ClassName(classType));
    for (const auto& color : CardData::colorNames) {
      Key(std::string(color.name));
      if (color.value != CardData::COLOR::NONE) Key(std::string(color.name) + "_FEM");
    }
    for (int level = 0; level < 4; ++level) Key(DifficultySettings::LevelKey(level));
    for (const char* challenge : DifficultySettings::challengeKeys) Key(challenge);
    Key("BURN");
    Key("BURN_DESCRIPTION");

    std::vector<std::string> texts, names;
    LanguageManager::ReadFolder(resources_ / "Language", texts, names);
    if (texts.empty()) {
      Problem("no language files in " + (resources_ / "Language").string());
      return;
    }
    SaveData saveData;
    LanguageManager language(saveData, texts, names);
    const std::set<std::string> expected = {"en", "de", "cn", "jp", "pr", "es"};
    std::set<std::string> locales;
    for (const auto& group : language.GetLanguages()) locales.insert(group.locale);
    if (locales != expected) Problem("the language files must have the columns en, de, cn, jp, pr, es");
    languages_ = locales.size();
    for (const auto& key : keys_) {
      for (const auto& group : language.GetLanguages()) {
        auto it = group.values.find(key);
        if (it == group.values.end() || it->second.empty())
          Problem("the key \"" + key + "\" has no text in \"" + group.locale + "\"");
      }
    }
  }

  std::filesystem::path resources_;
  CollectionManager catalog_;
  std::vector<std::string> problems_;
  std::set<std::string> keys_;
  std::size_t languages_ = 0;
};

}  // namespace

int RunContentCommand(int argc, char** argv) {
  const ToolOptions options = ToolOptions::Parse(argc, argv, 1, {"resources"});
  if (!options.error.empty() || options.arguments != std::vector<std::string>{"check"}) {
    std::fprintf(stderr, "usage: vexlane-tool content check [--resources DIR]\n%s\n", options.error.c_str());
    return 2;
  }
  // Problems are printed in the summary; the log would repeat each of them.
  auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  const int result = ContentCheck(options.Resources()).Run();
  engine::Log::SetSink(previous);
  return result;
}
