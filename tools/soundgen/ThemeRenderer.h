#pragma once

#include <array>

#include "soundgen/MusicBook.h"
#include "soundgen/Score.h"
#include "soundgen/Signal.h"

namespace soundgen {

// Plays a score into a seamless loop: each part on a ring of the loop's length (so notes that ring
// past the end finish at the start), the kick ducking the parts that ask for it, an echo and a room
// fed from sends, then the mix brought to the theme's loudness under a soft ceiling. The echo and
// the room run over the loop twice and keep the second time round, so their tails cross the seam too.
class ThemeRenderer {
 public:
  // RMS of each part as it enters the mix (the drums last), for balancing a theme.
  using Levels = std::array<double, kPartCount + 1>;
  static Signal Render(const ThemeData& theme, const MusicBook& book, const Score& score,
                       Levels* levels = nullptr);
  // The ceiling every theme's peaks stay under.
  static constexpr float kCeiling = 0.89f;
};

}  // namespace soundgen
