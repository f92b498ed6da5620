#pragma once

#include <array>
#include <vector>

#include "soundgen/MusicBook.h"
#include "soundgen/Scale.h"
#include "soundgen/Score.h"

namespace soundgen {

// Writes a theme's score from its data: the chords of the progression bar by bar, a bass line and
// chord parts on them, drums from the patterns with a fill closing every section, and a tune made
// from a one- or two-bar motif that is stated, moved along with the chords (a sequence), varied and
// closed on a chord tone. The b sections answer it with a motif grown from the first; the climax
// plays it again in thirds; a break turns it into a slow counter-line. Seeded from the theme, so a
// theme always comes out the same.
class Composer {
 public:
  Composer(const ThemeData& theme, const MusicBook& book);
  Score Compose();

 private:
  struct Chord {
    int degree = 0;
    bool seventh = false;
  };
  struct Motif {
    std::vector<int> onsets;  // steps from the motif's start
    std::vector<int> moves;   // scale steps from the note before (the first is 0)
    int tone = 0;             // the chord tone it starts on: 0 root, 2 third, 4 fifth
    int bars = 1;
  };

  Chord ChordAt(int step) const;
  double Time(double step) const;
  int Midi(int step, int octave) const;
  int Snap(int step, const Chord& chord) const;
  bool Plays(Part part, SectionKind kind) const;
  void AddNote(Part part, double step, double steps, int midi, double velocity);

  void Drums(int bar, SectionKind kind, bool firstBar, bool lastBar);
  void Bass(int bar, SectionKind kind, bool lastBar);
  void Chords(Part part, int firstStep, int endStep);
  void Arp(int bar);
  void Tune(int firstBar, SectionKind kind);
  void CounterLine(int firstBar);
  Motif MakeMotif(int bars, double density) const;
  Motif Answer(const Motif& first) const;
  std::vector<int> Voicing(const Chord& chord, int octave, std::vector<int>& previous) const;

  const ThemeData& theme_;
  const MusicBook& book_;
  Scale scale_;
  Score score_;
  std::vector<Chord> chords_;  // one per step of the loop
  int steps_ = 0;
  Motif tune_, answer_;
  std::vector<int> padVoicing_, stabVoicing_;
  int counter_ = 4;
  int counterDirection_ = -1;
};

}  // namespace soundgen
