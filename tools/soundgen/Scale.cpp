/*
 * Looks up a mode by name and turns scale steps into MIDI notes by splitting each step into whole
 * octaves and a degree.
 */
#include "soundgen/Scale.h"

#include <string>

namespace soundgen {

std::optional<Scale> Scale::Named(std::string_view name, int keyClass) {
  struct Mode {
    const char* name;
    std::array<int, 7> intervals;
  };
  static constexpr Mode kModes[] = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},      {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}},     {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
      {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"lydian", {0, 2, 4, 6, 7, 9, 11}},
      {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
  };
  for (const Mode& mode : kModes)
    if (name == mode.name) return Scale(mode.intervals, ((keyClass % 12) + 12) % 12);
  return std::nullopt;
}

int Scale::Midi(int step, int base) const {
  // Rounds down for negative steps too, which keeps the degree within 0 to 6: step -1 is octave
  // -1, degree 6. In A minor with base 60 that gives 69 - 12 + 10 = 67.
  const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
  const int degree = step - octave * 7;
  // The key's note at or above `base`.
  const int tonic = base + ((key_ - base) % 12 + 12) % 12;
  return tonic + octave * 12 + intervals_[static_cast<size_t>(degree)];
}

}  // namespace soundgen
