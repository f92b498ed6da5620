#pragma once

#include <optional>
#include <string_view>

namespace soundgen {

// Notes as MIDI numbers (69 is A4 at 440 Hz) and the texts the data writes them in.
class Pitch {
 public:
  static double Hz(double midi);
  // "C", "F#", "Bb" as 0 to 11.
  static std::optional<int> ParseClass(std::string_view text);
  // "A4", "C#5", "Bb2" as a MIDI number.
  static std::optional<int> ParseNote(std::string_view text);
  // A frequency in Hz ("440", "2.5") or a note name ("A4").
  static std::optional<double> ParseFrequency(std::string_view text);
};

}  // namespace soundgen
