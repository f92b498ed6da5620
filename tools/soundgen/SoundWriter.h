#pragma once

#include <string>
#include <string_view>

#include "soundgen/ClipList.h"
#include "soundgen/SoundGenerator.h"

namespace soundgen {

// Writes "<folder>/<clip>.wav" for every clip the records name, one at a time, skipping clips that
// have a made file of their own in `drawnFolder` (the resources copy puts that in place). The clips
// written are listed in "<folder>/generated-audio.txt"; clips of the last run that are no longer
// made are removed.
class SoundWriter {
 public:
  static bool WriteAll(const SoundGenerator& generator, const ClipList& clips, const std::string& folder,
                       const std::string& drawnFolder);
  // A clip name stays inside the resources: words of letters, digits, spaces, "-" and "_", joined by "/".
  static bool IsValidName(std::string_view clip);
};

}  // namespace soundgen
