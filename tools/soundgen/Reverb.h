#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace soundgen {

// A small room: four damped feedback combs in parallel and two all-passes after them. `size` 0 to
// 1 sets how long the tail rings. Returns the reverberation only.
class Reverb {
 public:
  Reverb(double rate, double size, double damp = 0.4);
  float Process(float x);

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float low = 0;
  };
  struct AllPass {
    std::vector<float> line;
    size_t at = 0;
  };
  std::array<Comb, 4> combs_;
  std::array<AllPass, 2> passes_;
  float feedback_;
  float damp_;
};

}  // namespace soundgen
