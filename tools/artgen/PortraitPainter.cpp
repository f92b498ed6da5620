/*
 * Builds hero portraits from stacked transparent layers and adds them to the sprite book under the
 * hero's name. Paint sends droids to DroidPainter and the other known classes to PaintHero, which
 * makes a Face from the entry and from dice built on the name, then draws head, neck, class gear
 * and hair. The gear step also sets flags that say which hair the headgear hides, so it has to run
 * before the hair. Each layer gets its ink outline before the layers are blitted from back to
 * front and set on the class backdrop.
 */
#include "artgen/PortraitPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/Brush.h"
#include "artgen/Dice.h"
#include "artgen/DroidPainter.h"
#include "artgen/FacePainter.h"
#include "artgen/Heraldry.h"
#include "engine/core/Log.h"

namespace artgen {

namespace {

constexpr int kS = PortraitPainter::kSize;
// Faces are symmetric about the line between columns 23 and 24.
int M(int x) {
  // Its own inverse: M(20) = 27 and M(27) = 20. A mirrored span has its ends swapped, so the
  // mirror of the right end comes first.
  return kS - 1 - x;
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

// A bundle of references to PaintHero's locals, so it must not outlive that call; gear code writes
// its pixels and hide flags through `layers`.
struct Ctx {
  const Brush& brush;
  const Dice& dice;
  const Face& face;
  Layers& layers;
  uint8_t L(uint8_t c, int n = 1) const { return brush.Lighter(c, n); }
  uint8_t D(uint8_t c, int n = 1) const { return brush.Darker(c, n); }
};

// A V neckline: the neck shows down to `depth` rows into the torso.
void VNeck(Canvas& body, const Face& f, int depth, uint8_t inside) {
  for (int i = 0; i < depth; ++i) {
    // With neckHalf 6 and depth 3, `half` runs 6, 4, 2, so the rows span columns 17..30, 19..28
    // and 21..26.
    const int half = std::max(f.neckHalf - (i * f.neckHalf) / std::max(depth, 1), 0);
    body.HLine(24 - half - 1, 23 + half + 1, 38 + i, inside);
  }
}

// Two upright strips three pixels wide, just outside the neck; with neckHalf 6 they take columns
// 15..17 and 30..32. The rows run from 38 - height to 39, so a height of 4 starts at row 34.
void Collar(Canvas& c, const Face& f, uint8_t color, int height) {
  for (int y = 38 - height; y <= 39; ++y) {
    c.HLine(24 - f.neckHalf - 3, 24 - f.neckHalf - 1, y, color);
    c.HLine(M(24 - f.neckHalf - 1), M(24 - f.neckHalf - 3), y, color);
  }
}

void Pauldrons(const Ctx& x, uint8_t metal, uint8_t trim) {
  // Two overlapping plates on each shoulder, the lower edge trimmed in the class colour.
  const int sw = x.face.shoulderHalf;
  Canvas& g = x.layers.gear;
  for (int side = 0; side < 2; ++side) {
    auto X = [&](int v) { return side ? M(v) : v; };
    // Mirroring swaps left and right, hence min and max. With shoulderHalf 18 the plate spans
    // 4..18 on the left and 29..43 on the right.
    const int x0 = std::min(X(24 - sw - 2), X(24 - sw + 12)), x1 = std::max(X(24 - sw - 2), X(24 - sw + 12));
    g.FillEllipse(x0, 38, x1, 50, trim);
    // Starts one row higher than the trim ellipse and ends two rows sooner, so a rim of trim shows
    // below.
    g.FillEllipse(x0, 37, x1, 48, metal);
    const int i0 = std::min(X(24 - sw), X(24 - sw + 9)), i1 = std::max(X(24 - sw), X(24 - sw + 9));
    g.FillEllipse(i0, 36, i1, 42, x.L(metal));
    g.HLine(i0 + 2, i1 - 2, 37, White);
  }
}

void Hood(const Ctx& x, uint8_t cloth, bool mask, uint8_t maskColor) {
  const Face& f = x.face;
  Layers& L = x.layers;
  const int l = 24 - f.halfW - 3, r = 23 + f.halfW + 3;
  // The hood is built on its own canvas because cutting the face opening writes Clear; done on the
  // gear layer, that would erase earlier gear such as the Forsaker's eye patch.
  Canvas rim(kS, kS);
  rim.FillEllipse(l, f.top - 5, r, f.chin + 10, cloth);
  rim.FillRect(l + 1, f.chin, r - l - 1, 48 - f.chin, cloth);
  for (int y = f.top + 1; y <= f.chin + 3; ++y) {
    // The opening is a pixel narrower than the head on each side, two in the top rows, so cloth
    // overlaps the edge of the face. Rows below the chin reuse the chin's width, and 2 is the
    // least half-width.
    const int hw = std::max(FacePainter::HeadHalf(f, std::min(y, f.chin)) - (y <= f.top + 2 ? 2 : 1), 2);
    for (int xx = 24 - hw; xx <= 23 + hw; ++xx) rim.Set(xx, y, Clear);
  }
  x.brush.Shade(rim);
  L.gear.Blit(rim, 0, 0);
  // The front hair is left to the caller, which may still hide it.
  L.hideHairBack = true;
  // The mask is drawn after the rim, since it has to cover the opening just cut; down to the chin
  // it runs one pixel past the face on each side.
  if (mask) {
    for (int y = f.eyeY + 3; y <= f.chin + 3; ++y) {
      const int hw = FacePainter::HeadHalf(f, std::min(y, f.chin)) + (y > f.chin ? 0 : 1);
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
  // The crown ends just above `base` and the band takes its last two rows: with top 10 and
  // crownHeight 4, the crown fills rows 9..12 and the band rows 11 and 12.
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
  // The back hair's flag is left alone, so long hair can still show behind the hat.
  x.layers.hideHair = true;
}

void Helmet(const Ctx& x, uint8_t metal, uint8_t visor, bool heavy) {
  const Face& f = x.face;
  Canvas& g = x.layers.gear;
  const int l = 24 - f.halfW - 2, r = 23 + f.halfW + 2;
  // Starts as a solid ellipse over the face, which the two loops below cut open down to the last
  // row. They write Clear into the shared gear layer, so gear drawn earlier in those columns goes
  // too; anything that must stay there has to be drawn after this call.
  g.FillEllipse(l, f.top - 4, r, f.top + 2 * f.halfW + 2, metal);
  // Open face below the brow ridge, cheek guards down the sides.
  for (int y = f.eyeY - 3; y < kS; ++y) {
    const int hw = std::max(FacePainter::HeadHalf(f, std::min(y, f.chin)) - (heavy ? 2 : 1), 1);
    for (int xx = 24 - hw; xx <= 23 + hw; ++xx) g.Set(xx, y, Clear);
  }
  for (int y = f.eyeY + 4; y < kS; ++y) {
    for (int xx = l; xx <= r; ++xx) {
      // Twice the distance from the axis at 23.5, kept in whole numbers. With halfW 10 it clears
      // columns 15..32 even where the jaw is narrower, which leaves straight cheek guards outside.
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

// The hair flags stay as they are: the band lies over the front hair because gear is the top
// layer.
void Headband(const Ctx& x, uint8_t cloth) {
  const Face& f = x.face;
  Canvas& g = x.layers.gear;
  const int y = f.top + 4;
  g.HLine(24 - f.halfW - 1, 23 + f.halfW + 1, y, cloth);
  g.HLine(24 - f.halfW - 1, 23 + f.halfW + 1, y + 1, cloth);
  g.FillPolygon({{23 + f.halfW + 1, y}, {23 + f.halfW + 6, y + 5}, {23 + f.halfW + 4, y + 6}}, cloth);
}

// Dresses the figure for its class. Each case lays the torso first, as necklines, straps and
// badges paint over it. `body` lies under the head and `gear` over everything, so the layer chosen
// decides whether the face covers a part. The head must be drawn already, because the Junker adds
// to it, and the hair must wait until the hide flags are set.
void PaintClassGear(const Ctx& x) {
  const Face& f = x.face;
  Layers& L = x.layers;
  const Dice& d = x.dice;
  const ClassColors cc = Heraldry::Colors(f.klass);
  Canvas& body = L.body;
  Canvas& g = L.gear;
  switch (f.klass) {
    case HeroClass::Warrior: {
      FacePainter::DrawTorso(body, f, Steel);
      VNeck(body, f, 3, f.skin.shadow);
      body.Line(24 - f.shoulderHalf + 6, 39, M(24 - f.shoulderHalf + 10), 47, Red);
      body.Line(24 - f.shoulderHalf + 7, 39, M(24 - f.shoulderHalf + 9), 47, Red);
      Pauldrons(x, Ash, Red);
      if (d.Chance(60)) Headband(x, Red);
      break;
    }
    case HeroClass::Sharpshooter: {
      FacePainter::DrawTorso(body, f, Brown);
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
      FacePainter::DrawTorso(body, f, Slate);
      body.Line(24 - f.shoulderHalf + 5, 40, M(24 - f.shoulderHalf + 8), 47, Night);
      body.Line(M(24 - f.shoulderHalf + 5), 40, 24 - f.shoulderHalf + 8, 47, Night);
      L.back.FillRect(29, 24, 2, 14, Fog);
      L.back.FillRect(27, 24, 6, 2, Steel);
      Hood(x, Slate, d.Chance(75), Night);
      g.Set(24, f.top - 3, Violet);
      // Hood deals with the long hair alone, so whether a fringe shows in the opening is decided
      // here by the dice.
      L.hideHair = d.Chance(50);
      break;
    }
    case HeroClass::Guardian: {
      FacePainter::DrawTorso(body, f, Fog);
      body.FillRect(24 - f.neckHalf - 2, 36, 2 * f.neckHalf + 4, 4, Ash);
      // A shield badge on the chest plate.
      body.FillPolygon({{20, 41}, {27, 41}, {27, 44}, {23, 47}, {24, 47}, {20, 44}}, Sky);
      body.VLine(23, 42, 45, Ice);
      Pauldrons(x, Mist, Sky);
      Helmet(x, Fog, Sky, false);
      break;
    }
    case HeroClass::Tactician: {
      FacePainter::DrawTorso(body, f, Navy);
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
      // `side` moves cup and microphone together: with halfW 10 the cup takes columns 34..36 on
      // the right or 11..13 on the left. The lens further down sits on the opposite eye.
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
      FacePainter::DrawTorso(body, f, Crimson);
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
      FacePainter::DrawTorso(body, f, f.skin.base);
      body.Rim(f.skin.base, 1, 0, 2, f.skin.shadow);
      body.Line(24 - f.shoulderHalf + 4, 39, M(24 - f.shoulderHalf + 8), 47, Brown);
      body.Line(24 - f.shoulderHalf + 5, 39, M(24 - f.shoulderHalf + 7), 47, Brown);
      body.Set(23, 43, Amber);
      // Fur mantle over both shoulders.
      for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
          // With shoulderHalf 18 the tufts centre on 8, 11, 14 and 17, mirrored to 39, 36, 33 and
          // 30. Each is five wide, so neighbours overlap; the odd ones sit a row lower.
          const int cx = 24 - f.shoulderHalf + 2 + i * 3;
          const int xx = side ? M(cx) : cx;
          g.FillEllipse(xx - 2, 36 + (i % 2), xx + 2, 42 + (i % 2), i % 2 ? Fog : Ash);
        }
      }
      break;
    }
    case HeroClass::Alchemist: {
      FacePainter::DrawTorso(body, f, Mist);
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
      FacePainter::DrawTorso(body, f, Blue);
      body.FillRect(24 - f.neckHalf - 1, 35, 2 * f.neckHalf + 2, 5, Navy);
      body.HLine(24 - f.neckHalf - 1, 23 + f.neckHalf + 1, 39, Gold);
      body.VLine(23, 40, 47, Navy);
      for (int i = 0; i < 3; ++i) body.Set(22, 41 + i * 2, Gold);
      body.FillRect(30, 42, 2, 3, Red);
      body.FillRect(33, 42, 2, 3, Sky);
      // Epaulettes with fringe.
      const int sw = f.shoulderHalf;
      g.FillRect(24 - sw + 1, 38, 8, 3, Gold);
      // The right rectangle must start at the mirror of the left one's far edge: with sw 18 the
      // left spans 7..14, and M(14) = 33 gives 33..40.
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
      FacePainter::DrawTorso(body, f, Ash);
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
      FacePainter::DrawTorso(body, f, Night);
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
        // Either a low crown with a wider brim or a tall crown with a narrower one; both carry the
        // card and hide the front hair.
        BrimHat(x, Night, Wine, 5, 3, true);
      } else {
        BrimHat(x, Wine, Night, 8, 2, true);
      }
      break;
    }
    case HeroClass::Hacker: {
      FacePainter::DrawTorso(body, f, Slate);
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
      FacePainter::DrawTorso(body, f, Steel, 37);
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
      FacePainter::DrawTorso(body, f, Brown);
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
      FacePainter::DrawTorso(body, f, Rust);
      for (int y = 40; y < kS; y += 3) body.HLine(0, kS - 1, y, Crimson);
      // A desert scarf wound round the neck, sometimes pulled over the mouth.
      const bool masked = d.Chance(50);
      const int top = masked ? f.mouthY - 2 : f.chin;
      for (int y = top; y <= 41; ++y) {
        // The scarf follows the face plus one pixel down to the chin, then the neck plus four:
        // with neckHalf 6 that is a half-width of 10, columns 14..33.
        const int hw = y <= f.chin ? FacePainter::HeadHalf(f, y) + 1 : f.neckHalf + 4;
        g.HLine(24 - hw, 23 + hw, y, Tan);
      }
      g.HLine(24 - f.halfW, 23 + f.halfW, top + 2, Crimson);
      g.HLine(20 - f.neckHalf, 27 + f.neckHalf, 39, Crimson);
      // Goggles go with an uncovered mouth; `&&` means the dice are not thrown here when the scarf
      // is up.
      if (!masked && d.Chance(50)) Goggles(x, f.top + 2, Brown, Sky, Umber);
      break;
    }
    // Plain cloth for classes without gear here. Paint keeps both away from PaintHero, so this
    // serves a direct caller.
    case HeroClass::None:
    case HeroClass::Droid:
      FacePainter::DrawTorso(body, f, cc.cloth);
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
      // The second disc, in the background colour and shifted two right and one up, bites into the
      // first and leaves the crescent.
      c.FillCircle(9, 32, 5, cc.backDark);
      break;
    case HeroClass::Guardian:
    case HeroClass::Droid:
      for (int y = 0; y < kS; y += 6) {
        // Odd rows shift by 4, half the spacing of 8: row 6 starts at 4, row 12 at 0 again.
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
        // The heights vary without dice: x = 0, 4, 8 give 6, 8, 10, within a range of 6 to 14.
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
      // Stars 0, 3, 6 and 9 are gold. A star on row 30 disappears under the band drawn next.
      for (int i = 0; i < 10; ++i) c.Set(d.Range(1, 47), d.Range(1, 30), i % 3 ? faint : Gold);
      c.FillRect(0, 30, kS, 2, faint);
      break;
    case HeroClass::Forsaker:
      for (int y = 6; y < kS; y += 9) {
        for (int x = 0; x < kS; ++x) {
          // Dashes of ten pixels with gaps of five: for y = 6, x = 0..8 is drawn, 9..13 left out
          // and 14..23 drawn. The line shifts by one row every six columns.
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
        // The teeth lie about 7 from the centre: the straight ones at 7, the diagonal ones at (5,
        // 5), just at the rim of the disc of radius 6.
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
}

void Sticker(Canvas& layer, const Brush& brush, bool shade) {
  // Shading comes before the outline, so Shade sees the flat colours without the ink.
  if (shade) brush.Shade(layer);
  layer.Outline(Ink);
}

}  // namespace

Canvas PortraitPainter::PaintHero(const ArtData& data, const Entry& entry) {
  // The entry's first word is the class and the second the hero's name, which also keys the dice.
  const HeroClass klass = Heraldry::Parse(entry.Word(0));
  const std::string& name = entry.Word(1);
  const Brush brush(data.palette);
  const Dice dice(name);
  const Face face = FacePainter::MakeFace(dice, entry, klass);
  Layers layers;
  const Ctx ctx{brush, dice, face, layers};

  FacePainter::DrawHead(layers.head, face);
  FacePainter::DrawEyes(layers.head, face);
  FacePainter::DrawNoseAndMouth(layers.head, face);
  FacePainter::DrawBeard(layers.head, face);
  FacePainter::DrawMark(layers.head, face, dice);
  FacePainter::DrawNeck(layers.body, face);
  // This runs before the hair, since it sets the two hide flags, and after the neck, which the
  // torso is painted over.
  PaintClassGear(ctx);
  if (!layers.hideHairBack) FacePainter::DrawHairBack(layers.back, face, dice);
  if (!layers.hideHair) FacePainter::DrawHairFront(layers.hair, face, dice);

  Canvas figure(kS, kS);
  // Outlining each layer by itself keeps an ink line where parts overlap, such as a fringe against
  // the face; one outline round the finished figure would mark the silhouette alone.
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
    // An unknown class is logged and skipped, and the remaining heroes are still painted.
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
