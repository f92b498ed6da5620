#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// Card illustrations from cardart.txt ("Cards/Art/<NAME>", 48 x 48, transparent ground), enemy moves
// from moves.txt ("Moves/<NAME>", the same motifs facing left) and implant icons from implants.txt
// ("Implants/<NAME>", 16 x 16).
class CardArtPainter {
 public:
  static constexpr int kSize = 48;
  static constexpr int kImplantSize = 16;
  static void Paint(const ArtData& data, SpriteBook& book);
  // Nothing when the motif is unknown (logged).
  static Canvas PaintArt(const ArtData& data, const Entry& entry);
  static Canvas PaintImplant(const ArtData& data, const Entry& entry);
};

}  // namespace artgen
