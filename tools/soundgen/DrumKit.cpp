/*
 * Turns a theme's drum options into a kit and synthesises single hits from it, sample by sample.
 * Read fills the KitSpec once; Render only reads it, so one kit can serve any number of hits. Each
 * hit builds its own filters, oscillators and envelopes, adds its samples to the output signal and
 * keeps nothing in this code for the next hit. White noise is drawn from engine::Random, so the
 * hits rendered and their order decide which random values each one gets.
 */
#include "soundgen/DrumKit.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "soundgen/FastMath.h"
#include "soundgen/Filter.h"
#include "soundgen/Oscillator.h"

namespace soundgen {

namespace {
float White() {
  return engine::Random::Range(-1.0f, 1.0f);
}

// A fast rise keeps every hit free of a click at its start.
double Onset(double t) {
  // Rises in a straight line from 0 to 1 over 1.2 ms, about 58 samples at 48000 Hz, so the first
  // sample of a hit is silent.
  return std::min(1.0, t / 0.0012);
}
}  // namespace

std::optional<Drum> ParseDrum(std::string_view name) {
  // The order must match the Drum enum, because the index found is cast straight to it: "clap" is
  // at 2, which is Drum::Clap.
  static constexpr std::string_view kNames[] = {"kick", "snare", "clap", "hat", "open", "tom", "crash"};
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Drum>(i);
  return std::nullopt;
}

KitSpec KitSpec::Read(OptionReader& o) {
  KitSpec k;
  // The defaults in KitSpec double as the fallbacks here, so an option left out keeps the value
  // the struct gives it.
  k.kickHz = o.Number("kick", k.kickHz, 20, 1000);
  k.kickEndHz = o.Number("kickend", k.kickEndHz, 20, 500);
  k.kickBend = o.Number("kickbend", k.kickBend, 0.002, 1);
  k.kickDecay = o.Number("kickdecay", k.kickDecay, 0.02, 3);
  k.kickClick = o.Number("click", k.kickClick, 0, 2);
  k.kickDrive = o.Number("kickdrive", k.kickDrive, 0, 20);
  k.snareHz = o.Number("snare", k.snareHz, 50, 2000);
  k.snareNoise = o.Number("snarenoise", k.snareNoise, 0, 1);
  k.snareDecay = o.Number("snaredecay", k.snareDecay, 0.02, 3);
  k.snareCut = o.Number("snarecut", k.snareCut, 200, 12000);
  k.clapDecay = o.Number("clapdecay", k.clapDecay, 0.02, 2);
  k.hatDecay = o.Number("hatdecay", k.hatDecay, 0.005, 1);
  k.openDecay = o.Number("opendecay", k.openDecay, 0.02, 3);
  k.hatCut = o.Number("hatcut", k.hatCut, 1000, 16000);
  k.metal = o.Integer("metal", k.metal ? 1 : 0, 0, 1) == 1;
  k.tomHz = o.Number("tom", k.tomHz, 40, 800);
  k.crashDecay = o.Number("crashdecay", k.crashDecay, 0.1, 6);
  k.chip = o.Integer("chip", 0, 0, 1) == 1;
  k.crush = o.Integer("crush", 0, 0, 16);
  // Listed in Drum order, since Render picks the gain by the drum's enum value.
  static constexpr const char* kGains[] = {"kickgain", "snaregain", "clapgain", "hatgain",
                                           "opengain", "tomgain",   "crashgain"};
  for (size_t i = 0; i < std::size(kGains); ++i) k.gain[i] = o.Number(kGains[i], k.gain[i], 0, 4);
  return k;
}

void DrumKit::Render(const KitSpec& kit, Drum drum, double start, double velocity, double tune, Signal& out) {
  const double rate = out.Rate();
  const int64_t first = std::llround(start * rate);
  const double gain = velocity * kit.gain[static_cast<int>(drum)];
  // Crush counts bits: 4 gives 2^3 = 8 steps per unit, so samples round to multiples of 0.125.
  // Zero turns the rounding off.
  const double steps = kit.crush > 0 ? std::exp2(kit.crush - 1) : 0.0;
  auto put = [&](int64_t i, double x) {
    // The gain goes in before the rounding, so quiet hits use fewer levels and their tails drop to
    // silence: at 4 bits 0.05 becomes 0.4 of a step and rounds to 0.
    x *= gain;
    if (steps > 0) x = std::round(x * steps) / steps;
    out.Add(first + i, static_cast<float>(x));
  };
  auto samples = [&](double seconds) { return static_cast<int64_t>(seconds * rate); };

  switch (drum) {
    case Drum::Kick: {
      // Phase is integrated from the falling pitch, so the sweep is smooth.
      double phase = 0;
      Filter click(Filter::Mode::HighPass, rate);
      click.Set(kit.chip ? 2000 : 3500, 0.7);
      // Dividing by the saturated drive brings a full-scale input of 1 back to 1, so more drive
      // changes the shape and not the peak. Without drive the divisor is 1, which avoids dividing
      // by the curve's value at zero.
      const double drive = kit.kickDrive > 0 ? FastMath::Saturate(kit.kickDrive) : 1.0;
      Decay bend(kit.kickBend, rate), body(kit.kickDecay, rate), snap(0.004, rate);
      const int64_t n = samples(kit.kickDecay * 7.0);
      for (int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The bend envelope moves the pitch between the two ends: with the defaults 150 Hz at 1,
        // 99 Hz at 0.5 and 48 Hz at 0.
        const double hz = tune * (kit.kickEndHz + (kit.kickHz - kit.kickEndHz) * bend.Next());
        phase += hz / rate;
        // The chip triangle is 1 at phase 0, 0 at a quarter and -1 at a half. It starts at its
        // peak, so it relies on Onset for a soft start.
        double x = kit.chip ? 4.0 * std::fabs(phase - std::floor(phase) - 0.5) - 1.0 : FastMath::Sine(phase);
        if (kit.kickDrive > 0) x = FastMath::Saturate(kit.kickDrive * x) / drive;
        // The click has its own short envelope and joins after the drive, so neither the drive nor
        // the body's decay alters it.
        const double tap = kit.kickClick * click.Process(White()) * snap.Next();
        put(i, (x * body.Next() + tap) * Onset(t));
      }
      break;
    }
    case Drum::Snare:
    case Drum::Tom: {
      const bool snare = drum == Drum::Snare;
      const double baseHz = tune * (snare ? kit.snareHz : kit.tomHz);
      Filter band(Filter::Mode::BandPass, rate);
      band.Set(kit.snareCut, 0.9);
      Filter high(Filter::Mode::HighPass, rate);
      high.Set(1200, 0.7);
      Oscillator held(Wave::Noise, rate);
      // The tom has no decay option of its own: it rings 1.8 times as long as the snare setting,
      // so changing snaredecay changes both.
      const double decay = snare ? kit.snareDecay : kit.snareDecay * 1.8;
      Decay drop(0.02, rate), ring(decay * 0.45, rate), rattle(decay, rate);
      const int64_t n = samples(decay * 7.0);
      double phase = 0;
      for (int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch starts above its base and settles: at a drop of 1 a 190 Hz snare sounds at 304
        // Hz.
        phase += baseHz * (1.0 + 0.6 * drop.Next()) / rate;
        const double tone =
            (kit.chip ? (phase - std::floor(phase) < 0.5 ? 0.7 : -0.7) : FastMath::Sine(phase)) * ring.Next();
        double noise = 0;
        const double fall = rattle.Next();
        if (snare) {
          const double raw = kit.chip ? held.Next(9000) : White();
          noise =
              (0.6 * band.Process(static_cast<float>(raw)) + 0.4 * high.Process(static_cast<float>(raw))) *
              fall * 1.6;
        }
        const double mix = snare ? (1.0 - kit.snareNoise) * tone + kit.snareNoise * noise : tone;
        put(i, mix * Onset(t));
      }
      break;
    }
    case Drum::Clap: {
      Filter band(Filter::Mode::BandPass, rate);
      band.Set(1300, 1.2);
      // The extra 0.03 s makes room for the last slap and the room tail, which start 0.022 s into
      // the hit.
      const int64_t n = samples(kit.clapDecay * 7.0 + 0.03);
      // Three quick slaps and the room after them.
      static constexpr double kSlaps[] = {0.0, 0.011, 0.022};
      Decay slaps[] = {Decay(0.006, rate), Decay(0.006, rate), Decay(0.006, rate)};
      Decay room(kit.clapDecay, rate);
      for (int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double env = 0;
        // A slap's envelope is stepped only once its time has come, so each starts from its full
        // height. Taking the largest rather than the sum keeps overlapping slaps from piling up.
        for (size_t s = 0; s < 3; ++s)
          if (t >= kSlaps[s]) env = std::max(env, slaps[s].Next());
        if (t >= 0.022) env = std::max(env, 0.7 * room.Next());
        put(i, band.Process(White()) * env * 2.2 * Onset(t));
      }
      break;
    }
    case Drum::Hat:
    case Drum::Open:
    case Drum::Crash: {
      const double decay = drum == Drum::Hat    ? kit.hatDecay
                           : drum == Drum::Open ? kit.openDecay
                                                : kit.crashDecay;
      Filter high(Filter::Mode::HighPass, rate);
      high.Set(drum == Drum::Crash ? kit.hatCut * 0.6 : kit.hatCut, 0.8);
      Filter band(Filter::Mode::BandPass, rate);
      // The band sits above the high-pass cutoff but is held below half the sample rate: at 22050
      // Hz, 7000 * 1.4 = 9800 is cut to 9261.
      band.Set(std::min(rate * 0.42, kit.hatCut * 1.4), 0.8);
      // Six squares at unrelated pitches ring like metal.
      static constexpr double kRatios[] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
      // Staggered starting phases keep the six squares from all flipping together at the start of
      // the hit.
      double phases[6] = {0, 0.3, 0.6, 0.1, 0.8, 0.45};
      Oscillator held(Wave::Noise, rate);
      Decay fall(decay, rate);
      // Long cymbals stop sooner, with a fade at the end that keeps the stop from being heard.
      const int64_t n = samples(decay * (drum == Drum::Crash ? 4.5 : 7.0));
      for (int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double raw = 0;
        // Chip wins over metal, and a crash never uses the squares. Of the three sources only the
        // squares follow tune.
        if (kit.chip) {
          raw = held.Next(drum == Drum::Crash ? 7000 : 15000);
        } else if (kit.metal && drum != Drum::Crash) {
          for (size_t p = 0; p < 6; ++p) {
            phases[p] += 310.0 * tune * kRatios[p] / rate;
            raw += phases[p] - std::floor(phases[p]) < 0.5 ? 1.0 : -1.0;
          }
          raw = raw / 6.0 * 0.7 + White() * 0.3;
        } else {
          raw = White();
        }
        // The fade covers the last 30% of the samples: with n = 1000 it stays at 1 up to sample
        // 700 and reaches 1/300 at the last one.
        const double env =
            fall.Next() * std::min(1.0, static_cast<double>(n - i) / (0.3 * static_cast<double>(n)));
        const float shaped = high.Process(static_cast<float>(raw));
        put(i, (0.7 * shaped + 0.3 * band.Process(shaped)) * env * 1.4 * Onset(t));
      }
      break;
    }
    case Drum::Count:
      break;
  }
}

}  // namespace soundgen
