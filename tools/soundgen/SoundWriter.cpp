/*
 * Turns the clips that the audio records name into sound files and keeps the output folder in step
 * with them from run to run. The manifest of the last run is read first, then each clip is
 * checked, made and written, and at the end generated files that were listed before but not
 * written now are removed and a new manifest replaces the old. A clip that fails marks the run as
 * failed and the loop goes on to the next.
 */
#include "soundgen/SoundWriter.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "soundgen/OggEncoder.h"

namespace soundgen {

namespace fs = std::filesystem;

// The slash tests rule out empty path components, and since a dot is not an allowed character,
// "../Title" and "Title.wav" both fail while "music/Title" passes.
bool SoundWriter::IsValidName(std::string_view clip) {
  if (clip.empty() || clip.front() == '/' || clip.back() == '/' || clip.find("//") != std::string_view::npos)
    return false;
  for (char c : clip)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-' && c != '_' && c != '/')
      return false;
  return clip.front() != ' ';
}

bool SoundWriter::WriteAll(const SoundGenerator& generator, const ClipList& clips, const std::string& folder,
                           const std::string& drawnFolder) {
  const fs::path root(folder);
  const fs::path manifest = root / "generated-audio.txt";
  std::set<std::string> previous;
  {
    // On a first run there is no manifest, so the loop reads nothing. These names later decide
    // which files are deleted, hence the same name check.
    std::ifstream in(manifest);
    std::string name;
    while (std::getline(in, name))
      if (IsValidName(name)) previous.insert(name);
  }
  auto drawnAs = [&](const std::string& clip, const char* extension) {
    return !drawnFolder.empty() && fs::exists(fs::path(drawnFolder) / (clip + extension));
  };
  auto drawn = [&](const std::string& clip) { return drawnAs(clip, ".wav") || drawnAs(clip, ".ogg"); };
  // Our file of the clip in that format goes, unless one made by hand is copied in under its name.
  auto removeGenerated = [&](const std::string& clip, const char* extension) {
    if (drawnAs(clip, extension)) return;
    // The overload with an error code does not throw, and a file that is not there is no error.
    std::error_code error;
    fs::remove(root / (clip + extension), error);
  };
  static constexpr const char* kFormats[] = {".wav", ".ogg"};

  bool ok = true;
  std::set<std::string> written;
  for (const ClipList::Use& use : clips.Clips()) {
    if (!IsValidName(use.clip)) {
      engine::Log::Error(use.record, ": the clip name \"", use.clip, "\" cannot be a file in the resources");
      ok = false;
      continue;
    }
    // Tested before the generator is asked, so a clip made by hand needs no recipe.
    if (drawn(use.clip)) {
      for (const char* extension : kFormats) removeGenerated(use.clip, extension);
      continue;
    }
    if (!generator.Has(use.clip)) {
      engine::Log::Error(
          use.record, " names the clip \"", use.clip,
          "\" that nothing makes: describe it in the sound generator's effects.txt or music.txt");
      ok = false;
      continue;
    }
    const std::optional<Signal> signal = generator.Make(use.clip);
    if (!signal) {
      ok = false;
      continue;
    }
    const bool compressed = IsCompressed(*signal);
    const fs::path path = root / (use.clip + (compressed ? ".ogg" : ".wav"));
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
      engine::Log::Error("Cannot make the folder ", path.parent_path().string(), ": ", error.message());
      ok = false;
      continue;
    }
    const std::string name = fs::path(use.clip).filename().string();
    if (!(compressed ? OggEncoder::Write(*signal, path) : signal->ToClip(name)->SaveWav(path))) {
      ok = false;
      continue;
    }
    // The twin in the other format, from an earlier run, would win or linger.
    removeGenerated(use.clip, compressed ? ".wav" : ".ogg");
    // Reached only once the file is saved, so a clip that failed loses its file of an earlier run
    // below.
    written.insert(use.clip);
  }

  for (const std::string& name : previous) {
    if (written.count(name)) continue;
    for (const char* extension : kFormats) removeGenerated(name, extension);
  }
  std::ofstream out(manifest, std::ios::binary | std::ios::trunc);
  for (const std::string& name : written) out << name << '\n';
  // Closing flushes the buffer, so the test after it also catches a late write error.
  out.close();
  if (!out) {
    engine::Log::Error("Cannot write ", manifest.string());
    ok = false;
  }
  return ok;
}

}  // namespace soundgen
