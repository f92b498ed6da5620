// vex-artgen: paints the game's sprites from the data folder into a Sprites folder. Any logged
// error (bad data, an unwritable file) makes the exit status 1, so the build stops on it.
#include <cstring>
#include <string>

#include "artgen/ArtData.h"
#include "artgen/ArtGenerator.h"
#include "artgen/LogCounter.h"
#include "artgen/SpriteWriter.h"

int main(int argc, char** argv) {
  artgen::LogCounter counter;
  std::string data = VEX_ARTGEN_DATA, out, drawn;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--data") == 0 && hasValue) {
      data = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--drawn") == 0 && hasValue) {
      drawn = argv[++i];
    } else {
      engine::Log::Error("Unknown argument ", argv[i]);
      return 2;
    }
  }
  if (out.empty()) {
    engine::Log::Error(
        "Usage: vex-artgen --out SPRITES_FOLDER [--data DATA_FOLDER] [--drawn DRAWN_SPRITES_FOLDER]");
    return 2;
  }
  artgen::ArtData art;
  art.Load(data);
  const artgen::SpriteBook book = artgen::ArtGenerator::Generate(art);
  artgen::SpriteWriter::WriteAll(book, art.palette, out, drawn);
  engine::Log::Info("Painted ", book.Sprites().size(), " sprites into ", out);
  return counter.Errors() == 0 ? 0 : 1;
}
