/*
 * Builds a portrait face in two stages: MakeFace turns dice rolls and entry options into a Face of
 * measurements, colours and style names, and the Draw methods paint from that record. The face is
 * centred between columns 23 and 24, so a half-width w covers columns 24 - w to 23 + w. Order
 * matters on the face canvas: DrawHead lays the skin, the eyes, nose and mouth go over it, and
 * DrawBeard and DrawMark then test the pixels those steps left.
 */
#include "artgen/FacePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr int kS = FacePainter::kSize;
int M(int x) {
  return FacePainter::Mirror(x);
}

// Settings that DrawHairFront derives from the hair style. hairline and sideBottom are absolute
// canvas rows, so their zero defaults must be replaced before the cap is trimmed.
struct HairPlan {
  int vol = 1;          // how far the hair stands off the skull
  int hairline = 0;     // lowest row of the fringe over the forehead
  int sideBottom = 0;   // lowest row of the hair at the temples
  int sideWidth = 2;    // columns of hair at each side of the face
  bool shaved = false;  // only a stubble cap
};

}  // namespace

Skin FacePainter::SkinTone(std::string_view name) {
  if (name == "deep") return {Brown, Umber, Tan, Umber};
  if (name == "medium") return {Tan, Brown, Peach, Umber};
  if (name == "light") return {Peach, Tan, White, Brown};
  if (name == "warm") return {Tan, Rust, Peach, Umber};
  if (name == "green") return {Lime, Green, Mint, Forest};
  if (name == "ice") return {Ice, Sky, White, Blue};
  if (name == "violet") return {Orchid, Violet, Mist, Plum};
  // An unknown name gets the same colours as "medium".
  return {Tan, Brown, Peach, Umber};
}

// Half the head's width at row y. Rows outside the head give 0, which makes a loop from 24 - hw to
// 23 + hw empty.
int FacePainter::HeadHalf(const Face& f, int y) {
  if (y < f.top || y > f.chin) return 0;
  const int r = y - f.top;
  constexpr int kCrown = 6;
  if (r < kCrown) {
    // The crown is an elliptical arc sampled at row centres. With halfW 10 the top row has t = 5.5
    // / 6 and a half-width of 4; the sixth row has already reached 10.
    const double t = (kCrown - r - 0.5) / kCrown;
    return std::max(2, static_cast<int>(std::lround(f.halfW * std::sqrt(1.0 - t * t))));
  }
  const int jawStart = f.eyeY + 3;
  if (y < jawStart) return f.halfW;
  // t runs down the jaw and stays below 1 even on the chin row. With halfW 10, chinHalf 4 and ten
  // jaw rows, the chin row has t = 0.95 and a half-width of 6 for jaw 0, 5 for jaw 1 and 4 for the
  // straight taper.
  const double t = (y - jawStart + 0.5) / (f.chin - jawStart + 1);
  const double span = f.halfW - f.chinHalf;
  switch (f.jaw) {
    case 0:
      return static_cast<int>(std::lround(f.chinHalf + span * std::sqrt(std::max(0.0, 1.0 - t * t))));
    case 1:
      if (t < 0.65) return f.halfW - (t > 0.35 ? 1 : 0);
      // At t = 0.65 this gives halfW - 1, the width of the rows just above, so the square jaw
      // bends without a step.
      return static_cast<int>(std::lround(f.chinHalf + (span - 1) * (1.0 - t) / 0.35));
    default:
      return static_cast<int>(std::lround(f.halfW - span * t));
  }
}

uint8_t FacePainter::HairColorFor(const Dice& d, const Face& f) {
  // Tests the skin colour rather than the race, so an entry that sets skin=green gets this set as
  // well.
  if (f.skin.base == Lime) return d.Pick<uint8_t>({Ink, Forest, Umber, Rust});
  if (f.skin.base == Ice) return d.Pick<uint8_t>({White, Mist, Violet, Navy, Cyan});
  return d.Pick<uint8_t>(
      {Ink, Night, Umber, Umber, Brown, Rust, Amber, Gold, Mist, Crimson, Magenta, Violet, Cyan});
}

