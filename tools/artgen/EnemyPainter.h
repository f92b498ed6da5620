#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// Enemy pictures from enemies.txt: "Enemies/<NAME>", 48 x 48, or 64 x 64 for a boss (with an aura
// and a richer backdrop). Gangs, robots, mutants, beasts and the phantom each have several body
// plans; the name picks the plan (unless the entry names one), the colours and the details.
class EnemyPainter {
 public:
  static constexpr int kSize = 48;
  static constexpr int kBossSize = 64;
  static void Paint(const ArtData& data, SpriteBook& book);
  // Nothing when the entry names an unknown archetype or form (logged).
  static Canvas PaintEnemy(const ArtData& data, const Entry& entry);
};

}  // namespace artgen
