/*
 * A ring buffer one delay long gives each call its oldest sample, then takes the new input in the
 * same slot.
 */
#include "soundgen/Echo.h"

#include <algorithm>

namespace soundgen {

// A delay shorter than one sample still gets one slot, so Process has something to read.
Echo::Echo(double rate, double delaySeconds, double feedback, double damp)
    : line_(std::max<size_t>(1, static_cast<size_t>(delaySeconds * rate)), 0.0f),
      feedback_(static_cast<float>(std::clamp(feedback, 0.0, 0.95))),
      damp_(static_cast<float>(std::clamp(damp, 0.0, 0.99))) {}

float Echo::Process(float x) {
  const float delayed = line_[at_];
  low_ += (delayed - low_) * (1.0f - damp_);
  line_[at_] = x + low_ * feedback_;
  if (++at_ == line_.size()) at_ = 0;
  return low_;
}

}  // namespace soundgen