Face FacePainter::MakeFace(const Dice& d, const Entry& e, HeroClass klass) {
  Face f;
  f.klass = klass;
  // The fallback is an argument, so it is rolled even when the entry sets the option.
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
  // Jaw 1 is reserved for strong faces, whose halfW is at least 9. chinHalf is at most 6, so
  // HeadHalf's span stays positive and the jaw never widens downwards.
  f.jaw = f.soft ? d.Pick({0, 0, 2}) : d.Pick({0, 1, 1, 2});
  f.chinHalf = f.jaw == 1 ? d.Range(4, 6) : d.Range(2, 4);
  f.eyeY = f.top + d.Range(9, 11);
  // The chin is at least 11 rows below the eyes and the mouth at most 8, which leaves three rows
  // or more for the lower lip and chin shadow.
  f.chin = f.eyeY + d.Range(11, 13);
  f.eyeGap = d.Range(2, 4);
  f.eyeW = d.Pick({2, 2, 3});
  f.iris = d.Pick<uint8_t>({Ink, Ink, Umber, Navy, Forest, Blue, Teal});
  if (f.skin.base == Ice || f.skin.base == Orchid) f.iris = d.Pick<uint8_t>({Magenta, Cyan, Violet});
  // Clear counts as no colour found and leaves the rolled iris in place.
  f.iris = Palette::Find(e.Option("eyes")) != Clear ? Palette::Find(e.Option("eyes")) : f.iris;
  f.brow = d.Range(0, 3);
  f.mouth = d.Range(0, 4);
  f.mouthY = f.eyeY + d.Range(6, 8);
  f.mouthW = d.Range(3, 6);
  f.neckHalf = f.soft ? 3 : d.Range(4, 6);
  f.shoulderHalf = f.soft ? d.Range(17, 20) : d.Range(19, 23);

  std::vector<const char*> styles = {"crop", "side", "spiky", "long", "ponytail",
                                     "bun",  "afro", "buzz",  "bob",  "undercut"};
  // Styles added a second time take more slots in the list and so come up more often.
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
  // Replaces the rolled mark for this class, but a mark option in the entry still wins.
  if (klass == HeroClass::Berserker) mark = "paint";
  f.mark = e.Option("mark", mark);
  return f;
}

// ---- the head ---------------------------------------------------------------------------------------

void FacePainter::DrawHead(Canvas& c, const Face& f) {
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
    // The first and last ear rows are one column wide and the three between are two, which rounds
    // the ear. These rows start below the six crown rows, where the head has its full width, so
    // the ear touches the skull.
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

void FacePainter::DrawEyes(Canvas& c, const Face& f) {
  // Innermost column of the left eye; the eye grows outwards from here. With eyeGap 3 and eyeW 2
  // it fills columns 20 and 19, iris then white.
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
  // The brow reaches one column past the eye at both ends. Brow 1 lowers the inner end, brow 2
  // raises the outer end on strong faces, and soft faces drop the innermost column.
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

void FacePainter::DrawNoseAndMouth(Canvas& c, const Face& f) {
  const Skin& s = f.skin;
  const int n = f.eyeY + 3;
  c.Set(24, n - 1, s.shadow);
  c.Set(24, n, s.shadow);
  c.Set(23, n + 1, s.shadow);
  c.Set(24, n + 1, s.deep);
  c.Set(22, n, s.light);
  const uint8_t lip = f.soft ? Crimson : s.deep;
  const int half = f.mouthW / 2;
  // An odd width puts its extra column on the left: width 5 covers 21 to 25, width 4 covers 22 to
  // 25.
  const int left = 24 - half - (f.mouthW % 2), right = 23 + half;
  int y = std::min(f.mouthY, f.chin - 3);
  c.HLine(left, right, y, lip);
  // Rows count downwards, so y - 1 lifts a corner: 1 lifts both, 2 lifts the right one and 3 drops
  // both.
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

void FacePainter::DrawBeard(Canvas& c, const Face& f) {
  if (f.beard == "none" || f.beard.empty()) return;
  // Must be the same clamp as in DrawNoseAndMouth, or the beard and the lips drift apart.
  const int y0 = std::min(f.mouthY, f.chin - 3);
  const uint8_t h = f.hairColor, hd = f.hairColor == Ink ? Ink : f.skin.deep;
  if (f.beard == "stubble") {
    for (int y = y0 - 1; y <= f.chin; ++y) {
      const int hw = HeadHalf(f, y);
      for (int x = 24 - hw; x <= 23 + hw; ++x) {
        // Dithers alternate pixels but leaves skin.deep and Crimson alone. Those are the two lip
        // colours, so the mouth has to be drawn before the stubble.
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
      // HeadHalf is 0 below the chin, so the beard tapers by itself there: a chin half-width of 6
      // gives 4 and then 2.
      const int hw = y > f.chin ? std::max(HeadHalf(f, f.chin) - (y - f.chin) * 2, 1) : HeadHalf(f, y);
      for (int x = 24 - hw; x <= 23 + hw; ++x) {
        // The outermost column on either side gives 1, so above the mouth the beard is a strip one
        // column wide along the jaw.
        const int fromEdge = hw - std::abs(2 * x - 47) / 2;
        const bool jawSide = fromEdge <= 1;
        const bool belowMouth = y > y0;
        // Starts below y0 so the lip line stays visible; the three rightmost columns take the
        // darker tone.
        if (jawSide || belowMouth) c.Set(x, y, (x > 20 + hw) ? hd : h);
      }
    }
  }
  if (f.beard == "goatee") {
    for (int y = y0 + 1; y <= f.chin + 1; ++y) c.HLine(22, 25, y, y == f.chin + 1 ? hd : h);
  }
}

void FacePainter::DrawMark(Canvas& c, const Face& f, const Dice& d) {
  const int side = d.Chance(50) ? 0 : 1;
  auto X = [&](int x) { return side ? M(x) : x; };
  const int inner = 23 - f.eyeGap;
  if (f.mark == "scar") {
    // Steps one column inwards every second pixel. The rows are eyeY - 3 and eyeY - 2, then eyeY
    // to eyeY + 2, so the cut breaks above the lid and goes on across the eye.
    for (int i = 0; i < 5; ++i)
      c.Set(X(inner - f.eyeW + 1 + i / 2), f.eyeY - 3 + i + (i > 1 ? 1 : 0), Crimson);
  } else if (f.mark == "freckles") {
    // Odd columns sit one row lower, which staggers the dots.
    for (int x : {inner - 3, inner - 1, inner - 2}) {
      c.Set(x, f.eyeY + 3 + (x & 1), f.skin.shadow);
      c.Set(M(x), f.eyeY + 3 + (x & 1), f.skin.shadow);
    }
  } else if (f.mark == "cybereye") {
    // A metal plate around one eye with a glowing lens.
    for (int y = f.eyeY - 2; y <= f.eyeY + 2; ++y) {
      // Covers the eye and a margin around it, so DrawEyes must have run before or it would paint
      // over the plate.
      for (int x = inner - f.eyeW - 1; x <= inner + 1; ++x) c.Set(X(x), y, y == f.eyeY - 2 ? Fog : Ash);
    }
    c.Set(X(inner - f.eyeW / 2), f.eyeY, Red);
    c.Set(X(inner - f.eyeW / 2), f.eyeY + 1, Coral);
    c.Set(X(inner - f.eyeW / 2 - 1), f.eyeY, Crimson);
    c.Set(X(inner - f.eyeW - 2), f.eyeY + 1, Steel);
  } else if (f.mark == "paint") {
    const uint8_t paint = f.klass == HeroClass::Berserker ? Red : d.Pick<uint8_t>({Sky, Red, White, Lime});
    for (int x = 24 - f.halfW + 1; x <= 23 + f.halfW - 1; ++x) {
      // Recognises the eyes by their colours on the canvas, so the band passes around them only if
      // they are already drawn.
      if (c.At(x, f.eyeY) == Ink || c.At(x, f.eyeY + 1) == White || c.At(x, f.eyeY + 1) == f.iris) continue;
      // Leaves columns 23 and 24 bare across the bridge of the nose.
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

void FacePainter::DrawHairBack(Canvas& back, const Face& f, const Dice& d) {
  const uint8_t h = f.hairColor;
  if (f.hair == "long") {
    const int bottom = d.Range(40, 46);
    back.FillEllipse(24 - f.halfW - 3, f.top - 2, 23 + f.halfW + 3, f.top + 2 * f.halfW + 2, h);
    back.FillRect(24 - f.halfW - 3, f.top + f.halfW, 2 * f.halfW + 6, bottom - f.top - f.halfW, h);
    // A ragged lower edge reads as hair rather than a curtain.
    for (int x = 24 - f.halfW - 3; x <= 23 + f.halfW + 3; ++x) {
      // Clears every third column of the lowest row, with f.top shifting the pattern. Clearing
      // would also cut through anything painted there earlier, so this hair goes on the canvas
      // first.
      if ((x * 7 + f.top) % 3 == 0) back.Set(x, bottom - 1, Clear);
    }
  } else if (f.hair == "afro") {
    back.FillEllipse(24 - f.halfW - 5, f.top - 7, 23 + f.halfW + 5, f.eyeY + 5, h);
  } else if (f.hair == "ponytail") {
    const int side = d.Chance(50) ? -1 : 1;
    const int x = side < 0 ? 24 - f.halfW - 3 : 23 + f.halfW + 1;
    back.FillEllipse(x - 1, f.top + 6, x + 3, f.eyeY + 14, h);
    // A second, smaller ellipse, moved two columns towards the head, joins the tail to the skull
    // on whichever side was rolled.
    back.FillEllipse(x - 2 * side, f.top + 2, x + 2 - 2 * side, f.top + 8, h);
  } else if (f.hair == "bob") {
    // The last row is mouthY + 1, one below the point where DrawHairFront ends the temples.
    back.FillRect(24 - f.halfW - 2, f.top + 2, 2 * f.halfW + 4, f.mouthY - f.top, h);
  }
}

void FacePainter::DrawHairFront(Canvas& c, const Face& f, const Dice& d) {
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
  // The cap is shaped on a scratch canvas, so the loops below can clear and dither hair without
  // touching the face in c.
  Canvas cap(kS, kS);
  cap.FillEllipse(left, f.top - p.vol - 1, right, f.top + 2 * (f.halfW + p.vol), h);
  // Cut the face free below the fringe; the temples keep their hair down to sideBottom.
  const int part = d.Range(0, 3);  // 0 straight, 1 swept left, 2 swept right
  for (int y = 0; y < kS; ++y) {
    for (int x = 0; x < kS; ++x) {
      if (!cap.Filled(x, y)) continue;
      // Distance from the centre in columns, 0 for both 23 and 24. With halfW 10 and sideWidth 2,
      // the skull's columns 14, 15, 32 and 33 count as temples, along with any hair outside them.
      const int fromAxis = std::abs(2 * x - 47) / 2;
      const bool side = fromAxis >= f.halfW - p.sideWidth;
      int fringe = p.hairline;
      // Drops the fringe one row for every four columns to the left and raises it to the right:
      // column 15 hangs two rows lower, column 31 ends two rows higher. Values of part other than
      // 1 and 2 stay straight.
      if (part == 1) fringe = p.hairline + (23 - x) / 4;
      if (part == 2) fringe = p.hairline + (x - 24) / 4;
      if (f.hair == "spiky" && (x % 3) == 0) fringe += 1;
      // Comes last so the bob has a level fringe three rows above the eyes, whatever the parting.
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
  // The cap goes down before the crest, sweep, spikes or bun, which are painted straight onto c
  // and must lie over it.
  c.Blit(cap, 0, 0);

  if (f.hair == "mohawk") {
    for (int x = 21; x <= 26; ++x) {
      // Gives an uneven crest: columns 21 to 26 rise by 5, 7, 6, 5, 7 and 6 rows.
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
      // Multiplying before dividing spreads the spikes over the full width: halfW 10 gives 15, 19,
      // 24, 28 and 33. The outer two on either side lean outwards and the middle one stands
      // upright.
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
      // Finds the topmost hair pixel above the hairline and tints the one below it, then leaves
      // the column. It runs after the style shapes so that it finds their tops; a shine of 0
      // leaves the hair plain.
      if (c.Filled(x, y) && c.At(x, y) == h && y < p.hairline) {
        if (shine != 0) c.Set(x, y + 1, shine);
        break;
      }
    }
  }
}

void FacePainter::DrawNeck(Canvas& body, const Face& f) {
  // Starts three rows above the chin so the neck overlaps the narrowing jaw.
  for (int y = f.chin - 3; y <= 41; ++y) {
    body.HLine(24 - f.neckHalf, 23 + f.neckHalf, y, f.skin.base);
    body.Set(23 + f.neckHalf, y, f.skin.shadow);
  }
  // The chin's shadow, one column narrower at each end on its second row. The fill loop above
  // would erase it if it ran later.
  body.HLine(24 - f.neckHalf, 23 + f.neckHalf, f.chin + 1, f.skin.shadow);
  body.HLine(25 - f.neckHalf, 22 + f.neckHalf, f.chin + 2, f.skin.shadow);
}

void FacePainter::DrawTorso(Canvas& body, const Face& f, uint8_t cloth, int top) {
  // The largest shoulderHalf from MakeFace, 23, spans columns 1 to 46.
  body.FillEllipse(24 - f.shoulderHalf, top, 23 + f.shoulderHalf, top + 2 * f.shoulderHalf - 4, cloth);
}

}  // namespace artgen
