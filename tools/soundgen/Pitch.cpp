/*
 * Turns the note names and numbers of the data into MIDI numbers and frequencies. ParseFrequency
 * sends text that begins with a letter through ParseNote and Hz, and other text through the number
 * parser. Text that does not parse comes back as nullopt, so the caller decides what to report.
 */
#include "soundgen/Pitch.h"

#include <cctype>
#include <cmath>

#include "soundgen/Number.h"

namespace soundgen {

double Pitch::Hz(double midi) {
  return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

std::optional<int> Pitch::ParseClass(std::string_view text) {
  if (text.empty()) return std::nullopt;
  static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int pc = kNatural[letter - 'A'];
  for (char accidental : text.substr(1)) {
    if (accidental == '#')
      ++pc;
    else if (accidental == 'b')
      --pc;
    else
      return std::nullopt;
  }
  // The first remainder can be negative, so "Cb" goes from -1 to 11.
  return ((pc % 12) + 12) % 12;
}

std::optional<int> Pitch::ParseNote(std::string_view text) {
  // A minus sign also starts the octave, so "C-1" splits into "C" and -1 and gives note 0.
  const size_t digits = text.find_first_of("-0123456789");
  if (digits == std::string_view::npos || digits == 0) return std::nullopt;
  const auto pc = ParseClass(text.substr(0, digits));
  const auto octave = Number::ParseInt(text.substr(digits));
  if (!pc || !octave || *octave < -1 || *octave > 9) return std::nullopt;
  // The octave belongs to the letter, so "Cb4" is just below "C4" and "B#3" is C4.
  const auto letter = ParseClass(text.substr(0, 1));
  int accidentals = 0;
  for (char c : text.substr(1, digits - 1)) accidentals += c == '#' ? 1 : -1;
  // "Bb2" gives 3 * 12 + 11 - 1 = 46.
  return (*octave + 1) * 12 + *letter + accidentals;
}

std::optional<double> Pitch::ParseFrequency(std::string_view text) {
  if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
    const auto note = ParseNote(text);
    if (!note) return std::nullopt;
    return Hz(*note);
  }
  const auto hz = Number::Parse(text);
  if (!hz || *hz <= 0) return std::nullopt;
  return hz;
}

}  // namespace soundgen
