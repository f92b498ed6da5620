/*
 * Turns a recipe into samples in two passes: each layer is first expanded into notes with a start,
 * pitch and gain of their own, then the notes are mixed into one dry signal sized for the last of
 * them plus the echo and reverb tails. Echo, reverb and high-pass follow in that order on a copy,
 * which is then scaled, trimmed and cut to length. The random generator is shared state seeded at
 * the top of Render, so the order of draws during the expansion is part of the sound.
 */
#include "soundgen/EffectSynth.h"

#include <algorithm>
#include <cmath>

#include "artgen/Dice.h"
#include "engine/core/Random.h"
#include "soundgen/Echo.h"
#include "soundgen/Filter.h"
#include "soundgen/Number.h"
#include "soundgen/Reverb.h"

namespace soundgen {

namespace {
// Every voice of a layer, with its own start, pitch and loudness.
template <typename Play>
void ForEachVoice(const EffectLayer& layer, Play play) {
  const int count = layer.notes.empty() ? layer.repeat : static_cast<int>(layer.notes.size());
  double gain = 1;
  for (int r = 0; r < count; ++r) {
    const double when = layer.start + r * (layer.notes.empty() ? layer.every : layer.step);
    Span hz = layer.hz;
    if (!layer.notes.empty()) {
      // A layer's sweep is kept as a ratio when notes are listed: with hz 400 to 200, a note of
      // 600 sweeps from 600 to 300.
      const double ratio = layer.hz.from > 0 ? layer.hz.to / layer.hz.from : 1.0;
      hz = {layer.notes[static_cast<size_t>(r)], layer.notes[static_cast<size_t>(r)] * ratio};
    }
    const double climb = std::exp2(layer.rise * r / 12.0);
    for (int v = 0; v < layer.voices; ++v) {
      double start = when;
      // A draw is made only for a setting above zero, so switching one on shifts the draws of
      // every voice after it.
      if (layer.jitter > 0) start += engine::Random::Range(-1.0f, 1.0f) * layer.jitter;
      if (layer.spread > 0) start += engine::Random::Value() * layer.spread;
      double cents = layer.scatter > 0 ? engine::Random::Range(-1.0f, 1.0f) * layer.scatter : 0.0;
      const double off = climb * std::exp2(cents / 1200.0);
      // Jitter can pull a note before the beginning, hence the clamp at zero. Dividing by the root
      // of the voice count keeps a crowd near the power of one voice: four voices play at half
      // gain each.
      play(VoiceNote{
          std::max(0.0, start), layer.gate, {hz.from * off, hz.to * off}, gain / std::sqrt(layer.voices)});
    }
    gain *= layer.fade;
  }
}
}  // namespace

// Takes the smaller of two gains. With a peak of 1.0, a loudest window of 0.5 RMS and targets of
// -1 and -10 dB, the peak allows 0.891 and the level 0.316 / 0.5 = 0.632, so 0.632 wins. A silent
// signal gets 1.
double EffectSynth::LoudnessGain(const Signal& signal, double peakDb, double levelDb) {
  const float peak = signal.Peak();
  if (peak <= 0) return 1;
  // The loudest fiftieth of a second, in steps of a quarter of that.
  const auto window = static_cast<size_t>(signal.Rate() / 50);
  const auto& s = signal.Samples();
  double loudest = 0;
  for (size_t at = 0; at < s.size(); at += std::max<size_t>(1, window / 4)) {
    double sum = 0;
    const size_t end = std::min(s.size(), at + window);
    for (size_t i = at; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
    // Dividing by the full window even where the signal ends early makes a very short click count
    // as quieter than its own RMS.
    loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
  }
  double gain = Number::DbToGain(peakDb) / peak;
  if (loudest > 0) gain = std::min(gain, Number::DbToGain(levelDb) / loudest);
  return gain;
}

Signal EffectSynth::Render(const EffectRecipe& recipe) {
  engine::Random::Seed(artgen::Dice::Hash(recipe.clip));
  // First every voice's timing, then the samples, so the draws do not depend on the sample rate.
  struct Planned {
    const VoiceSpec* voice;
    VoiceNote note;
  };
  std::vector<Planned> planned;
  double end = 0;
  for (const EffectLayer& layer : recipe.layers) {
    ForEachVoice(layer, [&](const VoiceNote& note) {
      planned.push_back({&layer.voice, note});
      end = std::max(end, note.start + layer.voice.envelope.Length(note.gate));
    });
  }
  double tail = 0;
  // The echo tail lasts until the repeats have fallen to a thousandth: a delay of 0.2 s with
  // feedback 0.3 needs about 5.7 repeats, or 1.15 s. The floor of 0.05 keeps the logarithm finite
  // at zero feedback.
  if (recipe.echoDelay > 0 && recipe.echoMix > 0)
    tail += std::min(2.0, recipe.echoDelay * std::log(0.001) / std::log(std::max(0.05, recipe.echoFeedback)));
  if (recipe.reverbSize > 0 && recipe.reverbMix > 0) tail += 0.4 + 1.6 * recipe.reverbSize;
  Signal dry(recipe.rate, static_cast<size_t>(std::ceil((end + tail) * recipe.rate)) + 1);
  for (const Planned& p : planned) Voice::Render(*p.voice, p.note, dry);

  // The echo reads the dry signal and adds to the copy, while the reverb below reads the copy, so
  // the echoes are reverberated too.
  Signal wet = dry;
  if (recipe.echoDelay > 0 && recipe.echoMix > 0) {
    Echo echo(recipe.rate, recipe.echoDelay, recipe.echoFeedback);
    for (size_t i = 0; i < dry.Size(); ++i)
      wet.Samples()[i] += static_cast<float>(recipe.echoMix) * echo.Process(dry.Samples()[i]);
  }
  if (recipe.reverbSize > 0 && recipe.reverbMix > 0) {
    Reverb reverb(recipe.rate, recipe.reverbSize);
    for (float& s : wet.Samples()) s += static_cast<float>(recipe.reverbMix) * reverb.Process(s);
  }
  if (recipe.highpass > 0) {
    Filter high(Filter::Mode::HighPass, recipe.rate);
    high.Set(recipe.highpass, 0.707);
    for (float& s : wet.Samples()) s = high.Process(s);
  }
  // Scaling comes before trimming so that the -66 dB threshold is measured against the final
  // loudness.
  wet.Scale(static_cast<float>(LoudnessGain(wet, recipe.peak, recipe.level)));
  wet.TrimSilence(static_cast<float>(Number::DbToGain(-66)), 0.004);
  if (wet.Seconds() > recipe.length) wet.CutTo(recipe.length, 0.12);
  return wet;
}

}  // namespace soundgen
