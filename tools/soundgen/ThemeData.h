#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "soundgen/DrumKit.h"
#include "soundgen/Voice.h"

namespace soundgen {

// The parts a theme is arranged for.
enum class Part { Bass, Pad, Arp, Lead, Harmony, Stab, Count };
inline constexpr size_t kPartCount = static_cast<size_t>(Part::Count);

// The kinds of four-bar (or `bars`-long) section a theme's form strings together: an intro without
// the tune, the tune (a), its answer (b), a break with a slow counter-line, and the climax where the
// tune comes back in harmony.
enum class SectionKind { Intro, A, B, Break, Climax };

// A chord of the progression: the scale degree of its root (0 is the key's own chord), whether it
// takes its seventh, and how many sixteenth steps it lasts.
struct ChordStep {
  int degree = 0;
  bool seventh = false;
  int steps = 16;
};

// A drum pattern: per drum a line of sixteenth steps ("X" accent, "x" hit, "o" ghost, "." rest),
// one bar or several; an empty line leaves that drum out.
struct DrumPattern {
  std::string name;
  std::array<std::string, static_cast<size_t>(Drum::Count)> lines;
};

struct PartPlan {
  bool on = false;
  std::string sound;
  const VoiceSpec* voice = nullptr;
  double level =
      -24;  // dB RMS of the part in the mix while it plays (before the whole is brought to loudness)
  double echo = 0, reverb = 0, duck = 0;
  std::vector<SectionKind> sections;  // where it plays; empty: the part's usual sections
  int octave = 4;                     // the octave of its middle (MIDI octave: 4 holds middle C)
  std::string pattern, fill, breakPattern;
  std::string style = "up";
  int rate = 16;  // arpeggio notes per bar
  int span = 2;   // arpeggio octaves
  double density = 0.5;
  int motif = 1;  // bars of the tune's motif
  double gate = 0.85;
  bool seventh = false;
};

struct DrumPlan {
  std::string main, intro, breakName, fill, kit;
  bool crash = true;
  double level = -19, reverb = 0.08;
};

// Everything a theme is composed from.
struct ThemeData {
  std::string clip;
  std::string origin;
  int line = 0;
  uint32_t seed = 1;
  int key = 9;
  std::string scale = "minor";
  double tempo = 120;
  double swing = 0;
  int rate = 22050;
  int phraseBars = 4;
  std::vector<SectionKind> form;
  std::vector<ChordStep> chords;
  DrumPlan drums;
  std::array<PartPlan, kPartCount> parts;
  double echoBeats = 0.75, echoFeedback = 0.35, reverbSize = 0.5, level = -16, drive = 0;

  PartPlan& Get(Part part) { return parts[static_cast<size_t>(part)]; }
  const PartPlan& Get(Part part) const { return parts[static_cast<size_t>(part)]; }
  int Bars() const { return phraseBars * static_cast<int>(form.size()); }
  double StepSeconds() const { return 60.0 / tempo / 4.0; }
  double LoopSeconds() const { return Bars() * 16 * StepSeconds(); }
};

}  // namespace soundgen
