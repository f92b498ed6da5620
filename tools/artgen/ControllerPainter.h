#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// Controller button images for the three pad families, our own drawings of each family's marks:
//   Controller/Xbox/A B X Y LB RB LT RT Start View LS RS Pad
//   Controller/PlayStation/Cross Circle Square Triangle L1 R1 L2 R2 Options Share L3 R3 Pad
//   Controller/Generic/A B X Y L R ZL ZR Plus Minus LS RS Pad      (Nintendo and any other pad)
// Face buttons are 13 x 13, bumpers 19 x 11, start buttons 13 x 11, pads 24 x 16.
class ControllerPainter {
 public:
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen
