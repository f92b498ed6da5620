#pragma once

#include <string>
#include <vector>

namespace soundgen {

// The clips the game's audio records name ("Sounds/Card", "Music/Battle01", "Title Screen"), read
// from the records' folder in name order, each once, with the record that first names it.
class ClipList {
 public:
  struct Use {
    std::string clip;
    std::string record;
  };
  // False (logged) when a file cannot be read or is not a list of sounds.
  bool Load(const std::string& folder);
  const std::vector<Use>& Clips() const { return clips_; }

 private:
  std::vector<Use> clips_;
};

}  // namespace soundgen
