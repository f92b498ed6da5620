#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// One-shot effect animations, 32 x 32 frames named "Fx/<Effect>/<frame>" from 0, played at 10
// frames a second: Hit, Slash, Shot, Burn, Freeze, Poof (death), Heal, LevelUp, Minus, Recharge,
// Shield; and the victory confetti pieces "Fx/Confetti/0".."7" (6 x 6).
class EffectPainter {
 public:
  static constexpr int kSize = 32;
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen
