/*
 * Reads a voice's timbre from options and renders single notes with it into a signal. Render
 * repeats the note for each unison copy with its own oscillators, filters and decay, and adds the
 * copies to the output. Within a copy a sample passes through the oscillator, the sub sine and
 * ring modulation, the filter, the formants, drive, envelope and tremolo, then sample holding and
 * bit reduction. These stages are not interchangeable: drive sees the sound before the envelope,
 * and bit reduction sees it after.
 */
#include "soundgen/Voice.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "soundgen/FastMath.h"

namespace soundgen {

namespace {
// Three formants of a sung vowel: centre Hz and loudness.
struct Vowel {
  std::array<double, 3> hz;
  std::array<double, 3> gain;
};
// The order must match the letters in VoiceSpec::Read, whose position in "aeiou" is the index used
// here: u is entry 4.
constexpr Vowel kVowels[] = {
    {{730, 1090, 2440}, {1.0, 0.5, 0.25}},   // a
    {{530, 1840, 2480}, {1.0, 0.45, 0.3}},   // e
    {{300, 2290, 3010}, {1.0, 0.35, 0.25}},  // i
    {{570, 840, 2410}, {1.0, 0.6, 0.2}},     // o
    {{320, 800, 2240}, {1.0, 0.35, 0.12}},   // u
};
}  // namespace

VoiceSpec VoiceSpec::Read(OptionReader& o, Wave fallback) {
  VoiceSpec v;
  const std::string wave = o.Text("wave");
  v.wave = fallback;
  if (!wave.empty()) {
    // A name that does not parse is reported and the fallback wave stays in place, so reading goes
    // on to the remaining keys.
    if (const auto parsed = ParseWave(wave))
      v.wave = *parsed;
    else
      o.Fail("wave=" + wave + " is not one of sine triangle square pulse saw noise crackle fm");
  }
  v.sub = o.Number("sub", 0, 0, 2);
  v.duty = o.NumberSpan("duty", v.duty, 0.02, 0.98);
  v.fmRatio = o.Number("ratio", 1, 0.01, 32);
  v.fmIndex = o.NumberSpan("index", v.fmIndex, 0, 50);
  v.envelope.attack = o.Number("attack", v.envelope.attack, 0.0005, 10);
  v.envelope.hold = o.Number("hold", 0, 0, 10);
  v.envelope.decay = o.Number("decay", v.envelope.decay, 0, 20);
  v.envelope.sustain = o.Number("sustain", 0, 0, 1);
  v.envelope.release = o.Number("release", v.envelope.release, 0.001, 10);
  v.envelope.curve = o.Number("curve", v.envelope.curve, 0.2, 8);
  v.gain = o.Number("gain", 1, 0, 4);
  const std::string filter = o.Text("filter");
  if (!filter.empty()) {
    if (const auto mode = Filter::ParseMode(filter))
      v.filter = *mode;
    else
      o.Fail("filter=" + filter + " is not one of none lowpass highpass bandpass");
  }
  v.cutoff = o.NumberSpan("cutoff", v.cutoff, 10, 24000);
  v.q = o.Number("q", v.q, 0.3, 30);
  v.envCut = o.Number("envcut", 0, 0, 20000);
  v.cutDecay = o.Number("cutdecay", v.cutDecay, 0.001, 10);
  const std::string vowel = o.Text("formant");
  if (!vowel.empty()) {
    static constexpr std::string_view kNames = "aeiou";
    // The length is tested first so that a text such as "ae" is refused rather than taken for its
    // first letter.
    if (vowel.size() == 1 && kNames.find(vowel[0]) != std::string_view::npos)
      v.vowel = static_cast<int>(kNames.find(vowel[0]));
    else
      o.Fail("formant=" + vowel + " is not one of a e i o u");
  }
  v.unison = o.Integer("unison", 1, 1, 8);
  v.detune = o.Number("detune", 0, 0, 100);
  v.vibratoRate = o.Number("vibrato", 0, 0, 40);
  // The default depth depends on the rate read just above: a rate alone gives 0.2 semitones, no
  // rate gives 0. Tremolo follows the same pattern.
  v.vibratoDepth = o.Number("vibdepth", v.vibratoRate > 0 ? 0.2 : 0, 0, 12);
  v.vibratoDelay = o.Number("vibdelay", 0, 0, 5);
  v.tremoloRate = o.Number("tremolo", 0, 0, 60);
  v.tremoloDepth = o.Number("tremdepth", v.tremoloRate > 0 ? 0.5 : 0, 0, 1);
  v.drive = o.Number("drive", 0, 0, 20);
  v.crush = o.Integer("crush", 0, 0, 16);
  v.downsample = o.Number("downsample", 0, 0, 48000);
  v.ring = o.Number("ring", 0, 0, 10000);
  v.glide = o.Number("glide", 0, 0, 10);
  v.sweep = o.Number("sweep", 1, 0.05, 10);
  return v;
}

void Voice::Render(const VoiceSpec& spec, const VoiceNote& note, Signal& out) {
  const double rate = out.Rate();
  const int64_t first = std::llround(note.start * rate);
  const auto length = static_cast<int64_t>(std::ceil(spec.envelope.Length(note.gate) * rate));
  // Copies with unrelated phases add up in power, so the square root keeps the loudness about
  // level: four copies are scaled by 0.5 each.
  const double voiceGain = spec.gain * note.gain / std::sqrt(static_cast<double>(spec.unison));
  // The sweep is measured in octaves so that it moves evenly in pitch: 220 to 880 Hz is 2.
  const double sweepOctaves = note.hz.Moves() ? std::log2(note.hz.to / note.hz.from) : 0.0;
  // The floor keeps a note with no gate from dividing by zero when the sweep position is worked
  // out.
  const double sweepTime = spec.glide > 0 ? spec.glide : std::max(note.gate, 1e-4);
  const bool cutoffMoves = spec.filter != Filter::Mode::None && (spec.cutoff.Moves() || spec.envCut > 0);
  const double drive = spec.drive > 0 ? FastMath::Saturate(spec.drive) : 1.0;
  // Quantising steps on each side of zero: 8 bits give 128. Zero turns the stage off.
  const double steps = spec.crush > 0 ? std::exp2(spec.crush - 1) : 0.0;

  for (int u = 0; u < spec.unison; ++u) {
    // Spreads the copies evenly around the middle: three copies with a detune of 10 get -10, 0 and
    // +10 cents. A single copy is handled apart, as the formula would divide by zero.
    const double cents = spec.unison > 1 ? spec.detune * (2.0 * u / (spec.unison - 1) - 1.0) : 0.0;
    const double ratio = std::exp2(cents / 1200.0);
    // Random phases keep the copies from starting in step; a lone voice starts at 0 and draws no
    // random number.
    Oscillator osc(spec.wave, rate, spec.unison > 1 ? engine::Random::Value() : 0.0);
    Oscillator subOsc(Wave::Sine, rate);
    Filter filter(spec.filter, rate);
    filter.Set(spec.cutoff.from + spec.envCut, spec.q);
    std::array<Filter, 3> formants{Filter(Filter::Mode::BandPass, rate), Filter(Filter::Mode::BandPass, rate),
                                   Filter(Filter::Mode::BandPass, rate)};
    if (spec.vowel >= 0)
      for (size_t f = 0; f < 3; ++f) formants[f].Set(kVowels[spec.vowel].hz[f], 7.0);
    // Starting the phase at 1 makes the first sample be taken at once rather than holding the
    // initial zero.
    double held = 0, holdPhase = 1;
    double k = 0, hz = note.hz.from * ratio;
    Decay cutEnvelope(spec.cutDecay, rate);
    double cutLevel = 1;
    for (int64_t i = 0; i < length; ++i) {
      const double t = static_cast<double>(i) / rate;
      const double level = spec.envelope.At(t, note.gate);
      // A level of zero is normal at the start of the attack; after it, zero means the note is
      // over.
      if (level <= 0 && t > spec.envelope.attack) break;
      // Pitch and cutoff move slowly next to the samples: worked out every eighth sample.
      if ((i & 7) == 0) {
        // The sweep position stops at 1. A bend of 0.5 turns a quarter of the way into a half, so
        // the sweep hurries at first.
        k = std::min(1.0, t / sweepTime);
        if (spec.sweep != 1) k = std::pow(k, spec.sweep);
        hz = sweepOctaves != 0 ? note.hz.from * std::exp2(k * sweepOctaves) : note.hz.from;
        if (spec.vibratoDepth > 0) {
          const double ramp = spec.vibratoDelay > 0 ? std::min(1.0, t / spec.vibratoDelay) : 1.0;
          // The depth is in semitones, so 12 is an octave each way; the ramp brings it in over the
          // delay.
          hz *= std::exp2(spec.vibratoDepth * ramp * FastMath::Sine(spec.vibratoRate * t) / 12.0);
        }
        hz *= ratio;
      }
      double x = osc.Next(hz, spec.duty.At(k), spec.fmRatio, spec.fmIndex.At(k));
      if (spec.sub > 0) x += spec.sub * subOsc.Next(hz * 0.5);
      if (spec.ring > 0) x *= FastMath::Sine(spec.ring * t);
      cutLevel = cutEnvelope.Next();
      // The cutoff is refreshed every 16 samples, when the position has just been updated. The
      // decay itself advances on each sample, which keeps its timing right.
      if (cutoffMoves && (i & 15) == 0) filter.Set(spec.cutoff.At(k) + spec.envCut * cutLevel, spec.q);
      x = filter.Process(static_cast<float>(x));
      if (spec.vowel >= 0) {
        double shaped = 0;
        for (size_t f = 0; f < 3; ++f)
          shaped += kVowels[spec.vowel].gain[f] * formants[f].Process(static_cast<float>(x));
        x = shaped * 1.6;
      }
      if (spec.drive > 0) x = FastMath::Saturate(spec.drive * x) / drive;
      x *= level * voiceGain;
      // The quarter-cycle offset starts the tremolo at full volume; with a depth of 0.5 it then
      // swings between 1 and 0.5.
      if (spec.tremoloDepth > 0)
        x *= 1.0 - spec.tremoloDepth * 0.5 * (1.0 - FastMath::Sine(spec.tremoloRate * t + 0.25));
      if (spec.downsample > 0) {
        // At 44100 Hz a downsample of 11025 adds 0.25 a sample, so each value is held for four.
        holdPhase += spec.downsample / rate;
        if (holdPhase >= 1) {
          holdPhase -= std::floor(holdPhase);
          held = x;
        }
        x = held;
      }
      if (steps > 0) x = std::round(x * steps) / steps;
      out.Add(first + i, static_cast<float>(x));
    }
  }
}

}  // namespace soundgen
