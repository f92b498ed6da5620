#include "artgen/PortraitPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/Brush.h"
#include "artgen/Dice.h"
#include "artgen/DroidPainter.h"
#include "artgen/Heraldry.h"
#include "engine/core/Log.h"

namespace artgen {

namespace {

constexpr int kS = PortraitPainter::kSize;
// Faces are symmetric about the line between columns 23 and 24.
int M(int x) {
  return kS - 1 - x;
}

struct Skin {
  uint8_t base, shadow, light, deep;
};

Skin SkinTone(std::string_view name) {
  if (name == "deep") return {Brown, Umber, Tan, Umber};
  if (name == "medium") return {Tan, Brown, Peach, Umber};
  if (name == "light") return {Peach, Tan, White, Brown};
  if (name == "warm") return {Tan, Rust, Peach, Umber};
  if (name == "green") return {Lime, Green, Mint, Forest};
  if (name == "ice") return {Ice, Sky, White, Blue};
  if (name == "violet") return {Orchid, Violet, Mist, Plum};
  return {Tan, Brown, Peach, Umber};
}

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

int HeadHalf(const Face& f, int y) {
  if (y < f.top || y > f.chin) return 0;
  const int r = y - f.top;
  constexpr int kCrown = 6;
  if (r < kCrown) {
    const double t = (kCrown - r - 0.5) / kCrown;
    return std::max(2, static_cast<int>(std::lround(f.halfW * std::sqrt(1.0 - t * t))));
  }
  const int jawStart = f.eyeY + 3;
  if (y < jawStart) return f.halfW;
  const double t = (y - jawStart + 0.5) / (f.chin - jawStart + 1);
  const double span = f.halfW - f.chinHalf;
  switch (f.jaw) {
    case 0:
      return static_cast<int>(std::lround(f.chinHalf + span * std::sqrt(std::max(0.0, 1.0 - t * t))));
    case 1:
      if (t < 0.65) return f.halfW - (t > 0.35 ? 1 : 0);
      return static_cast<int>(std::lround(f.chinHalf + (span - 1) * (1.0 - t) / 0.35));
    default:
      return static_cast<int>(std::lround(f.halfW - span * t));
  }
}

uint8_t HairColorFor(const Dice& d, const Face& f) {
  if (f.skin.base == Lime) return d.Pick<uint8_t>({Ink, Forest, Umber, Rust});
  if (f.skin.base == Ice) return d.Pick<uint8_t>({White, Mist, Violet, Navy, Cyan});
  return d.Pick<uint8_t>(
      {Ink, Night, Umber, Umber, Brown, Rust, Amber, Gold, Mist, Crimson, Magenta, Violet, Cyan});
}

Face MakeFace(const Dice& d, const Entry& e, HeroClass klass) {
  Face f;
  f.klass = klass;
  const std::string look = e.Option("look", d.Chance(50) ? "soft" : "strong");
  f.soft = look == "soft";
  const std::string race = e.Option("race", "human");
  std::string skin = race == "primal"      ? "green"
                     : race == "cyber_elf" ? d.Pick<const char*>({"ice", "violet"})
                                           : "";
  if (skin.empty()) skin = d.Pick<const char*>({"deep", "medium", "light", "warm", "medium", "light"});
  f.skin = SkinTone(e.Option("skin", skin));

  f.top = d.Range(10, 13);
  f.halfW = f.soft ? d.Range(8, 10) : d.Range(9, 11);
  f.jaw = f.soft ? d.Pick({0, 0, 2}) : d.Pick({0, 1, 1, 2});
  f.chinHalf = f.jaw == 1 ? d.Range(4, 6) : d.Range(2, 4);
  f.eyeY = f.top + d.Range(9, 11);
  f.chin = f.eyeY + d.Range(11, 13);
  f.eyeGap = d.Range(2, 4);
  f.eyeW = d.Pick({2, 2, 3});
  f.iris = d.Pick<uint8_t>({Ink, Ink, Umber, Navy, Forest, Blue, Teal});
  if (f.skin.base == Ice || f.skin.base == Orchid) f.iris = d.Pick<uint8_t>({Magenta, Cyan, Violet});
  f.iris = Palette::Find(e.Option("eyes")) != Clear ? Palette::Find(e.Option("eyes")) : f.iris;
  f.brow = d.Range(0, 3);
  f.mouth = d.Range(0, 4);
  f.mouthY = f.eyeY + d.Range(6, 8);
  f.mouthW = d.Range(3, 6);
  f.neckHalf = f.soft ? 3 : d.Range(4, 6);
  f.shoulderHalf = f.soft ? d.Range(17, 20) : d.Range(19, 23);

  std::vector<const char*> styles = {"crop", "side", "spiky", "long", "ponytail",
                                     "bun",  "afro", "buzz",  "bob",  "undercut"};
  if (f.soft) styles.insert(styles.end(), {"long", "bob", "ponytail", "bun"});
  if (!f.soft) styles.insert(styles.end(), {"crop", "buzz", "bald", "mohawk", "side"});
  f.hair = e.Option("hair", d.Pick(styles));
  const uint8_t hairColor = HairColorFor(d, f);
  f.hairColor =
      Palette::Find(e.Option("hairColor")) != Clear ? Palette::Find(e.Option("hairColor")) : hairColor;
  std::string beard = "none";
  if (!f.soft && d.Chance(40)) beard = d.Pick<const char*>({"stubble", "full", "goatee", "moustache"});
  f.beard = e.Option("beard", beard);
  std::string mark = "none";
  if (d.Chance(45)) mark = d.Pick<const char*>({"scar", "freckles", "cybereye", "paint", "tattoo"});
  if (klass == HeroClass::Berserker) mark = "paint";
  f.mark = e.Option("mark", mark);
  return f;
}

// ---- the head ---------------------------------------------------------------------------------------

void DrawHead(Canvas& c, const Face& f) {
  const Skin& s = f.skin;
  for (int y = f.top; y <= f.chin; ++y) {
    const int hw = HeadHalf(f, y);
    for (int x = 24 - hw; x <= 23 + hw; ++x) c.Set(x, y, s.base);
    // Light comes from the upper left: the right cheek and the jaw line fall into shadow.
    c.Set(23 + hw, y, s.shadow);
    if (y > f.eyeY - 2) c.Set(22 + hw, y, s.shadow);
    if (y > f.top + 2 && y < f.eyeY + 4) c.Set(24 - hw, y, s.light);
  }
  const int chinHw = HeadHalf(f, f.chin);
  c.HLine(24 - chinHw, 23 + chinHw, f.chin, s.shadow);
  // Ears.
  for (int y = f.eyeY - 1; y <= f.eyeY + 3; ++y) {
    const int inset = (y == f.eyeY - 1 || y == f.eyeY + 3) ? 1 : 0;
    c.Set(23 - f.halfW, y, s.base);
    c.Set(24 + f.halfW, y, s.shadow);
    if (!inset) {
      c.Set(22 - f.halfW, y, s.base);
      c.Set(25 + f.halfW, y, s.shadow);
    }
  }
  c.Set(23 - f.halfW, f.eyeY + 1, s.shadow);
  c.Set(24 + f.halfW, f.eyeY + 1, s.deep);
  // Cheek light.
  c.Set(26 - f.halfW, f.eyeY + 3, s.light);
  c.Set(27 - f.halfW, f.eyeY + 3, s.light);
}

void DrawEyes(Canvas& c, const Face& f) {
  const int inner = 23 - f.eyeGap;
  for (int i = 0; i < f.eyeW; ++i) {
    const int x = inner - i;
    c.Set(x, f.eyeY, Ink);
    c.Set(M(x), f.eyeY, Ink);
    // The iris sits on the inner side, the white on the outer.
    const uint8_t low = i == 0 ? f.iris : (i == f.eyeW - 1 ? White : f.iris);
    c.Set(x, f.eyeY + 1, low);
    c.Set(M(x), f.eyeY + 1, low);
  }
  if (f.eyeW == 2) {
    c.Set(inner, f.eyeY + 1, f.iris);
    c.Set(inner - 1, f.eyeY + 1, White);
    c.Set(M(inner), f.eyeY + 1, f.iris);
    c.Set(M(inner - 1), f.eyeY + 1, White);
  }
  if (f.soft) {
    // Lashes flick out at the outer corner.
    c.Set(inner - f.eyeW, f.eyeY - 1, Ink);
    c.Set(M(inner - f.eyeW), f.eyeY - 1, Ink);
  }
  const uint8_t browColor = f.hairColor == Ink || f.hairColor == Night ? Ink : f.skin.deep;
  const int browY = f.eyeY - 2;
  for (int i = -1; i <= f.eyeW; ++i) {
    const int x = inner - i;
    int y = browY;
    if (f.brow == 1 && i <= 0) y = browY + 1;
    if (f.brow == 2 && i >= f.eyeW - 1) y = browY - (f.soft ? 0 : 1);
    if (f.soft && i == -1) continue;
    c.Set(x, y, browColor);
    c.Set(M(x), y, browColor);
  }
}

void DrawNoseAndMouth(Canvas& c, const Face& f) {
  const Skin& s = f.skin;
  const int n = f.eyeY + 3;
  c.Set(24, n - 1, s.shadow);
  c.Set(24, n, s.shadow);
  c.Set(23, n + 1, s.shadow);
  c.Set(24, n + 1, s.deep);
  c.Set(22, n, s.light);
  const uint8_t lip = f.soft ? Crimson : s.deep;
  const int half = f.mouthW / 2;
  const int left = 24 - half - (f.mouthW % 2), right = 23 + half;
  int y = std::min(f.mouthY, f.chin - 3);
  c.HLine(left, right, y, lip);
  switch (f.mouth) {
    case 1:
      c.Set(left - 1, y - 1, lip);
      c.Set(right + 1, y - 1, lip);
      break;
    case 2:
      c.Set(right + 1, y - 1, lip);
      break;
    case 3:
      c.Set(left - 1, y + 1, lip);
      c.Set(right + 1, y + 1, lip);
      break;
    default:
      break;
  }
  if (f.soft) c.HLine(left + 1, right - 1, y + 1, s.shadow);
  c.Set(24, y + 2, s.shadow);
  c.Set(23, y + 2, s.shadow);
}

void DrawBeard(Canvas& c, const Face& f) {
  if (f.beard == "none" || f.beard.empty()) return;
  const int y0 = std::min(f.mouthY, f.chin - 3);
  const uint8_t h = f.hairColor, hd = f.hairColor == Ink ? Ink : f.skin.deep;
  if (f.beard == "stubble") {
    for (int y = y0 - 1; y <= f.chin; ++y) {
      const int hw = HeadHalf(f, y);
      for (int x = 24 - hw; x <= 23 + hw; ++x) {
        if (((x + y) & 1) == 0 && c.At(x, y) != f.skin.deep && c.At(x, y) != Crimson)
          c.Set(x, y, f.skin.shadow);
      }
    }
    return;
  }
  if (f.beard == "moustache" || f.beard == "full" || f.beard == "goatee") {
    const int half = f.mouthW / 2 + 1;
    c.HLine(24 - half - 1, 23 + half, y0 - 1, h);
    c.Set(24 - half - 1, y0, h);
    c.Set(23 + half, y0, h);
  }
  if (f.beard == "full") {
    // Down the jaw from the ears, and the whole chin below the mouth.
    for (int y = f.eyeY + 3; y <= f.chin + 2; ++y) {
      const int hw = y > f.chin ? std::max(HeadHalf(f, f.chin) - (y - f.chin) * 2, 1) : HeadHalf(f, y);
      for (int x = 24 - hw; x <= 23 + hw; ++x) {
        const int fromEdge = hw - std::abs(2 * x - 47) / 2;
        const bool jawSide = fromEdge <= 1;
        const bool belowMouth = y > y0;
        if (jawSide || belowMouth) c.Set(x, y, (x > 20 + hw) ? hd : h);
      }
    }
  }
  if (f.beard == "goatee") {
    for (int y = y0 + 1; y <= f.chin + 1; ++y) c.HLine(22, 25, y, y == f.chin + 1 ? hd : h);
  }
}

void DrawMark(Canvas& c, const Face& f, const Dice& d) {
  const int side = d.Chance(50) ? 0 : 1;
  auto X = [&](int x) { return side ? M(x) : x; };
  const int inner = 23 - f.eyeGap;
  if (f.mark == "scar") {
    for (int i = 0; i < 5; ++i)
      c.Set(X(inner - f.eyeW + 1 + i / 2), f.eyeY - 3 + i + (i > 1 ? 1 : 0), Crimson);
  } else if (f.mark == "freckles") {
    for (int x : {inner - 3, inner - 1, inner - 2}) {
      c.Set(x, f.eyeY + 3 + (x & 1), f.skin.shadow);
      c.Set(M(x), f.eyeY + 3 + (x & 1), f.skin.shadow);
    }
  } else if (f.mark == "cybereye") {
    // A metal plate around one eye with a glowing lens.
    for (int y = f.eyeY - 2; y <= f.eyeY + 2; ++y) {
      for (int x = inner - f.eyeW - 1; x <= inner + 1; ++x) c.Set(X(x), y, y == f.eyeY - 2 ? Fog : Ash);
    }
    c.Set(X(inner - f.eyeW / 2), f.eyeY, Red);
    c.Set(X(inner - f.eyeW / 2), f.eyeY + 1, Coral);
    c.Set(X(inner - f.eyeW / 2 - 1), f.eyeY, Crimson);
    c.Set(X(inner - f.eyeW - 2), f.eyeY + 1, Steel);
  } else if (f.mark == "paint") {
    const uint8_t paint = f.klass == HeroClass::Berserker ? Red : d.Pick<uint8_t>({Sky, Red, White, Lime});
    for (int x = 24 - f.halfW + 1; x <= 23 + f.halfW - 1; ++x) {
      if (c.At(x, f.eyeY) == Ink || c.At(x, f.eyeY + 1) == White || c.At(x, f.eyeY + 1) == f.iris) continue;
      if (std::abs(2 * x - 47) < 3) continue;
      c.Set(x, f.eyeY + 1, paint);
    }
    c.Set(inner + 1, f.eyeY + 2, paint);
    c.Set(M(inner + 1), f.eyeY + 2, paint);
  } else if (f.mark == "tattoo") {
    const uint8_t ink = f.skin.base == Peach ? Blue : Ink;
    for (int i = 0; i < 3; ++i) c.Set(X(24 - f.halfW + 2), f.eyeY + 2 + i, ink);
    c.Set(X(24 - f.halfW + 3), f.eyeY + 3, ink);
  }
}

// ---- hair ---------------------------------------------------------------------------------------

struct HairPlan {
  int vol = 1;          // how far the hair stands off the skull
  int hairline = 0;     // lowest row of the fringe over the forehead
  int sideBottom = 0;   // lowest row of the hair at the temples
  int sideWidth = 2;    // columns of hair at each side of the face
  bool shaved = false;  // only a stubble cap
};

void DrawHairBack(Canvas& back, const Face& f, const Dice& d) {
  const uint8_t h = f.hairColor;
  if (f.hair == "long") {
    const int bottom = d.Range(40, 46);
    back.FillEllipse(24 - f.halfW - 3, f.top - 2, 23 + f.halfW + 3, f.top + 2 * f.halfW + 2, h);
    back.FillRect(24 - f.halfW - 3, f.top + f.halfW, 2 * f.halfW + 6, bottom - f.top - f.halfW, h);
    // A ragged lower edge reads as hair rather than a curtain.
    for (int x = 24 - f.halfW - 3; x <= 23 + f.halfW + 3; ++x) {
      if ((x * 7 + f.top) % 3 == 0) back.Set(x, bottom - 1, Clear);
    }
  } else if (f.hair == "afro") {
    back.FillEllipse(24 - f.halfW - 5, f.top - 7, 23 + f.halfW + 5, f.eyeY + 5, h);
  } else if (f.hair == "ponytail") {
    const int side = d.Chance(50) ? -1 : 1;
    const int x = side < 0 ? 24 - f.halfW - 3 : 23 + f.halfW + 1;
    back.FillEllipse(x - 1, f.top + 6, x + 3, f.eyeY + 14, h);
    back.FillEllipse(x - 2 * side, f.top + 2, x + 2 - 2 * side, f.top + 8, h);
  } else if (f.hair == "bob") {
    back.FillRect(24 - f.halfW - 2, f.top + 2, 2 * f.halfW + 4, f.mouthY - f.top, h);
  }
}

void DrawHairFront(Canvas& c, const Face& f, const Dice& d) {
  if (f.hair == "bald") {
    return;
  }
  const uint8_t h = f.hairColor;
  HairPlan p;
  p.hairline = f.top + d.Range(3, 6);
  p.sideBottom = f.eyeY - 1;
  if (f.hair == "buzz") {
    p.vol = 0;
    p.shaved = true;
  } else if (f.hair == "mohawk" || f.hair == "undercut") {
    p.vol = 0;
    p.shaved = true;
  } else if (f.hair == "afro") {
    p.vol = 3;
    p.sideBottom = f.eyeY + 2;
  } else if (f.hair == "long" || f.hair == "bob") {
    p.vol = 2;
    p.sideBottom = f.mouthY;
    p.sideWidth = 3;
  } else if (f.hair == "spiky") {
    p.vol = 2;
  }

  const int left = 24 - f.halfW - p.vol, right = 23 + f.halfW + p.vol;
  Canvas cap(kS, kS);
  cap.FillEllipse(left, f.top - p.vol - 1, right, f.top + 2 * (f.halfW + p.vol), h);
  // Cut the face free below the fringe; the temples keep their hair down to sideBottom.
  const int part = d.Range(0, 3);  // 0 straight, 1 swept left, 2 swept right
  for (int y = 0; y < kS; ++y) {
    for (int x = 0; x < kS; ++x) {
      if (!cap.Filled(x, y)) continue;
      const int fromAxis = std::abs(2 * x - 47) / 2;
      const bool side = fromAxis >= f.halfW - p.sideWidth;
      int fringe = p.hairline;
      if (part == 1) fringe = p.hairline + (23 - x) / 4;
      if (part == 2) fringe = p.hairline + (x - 24) / 4;
      if (f.hair == "spiky" && (x % 3) == 0) fringe += 1;
      if (f.hair == "bob") fringe = f.eyeY - 3;
      const int limit = side ? p.sideBottom : fringe;
      if (y > limit) cap.Set(x, y, Clear);
    }
  }
  if (p.shaved) {
    // A close crop shows as a dither of hair over skin.
    for (int y = 0; y < kS; ++y) {
      for (int x = 0; x < kS; ++x) {
        if (cap.Filled(x, y) && ((x + y) & 1) && y > f.top + 1) cap.Set(x, y, f.skin.shadow);
      }
    }
  }
  c.Blit(cap, 0, 0);

  if (f.hair == "mohawk") {
    for (int x = 21; x <= 26; ++x) {
      const int rise = 5 + ((x * 5) % 3);
      for (int y = f.top - rise; y <= f.top + 3; ++y) c.Set(x, y, h);
    }
  } else if (f.hair == "undercut") {
    // Long top swept over to one side.
    std::vector<Point> sweep = {{24 - f.halfW + 1, f.top + 3}, {22, f.top - 4},
                                {23 + f.halfW + 2, f.top - 2}, {24 + f.halfW, f.top + 5},
                                {23 + f.halfW - 2, f.top + 3}, {26, f.top + 1}};
    c.FillPolygon(sweep, h);
  } else if (f.hair == "spiky") {
    for (int i = 0; i < 5; ++i) {
      const int x = 24 - f.halfW + 1 + i * (2 * f.halfW - 2) / 4;
      const int tip = f.top - 4 - d.Range(0, 3);
      c.FillPolygon({{x - 2, f.top + 1}, {x + 2, f.top + 1}, {x + (i < 2 ? -1 : i > 2 ? 1 : 0), tip}}, h);
    }
  } else if (f.hair == "bun") {
    c.FillEllipse(20, f.top - 7, 27, f.top - 1, h);
  }

  // Strands: a few lighter streaks along the top of the hair mass.
  const uint8_t shine = h == Ink ? Slate : h == Night ? Steel : h == White ? White : 0;
  for (int k = 0; k < 3; ++k) {
    const int x = 24 - f.halfW / 2 + k * 3 - (part == 1 ? 2 : 0);
    for (int y = 0; y < kS; ++y) {
      if (c.Filled(x, y) && c.At(x, y) == h && y < p.hairline) {
        if (shine != 0) c.Set(x, y + 1, shine);
        break;
      }
    }
  }
}

// ---- the body and the class's gear --------------------------------------------------------------

struct Layers {
  Canvas back{kS, kS};        // behind the body (long hair, capes, hoods, weapons on the back)
  Canvas body{kS, kS};        // torso and neck
  Canvas head{kS, kS};        // face
  Canvas hair{kS, kS};        // front hair
  Canvas gear{kS, kS};        // headgear and props, over everything
  bool hideHair = false;      // the headgear covers the front hair
  bool hideHairBack = false;  // the headgear covers long hair
};

struct Ctx {
  const Brush& brush;
  const Dice& dice;
  const Face& face;
  Layers& layers;
  uint8_t L(uint8_t c, int n = 1) const { return brush.Lighter(c, n); }
  uint8_t D(uint8_t c, int n = 1) const { return brush.Darker(c, n); }
};

void DrawNeck(Canvas& body, const Face& f) {
  for (int y = f.chin - 3; y <= 41; ++y) {
    body.HLine(24 - f.neckHalf, 23 + f.neckHalf, y, f.skin.base);
    body.Set(23 + f.neckHalf, y, f.skin.shadow);
  }
  body.HLine(24 - f.neckHalf, 23 + f.neckHalf, f.chin + 1, f.skin.shadow);
  body.HLine(25 - f.neckHalf, 22 + f.neckHalf, f.chin + 2, f.skin.shadow);
}

void DrawTorso(Canvas& body, const Face& f, uint8_t cloth, int top = 38) {
  body.FillEllipse(24 - f.shoulderHalf, top, 23 + f.shoulderHalf, top + 2 * f.shoulderHalf - 4, cloth);
}

// A V neckline: the neck shows down to `depth` rows into the torso.
void VNeck(Canvas& body, const Face& f, int depth, uint8_t inside) {
  for (int i = 0; i < depth; ++i) {
    const int half = std::max(f.neckHalf - (i * f.neckHalf) / std::max(depth, 1), 0);
    body.HLine(24 - half - 1, 23 + half + 1, 38 + i, inside);
  }
}

void Collar(Canvas& c, const Face& f, uint8_t color, int height) {
  for (int y = 38 - height; y <= 39; ++y) {
    c.HLine(24 - f.neckHalf - 3, 24 - f.neckHalf - 1, y, color);
    c.HLine(M(24 - f.neckHalf - 1), M(24 - f.neckHalf - 3), y, color);
  }
}

void Pauldrons(const Ctx& x, uint8_t metal, uint8_t trim) {
  const int sw = x.face.shoulderHalf;
  Canvas& g = x.layers.gear;
  g.FillEllipse(24 - sw - 1, 36, 24 - sw + 9, 46, metal);
  g.FillEllipse(M(24 - sw + 9), 36, M(24 - sw - 1), 46, metal);
  g.HLine(24 - sw + 1, 24 - sw + 7, 42, trim);
  g.HLine(M(24 - sw + 7), M(24 - sw + 1), 42, trim);
  g.Set(24 - sw + 4, 39, x.L(metal));
  g.Set(M(24 - sw + 4), 39, x.L(metal));
}

void Hood(const Ctx& x, uint8_t cloth, bool mask, uint8_t maskColor) {
  const Face& f = x.face;
  Layers& L = x.layers;
  const int l = 24 - f.halfW - 3, r = 23 + f.halfW + 3;
  Canvas rim(kS, kS);
  rim.FillEllipse(l, f.top - 5, r, f.chin + 10, cloth);
  rim.FillRect(l + 1, f.chin, r - l - 1, 48 - f.chin, cloth);
  for (int y = f.top + 1; y <= f.chin + 3; ++y) {
    const int hw = std::max(HeadHalf(f, std::min(y, f.chin)) - (y <= f.top + 2 ? 2 : 1), 2);
    for (int xx = 24 - hw; xx <= 23 + hw; ++xx) rim.Set(xx, y, Clear);
  }
  x.brush.Shade(rim);
  // The opening's inner edge falls into deep shadow.
  Canvas inner = rim;
  inner.Outline(Ink);
  L.gear.Blit(rim, 0, 0);
  L.hideHairBack = true;
  if (mask) {
    for (int y = f.eyeY + 3; y <= f.chin + 3; ++y) {
      const int hw = HeadHalf(f, std::min(y, f.chin)) + (y > f.chin ? 0 : 1);
      L.gear.HLine(24 - hw, 23 + hw, y, maskColor);
    }
    L.gear.HLine(24 - f.halfW, 23 + f.halfW, f.eyeY + 3, x.L(maskColor));
  }
}

void Goggles(const Ctx& x, int y, uint8_t frame, uint8_t lens, uint8_t strap) {
  const Face& f = x.face;
  Canvas& g = x.layers.gear;
  g.HLine(24 - f.halfW - 1, 23 + f.halfW + 1, y + 1, strap);
  g.HLine(24 - f.halfW - 1, 23 + f.halfW + 1, y + 2, strap);
  for (int side = 0; side < 2; ++side) {
    const int cx = side ? M(20) : 20;
    g.FillEllipse(cx - 3, y, cx + 2, y + 4, frame);
    g.FillEllipse(cx - 2, y + 1, cx + 1, y + 3, lens);
    g.Set(cx - 1, y + 1, x.L(lens, 2));
  }
}

void BrimHat(const Ctx& x, uint8_t felt, uint8_t band, int crownHeight, int brim, bool card) {
  const Face& f = x.face;
  Canvas& g = x.layers.gear;
  const int base = f.top + 3;
  g.FillEllipse(24 - f.halfW - brim, base - 1, 23 + f.halfW + brim, base + 2, felt);
  g.FillRect(24 - f.halfW + 1, base - crownHeight, 2 * f.halfW - 2, crownHeight, felt);
  g.FillEllipse(24 - f.halfW + 1, base - crownHeight - 2, 23 + f.halfW - 1, base - crownHeight + 2, felt);
  g.HLine(24 - f.halfW + 1, 23 + f.halfW - 1, base - 2, band);
  g.HLine(24 - f.halfW + 1, 23 + f.halfW - 1, base - 1, band);
  if (card) {
    g.FillRect(25 + f.halfW / 2, base - 7, 4, 6, White);
    g.Set(26 + f.halfW / 2, base - 5, Red);
    g.Set(27 + f.halfW / 2, base - 4, Red);
  }
  x.layers.hideHair = true;
}

void Helmet(const Ctx& x, uint8_t metal, uint8_t visor, bool heavy) {
  const Face& f = x.face;
  Canvas& g = x.layers.gear;
  const int l = 24 - f.halfW - 2, r = 23 + f.halfW + 2;
  g.FillEllipse(l, f.top - 4, r, f.top + 2 * f.halfW + 2, metal);
  // Open face below the brow ridge, cheek guards down the sides.
  for (int y = f.eyeY - 3; y < kS; ++y) {
    const int hw = std::max(HeadHalf(f, std::min(y, f.chin)) - (heavy ? 2 : 1), 1);
    for (int xx = 24 - hw; xx <= 23 + hw; ++xx) g.Set(xx, y, Clear);
  }
  for (int y = f.eyeY + 4; y < kS; ++y) {
    for (int xx = l; xx <= r; ++xx) {
      if (std::abs(2 * xx - 47) < 2 * f.halfW - 2) g.Set(xx, y, Clear);
    }
  }
  g.HLine(l + 2, r - 2, f.eyeY - 5, visor);
  g.HLine(l + 3, r - 3, f.eyeY - 4, x.D(visor));
  if (heavy) {
    g.FillRect(22, f.top - 7, 4, 5, x.L(metal));
    for (int i = 0; i < 3; ++i) g.Set(l + 1, f.eyeY + i * 3, x.L(metal));
  } else {
    g.VLine(23, f.top - 3, f.eyeY - 6, x.L(metal));
  }
  x.layers.hideHair = true;
  x.layers.hideHairBack = true;
}

void Headband(const Ctx& x, uint8_t cloth) {
  const Face& f = x.face;
  Canvas& g = x.layers.gear;
  const int y = f.top + 4;
  g.HLine(24 - f.halfW - 1, 23 + f.halfW + 1, y, cloth);
  g.HLine(24 - f.halfW - 1, 23 + f.halfW + 1, y + 1, cloth);
  g.FillPolygon({{23 + f.halfW + 1, y}, {23 + f.halfW + 6, y + 5}, {23 + f.halfW + 4, y + 6}}, cloth);
}

void PaintClassGear(const Ctx& x) {
  const Face& f = x.face;
  Layers& L = x.layers;
  const Dice& d = x.dice;
  const ClassColors cc = Heraldry::Colors(f.klass);
  Canvas& body = L.body;
  Canvas& g = L.gear;
  switch (f.klass) {
    case HeroClass::Warrior: {
      DrawTorso(body, f, Steel);
      VNeck(body, f, 3, f.skin.shadow);
      body.Line(24 - f.shoulderHalf + 6, 39, M(24 - f.shoulderHalf + 10), 47, Red);
      body.Line(24 - f.shoulderHalf + 7, 39, M(24 - f.shoulderHalf + 9), 47, Red);
      Pauldrons(x, Ash, Red);
      if (d.Chance(60)) Headband(x, Red);
      break;
    }
    case HeroClass::Sharpshooter: {
      DrawTorso(body, f, Brown);
      VNeck(body, f, 6, Tan);
      body.Line(24 - 3, 38, 21, 46, Umber);
      body.Line(M(21), 38, M(21), 46, Umber);
      Collar(g, f, Brown, 4);
      g.HLine(24 - f.neckHalf - 1, 23 + f.neckHalf + 1, 39, Red);
      g.HLine(24 - f.neckHalf, 23 + f.neckHalf, 40, Crimson);
      // A scope monocle over the aiming eye.
      const int ex = M(23 - f.eyeGap - f.eyeW / 2);
      g.FillEllipse(ex - 2, f.eyeY - 2, ex + 2, f.eyeY + 3, Ash);
      g.FillEllipse(ex - 1, f.eyeY - 1, ex + 1, f.eyeY + 2, Red);
      g.Set(ex - 1, f.eyeY - 1, Coral);
      g.Line(ex + 3, f.eyeY, 23 + f.halfW + 1, f.eyeY, Steel);
      if (d.Chance(55)) BrimHat(x, Brown, Tan, 4, 4, false);
      break;
    }
    case HeroClass::Assassin: {
      DrawTorso(body, f, Slate);
      body.Line(24 - f.shoulderHalf + 5, 40, M(24 - f.shoulderHalf + 8), 47, Night);
      body.Line(M(24 - f.shoulderHalf + 5), 40, 24 - f.shoulderHalf + 8, 47, Night);
      L.back.FillRect(29, 24, 2, 14, Fog);
      L.back.FillRect(27, 24, 6, 2, Steel);
      Hood(x, Slate, d.Chance(75), Night);
      g.Set(24, f.top - 3, Violet);
      L.hideHair = d.Chance(50);
      break;
    }
    case HeroClass::Guardian: {
      DrawTorso(body, f, Fog);
      body.FillRect(24 - f.neckHalf - 2, 36, 2 * f.neckHalf + 4, 4, Ash);
      // A shield badge on the chest plate.
      body.FillPolygon({{20, 41}, {27, 41}, {27, 44}, {23, 47}, {24, 47}, {20, 44}}, Sky);
      body.VLine(23, 42, 45, Ice);
      Pauldrons(x, Mist, Sky);
      Helmet(x, Fog, Sky, false);
      break;
    }
    case HeroClass::Tactician: {
      DrawTorso(body, f, Navy);
      body.FillRect(24 - f.neckHalf - 1, 36, 2 * f.neckHalf + 2, 4, Navy);
      body.HLine(24 - f.neckHalf - 1, 23 + f.neckHalf + 1, 39, Cyan);
      body.VLine(23, 40, 47, Cyan);
      for (int i = 0; i < 3; ++i) body.Set(13 + i * 2, 42, Gold);
      // Headset: band over the head, an ear cup and a microphone to the mouth.
      const int side = d.Chance(50);
      g.HLine(24 - f.halfW, 23 + f.halfW, f.top - 1, Steel);
      g.Set(24 - f.halfW - 1, f.top, Steel);
      g.Set(23 + f.halfW + 1, f.top, Steel);
      for (int y = f.top; y < f.eyeY; ++y) {
        g.Set(24 - f.halfW - 1, y, Steel);
        g.Set(23 + f.halfW + 1, y, Steel);
      }
      const int cupX = side ? 23 + f.halfW + 1 : 22 - f.halfW;
      g.FillRect(cupX - (side ? 0 : 1), f.eyeY - 1, 3, 5, Ash);
      const int micEnd = side ? 27 : 20;
      g.Line(cupX + (side ? 0 : 1), f.eyeY + 4, micEnd, f.mouthY, Steel);
      g.Set(micEnd, f.mouthY, Cyan);
      // HUD lens.
      const int ex = side ? 23 - f.eyeGap - f.eyeW + 1 : M(23 - f.eyeGap);
      g.HLine(ex - 1, ex + f.eyeW, f.eyeY, Cyan, 170);
      g.HLine(ex - 1, ex + f.eyeW, f.eyeY + 1, Cyan, 120);
      break;
    }
    case HeroClass::Pyromancer: {
      DrawTorso(body, f, Crimson);
      body.FillRect(24 - f.neckHalf - 2, 37, 2 * f.neckHalf + 4, 3, Amber);
      body.HLine(24 - f.neckHalf - 2, 23 + f.neckHalf + 2, 40, Gold);
      // Flame emblem.
      body.FillPolygon({{22, 46}, {25, 46}, {26, 43}, {24, 44}, {23, 41}, {21, 44}}, Gold);
      body.Set(23, 45, Butter);
      Goggles(x, f.top + 2, Gold, Amber, Umber);
      if (d.Chance(60)) {
        // A little flame dancing over a raised palm at the edge of the picture.
        const int fx = d.Chance(50) ? 5 : 40;
        g.FillEllipse(fx, 39, fx + 5, 47, Umber);
        g.FillPolygon({{fx, 38}, {fx + 5, 38}, {fx + 4, 32}, {fx + 3, 34}, {fx + 2, 30}, {fx + 1, 34}}, Gold);
        g.FillPolygon({{fx + 1, 38}, {fx + 4, 38}, {fx + 3, 35}, {fx + 2, 36}}, Butter);
        g.FillRect(fx, 39, 6, 2, f.skin.base);
      }
      break;
    }
    case HeroClass::Berserker: {
      DrawTorso(body, f, f.skin.base);
      body.Rim(f.skin.base, 1, 0, 2, f.skin.shadow);
      body.Line(24 - f.shoulderHalf + 4, 39, M(24 - f.shoulderHalf + 8), 47, Brown);
      body.Line(24 - f.shoulderHalf + 5, 39, M(24 - f.shoulderHalf + 7), 47, Brown);
      body.Set(23, 43, Amber);
      // Fur mantle over both shoulders.
      for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
          const int cx = 24 - f.shoulderHalf + 2 + i * 3;
          const int xx = side ? M(cx) : cx;
          g.FillEllipse(xx - 2, 36 + (i % 2), xx + 2, 42 + (i % 2), i % 2 ? Fog : Ash);
        }
      }
      break;
    }
    case HeroClass::Alchemist: {
      DrawTorso(body, f, Mist);
      VNeck(body, f, 8, Forest);
      body.Line(24 - f.neckHalf - 1, 38, 21, 47, Fog);
      body.Line(M(24 - f.neckHalf - 1), 38, M(21), 47, Fog);
      // A vial in the chest pocket.
      body.FillRect(30, 41, 4, 6, Fog);
      g.FillRect(31, 39, 2, 6, Lime);
      g.Set(31, 39, Mint);
      g.FillRect(31, 38, 2, 1, Brown);
      if (d.Chance(50)) {
        Goggles(x, f.top + 2, Brown, Lime, Umber);
      } else {
        Goggles(x, f.eyeY - 2, Brown, Lime, Umber);
      }
      break;
    }
    case HeroClass::Commander: {
      DrawTorso(body, f, Blue);
      body.FillRect(24 - f.neckHalf - 1, 35, 2 * f.neckHalf + 2, 5, Navy);
      body.HLine(24 - f.neckHalf - 1, 23 + f.neckHalf + 1, 39, Gold);
      body.VLine(23, 40, 47, Navy);
      for (int i = 0; i < 3; ++i) body.Set(22, 41 + i * 2, Gold);
      body.FillRect(30, 42, 2, 3, Red);
      body.FillRect(33, 42, 2, 3, Sky);
      // Epaulettes with fringe.
      const int sw = f.shoulderHalf;
      g.FillRect(24 - sw + 1, 38, 8, 3, Gold);
      g.FillRect(M(24 - sw + 8), 38, 8, 3, Gold);
      for (int i = 0; i < 8; i += 2) {
        g.Set(24 - sw + 1 + i, 41, Amber);
        g.Set(M(24 - sw + 1 + i), 41, Amber);
      }
      // Peaked cap.
      const int base = f.top + 4;
      g.FillEllipse(24 - f.halfW - 2, f.top - 5, 23 + f.halfW + 2, base + 1, Navy);
      g.FillRect(24 - f.halfW - 1, base - 2, 2 * f.halfW + 2, 3, Navy);
      g.HLine(24 - f.halfW - 1, 23 + f.halfW + 1, base - 2, Gold);
      g.FillEllipse(24 - f.halfW + 1, base, 23 + f.halfW - 1, base + 3, Ink);
      g.FillRect(22, f.top - 3, 4, 3, Gold);
      g.Set(23, f.top - 2, Butter);
      L.hideHair = true;
      L.hideHairBack = true;
      break;
    }
    case HeroClass::Forsaker: {
      DrawTorso(body, f, Ash);
      // Tattered cloak: the lower edge is torn.
      for (int xx = 0; xx < kS; xx += 3) body.FillRect(xx, 46 - (xx * 7) % 3, 2, 3, Clear);
      body.FillEllipse(24 - f.neckHalf - 5, 35, 23 + f.neckHalf + 5, 41, Steel);
      body.Set(23, 41, Fog);
      body.Set(24, 41, Fog);
      // Eye patch with its strap.
      const int ex = 23 - f.eyeGap - f.eyeW / 2;
      g.Line(24 - f.halfW - 1, f.eyeY - 4, 23 + f.halfW + 1, f.eyeY + 2, Night);
      g.FillEllipse(ex - 2, f.eyeY - 1, ex + 2, f.eyeY + 2, Ink);
      if (d.Chance(50)) Hood(x, Ash, false, Ash);
      break;
    }
    case HeroClass::Gambler: {
      DrawTorso(body, f, Night);
      VNeck(body, f, 9, White);
      body.FillPolygon({{24 - 4, 38}, {27, 38}, {24, 47}, {23, 47}}, White);
      body.Line(24 - f.neckHalf - 2, 38, 19, 47, Wine);
      body.Line(M(24 - f.neckHalf - 2), 38, M(19), 47, Wine);
      body.Set(23, 43, Gold);
      body.Set(23, 45, Gold);
      // Bow tie.
      g.FillPolygon({{19, 37}, {23, 39}, {19, 41}}, Red);
      g.FillPolygon({{28, 37}, {24, 39}, {28, 41}}, Red);
      g.FillRect(23, 38, 2, 3, Crimson);
      if (d.Chance(50)) {
        BrimHat(x, Night, Wine, 5, 3, true);
      } else {
        BrimHat(x, Wine, Night, 8, 2, true);
      }
      break;
    }
    case HeroClass::Hacker: {
      DrawTorso(body, f, Slate);
      body.VLine(21, 39, 45, Lime);
      body.VLine(26, 39, 45, Lime);
      body.FillRect(16, 44, 16, 4, Night);
      Hood(x, Slate, false, Slate);
      if (d.Chance(70)) {
        // A VR visor across the eyes with a glowing read-out.
        g.FillRect(24 - f.halfW, f.eyeY - 2, 2 * f.halfW, 5, Night);
        g.HLine(25 - f.halfW, 22 + f.halfW, f.eyeY, Lime);
        g.HLine(27 - f.halfW, 20 + f.halfW, f.eyeY + 1, Green);
        for (int xx = 26 - f.halfW; xx < 22 + f.halfW; xx += 3) g.Set(xx, f.eyeY - 1, Mint);
      } else {
        for (int side = 0; side < 2; ++side) {
          const int ex = 23 - f.eyeGap - f.eyeW / 2;
          const int cx = side ? M(ex) : ex;
          g.Rect(cx - 2, f.eyeY - 1, 5, 4, Lime);
        }
        g.HLine(22, 25, f.eyeY, Lime);
      }
      break;
    }
    case HeroClass::Juggernaut: {
      DrawTorso(body, f, Steel, 37);
      // A gorget rising to the jaw.
      body.FillEllipse(24 - f.neckHalf - 5, f.chin - 1, 23 + f.neckHalf + 5, 42, Ash);
      for (int i = 0; i < 3; ++i) {
        body.Set(24 - f.neckHalf - 3 + i * 2, 38, Amber);
        body.Set(M(24 - f.neckHalf - 3 + i * 2), 38, Amber);
      }
      Pauldrons(x, Steel, Amber);
      Helmet(x, Steel, Amber, true);
      break;
    }
    case HeroClass::Junker: {
      DrawTorso(body, f, Brown);
      VNeck(body, f, 4, Amber);
      // Scrap plates bolted on one shoulder and a patch on the other.
      g.FillPolygon({{24 - f.shoulderHalf, 40},
                     {24 - f.shoulderHalf + 9, 37},
                     {24 - f.shoulderHalf + 10, 44},
                     {24 - f.shoulderHalf + 1, 46}},
                    Ash);
      g.Set(24 - f.shoulderHalf + 3, 41, Fog);
      g.Set(24 - f.shoulderHalf + 7, 40, Fog);
      body.FillRect(31, 42, 5, 4, Tan);
      body.Set(32, 43, Umber);
      body.Set(34, 44, Umber);
      // Bandana round the neck.
      g.FillEllipse(24 - f.neckHalf - 2, f.chin + 1, 23 + f.neckHalf + 2, 40, Amber);
      Goggles(x, f.top + 2, Ash, Night, Umber);
      // Grease smudge.
      x.layers.head.Set(29, f.eyeY + 4, f.skin.shadow);
      x.layers.head.Set(30, f.eyeY + 4, f.skin.shadow);
      x.layers.head.Set(30, f.eyeY + 5, f.skin.shadow);
      break;
    }
    case HeroClass::Outcast: {
      DrawTorso(body, f, Rust);
      for (int y = 40; y < kS; y += 3) body.HLine(0, kS - 1, y, Crimson);
      // A desert scarf wound round the neck, sometimes pulled over the mouth.
      const bool masked = d.Chance(50);
      const int top = masked ? f.mouthY - 2 : f.chin;
      for (int y = top; y <= 41; ++y) {
        const int hw = y <= f.chin ? HeadHalf(f, y) + 1 : f.neckHalf + 4;
        g.HLine(24 - hw, 23 + hw, y, Tan);
      }
      g.HLine(24 - f.halfW, 23 + f.halfW, top + 2, Crimson);
      g.HLine(20 - f.neckHalf, 27 + f.neckHalf, 39, Crimson);
      if (!masked && d.Chance(50)) Goggles(x, f.top + 2, Brown, Sky, Umber);
      break;
    }
    case HeroClass::None:
    case HeroClass::Droid:
      DrawTorso(body, f, cc.cloth);
      break;
  }
}

