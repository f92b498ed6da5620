#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace soundgen {

// A seven-note mode over a key. Melodies and chords are worked out in scale steps: step 0 is the
// key's note in the octave of `base`, step 7 the octave above, negative steps go below.
class Scale {
 public:
  // "major", "minor", "dorian", "phrygian", "mixolydian", "lydian", "harmonic" (harmonic minor).
  static std::optional<Scale> Named(std::string_view name, int keyClass);

  // MIDI note of a step, counted from the key's note in the octave that starts at MIDI `base`.
  int Midi(int step, int base) const;
  // The triad (and seventh) on a degree, as steps.
  static std::array<int, 4> Chord(int degree) { return {degree, degree + 2, degree + 4, degree + 6}; }
  int KeyClass() const { return key_; }

 private:
  Scale(std::array<int, 7> intervals, int key) : intervals_(intervals), key_(key) {}
  std::array<int, 7> intervals_;
  int key_;
};

}  // namespace soundgen
