/*
 * Renders the clips that the records name into WAV files and keeps a manifest of what it wrote.
 * The manifest of the last run is read first, then the clips are made, then files no longer made
 * are removed, and last the manifest is replaced. A clip that fails is logged or skipped and the
 * loop goes on, so one run shows the problems of the whole list.
 */
#include "soundgen/SoundWriter.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Log.h"

namespace soundgen {

namespace fs = std::filesystem;

// Dots are refused, so "../x" cannot climb out of the folder; "ui/click" passes and "ui//click"
// does not. The same test guards names read from the manifest, which later reach fs::remove.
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
  // Stays empty when there is no manifest yet, as on a first run.
  std::set<std::string> previous;
  {
    std::ifstream in(manifest);
    std::string name;
    while (std::getline(in, name))
      if (IsValidName(name)) previous.insert(name);
  }
  auto drawn = [&](const std::string& clip) {
    return !drawnFolder.empty() && fs::exists(fs::path(drawnFolder) / (clip + ".wav"));
  };

  bool ok = true;
  std::set<std::string> written;
  for (const ClipList::Use& use : clips.Clips()) {
    if (!IsValidName(use.clip)) {
      engine::Log::Error(use.record, ": the clip name \"", use.clip, "\" cannot be a file in the resources");
      ok = false;
      continue;
    }
    if (drawn(use.clip)) continue;
    if (!generator.Has(use.clip)) {
      engine::Log::Error(
          use.record, " names the clip \"", use.clip,
          "\" that nothing makes: describe it in the sound generator's effects.txt or music.txt");
      ok = false;
      continue;
    }
    const std::optional<Signal> signal = generator.Make(use.clip);
    // Has can be true and Make still return nothing, for a theme whose kit or main pattern is
    // missing.
    if (!signal) {
      ok = false;
      continue;
    }
    const fs::path path = root / (use.clip + ".wav");
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The error code is tested because create_directories also returns false when the folder
    // already exists.
    if (error) {
      engine::Log::Error("Cannot make the folder ", path.parent_path().string(), ": ", error.message());
      ok = false;
      continue;
    }
    const std::string name = fs::path(use.clip).filename().string();
    if (!signal->ToClip(name)->SaveWav(path)) {
      ok = false;
      continue;
    }
    written.insert(use.clip);
  }

  // A clip that failed this time is not in written, so its file from the last run goes too.
  for (const std::string& name : previous) {
    // A made file copied in under the same name is not ours to remove.
    if (written.count(name) || drawn(name)) continue;
    std::error_code error;
    fs::remove(root / (name + ".wav"), error);
  }
  std::ofstream out(manifest, std::ios::binary | std::ios::trunc);
  // The set is sorted and the stream is binary, so the same clips give the same bytes on every
  // platform.
  for (const std::string& name : written) out << name << '\n';
  // Closing flushes the last data, so the test below also catches a late write failure.
  out.close();
  if (!out) {
    engine::Log::Error("Cannot write ", manifest.string());
    ok = false;
  }
  return ok;
}

}  // namespace soundgen
