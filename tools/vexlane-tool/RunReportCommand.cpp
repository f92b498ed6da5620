// run report: the balance page, from the runs `run play --out` wrote.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Cards/Effects/StandardEffects.h"
#include "ToolCommands.h"
#include "ToolOptions.h"
#include "Utils/CollectionManager.h"
#include "bot/BalanceReport.h"

namespace {
int Fail(const std::string& message) {
  std::fprintf(stderr, "vexlane-tool run report: %s\n", message.c_str());
  return 1;
}
}  // namespace

// All input is read and checked before the catalog is loaded or the output folder is made, so one
// bad line ends the command with nothing written.
int RunReportCommand(int argc, char** argv) {
  const ToolOptions options = ToolOptions::Parse(argc, argv, 1, {"out", "made-with", "resources"});
  if (!options.error.empty()) return Fail(options.error);
  if (options.arguments.size() < 2 || options.arguments[0] != "report" || !options.Get("out"))
    return Fail("usage: run report FILE... --out DIR [--made-with COMMAND] (FILE: lines of run play --out)");
  std::vector<bot::PlayedRun> runs;
  for (size_t i = 1; i < options.arguments.size(); ++i) {
    const std::string& path = options.arguments[i];
    std::ifstream file(path);
    if (!file) return Fail("cannot read " + path);
    std::string line;
    // Blank lines are skipped but still counted, so the number in an error message matches the
    // line in the file.
    for (int number = 1; std::getline(file, line); ++number) {
      if (line.empty()) continue;
      // The final false turns off parse exceptions: broken JSON comes back as a discarded value
      // instead of ending the tool with an uncaught exception.
      auto run = bot::PlayedRun::FromJson(nlohmann::json::parse(line, nullptr, false));
      if (!run) return Fail(path + ":" + std::to_string(number) + ": not a line of run play --out");
      runs.push_back(std::move(*run));
    }
  }
  if (runs.empty()) return Fail("no runs in the files given");

  // What counts as a card: the sale pool of every class and the items; implants and vouchers are
  // offers too but not cards.
  CollectionManager catalog(options.Resources(), StandardEffects::Registry());
  // Keyed by name, so a card found in more than one list counts once; null entries are passed
  // over.
  std::set<std::string> cards;
  for (const auto* list : {&catalog.GetCoreCards(), &catalog.GetClassCards(), &catalog.GetAllItems()})
    for (const auto& card : *list)
      if (card) cards.insert(card->GetName());
  if (cards.empty()) return Fail("no cards in " + options.Resources().string());

  // Both containers are moved into the report and must not be used after this line.
  const bot::BalanceReport report(std::move(runs), std::move(cards),
                                  options.Get("made-with").value_or("(not given)"));
  const std::filesystem::path out = *options.Get("out");
  std::error_code error;
  // The error code is not checked here: if the folder can't be made, opening README.md in it fails
  // and the first write reports that.
  std::filesystem::create_directories(out, error);
  auto write = [&out](const std::string& name, const std::string& text) {
    std::ofstream file(out / name, std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
  };
  if (!write("README.md", report.Markdown())) return Fail("cannot write " + (out / "README.md").string());
  for (const auto& [name, svg] : report.Charts())
    if (!write(name, svg)) return Fail("cannot write " + (out / name).string());
  std::printf("%s\n", (out / "README.md").c_str());
  return 0;
}
