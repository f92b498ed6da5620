#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// A feedback delay: each repeat comes `delay` seconds after the last, `feedback` times as loud and
// a little duller (`damp` 0 to 1). Returns the repeats only; the caller mixes them in.
class Echo {
 public:
  Echo(double rate, double delaySeconds, double feedback, double damp = 0.3);
  float Process(float x);

 private:
  std::vector<float> line_;
  size_t at_ = 0;
  float feedback_;
  float damp_;
  float low_ = 0;
};

}  // namespace soundgen
