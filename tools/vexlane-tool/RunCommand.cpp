/*
 * Handles the `run` command: play, replay and report go to their own functions, and `new` is
 * carried out here. For `new` the options are checked first, then the generator is seeded, the
 * catalog is loaded and one default crew member is taken from each of three classes. The new run
 * is built on top of whatever save the data folder already holds, and written only once it has
 * been built. Each failure prints one line to stderr and returns 1.
 */
#include <cstdio>
#include <string>

#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "ToolCommands.h"
#include "ToolOptions.h"
#include "Utils/CollectionManager.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Random.h"

namespace {
int Fail(const std::string& message) {
  std::fprintf(stderr, "vexlane-tool run: %s\n", message.c_str());
  return 1;
}
}  // namespace

int RunRunCommand(int argc, char** argv) {
  // play is shifted by one so that its own word becomes argv[0] and only options are left to
  // parse. replay and report get the arguments unshifted, because both check that their first
  // plain argument is their own name.
  if (argc >= 2 && std::string(argv[1]) == "play") return RunPlayCommand(argc - 1, argv + 1);
  if (argc >= 2 && std::string(argv[1]) == "replay") return RunReplayCommand(argc, argv);
  if (argc >= 2 && std::string(argv[1]) == "report") return RunReportCommand(argc, argv);
  const ToolOptions options =
      ToolOptions::Parse(argc, argv, 1, {"difficulty", "seed", "data-dir", "resources"});
  if (!options.error.empty()) return Fail(options.error);
  const auto difficultyName = options.Get("difficulty");
  const auto folder = options.Get("data-dir");
  if (options.arguments != std::vector<std::string>{"new"} || !difficultyName || !folder)
    return Fail(
        "usage: run new --difficulty NAME [--seed N] --data-dir DIR [--resources DIR]\n"
        "       run play --difficulty NAME|all --seeds A-B [--scenes] [--policy reasoned|random] [--jobs N] "
        "[--record FILE] [--out FILE]\n"
        "       run replay FILE [--scenes]\n"
        "       run report FILE... --out DIR [--made-with COMMAND]");
  const auto difficulty = DifficultySettings::Preset(*difficultyName);
  if (!difficulty)
    return Fail("unknown difficulty \"" + *difficultyName + "\" (NORMAL, HARD, EXPERT, NIGHTMARE)");
  if (auto seed = options.Get("seed")) {
    try {
      std::size_t used = 0;
      const long long value = std::stoll(*seed, &used);
      // stoll stops at the first character it can't use, so "12x" gives 12 with used = 2 against a
      // size of 3 and is refused. The throw shares the catch with stoll's own errors, and the
      // upper bound keeps the cast to uint32_t lossless.
      if (used != seed->size() || value < 0 || value > 0xFFFFFFFFll) throw std::out_of_range(*seed);
      engine::Random::Seed(static_cast<uint32_t>(value));
    } catch (const std::exception&) {
      return Fail("the seed must be a whole number from 0 to 4294967295");
    }
  }

  CollectionManager catalog(options.Resources(), StandardEffects::Registry());
  std::vector<CrewDataPtr> members;
  for (auto classType :
       {CrewData::CLASS_TYPE::SHARPSHOOTER, CrewData::CLASS_TYPE::WARRIOR, CrewData::CLASS_TYPE::TACTICIAN}) {
    ClassDataPtr classData = catalog.GetClassData(classType);
    if (!classData) return Fail("no class record for " + CrewData::ClassTitleName(classType));
    members.push_back(classData->GetDefaultCrewData());
  }

  // The run replaces the standard run of an existing save; its other parts stay.
  const SaveSystem saves(*folder, VEXLANE_SAVE_KEY);
  // Sections missing from the stored save keep the values SaveData starts with. The copy must come
  // before NewGame, or the old standard run would overwrite the new one.
  SaveData saveData;
  if (auto stored = saves.LoadGame()) {
    if (stored->standardData) saveData.standardData = *stored->standardData;
    if (stored->questData) saveData.questData = *stored->questData;
    if (stored->settings) saveData.settings = *stored->settings;
  }
  if (!saveData.NewGame(members, *difficulty, "standard", 0)) return Fail("the content cannot fill a run");
  if (!saves.SaveGame(saveData)) return Fail("cannot write the save in " + *folder);
  // zones and themes are read by the same index, so themes must be at least as long as zones.
  for (std::size_t i = 0; i < saveData.standardData.zones.size(); ++i)
    std::printf("%2zu  %-40s %s\n", i, saveData.standardData.zones[i].c_str(),
                saveData.standardData.themes[i].c_str());
  std::printf("%s\n", saves.GetPath().c_str());
  return 0;
}
