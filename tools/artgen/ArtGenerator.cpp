#include "artgen/ArtGenerator.h"

#include "artgen/BattlePainter.h"
#include "artgen/CardArtPainter.h"
#include "artgen/CardPainter.h"
#include "artgen/EffectPainter.h"
#include "artgen/EnemyPainter.h"
#include "artgen/PortraitPainter.h"

namespace artgen {

SpriteBook ArtGenerator::Generate(const ArtData& data) {
  SpriteBook book;
  PortraitPainter::Paint(data, book);
  EnemyPainter::Paint(data, book);
  CardPainter::Paint(data, book);
  CardArtPainter::Paint(data, book);
  BattlePainter::Paint(data, book);
  EffectPainter::Paint(data, book);
  return book;
}

}  // namespace artgen
