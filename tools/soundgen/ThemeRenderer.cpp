/*
 * Turns a score's notes and hits into one finished loop, in stages whose order matters. Notes go
 * onto one ring per part and hits onto a kick and a kit ring; the kicks then give a ducking curve,
 * and the parts are levelled, ducked and added to the mix while feeding an echo send and a room
 * send. The echo runs before the room because its repeats are fed to the room as well. Last, the
 * mix is high-passed, driven if asked, scaled to the theme's loudness and bent under the ceiling.
 */
#include "soundgen/ThemeRenderer.h"

#include <array>
#include <cmath>

#include "artgen/Dice.h"
#include "engine/core/Random.h"
#include "soundgen/Echo.h"
#include "soundgen/Filter.h"
#include "soundgen/Number.h"
#include "soundgen/Pitch.h"
#include "soundgen/Reverb.h"

namespace soundgen {

namespace {
// Runs `process` over the ring twice and keeps the second pass, so the effect's memory at the
// start is what the end of the loop left in it.
template <typename Process>
void AroundTwice(const std::vector<float>& in, std::vector<float>& out, Process process) {
  // `out` is added to, not overwritten: the echo starts from zeros, while the room adds straight
  // onto the mix. `process` carries its state from one sample to the next and into the second
  // pass, so the order of the visits matters.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < in.size(); ++i) {
      const float y = process(in[i]);
      if (pass == 1) out[i] += y;
    }
}

// RMS over the twentieths of a second in which the part sounds at all, so a part that rests
// through a section is not pushed up for it.
double ActiveRms(const std::vector<float>& s, int rate) {
  // At 44100 Hz a window is 2205 samples. The floor of 1 keeps the step above zero, or the loop
  // below would not advance. A remainder shorter than a window is not measured.
  const size_t window = std::max(1, rate / 20);
  double sum = 0;
  size_t counted = 0;
  for (size_t from = 0; from + window <= s.size(); from += window) {
    double part = 0;
    for (size_t i = from; i < from + window; ++i) part += static_cast<double>(s[i]) * s[i];
    // A mean square of 1e-10 is an RMS of 0.00001, 100 dB below 1.0.
    if (part / window < 1e-10) continue;
    sum += part;
    counted += window;
  }
  return counted ? std::sqrt(sum / static_cast<double>(counted)) : 0.0;
}

float SoftCeiling(float x, float knee, float ceiling) {
  const float a = std::fabs(x);
  // Up to the knee nothing changes; above it the excess is squeezed into the room left. With knee
  // 0.6 and ceiling 0.89, an input of 1.0 gives 0.6 + 0.29 * tanh(0.4 / 0.29), about 0.855. The
  // slope is 1 at the knee, so the curve joins without a corner.
  if (a <= knee) return x;
  const float room = ceiling - knee;
  const float y = knee + room * std::tanh((a - knee) / room);
  return x < 0 ? -y : y;
}
}  // namespace

