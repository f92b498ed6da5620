#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "artgen/Canvas.h"

namespace artgen {

struct Sprite {
  std::string name;  // path under Sprites/ without ".png", e.g. "Portraits/NOVA"
  Canvas canvas;
};

// Every sprite of one generation, in the order the painters made them.
class SpriteBook {
 public:
  // Names come partly from data files and become file paths, so only letters, digits, "_" and "-"
  // are allowed between single "/" separators. A bad, empty or repeated name is logged; the sprite
  // is dropped and the result is false.
  bool Add(std::string name, Canvas canvas);
  const std::vector<Sprite>& Sprites() const { return sprites_; }
  const Sprite* Find(std::string_view name) const;

  static bool IsValidName(std::string_view name);

 private:
  std::vector<Sprite> sprites_;
};

}  // namespace artgen
