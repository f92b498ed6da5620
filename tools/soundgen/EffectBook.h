#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "soundgen/Voice.h"

namespace soundgen {

// One layer of a sound effect: a voice played once or many times (repeats, a run of notes, a crowd
// of voices scattered in time and pitch).
struct EffectLayer {
  VoiceSpec voice;
  Span hz{440, 440};
  double start = 0;
  double gate = 0.2;
  std::vector<double> notes;  // Hz; each plays `step` seconds after the last, replacing repeats
  double step = 0.08;
  int repeat = 1;
  double every = 0.1;
  double jitter = 0;  // seconds each repeat may come early or late
  double rise = 0;    // semitones each repeat climbs (or falls)
  double fade = 1;    // each repeat this loud times the last
  int voices = 1;
  double scatter = 0;  // cents each voice may be off its pitch
  double spread = 0;   // seconds each voice may start late
};

// A sound effect: its layers and the treatment of the whole. The whole is brought to `peak` dB at
// its loudest sample, or less when its loudest fiftieth of a second would pass `level` dB RMS, so a
// click and a roar stand at a like loudness and none clips.
struct EffectRecipe {
  std::string clip;
  std::string origin;
  int line = 0;
  int rate = 44100;
  double peak = -1;
  double level = -10;
  double echoDelay = 0, echoFeedback = 0.3, echoMix = 0.3;
  double reverbSize = 0, reverbMix = 0.25;
  double highpass = 0;
  double length = 1.5;  // the longest the clip may ring, tails included
  std::vector<EffectLayer> layers;
};

// The sound effect recipes of a data file. "sound <clip> [key=value]" starts a recipe and each
// "layer <wave> [key=value]" after it adds a layer (see the README for the keys).
class EffectBook {
 public:
  bool Load(const std::string& path);
  bool Parse(std::string_view text, std::string_view origin);
  const EffectRecipe* Find(std::string_view clip) const;
  const std::vector<EffectRecipe>& Recipes() const { return recipes_; }

 private:
  std::vector<EffectRecipe> recipes_;
};

}  // namespace soundgen