// ---- the backdrop ---------------------------------------------------------------------------------

void PaintBackdrop(Canvas& c, const Brush& brush, HeroClass klass, const Dice& d) {
  const ClassColors cc = Heraldry::Colors(klass);
  c.GradientV(0, 0, kS, kS, {cc.backDark, cc.backDark, cc.backLight});
  const uint8_t faint = brush.Lighter(cc.backDark);
  switch (klass) {
    case HeroClass::Warrior:
    case HeroClass::Berserker:
      for (int k = -kS; k < kS; k += 7) c.Line(k, kS, k + kS, 0, faint);
      break;
    case HeroClass::Sharpshooter:
      c.Ellipse(6, 4, 41, 39, faint);
      c.Ellipse(12, 10, 35, 33, faint);
      c.VLine(23, 0, kS, faint);
      c.HLine(0, kS, 21, faint);
      break;
    case HeroClass::Assassin:
      // A thin crescent moon, low in the corner, away from the hood's outline.
      c.FillCircle(7, 33, 5, Steel);
      c.FillCircle(9, 32, 5, cc.backDark);
      break;
    case HeroClass::Guardian:
    case HeroClass::Droid:
      for (int y = 0; y < kS; y += 6) {
        for (int x = (y / 6) % 2 * 4; x < kS; x += 8) {
          c.HLine(x, x + 2, y, faint);
          c.Set(x - 1, y + 1, faint);
          c.Set(x + 3, y + 1, faint);
        }
      }
      break;
    case HeroClass::Tactician:
      for (int k = 3; k < kS; k += 8) {
        c.VLine(k, 0, kS, faint);
        c.HLine(0, kS, k, faint);
      }
      c.FillRect(34, 9, 3, 3, Cyan);
      break;
    case HeroClass::Pyromancer:
      for (int x = 0; x < kS; x += 4) {
        const int h = 6 + (x * 5) % 9;
        c.FillPolygon({{x - 2, kS}, {x + 3, kS}, {x + 1, kS - h}}, x % 8 ? Crimson : Gold);
      }
      break;
    case HeroClass::Alchemist:
      for (int i = 0; i < 9; ++i) {
        const int x = d.Range(2, 44), y = d.Range(2, 40), r = d.Range(1, 3);
        c.Ellipse(x - r, y - r, x + r, y + r, faint);
      }
      break;
    case HeroClass::Commander:
      for (int i = 0; i < 10; ++i) c.Set(d.Range(1, 47), d.Range(1, 30), i % 3 ? faint : Gold);
      c.FillRect(0, 30, kS, 2, faint);
      break;
    case HeroClass::Forsaker:
      for (int y = 6; y < kS; y += 9) {
        for (int x = 0; x < kS; ++x) {
          if (((x + y) / 5) % 3 != 0) c.Set(x, y + ((x / 6) % 2), faint);
        }
      }
      break;
    case HeroClass::Gambler:
      for (int y = 4; y < kS; y += 10) {
        for (int x = ((y / 10) % 2) * 6 + 3; x < kS; x += 12) {
          c.FillPolygon({{x, y - 3}, {x + 3, y}, {x, y + 3}, {x - 3, y}}, faint);
        }
      }
      break;
    case HeroClass::Hacker:
      for (int x = 1; x < kS; x += 4) {
        const int start = d.Range(-10, 30), len = d.Range(4, 14);
        for (int y = start; y < start + len; y += 2) c.Set(x, y, y == start + len - 1 ? Lime : Green);
      }
      break;
    case HeroClass::Juggernaut:
      for (int y = 5; y < kS; y += 12) {
        c.HLine(0, kS, y, faint);
        for (int x = 3; x < kS; x += 8) c.Set(x, y + 2, faint);
      }
      break;
    case HeroClass::Junker: {
      const int gx = d.Range(30, 42), gy = d.Range(6, 14);
      c.FillCircle(gx, gy, 6, faint);
      c.FillCircle(gx, gy, 2, cc.backDark);
      for (int k = 0; k < 8; ++k) {
        static constexpr int kDx[8] = {0, 5, 7, 5, 0, -5, -7, -5};
        static constexpr int kDy[8] = {-7, -5, 0, 5, 7, 5, 0, -5};
        c.FillRect(gx + kDx[k] - 1, gy + kDy[k] - 1, 2, 2, faint);
      }
      break;
    }
    case HeroClass::Outcast:
      c.GradientV(0, 0, kS, kS, {Wine, Crimson, Amber, Gold});
      c.FillCircle(34, 22, 7, Butter);
      c.FillEllipse(-10, 30, 30, 60, Rust);
      c.FillEllipse(20, 34, 70, 60, Umber);
      break;
    case HeroClass::None:
      break;
  }
  // A soft glow behind the head lifts the figure off the backdrop.
  Canvas glow(kS, kS);
  glow.FillEllipse(10, 6, 37, 36, brush.Lighter(cc.backLight), 60);
  c.Blit(glow, 0, 0);
}

