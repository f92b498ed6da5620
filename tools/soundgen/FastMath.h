#pragma once

#include <cmath>

namespace soundgen {

// The synthesiser's inner loops call these millions of times a theme; each is exact enough for
// 16-bit sound and the same on every run.
class FastMath {
 public:
  // sin(2 pi x), from a table with straight lines between its entries (error under 1e-6).
  static double Sine(double cycles);
  // A smooth saturation close to tanh (a rational curve, held at +-1 beyond +-3).
  static double Saturate(double x) {
    if (x >= 3.0) return 1.0;
    if (x <= -3.0) return -1.0;
    const double x2 = x * x;
    return x * (27.0 + x2) / (27.0 + 9.0 * x2);
  }
};

// exp(-t / seconds) sample by sample, by one multiplication each.
class Decay {
 public:
  Decay(double seconds, double rate) : factor_(std::exp(-1.0 / (seconds * rate))) {}
  double Next() {
    const double v = value_;
    value_ *= factor_;
    return v;
  }

 private:
  double factor_;
  double value_ = 1.0;
};

}  // namespace soundgen
