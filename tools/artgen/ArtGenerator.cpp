/*
 * Fills one sprite book by passing it, with the same read-only data, through a fixed row of static
 * painters. The painters are joined here only by the data and the book.
 */
#include "artgen/ArtGenerator.h"

#include "artgen/BackgroundPainter.h"
#include "artgen/BattlePainter.h"
#include "artgen/CardArtPainter.h"
#include "artgen/CardPainter.h"
#include "artgen/ControllerPainter.h"
#include "artgen/EffectPainter.h"
#include "artgen/EnemyPainter.h"
#include "artgen/InterfacePainter.h"
#include "artgen/NewsPainter.h"
#include "artgen/PlayingCardPainter.h"
#include "artgen/PortraitPainter.h"
#include "artgen/ShopArtPainter.h"

namespace artgen {

SpriteBook ArtGenerator::Generate(const ArtData& data) {
  // The book is local to the call, so each run starts empty and the caller owns what comes back.
  SpriteBook book;
  PortraitPainter::Paint(data, book);
  EnemyPainter::Paint(data, book);
  CardPainter::Paint(data, book);
  CardArtPainter::Paint(data, book);
  ShopArtPainter::Paint(data, book);
  BattlePainter::Paint(data, book);
  EffectPainter::Paint(data, book);
  BackgroundPainter::Paint(data, book);
  InterfacePainter::Paint(data, book);
  ControllerPainter::Paint(data, book);
  PlayingCardPainter::Paint(data, book);
  NewsPainter::Paint(data, book);
  return book;
}

}  // namespace artgen
