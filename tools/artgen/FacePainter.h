#pragma once

#include <string>
#include <string_view>

#include "artgen/Canvas.h"
#include "artgen/Dice.h"
#include "artgen/EntryList.h"
#include "artgen/Heraldry.h"

namespace artgen {

// A skin ramp: the base tone, its shadow and light, and the deepest crease.
struct Skin {
  uint8_t base, shadow, light, deep;
};

// One face, drawn on a 48 x 48 canvas about the line between columns 23 and 24.
struct Face {
  Skin skin{};
  int top = 11;      // first row of the skull
  int halfW = 9;     // the head spans 24 - halfW .. 23 + halfW
  int chin = 33;     // last row of the head
  int jaw = 0;       // 0 round, 1 square, 2 pointed
  int chinHalf = 4;  // half width at the chin
  int eyeY = 21;
  int eyeGap = 2;  // columns between the axis and the inner corner of an eye
  int eyeW = 2;
  uint8_t iris = Ink;
  int brow = 0;   // 0 level, 1 stern, 2 raised
  int mouth = 0;  // 0 neutral, 1 smile, 2 smirk, 3 frown
  int mouthY = 28;
  int mouthW = 4;
  bool soft = false;
  std::string hair;
  uint8_t hairColor = Umber;
  std::string beard;
  std::string mark;
  int neckHalf = 4;
  int shoulderHalf = 19;
  HeroClass klass = HeroClass::None;
};

// Human (and near-human) faces and hair from a name, shared by hero portraits and gang members.
class FacePainter {
 public:
  static constexpr int kSize = 48;
  static int Mirror(int x) { return kSize - 1 - x; }

  static Skin SkinTone(std::string_view name);
  // A face from the dice, with any trait the entry pins (look, race, skin, hair, hairColor, eyes,
  // beard, mark; see data/heroes.txt).
  static Face MakeFace(const Dice& d, const Entry& e, HeroClass klass);
  // Half the width of the head at row y; 0 outside it.
  static int HeadHalf(const Face& f, int y);

  static void DrawHead(Canvas& c, const Face& f);
  static void DrawEyes(Canvas& c, const Face& f);
  static void DrawNoseAndMouth(Canvas& c, const Face& f);
  static void DrawBeard(Canvas& c, const Face& f);
  static void DrawMark(Canvas& c, const Face& f, const Dice& d);
  // Hair that falls behind the shoulders (long, afro, ponytail, bob).
  static void DrawHairBack(Canvas& back, const Face& f, const Dice& d);
  static void DrawHairFront(Canvas& c, const Face& f, const Dice& d);
  static void DrawNeck(Canvas& body, const Face& f);
  static void DrawTorso(Canvas& body, const Face& f, uint8_t cloth, int top = 38);

 private:
  static uint8_t HairColorFor(const Dice& d, const Face& f);
};

}  // namespace artgen
