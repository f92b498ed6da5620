/*
 * Gathers clip names from a folder of JSON records. Load lists the files, sorts them, and walks
 * the "sounds" of each AudioData record, adding a clip the first time its name turns up. A bad
 * record or sound is logged and skipped, so one run reports several faults; only an unreadable
 * folder ends it early.
 */
#include "soundgen/ClipList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace soundgen {

bool ClipList::Load(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> files;
  for (const auto& item : fs::directory_iterator(folder, error))
    if (item.path().extension() == ".json") files.push_back(item.path());
  if (error) {
    engine::Log::Error("Cannot read the audio records in ", folder, ": ", error.message());
    return false;
  }
  // Directory order is unspecified; sorting fixes which record is credited with a clip that
  // several name.
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      engine::Log::Error(file.string(), ": not a JSON record");
      ok = false;
      continue;
    }
    // Records of another kind may share the folder and are no error.
    if (json.value("kind", std::string()) != "AudioData") continue;
    const auto sounds = json.find("sounds");
    if (sounds == json.end() || !sounds->is_array()) {
      engine::Log::Error(file.string(), ": an AudioData record without a \"sounds\" list");
      ok = false;
      continue;
    }
    for (const auto& sound : *sounds) {
      const auto clip = sound.is_object() ? sound.find("clip") : sound.end();
      if (!sound.is_object() || clip == sound.end() || !clip->is_string() ||
          clip->get<std::string>().empty()) {
        engine::Log::Error(file.string(), ": a sound without a clip");
        ok = false;
        continue;
      }
      const std::string name = clip->get<std::string>();
      const bool known =
          std::any_of(clips_.begin(), clips_.end(), [&](const Use& u) { return u.clip == name; });
      if (!known) clips_.push_back({name, file.filename().string()});
    }
  }
  return ok;
}

}  // namespace soundgen
