/*
 * Computes a note's level from its age alone, with no stored state, so times can be asked for in
 * any order.
 */
#include "soundgen/Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double Envelope::Held(double t) const {
  if (t < attack) return t / attack;
  t -= attack;
  if (t < hold) return 1.0;
  t -= hold;
  if (decay <= 0) return sustain;
  if (t >= decay) return sustain;
  const double left = 1.0 - t / decay;
  // The usual curves without a pow call.
  const double shaped = curve == 2   ? left * left
                        : curve == 1 ? left
                        : curve == 3 ? left * left * left
                                     : std::pow(left, curve);
  return sustain + (1.0 - sustain) * shaped;
}

double Envelope::At(double t, double gate) const {
  if (t < 0) return 0;
  if (t < gate || sustain <= 0) return Held(t);
  const double after = t - gate;
  if (release <= 0 || after >= release) return 0;
  // The release starts from the level reached at the gate, so a note let go halfway through its
  // attack fades from there without a jump.
  return Held(gate) * (1.0 - after / release);
}

}  // namespace soundgen