void Sticker(Canvas& layer, const Brush& brush, bool shade) {
  if (shade) brush.Shade(layer);
  layer.Outline(Ink);
}

}  // namespace

Canvas PortraitPainter::PaintHero(const ArtData& data, const Entry& entry) {
  const HeroClass klass = Heraldry::Parse(entry.Word(0));
  const std::string& name = entry.Word(1);
  const Brush brush(data.palette);
  const Dice dice(name);
  const Face face = MakeFace(dice, entry, klass);
  Layers layers;
  const Ctx ctx{brush, dice, face, layers};

  DrawHead(layers.head, face);
  DrawEyes(layers.head, face);
  DrawNoseAndMouth(layers.head, face);
  DrawBeard(layers.head, face);
  DrawMark(layers.head, face, dice);
  DrawNeck(layers.body, face);
  PaintClassGear(ctx);
  if (!layers.hideHairBack) DrawHairBack(layers.back, face, dice);
  if (!layers.hideHair) DrawHairFront(layers.hair, face, dice);

  Canvas figure(kS, kS);
  Sticker(layers.back, brush, true);
  Sticker(layers.body, brush, true);
  layers.head.Outline(Ink);
  Sticker(layers.hair, brush, true);
  brush.Shade(layers.gear);
  layers.gear.Outline(Ink);
  figure.Blit(layers.back, 0, 0);
  figure.Blit(layers.body, 0, 0);
  figure.Blit(layers.head, 0, 0);
  figure.Blit(layers.hair, 0, 0);
  figure.Blit(layers.gear, 0, 0);

  Canvas portrait(kS, kS);
  PaintBackdrop(portrait, brush, klass, dice);
  portrait.Blit(figure, 0, 0);
  return portrait;
}

void PortraitPainter::Paint(const ArtData& data, SpriteBook& book) {
  for (const Entry& entry : data.heroes.Entries()) {
    const HeroClass klass = Heraldry::Parse(entry.Word(0));
    if (klass == HeroClass::None) {
      engine::Log::Error(entry.origin, ":", entry.line, ": unknown class ", entry.Word(0), " for ",
                         entry.Word(1));
      continue;
    }
    Canvas picture =
        klass == HeroClass::Droid ? DroidPainter::PaintDroid(data, entry) : PaintHero(data, entry);
    book.Add("Portraits/" + entry.Word(1), std::move(picture));
  }
}

}  // namespace artgen
