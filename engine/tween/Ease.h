#pragma once

#include <cstdint>

namespace engine {

// The curve a tween follows from its start (0) to its end (1). Back eases overshoot by the usual
// 10 %; elastic and bounce ones ring at the end (Out) or at the start (In).
enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  OutBounce,
};

// The eased value of `t` in [0, 1]; exactly 0 at 0 and exactly 1 at 1 for every curve.
float EaseValue(Ease ease, float t);

}  // namespace engine