Signal ThemeRenderer::Render(const ThemeData& theme, const MusicBook& book, const Score& score,
                             Levels* levels) {
  // Voices draw random start phases, so seeding from the clip's name before any note makes the
  // same theme come out the same on each run.
  engine::Random::Seed(artgen::Dice::Hash(theme.clip) + 7);
  const int rate = theme.rate;
  const auto length = static_cast<size_t>(std::llround(score.length * rate));
  std::array<Signal, kPartCount> parts{Signal(rate, length, true), Signal(rate, length, true),
                                       Signal(rate, length, true), Signal(rate, length, true),
                                       Signal(rate, length, true), Signal(rate, length, true)};
  for (const Score::Note& note : score.notes) {
    const PartPlan& plan = theme.Get(note.part);
    // A part without a voice keeps a silent ring, which later measures 0 and gets a gain of 0.
    if (!plan.voice) continue;
    const double hz = Pitch::Hz(note.midi);
    Voice::Render(*plan.voice, {note.start, note.gate, {hz, hz}, note.velocity},
                  parts[static_cast<size_t>(note.part)]);
  }
  // Kick apart from the rest of the kit: the room is for snares and hats, not for the low end.
  Signal kick(rate, length, true), kit(rate, length, true);
  const KitSpec& drums = *book.Kit(theme.drums.kit);
  for (const Score::Hit& hit : score.hits)
    DrumKit::Render(drums, hit.drum, hit.start, hit.velocity, 1.0, hit.drum == Drum::Kick ? kick : kit);

  // How far the kick pulls the ducked parts down at each sample: at once (over 4 ms) and back over 0.18 s.
  std::vector<float> duck(length, 0.0f);
  const auto down = static_cast<size_t>(0.004 * rate);
  const auto back = static_cast<size_t>(0.18 * rate);
  for (const Score::Hit& hit : score.hits) {
    if (hit.drum != Drum::Kick) continue;
    const auto at = static_cast<size_t>(std::llround(hit.start * rate));
    for (size_t i = 0; i < down + back * 4; ++i) {
      const double level =
          i < down ? static_cast<double>(i) / down : std::exp(-static_cast<double>(i - down) / back);
      float& d = duck[(at + i) % length];
      // The larger value wins instead of the sum, so overlapping kicks never push the curve above
      // 1.
      d = std::max(d, static_cast<float>(level * std::min(1.0, hit.velocity)));
    }
  }

  Signal mix(rate, length, true);
  std::vector<float> echoSend(length, 0.0f), roomSend(length, 0.0f);
  for (size_t p = 0; p < kPartCount; ++p) {
    const PartPlan& plan = theme.parts[p];
    if (!plan.on) continue;
    const auto& s = parts[p].Samples();
    const double active = ActiveRms(s, rate);
    // The level is aimed at the sounding stretches: a target gain of 0.1 and an active RMS of 0.05
    // give a gain of 2. A silent part gets 0 instead of a division by zero.
    const double gain = active > 0 ? Number::DbToGain(plan.level) / active : 0.0;
    double sum = 0;
    for (size_t i = 0; i < length; ++i) {
      // Ducking comes before the sends, so what a part feeds to the echo and the room dips with
      // the kick too.
      const float v = s[i] * static_cast<float>(gain * (1.0 - plan.duck * duck[i]));
      sum += static_cast<double>(v) * v;
      mix.Samples()[i] += v;
      echoSend[i] += v * static_cast<float>(plan.echo);
      roomSend[i] += v * static_cast<float>(plan.reverb);
    }
    if (levels) (*levels)[p] = std::sqrt(sum / static_cast<double>(length));
  }
  double drumSum = 0;
  Signal drumBus = kick;
  drumBus.Mix(kit, 1.0f);
  // Kick and kit are measured together and share one gain, which keeps the balance between them as
  // the kit set it.
  const double drumActive = ActiveRms(drumBus.Samples(), rate);
  const auto drumGain =
      static_cast<float>(drumActive > 0 ? Number::DbToGain(theme.drums.level) / drumActive : 0.0);
  for (size_t i = 0; i < length; ++i) {
    const float k = kick.Samples()[i] * drumGain;
    const float rest = kit.Samples()[i] * drumGain;
    mix.Samples()[i] += k + rest;
    drumSum += static_cast<double>(k + rest) * (k + rest);
    roomSend[i] += rest * static_cast<float>(theme.drums.reverb);
  }
  if (levels) (*levels)[kPartCount] = std::sqrt(drumSum / static_cast<double>(length));
  // Beats become seconds: 0.75 beats at tempo 120 is 0.375 s.
  Echo echo(rate, theme.echoBeats * 60.0 / theme.tempo, theme.echoFeedback);
  std::vector<float> repeats(length, 0.0f);
  AroundTwice(echoSend, repeats, [&](float x) { return echo.Process(x); });
  // The echo's repeats sound in the room too.
  for (size_t i = 0; i < length; ++i) {
    mix.Samples()[i] += repeats[i];
    roomSend[i] += repeats[i] * 0.5f;
  }
  Reverb room(rate, theme.reverbSize);
  AroundTwice(roomSend, mix.Samples(), [&](float x) { return room.Process(x); });

  // Below hearing only costs headroom.
  Filter low(Filter::Mode::HighPass, rate);
  low.Set(28, 0.707);
  // A fresh buffer is needed because AroundTwice adds: writing into the mix would leave the
  // unfiltered sound in it.
  std::vector<float> filtered(length, 0.0f);
  AroundTwice(mix.Samples(), filtered, [&](float x) { return low.Process(x); });
  mix.Samples() = std::move(filtered);

  if (theme.drive > 0) {
    // Dividing by tanh(drive) puts a sample at the peak back at the peak, while quieter ones are
    // lifted towards it. The small floor on the peak avoids dividing by zero in a silent mix.
    const float norm = std::tanh(static_cast<float>(theme.drive));
    const float peak = std::max(1e-6f, mix.Peak());
    for (float& s : mix.Samples()) s = std::tanh(static_cast<float>(theme.drive) * s / peak) / norm * peak;
  }
  const double rms = mix.Rms();
  if (rms > 0) mix.Scale(static_cast<float>(Number::DbToGain(theme.level) / rms));
  // The reported levels get the same factor as the mix, so they describe the parts at their final
  // loudness, before the ceiling.
  if (levels && rms > 0)
    for (double& level : *levels) level *= Number::DbToGain(theme.level) / rms;
  for (float& s : mix.Samples()) s = SoftCeiling(s, 0.6f, kCeiling);
  return mix;
}

}  // namespace soundgen
