/*
 * Creates, decodes and encodes save files, choosing the branch by the first plain argument. All
 * three go through SaveSystem with the same key, so a file encoded here can be decoded here.
 * Decoding prints to stdout while errors go to stderr, which keeps redirected output free of
 * messages.
 */
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Data/SaveData.h"
#include "ToolCommands.h"
#include "ToolOptions.h"
#include "Utils/SaveSystem.h"

namespace {

// Reads the whole file in binary mode, so the bytes arrive unchanged. Returns false only if the
// file can't be opened; an empty file gives an empty text and true.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "vexlane-tool save: %s\n", message.c_str());
  return 1;
}

}  // namespace

int RunSaveCommand(int argc, char** argv) {
  const ToolOptions options = ToolOptions::Parse(argc, argv, 1, {"data-dir"});
  if (!options.error.empty()) return Fail(options.error);
  const auto& args = options.arguments;
  if (args.empty()) return Fail("expected new, decode or encode");
  // The key is the build's; the folder only matters for "new".
  const std::string key = VEXLANE_SAVE_KEY;

  if (args[0] == "new") {
    auto folder = options.Get("data-dir");
    if (!folder || args.size() != 1) return Fail("usage: save new --data-dir DIR");
    SaveData fresh;
    if (!SaveSystem(*folder, key).SaveGame(fresh)) return Fail("cannot write the save in " + *folder);
    std::printf("%s\n", SaveSystem(*folder, key).GetPath().c_str());
    return 0;
  }
  if (args[0] == "decode") {
    if (args.size() != 2) return Fail("usage: save decode FILE");
    std::string text;
    if (!ReadFile(args[1], text)) return Fail("cannot read " + args[1]);
    std::string error;
    auto plain = SaveSystem("", key).DecryptString(text, &error);
    if (!plain) return Fail(error);
    std::cout << *plain << "\n";
    return 0;
  }
  if (args[0] == "encode") {
    if (args.size() != 3) return Fail("usage: save encode JSON_FILE OUT");
    std::string text;
    if (!ReadFile(args[1], text)) return Fail("cannot read " + args[1]);
    std::string error;
    // Only a text the game can read back is enciphered; it is written in the game's own form.
    auto data = StoredData::FromText(text, error);
    if (!data) return Fail(args[1] + ": " + error);
    const std::string cipher = SaveSystem("", key).Encode(*data);
    // Opening truncates OUT, so it waits until the text has been parsed and enciphered; a bad JSON
    // file leaves an existing OUT as it was.
    std::ofstream out(args[2], std::ios::binary | std::ios::trunc);
    out << cipher;
    // Closing flushes the buffer, so the check below also catches a write that fails late, such as
    // on a full disk.
    out.close();
    if (!out) return Fail("cannot write " + args[2]);
    return 0;
  }
  return Fail("unknown save command \"" + args[0] + "\"");
}
