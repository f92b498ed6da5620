// vexlane-tool: maintenance commands for the save file and the content.
#include <cstdio>
#include <cstring>

#include "ToolCommands.h"

#if __has_include("ArtCommand.h")
#include "ArtCommand.h"
// Set only when the compiler finds ArtCommand.h; the same macro guards the table entry below, so a
// build without that header still compiles and simply has no art command.
#define VEX_TOOL_HAS_ART 1
#endif

namespace {

// One row of the command table: the word to match, the function to call and the help text.
struct Command {
  const char* name;
  int (*run)(int argc, char** argv);
  const char* usage;
};

// Both the dispatch in main and the help text read this table, so a new command needs only a row
// here. The first line of a usage text has no indent because PrintUsage adds it; later lines carry
// their own two spaces.
const Command kCommands[] = {
    {"save", RunSaveCommand,
     "save new --data-dir DIR            write a fresh save file\n"
     "  save decode FILE                   print the JSON text of a save file\n"
     "  save encode JSON_FILE OUT          encipher a JSON text into a save file"},
    {"run", RunRunCommand,
     "run new --difficulty NAME [--seed N] --data-dir DIR [--resources DIR]\n"
     "                                     start a run with the first three default heroes and save it\n"
     "  run play --difficulty NAME|all --seeds A-B [--scenes] [--policy reasoned|random] [--jobs N] "
     "[--record FILE]\n"
     "                                     whole runs played by the bot with no scene (through the scenes "
     "with --scenes), checked at every step\n"
     "  run replay FILE [--scenes]         play recorded runs again from their decisions, either way; fails "
     "when any ends otherwise"},
    {"battle", RunBattleCommand,
     "battle record --seeds A-B [--difficulty NAME|all] [--out FILE]\n"
     "                                     play seeded first battles with the benchmark's policy, a record a "
     "line\n"
     "  battle replay FILE                 play the recorded battles again; fails when any comes out "
     "otherwise"},
    {"content", RunContentCommand,
     "content check [--resources DIR]    the game's start-up check (records, numbers, texts, controls)\n"
     "                                     and every key, count and asset the shipping content needs"},
#ifdef VEX_TOOL_HAS_ART
    // Asset generation lives in ArtCommand.cpp.
    {"art", RunArtCommand, "art ...                            generate art (see `vexlane-tool art --help`)"},
#endif
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: vexlane-tool COMMAND ...\n");
  for (const auto& command : kCommands) std::fprintf(out, "  %s\n", command.usage);
}

}  // namespace

// Exit code 2 means that no command was given or that its name is unknown; otherwise the code is
// the command's own, or 0 for help.
int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) {
    // Help that was asked for goes to stdout, while a call with no arguments is an error and
    // prints the same text to stderr.
    PrintUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  // Names must match in full. The shift by one makes the command's name its argv[0], which is why
  // the commands start parsing at index 1.
  for (const auto& command : kCommands)
    if (!std::strcmp(argv[1], command.name)) return command.run(argc - 1, argv + 1);
  std::fprintf(stderr, "vexlane-tool: unknown command \"%s\"\n", argv[1]);
  PrintUsage(stderr);
  return 2;
}
