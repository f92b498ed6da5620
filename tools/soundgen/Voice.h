#pragma once

#include "soundgen/Envelope.h"
#include "soundgen/Filter.h"
#include "soundgen/OptionReader.h"
#include "soundgen/Oscillator.h"
#include "soundgen/Signal.h"

namespace soundgen {

// The timbre of one voice: the source, its filter and envelope and what colours it. The same keys
// describe a layer of a sound effect and an instrument of a theme.
struct VoiceSpec {
  Wave wave = Wave::Sine;
  double sub = 0;  // a sine an octave below, this loud
  Span duty{0.5, 0.5};
  double fmRatio = 1;
  Span fmIndex{0, 0};
  Envelope envelope;
  double gain = 1;
  Filter::Mode filter = Filter::Mode::None;
  Span cutoff{2000, 2000};
  double q = 0.707;
  double envCut = 0;  // Hz the cutoff opens by at the start of a note, falling away over cutDecay
  double cutDecay = 0.1;
  int vowel = -1;  // a formant filter: 0 to 4 for a e i o u
  int unison = 1;
  double detune = 0;  // cents between the outermost unison voices and the middle
  double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;
  double tremoloRate = 0, tremoloDepth = 0;
  double drive = 0;
  int crush = 0;  // bits
  double downsample = 0;
  double ring = 0;
  double glide = 0;  // seconds a pitch sweep takes; 0 sweeps over the whole note
  double sweep = 1;  // bends the sweep: below 1 it moves fast at first

  // Reads the timbre keys of a data line (wave=, attack=, cutoff= ...).
  static VoiceSpec Read(OptionReader& options, Wave fallback = Wave::Sine);
};

// One note for a voice: when, for how long it is held, its pitch (moving or not) and loudness.
struct VoiceNote {
  double start = 0;
  double gate = 0.1;
  Span hz{440, 440};
  double gain = 1;
};

class Voice {
 public:
  // Adds the note to `out` (wrapping round a loop).
  static void Render(const VoiceSpec& spec, const VoiceNote& note, Signal& out);
};

}  // namespace soundgen
