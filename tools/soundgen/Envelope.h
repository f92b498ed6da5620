#pragma once

namespace soundgen {

// The loudness of a note over time: up in `attack`, held for `hold`, down to `sustain` over
// `decay` (bent by `curve`: 1 straight, higher falls faster at first), kept while the note is held,
// then down to nothing in `release` once it is let go. A note without sustain is struck, like a
// bell or a drum: it rings out through its decay however long it is held.
struct Envelope {
  double attack = 0.005;
  double hold = 0;
  double decay = 0.2;
  double sustain = 0;
  double release = 0.03;
  double curve = 2;

  // The level `t` seconds into a note held for `gate` seconds.
  double At(double t, double gate) const;
  // How long a note held for `gate` seconds sounds, release included.
  double Length(double gate) const { return sustain > 0 ? gate + release : attack + hold + decay; }

 private:
  double Held(double t) const;
};

}  // namespace soundgen
