// vex-artsheet: the art commands of vexlane-tool on their own, for working on the art:
// "vex-artsheet sheet OUT.png [options]" is "vexlane-tool art sheet OUT.png [options]".
#include <string>
#include <vector>

#include "../vexlane-tool/ArtCommand.h"

int main(int argc, char** argv) {
  std::vector<char*> args;
  std::string word = "art";
  args.push_back(word.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  return RunArtCommand(static_cast<int>(args.size()), args.data());
}
