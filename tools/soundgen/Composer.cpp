/*
 * Turns a theme into a score of timed notes and drum hits for one loop. Compose seeds the random
 * generator, lays the chords out in a table with one entry per step, sixteen to the bar, draws a
 * lead motif and its answer, then walks the form and lets each part add its notes. Parts think in
 * scale steps and step positions; Midi and Time turn these into pitches and seconds. The chord
 * table must be filled before a part calls ChordAt, and all draws share one random sequence, so
 * adding or moving a draw changes what is drawn after it.
 */
#include "soundgen/Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "artgen/Dice.h"
#include "engine/core/Random.h"

namespace soundgen {

namespace {
// Any other character is a rest, which Drums recognises by the zero.
double Velocity(char c) {
  return c == 'X' ? 1.0 : c == 'x' ? 0.75 : c == 'o' ? 0.4 : 0.0;
}

// A scale-step move for the next note of a tune: mostly steps, some skips, few leaps.
int DrawMove() {
  // Out of a hundred: 48 single steps, 24 skips of two, 8 repeats, 12 moves of three and 8 of
  // four, with equal shares up and down.
  const int r = engine::Random::Range(0, 100);
  if (r < 24) return 1;
  if (r < 48) return -1;
  if (r < 60) return 2;
  if (r < 72) return -2;
  if (r < 80) return 0;
  if (r < 86) return 3;
  if (r < 92) return -3;
  if (r < 96) return 4;
  return -4;
}

// Extends the given moves to `count` entries and leaves those already there alone. With none given
// the first is 0, so a tune opens on its anchor note.
std::vector<int> DrawMoves(size_t count, std::vector<int> moves = {}) {
  if (moves.empty()) moves.push_back(0);
  int height = 0;
  for (int m : moves) height += m;
  while (moves.size() < count) {
    int move = DrawMove();
    // A leap is followed by a step back the other way, and the line keeps within its range.
    if (moves.size() > 1 && std::abs(moves.back()) >= 3) move = moves.back() > 0 ? -1 : 1;
    // Comes after the leap rule and so has the last word: at height 5 a move of 2 would reach 7,
    // so it becomes -2.
    if (height + move > 6 || height + move < -4) move = -move;
    height += move;
    moves.push_back(move);
  }
  return moves;
}
}  // namespace

// The theme's scale name must be one that Scale::Named knows, as its result is dereferenced here.
Composer::Composer(const ThemeData& theme, const MusicBook& book)
    : theme_(theme), book_(book), scale_(*Scale::Named(theme.scale, theme.key)) {}

Composer::Chord Composer::ChordAt(int step) const {
  if (chords_.empty()) return {};
  // The double remainder wraps negative steps as well: in a 64-step loop, step -1 gives 63 and
  // step 64 gives 0. Bass relies on this when it looks past the end of the loop.
  return chords_[static_cast<size_t>(((step % steps_) + steps_) % steps_)];
}

// Swing delays the odd steps by a fraction of a step: at 0.2, step 3 sounds at 3.2 and step 4 at
// 4.0. A position between steps follows the step it falls in.
double Composer::Time(double step) const {
  const auto whole = static_cast<long>(std::floor(step));
  const double swing = (whole % 2 != 0) ? theme_.swing : 0.0;
  return (step + swing) * theme_.StepSeconds();
}

int Composer::Midi(int step, int octave) const {
  // Octave 4 starts from MIDI note 60, middle C.
  return scale_.Midi(step, (octave + 1) * 12);
}

// Finds the chord tone nearest to `step` in any octave, seven scale steps apart. On a triad of
// degree 0, step 5 goes to 4. Step 3 lies as near to 2 as to 4 and goes to 2, because a tie keeps
// the tone found first.
int Composer::Snap(int step, const Chord& chord) const {
  int best = step, distance = 99;
  for (int i = 0; i < (chord.seventh ? 4 : 3); ++i) {
    const int tone = chord.degree + 2 * i;
    const int k = static_cast<int>(std::lround(static_cast<double>(step - tone) / 7.0));
    for (int candidate : {tone + 7 * k, tone + 7 * (k - 1), tone + 7 * (k + 1)}) {
      if (std::abs(candidate - step) < distance) {
        distance = std::abs(candidate - step);
        best = candidate;
      }
    }
  }
  return best;
}

// A part that is off stays off; then the theme's own section list decides, and the defaults below
// count only when that list is empty. Drums are not asked about here, as they choose their pattern
// themselves.
bool Composer::Plays(Part part, SectionKind kind) const {
  const PartPlan& plan = theme_.Get(part);
  if (!plan.on) return false;
  if (!plan.sections.empty())
    return std::find(plan.sections.begin(), plan.sections.end(), kind) != plan.sections.end();
  switch (part) {
    case Part::Lead:
      return kind != SectionKind::Intro;
    case Part::Harmony:
      return kind == SectionKind::Climax;
    case Part::Stab:
      return kind == SectionKind::A || kind == SectionKind::B || kind == SectionKind::Climax;
    default:
      return true;
  }
}

void Composer::AddNote(Part part, double step, double steps, int midi, double velocity) {
  const double start = Time(step);
  // The length is taken between two swung times, so a note ends where the step after it really
  // sounds. The gate then shortens or stretches it.
  const double gate = std::max(0.01, Time(step + steps) - start) * theme_.Get(part).gate;
  score_.notes.push_back({part, start, gate, midi, velocity});
}

Score Composer::Compose() {
  // The clip name and the theme's seed fix the whole random sequence, so the same pair repeats the
  // same draws.
  engine::Random::Seed(artgen::Dice::Hash(theme_.clip) ^ (theme_.seed * 2654435761u));
  score_ = Score{};
  score_.length = theme_.LoopSeconds();
  steps_ = theme_.Bars() * 16;
  chords_.clear();
  // Repeats the progression until the loop is full, then cuts the surplus: 48 steps in a 64-step
  // loop go round twice and stop at 64. The theme's chords must add up to at least one step, or
  // this would not end.
  while (static_cast<int>(chords_.size()) < steps_)
    for (const ChordStep& c : theme_.chords)
      for (int i = 0; i < c.steps; ++i) chords_.push_back({c.degree, c.seventh});
  chords_.resize(static_cast<size_t>(steps_));

  const PartPlan& lead = theme_.Get(Part::Lead);
  // Drawn before any section, so the motif does not depend on how many draws the drums make.
  tune_ = MakeMotif(lead.motif, lead.density);
  answer_ = Answer(tune_);

  for (size_t s = 0; s < theme_.form.size(); ++s) {
    const SectionKind kind = theme_.form[s];
    const int firstBar = static_cast<int>(s) * theme_.phraseBars;
    // Drums, bass and arpeggio are built bar by bar; chords and lead take the whole phrase, since
    // their notes and motifs may cross bar lines.
    for (int b = 0; b < theme_.phraseBars; ++b) {
      const int bar = firstBar + b;
      Drums(bar, kind, b == 0, b == theme_.phraseBars - 1);
      if (Plays(Part::Bass, kind)) Bass(bar, kind, b == theme_.phraseBars - 1);
      if (Plays(Part::Arp, kind)) Arp(bar);
    }
    const int firstStep = firstBar * 16, endStep = (firstBar + theme_.phraseBars) * 16;
    if (Plays(Part::Pad, kind)) Chords(Part::Pad, firstStep, endStep);
    if (Plays(Part::Stab, kind)) Chords(Part::Stab, firstStep, endStep);
    if (Plays(Part::Lead, kind)) {
      if (kind == SectionKind::Break)
        CounterLine(firstBar);
      else
        Tune(firstBar, kind);
    }
  }
  return score_;
}

void Composer::Drums(int bar, SectionKind kind, bool firstBar, bool lastBar) {
  const DrumPattern* main = book_.Pattern(theme_.drums.main);
  const DrumPattern* pattern = main;
  // Without a pattern of their own, an intro keeps the kick and hats and a break only the hats.
  std::array<bool, static_cast<size_t>(Drum::Count)> keep;
  keep.fill(true);
  if (kind == SectionKind::Intro) {
    if (const DrumPattern* intro = book_.Pattern(theme_.drums.intro))
      pattern = intro;
    else
      keep = {true, false, false, true, false, false, false};
  } else if (kind == SectionKind::Break) {
    if (const DrumPattern* pause = book_.Pattern(theme_.drums.breakName))
      pattern = pause;
    else
      keep = {false, false, false, true, true, false, false};
  }
  const DrumPattern* fill = lastBar ? book_.Pattern(theme_.drums.fill) : nullptr;
  for (size_t d = 0; d < keep.size(); ++d) {
    const std::string* line = &pattern->lines[d];
    // A fill replaces only the drums it has a line for; the others carry on with the section's
    // pattern.
    if (fill && !fill->lines[d].empty()) line = &fill->lines[d];
    if (!keep[d] || line->empty()) continue;
    // A line may span several bars: with 32 characters, bar 5 reads from offset 16. A line that is
    // not empty needs at least 16 characters, or the remainder would be by zero.
    const size_t offset = static_cast<size_t>(bar % static_cast<int>(line->size() / 16)) * 16;
    for (int i = 0; i < 16; ++i) {
      const double v = Velocity((*line)[offset + static_cast<size_t>(i)]);
      if (v <= 0) continue;
      // Up to 6 percent louder or softer, drawn only for hits that sound.
      const double human = 1.0 + engine::Random::Range(-0.06f, 0.06f);
      score_.hits.push_back({static_cast<Drum>(d), Time(bar * 16 + i), v * human});
    }
  }
  if (theme_.drums.crash && firstBar &&
      (kind == SectionKind::A || kind == SectionKind::B || kind == SectionKind::Climax))
    score_.hits.push_back({Drum::Crash, Time(bar * 16), 0.9});
}

void Composer::Bass(int bar, SectionKind kind, bool lastBar) {
  const PartPlan& plan = theme_.Get(Part::Bass);
  const std::string* line = &plan.pattern;
  if (kind == SectionKind::Break && !plan.breakPattern.empty()) line = &plan.breakPattern;
  // Checked after the break pattern, but a break keeps its own line even in its last bar.
  if (lastBar && !plan.fill.empty() && kind != SectionKind::Break) line = &plan.fill;
  const size_t offset = static_cast<size_t>(bar % static_cast<int>(line->size() / 16)) * 16;
  // Degrees 4 to 6 drop an octave, so roots stay within -3 to 3 and the bass does not jump far
  // between chords.
  auto rootOf = [](const Chord& c) { return c.degree >= 4 ? c.degree - 7 : c.degree; };
  for (int i = 0; i < 16; ++i) {
    const char c = (*line)[offset + static_cast<size_t>(i)];
    if (c == '-' || c == '.') continue;
    // Each following '-' holds the note one step longer, up to the bar line. A '-' that opens a
    // bar is passed over above, so holds do not cross bars.
    int length = 1;
    while (i + length < 16 && (*line)[offset + static_cast<size_t>(i + length)] == '-') ++length;
    const int step = bar * 16 + i;
    const Chord chord = ChordAt(step);
    const int root = rootOf(chord);
    int note = root;
    // Intervals are counted in scale steps, so the key decides whether a third is major or minor.
    // Characters without a case play the root.
    switch (c) {
      case 'O':
        note = root + 7;
        break;
      case '3':
        note = root + 2;
        break;
      case '5':
        note = root + 4;
        break;
      case '7':
        note = root + 6;
        break;
      case 'a': {
        // A step towards the root of the chord that comes next.
        int next = step + 1;
        while (next < step + 32 && ChordAt(next).degree == chord.degree) ++next;
        int target = rootOf(ChordAt(next));
        // No other chord turned up within the search, so a neighbour of the root stands in.
        if (target == root) {
          note = root + 1;
        } else {
          // Takes the target in the nearer octave, then stops one step short on the side the bass
          // comes from: from root 0 to a chord on degree 4 the target is -3 and the note is -2.
          if (std::abs(target - root) > 3) target += target > root ? -7 : 7;
          note = target + (target > root ? -1 : 1);
        }
        break;
      }
      default:
        break;
    }
    const double accent = i % 4 == 0 ? 1.0 : 0.8;
    AddNote(Part::Bass, step, length, Midi(note, plan.octave), accent);
  }
}

// Tries each inversion and keeps the cheapest, which it also stores in `previous` for the next
// chord. In C major, going from 60 64 67 to the triad on degree 3, the inversions cost 15, 9 and 3
// semitones of movement, so 60 65 69 wins.
std::vector<int> Composer::Voicing(const Chord& chord, int octave, std::vector<int>& previous) const {
  std::vector<int> tones;
  for (int i = 0; i < (chord.seventh ? 4 : 3); ++i) tones.push_back(chord.degree + 2 * i);
  const int centre = Midi(0, octave);
  std::vector<int> best;
  int bestCost = 1 << 30;
  for (size_t inversion = 0; inversion < tones.size(); ++inversion) {
    std::vector<int> notes;
    for (size_t i = 0; i < tones.size(); ++i) {
      // The lowest note is brought to between 5 semitones below the centre and 6 above; each later
      // one is raised by octaves until it lies above the note before.
      int midi = Midi(tones[(i + inversion) % tones.size()] % 7, octave);
      while (midi < (notes.empty() ? centre - 5 : notes.back() + 1)) midi += 12;
      while (notes.empty() && midi >= centre + 7) midi -= 12;
      notes.push_back(midi);
    }
    int cost = 0;
    // Voice leading: the voicing closest to the chord before.
    if (previous.size() == notes.size()) {
      for (size_t i = 0; i < notes.size(); ++i) cost += std::abs(notes[i] - previous[i]);
    } else {
      // With no earlier voicing of the same size, prefers a lowest note near the centre and,
      // between equals, the earlier inversion.
      cost = std::abs(notes.front() - centre) + static_cast<int>(inversion);
    }
    if (cost < bestCost) {
      bestCost = cost;
      best = notes;
    }
  }
  std::sort(best.begin(), best.end());
  previous = best;
  return best;
}

void Composer::Chords(Part part, int firstStep, int endStep) {
  const PartPlan& plan = theme_.Get(part);
  // Pad and stab each remember their own last voicing, so neither disturbs the other's voice
  // leading.
  std::vector<int>& previous = part == Part::Pad ? padVoicing_ : stabVoicing_;
  int step = firstStep;
  while (step < endStep) {
    const Chord chord = ChordAt(step);
    // Gathers neighbouring steps with the same chord into one run, so a pad holds it as one note
    // instead of striking again. The run stops at the section's end.
    int end = step + 1;
    while (end < endStep && ChordAt(end).degree == chord.degree && ChordAt(end).seventh == chord.seventh)
      ++end;
    Chord voiced = chord;
    voiced.seventh = chord.seventh || plan.seventh;
    const std::vector<int> notes = Voicing(voiced, plan.octave, previous);
    if (part == Part::Pad) {
      for (int midi : notes) AddNote(part, step, end - step, midi, 0.8);
    } else {
      for (int s = step; s < end; ++s) {
        // Indexed by the step in the whole loop, so a pattern that is not one bar long runs on
        // across bar lines. It must not be empty.
        const size_t at = static_cast<size_t>(s % static_cast<int>(plan.pattern.size()));
        const char c = plan.pattern[at];
        if (c != 'x' && c != 'X') continue;
        int length = 1;
        while (s + length < end &&
               plan.pattern[(at + static_cast<size_t>(length)) % plan.pattern.size()] == '-')
          ++length;
        for (int midi : notes) AddNote(part, s, length, midi, c == 'X' ? 1.0 : 0.75);
      }
    }
    step = end;
  }
}

void Composer::Arp(int bar) {
  const PartPlan& plan = theme_.Get(Part::Arp);
  // The rate is notes per bar: 12 gives one every 1.33 steps. The small margin in the loop keeps
  // rounding from adding a note on the next bar line.
  const double every = 16.0 / plan.rate;
  const int span = plan.style == "chip" ? 1 : plan.span;
  int index = 0, lastDegree = -1;
  for (double at = 0; at < 16.0 - 1e-9; at += every) {
    const double step = bar * 16 + at;
    const Chord chord = ChordAt(static_cast<int>(step));
    // A new chord restarts the figure from its first tone.
    if (chord.degree != lastDegree) index = 0;
    lastDegree = chord.degree;
    // Chords on the upper degrees start below the key's note, so the arpeggio stays in its register.
    const int root = chord.degree >= 4 ? chord.degree - 7 : chord.degree;
    std::vector<int> tones;
    for (int o = 0; o < span; ++o)
      for (int i = 0; i < (chord.seventh ? 4 : 3); ++i)
        tones.push_back(Midi(root + 2 * i + 7 * o, plan.octave));
    std::sort(tones.begin(), tones.end());
    const int n = static_cast<int>(tones.size());
    int pick = 0;
    if (plan.style == "down") {
      pick = n - 1 - index % n;
    } else if (plan.style == "updown") {
      // The turning points are not repeated: three tones give a cycle of 4 and the picks 0 1 2 1.
      const int cycle = std::max(1, 2 * n - 2);
      const int k = index % cycle;
      pick = k < n ? k : cycle - k;
    } else if (plan.style == "broken") {
      // 1 3 2 4 3 5 ...: up in skips that fall back a step.
      const int k = index % (2 * (n - 1));
      // Four tones give 0 2 1 3 2 3; the minimum holds the last skip at the top tone.
      pick = std::min(n - 1, k / 2 + (k % 2 == 1 ? 2 : 0));
    } else {
      pick = index % n;
    }
    const double accent = std::fmod(at, 4.0) < 1e-9 ? 1.0 : 0.75;
    AddNote(Part::Arp, step, every, tones[static_cast<size_t>(pick)], accent);
    ++index;
  }
}

Composer::Motif Composer::MakeMotif(int bars, double density) const {
  Motif motif;
  motif.bars = bars;
  const int length = 16 * bars;
  for (int p = 0; p < length; ++p) {
    const int inBar = p % 16;
    // The stronger the place in the bar, the likelier a note; density moves only the places off
    // the beat. At 0.5 an even step gets 0.475 and an odd one 0.19.
    double weight = inBar == 0       ? 0.95
                    : inBar == 8     ? 0.7
                    : inBar % 4 == 0 ? 0.55
                    : inBar % 2 == 0 ? 0.25 + 0.45 * density
                                     : 0.04 + 0.3 * density;
    // Room to breathe before the motif comes round again.
    if (p >= length - 3) weight = 0;
    // Step 0 sounds without a draw; every other step takes one draw, whatever its weight.
    if (p == 0 || engine::Random::Value() < weight) motif.onsets.push_back(p);
  }
  // Keeps a motif between 3 and 7 notes a bar. Missing notes go into the first bar, on the strong
  // places first.
  const size_t fewest = static_cast<size_t>(3 * bars), most = static_cast<size_t>(7 * bars);
  for (int p : {8, 4, 12, 6, 10, 2})
    if (motif.onsets.size() < fewest &&
        std::find(motif.onsets.begin(), motif.onsets.end(), p) == motif.onsets.end())
      motif.onsets.push_back(p);
  std::sort(motif.onsets.begin(), motif.onsets.end());
  while (motif.onsets.size() > most) {
    // Thin the weakest (odd) onsets first.
    auto odd = std::find_if(motif.onsets.begin() + 1, motif.onsets.end(), [](int p) { return p % 2 == 1; });
    // The search starts after the first onset, so the opening note survives; with no odd onset
    // left, the last one goes.
    motif.onsets.erase(odd != motif.onsets.end() ? odd : motif.onsets.end() - 1);
  }
  motif.moves = DrawMoves(motif.onsets.size());
  static constexpr int kTones[] = {0, 2, 4};
  motif.tone = kTones[engine::Random::Range(0, 3)];
  return motif;
}

Composer::Motif Composer::Answer(const Motif& first) const {
  // Keeps the first half of the rhythm (the call is recognisable) and turns the line upside down;
  // the second half is new and livelier.
  Motif answer;
  answer.bars = first.bars;
  const int length = 16 * first.bars, half = length / 2;
  for (int p : first.onsets)
    if (p < half) answer.onsets.push_back(p);
  Motif rest = MakeMotif(first.bars, std::min(1.0, theme_.Get(Part::Lead).density + 0.15));
  for (int p : rest.onsets)
    if (p >= half) answer.onsets.push_back(p);
  std::vector<int> moves;
  // The kept onsets are the same in both motifs, so move i still belongs to note i; only its
  // direction is reversed.
  for (size_t i = 0; i < answer.onsets.size() && i < first.moves.size() && answer.onsets[i] < half; ++i)
    moves.push_back(-first.moves[i]);
  answer.moves = DrawMoves(answer.onsets.size(), moves);
  // Moves the opening tone round the triad: 0 to 2, 2 to 4, and 4 back to 0.
  answer.tone = (first.tone + 2) % 6;
  return answer;
}

void Composer::Tune(int firstBar, SectionKind kind) {
  const PartPlan& plan = theme_.Get(Part::Lead);
  const Motif& motif = kind == SectionKind::B ? answer_ : tune_;
  const int motifSteps = 16 * motif.bars;
  // How often the motif fits in the phrase: a 2-bar motif in 4 bars is stated twice. One too long
  // for the phrase is still stated once.
  const int instances = std::max(1, theme_.phraseBars / motif.bars);
  const bool harmony = Plays(Part::Harmony, kind);
  int anchor = 2;
  for (int q = 0; q < instances; ++q) {
    const int start = (firstBar + q * motif.bars) * 16;
    const Chord chord = ChordAt(start);
    // Each statement starts on the same chord tone of its own chord, as near the last as can be.
    int base = chord.degree + motif.tone;
    while (base - anchor > 3) base -= 7;
    while (anchor - base > 3) base += 7;
    anchor = std::clamp(base, -1, 7);
    std::vector<int> moves = motif.moves;
    const bool last = q == instances - 1;
    // With three or more statements, the one before the last gets its final two moves redrawn, so
    // the ear is not given the same ending each time.
    if (instances >= 3 && q == instances - 2 && moves.size() > 2) {
      moves.resize(moves.size() - 2);
      moves = DrawMoves(motif.moves.size(), moves);
    }
    struct Placed {
      int step;
      int pitch;
    };
    std::vector<Placed> notes;
    int pitch = anchor;
    for (size_t n = 0; n < motif.onsets.size(); ++n) {
      pitch += moves[n];
      const int p = motif.onsets[n];
      // Leaves the last two beats free for the closing note added below.
      if (last && instances > 1 && p >= motifSteps - 8) break;
      int v = pitch;
      // Only the sounding note is snapped on the beat; `pitch` runs on unsnapped, so the shape of
      // the line is kept.
      if (p % 4 == 0) v = Snap(v, ChordAt(start + p));
      while (v > 10) v -= 7;
      while (v < -3) v += 7;
      notes.push_back({start + p, v});
    }
    if (last && instances > 1) {
      // The close: a long chord tone on the third beat of the last bar; the answer comes home to the root.
      const int at = start + motifSteps - 8;
      const Chord close = ChordAt(at);
      const int from = notes.empty() ? anchor : notes.back().pitch;
      int target = kind == SectionKind::B ? close.degree : Snap(from, close);
      while (target - from > 3) target -= 7;
      while (from - target > 3) target += 7;
      notes.push_back({at, target});
    }
    const int end = start + motifSteps;
    for (size_t n = 0; n < notes.size(); ++n) {
      // The last note stops a step before the statement ends, which leaves a breath before the
      // next one.
      const int next = n + 1 < notes.size() ? notes[n + 1].step : end - 1;
      const int cap = last && n + 1 == notes.size() ? 7 : plan.density > 0.55 ? 3 : 4;
      const int length = std::max(1, std::min(next - notes[n].step, cap));
      const double accent = notes[n].step % 4 == 0 ? 1.0 : 0.82;
      AddNote(Part::Lead, notes[n].step, length, Midi(notes[n].pitch, plan.octave), accent);
      if (harmony) {
        // Two scale steps below the tune, a third. On the beat it moves to a chord tone, and drops
        // further if that brings it level with the tune.
        int below = notes[n].pitch - 2;
        if (notes[n].step % 4 == 0) below = Snap(below, ChordAt(notes[n].step));
        if (below >= notes[n].pitch) below -= 2;
        AddNote(Part::Harmony, notes[n].step, length, Midi(below, plan.octave), accent * 0.8);
      }
    }
    anchor = notes.empty() ? anchor : notes.back().pitch;
  }
}

// Fills a break with one held note per half bar. Position and direction live in members, so the
// line carries on from one break to the next.
void Composer::CounterLine(int firstBar) {
  const PartPlan& plan = theme_.Get(Part::Lead);
  for (int half = 0; half < theme_.phraseBars * 2; ++half) {
    const int step = firstBar * 16 + half * 8;
    const Chord chord = ChordAt(step);
    // A slow line that walks one way through the chord tones and turns at the edge of its range.
    int best = counter_;
    // If no chord tone lies ahead, the direction flips and a second search looks the other way; if
    // that finds none either, the note repeats.
    for (int attempt = 0; attempt < 2 && best == counter_; ++attempt) {
      int distance = 99;
      for (int i = 0; i < 3; ++i) {
        for (int k = -2; k <= 2; ++k) {
          const int candidate = chord.degree + 2 * i + 7 * k;
          // Distance in the direction of travel, so tones behind or level are refused. Rising from
          // 4 over a triad on 0, the next tone is 7.
          const int d = (candidate - counter_) * counterDirection_;
          if (d <= 0 || candidate < 0 || candidate > 9 || d >= distance) continue;
          distance = d;
          best = candidate;
        }
      }
      if (best == counter_) counterDirection_ = -counterDirection_;
    }
    counter_ = best;
    AddNote(Part::Lead, step, 8, Midi(counter_, plan.octave), 0.65);
  }
}

}  // namespace soundgen
