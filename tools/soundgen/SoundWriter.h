#pragma once

#include <string>
#include <string_view>

#include "soundgen/ClipList.h"
#include "soundgen/SoundGenerator.h"

namespace soundgen {

// Writes every clip the records name into `folder`, one at a time: music and other long sounds as
// "<clip>.ogg" (Ogg Vorbis, streamed as they play), short effects as "<clip>.wav". Clips that have
// a made file of their own in `drawnFolder` (".wav" or ".ogg") are skipped; the resources copy puts
// that in place. The clips written are listed in "<folder>/generated-audio.txt"; generated files of
// the last run that are no longer made, or now made in the other format, are removed.
class SoundWriter {
 public:
  // Sounds longer than this, and every loop, are compressed.
  static constexpr double kLongSeconds = 3.0;
  static bool IsCompressed(const Signal& signal) {
    return signal.IsLoop() || signal.Seconds() > kLongSeconds;
  }

  static bool WriteAll(const SoundGenerator& generator, const ClipList& clips, const std::string& folder,
                       const std::string& drawnFolder);
  // A clip name stays inside the resources: words of letters, digits, spaces, "-" and "_", joined by "/".
  static bool IsValidName(std::string_view clip);
};

}  // namespace soundgen
