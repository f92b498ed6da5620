#include "artgen/ArtGenerator.h"

#include "artgen/EnemyPainter.h"
#include "artgen/PortraitPainter.h"

namespace artgen {

SpriteBook ArtGenerator::Generate(const ArtData& data) {
  SpriteBook book;
  PortraitPainter::Paint(data, book);
  EnemyPainter::Paint(data, book);
  return book;
}

}  // namespace artgen
