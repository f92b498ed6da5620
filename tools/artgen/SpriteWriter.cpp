/*
 * Brings a folder in line with a sprite book in three steps: read the names the last run listed,
 * write the current sprites, then delete listed files that were not written this time. The new
 * list is saved last, from the names that really reached the disk.
 */
#include "artgen/SpriteWriter.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "artgen/PngWriter.h"
#include "engine/core/Log.h"

namespace artgen {

namespace fs = std::filesystem;

bool SpriteWriter::WriteAll(const SpriteBook& book, const Palette& palette, const std::string& folder,
                            const std::string& drawnFolder) {
  const fs::path root(folder);
  const fs::path manifest = root / "generated.txt";
  std::set<std::string> previous;
  {
    // On a first run there is no list: the stream fails to open, the loop reads nothing and
    // nothing gets deleted.
    std::ifstream in(manifest);
    std::string name;
    while (std::getline(in, name)) {
      // These names are later joined to the folder and deleted, so a damaged line must not lead
      // elsewhere.
      if (SpriteBook::IsValidName(name)) previous.insert(name);
    }
  }

  bool ok = true;
  std::set<std::string> written;
  for (const Sprite& sprite : book.Sprites()) {
    if (!drawnFolder.empty() && fs::exists(fs::path(drawnFolder) / (sprite.name + ".png"))) continue;
    const fs::path path = root / (sprite.name + ".png");
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
      engine::Log::Error("Cannot make the folder ", path.parent_path().string(), ": ", error.message());
      ok = false;
      continue;
    }
    if (!PngWriter::Write(path.string(), sprite.canvas, palette)) {
      ok = false;
      continue;
    }
    written.insert(sprite.name);
  }

  for (const std::string& name : previous) {
    if (written.count(name) != 0) continue;
    // A hand-drawn file copied in under the same name is not ours to remove.
    if (!drawnFolder.empty() && fs::exists(fs::path(drawnFolder) / (name + ".png"))) continue;
    std::error_code error;
    fs::remove(root / (name + ".png"), error);
  }

  std::ofstream out(manifest, std::ios::binary | std::ios::trunc);
  for (const std::string& name : written) out << name << '\n';
  // Closing first flushes the buffer, so the test below also catches a failure in the last write.
  out.close();
  if (!out) {
    engine::Log::Error("Cannot write ", manifest.string());
    ok = false;
  }
  return ok;
}

}  // namespace artgen
