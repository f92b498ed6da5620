#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace datatest {

// Plays one edited save through the game: the input picks one of the valid saves in `seeds` and a
// few edits of its decoded values (numbers set across and beyond their ranges, lists shortened,
// emptied or grown past their caps, names swapped for other names, broken layout entries or
// nonsense, keys removed or given another type). The result is written as the save file and loaded
// as the start screen loads it; a save that loads is then opened in the news, battle and shop
// scenes headless on the shipped content, for a few seconds of virtual time each. Memory and
// undefined-behaviour faults are the sanitizers' to report; a refused save whose log line does
// not say why, or a refused save that is not kept aside, aborts.
//
// `resources` is the shipped content (Data, Language, PlayerControls.json). While it lives, the
// fuzzer owns the platform (a data folder of its own), the log and the screen reader.
class SavedRunFuzz {
 public:
  SavedRunFuzz(const std::filesystem::path& resources, const std::filesystem::path& seeds);
  ~SavedRunFuzz();
  SavedRunFuzz(const SavedRunFuzz&) = delete;
  SavedRunFuzz& operator=(const SavedRunFuzz&) = delete;

  void Run(const uint8_t* data, std::size_t size);
  // The data folder of its own, removed with it.
  const std::filesystem::path& GetFolder() const;
  // How many inputs loaded and were played in the scenes, and how many were refused.
  int played = 0;
  int refused = 0;

 private:
  struct Stage;
  std::unique_ptr<Stage> stage_;
};

}  // namespace datatest
