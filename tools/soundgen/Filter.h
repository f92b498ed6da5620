#pragma once

#include <optional>
#include <string_view>

namespace soundgen {

// A state-variable filter (trapezoidal, so it stays stable while its cutoff moves every few samples).
class Filter {
 public:
  enum class Mode { None, LowPass, HighPass, BandPass };
  static std::optional<Mode> ParseMode(std::string_view name);

  Filter(Mode mode, double rate) : mode_(mode), rate_(rate) {}
  void Set(double cutoffHz, double q);
  float Process(float x);
  Mode GetMode() const { return mode_; }

 private:
  Mode mode_;
  double rate_;
  double k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace soundgen
