/*
 * Turns the card, move and implant entries into finished sprites in the book. For cards and moves
 * the entry's second word picks a motif function from a table; the function draws on the separate
 * layers of an Art, and Art::Finish shades, inks and flattens them. Implants take a shorter route:
 * a coloured chip with a symbol from the grid library set on it. Varying details come from dice
 * built from the entry's name, so they do not depend on where the entry stands in its list. An
 * entry with an unknown motif or symbol is logged and yields an empty canvas, which Paint leaves
 * out of the book.
 */
#include "artgen/CardArtPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "artgen/Brush.h"
#include "artgen/Dice.h"
#include "artgen/Lettering.h"
#include "engine/core/Log.h"

namespace artgen {

namespace {

// The motifs below use literal coordinates laid out round a centre near (24, 24), so they do not
// scale with this value; changing the size means redrawing them.
constexpr int kS = CardArtPainter::kSize;

// Rounds to the nearest pixel with halves going away from zero, so R(-v) is exactly -R(v).
// MotifSwapArt relies on that symmetry for its two opposite arcs.
int R(double v) {
  return static_cast<int>(std::lround(v));
}

// A bar of width w from (x0, y0) to (x1, y1).
void Thick(Canvas& c, double x0, double y0, double x1, double y1, double w, uint8_t color) {
  // The floor on the length avoids a division by zero when both ends are the same point; the
  // offsets then come out as zero.
  const double dx = x1 - x0, dy = y1 - y0, len = std::max(std::sqrt(dx * dx + dy * dy), 0.001);
  // The normal of the line, scaled to half the width, is added on one side and subtracted on the
  // other. From (24, 24) to (24, 12) with width 2 it is (1, 0), which gives the corners (25, 24),
  // (25, 12), (23, 12) and (23, 24).
  const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  c.FillPolygon({{R(x0 + nx), R(y0 + ny)},
                 {R(x1 + nx), R(y1 + ny)},
                 {R(x1 - nx), R(y1 - ny)},
                 {R(x0 - nx), R(y0 - ny)}},
                color);
}

// Several layers, each shaded and inked on its own, then a glow layer on top.
struct Art {
  // The brush, dice, grids and entry are held by reference, so they must outlive the Art; PaintArt
  // keeps the first two as locals beside it.
  const Brush& b;
  const Dice& d;
  const GridLibrary& grids;
  // The entry's accent colour, or the motif's default from the table. How much of the drawing it
  // colours is up to the motif.
  uint8_t tint;
  const Entry& e;
  // Stacked from l0 at the bottom to glow at the top. Shapes on one layer share a single outline
  // where they touch, while a shape on a higher layer gets an ink line against what lies beneath
  // it. That choice, more than the drawing order, decides where the ink falls.
  Canvas l0{kS, kS}, l1{kS, kS}, l2{kS, kS}, glow{kS, kS};
  uint8_t L(uint8_t c, int n = 1) const { return b.Lighter(c, n); }
  uint8_t D(uint8_t c, int n = 1) const { return b.Darker(c, n); }

  // Changes the layers in place, so it is meant to run once, after the motif has drawn everything.
  Canvas Finish() {
    Canvas out(kS, kS);
    for (Canvas* layer : {&l0, &l1, &l2}) {
      // Shading comes before the outline, and both before the blit: the ink ring needs the empty
      // pixels round the shape, which would be gone once the layer was merged with those below.
      b.Shade(*layer);
      layer->Outline(Ink);
      out.Blit(*layer, 0, 0);
    }
    // The glow is neither shaded nor ringed, so single pixels and thin lines keep their plain
    // colour and cover any ink underneath.
    out.Blit(glow, 0, 0);
    return out;
  }
};

// A white pixel with four coloured arms. It may be placed at the border, since the canvas ignores
// pixels outside it.
void Sparkle(Canvas& c, int x, int y, uint8_t color) {
  c.Set(x, y, White);
  c.Set(x - 1, y, color);
  c.Set(x + 1, y, color);
  c.Set(x, y - 1, color);
  c.Set(x, y + 1, color);
}

// ---- weapons --------------------------------------------------------------------------------------

void MotifBlade(Art& a) {
  // Just the exact word "yes" switches these options on; any other value counts as no.
  const bool energy = a.e.Option("energy") == "yes";
  const bool curved = a.e.Option("curved") == "yes";
  const uint8_t steel = energy ? a.tint : Fog;
  // Drawn before the branch because both blade shapes use it. The curved blade takes half of it as
  // a radius, so widths 4 and 5 both give circles five pixels across.
  const int w = a.d.Range(4, 7);
  // From the pommel low on the left to the tip high on the right.
  if (curved) {
    // Thirty overlapping circles follow the line from (16, 32) to (42, 4), pushed down by up to 4
    // pixels in the middle by the sine. Neighbouring centres are less than 1 pixel apart in x and
    // at most about 1.4 in y, so even radius 2 leaves no gaps.
    for (int k = 0; k < 30; ++k) {
      const double t = k / 29.0;
      const double x = 16 + t * 26, y = 32 - t * 28 + std::sin(t * 3.1) * 4;
      a.l1.FillCircle(R(x), R(y), w / 2, steel);
    }
  } else {
    Thick(a.l1, 15, 33, 40, 8, w, steel);
    a.l1.FillPolygon({{38, 6}, {44, 3}, {41, 10}}, steel);
  }
  Thick(a.l0, 15, 33, 39, 9, 1, energy ? White : Mist);
  a.l2.FillPolygon({{8, 29}, {12, 25}, {23, 36}, {19, 40}}, a.d.Pick<uint8_t>({Gold, Ash, Crimson}));
  Thick(a.l2, 13, 36, 5, 44, 4, a.d.Pick<uint8_t>({Brown, Umber, Slate}));
  for (int k = 0; k < 3; ++k) a.l2.Set(11 - k * 2, 39 + k * 2, Tan);
  a.l2.FillCircle(4, 45, 2, Gold);
  if (energy) {
    for (int k = 0; k < 4; ++k) Sparkle(a.glow, a.d.Range(20, 44), a.d.Range(4, 28), a.L(a.tint));
  }
}

void MotifAxe(Art& a) {
  // The handle, head and fitting sit on rising layers, so the head's outline is drawn across the
  // handle instead of merging with it.
  Thick(a.l0, 10, 44, 34, 8, 4, Brown);
  const uint8_t head = a.d.Pick<uint8_t>({Fog, Ash, a.tint});
  a.l1.FillPolygon({{26, 6}, {42, 8}, {46, 20}, {38, 28}, {30, 18}}, head);
  a.l1.FillPolygon({{24, 12}, {20, 20}, {26, 20}}, head);
  Thick(a.l1, 41, 10, 44, 22, 1, White);
  a.l2.FillRect(28, 12, 4, 4, Steel);
}

void MotifHammer(Art& a) {
  Thick(a.l0, 12, 44, 30, 16, 4, Umber);
  Canvas& h = a.l1;
  h.FillPolygon({{18, 4}, {40, 14}, {34, 26}, {12, 16}}, Steel);
  // The band lies inside the steel block on the same layer. It is shaded as a colour region of its
  // own, but no ink separates it from the steel.
  h.FillPolygon({{21, 9}, {37, 16}, {35, 20}, {19, 13}}, a.tint);
  a.l2.FillPolygon({{38, 12}, {44, 15}, {38, 28}, {32, 25}}, Ash);
  for (int k = 0; k < 3; ++k) a.glow.Set(23 + k * 5, 11 + k * 2, a.L(a.tint, 2));
}

void MotifKnife(Art& a) {
  a.l1.FillPolygon({{20, 26}, {42, 10}, {44, 12}, {24, 30}}, Mist);
  Thick(a.l1, 22, 27, 42, 12, 1, White);
  a.l2.FillRect(16, 26, 8, 6, Gold);
  Thick(a.l2, 17, 31, 6, 40, 5, a.d.Pick<uint8_t>({Night, Umber, Wine}));
  for (int k = 0; k < 4; ++k) a.l2.Set(15 - k * 2, 33 + k * 2, Steel);
}

void MotifBaton(Art& a) {
  Thick(a.l1, 10, 42, 36, 12, 5, Slate);
  Thick(a.l2, 10, 42, 20, 30, 6, Night);
  Thick(a.l2, 33, 15, 38, 9, 7, Ash);
  // Six sparks fan out from the tip to random points near it. They go on the glow because an
  // outline would turn such thin lines into thick black strokes.
  for (int k = 0; k < 6; ++k) {
    const int x = 38 + a.d.Range(-6, 7), y = 8 + a.d.Range(-6, 7);
    a.glow.Line(38, 9, x, y, a.tint);
  }
  Sparkle(a.glow, 39, 8, a.tint);
}

void MotifSpear(Art& a) {
  Thick(a.l0, 4, 46, 34, 14, 3, Brown);
  a.l1.FillPolygon({{32, 10}, {44, 3}, {38, 16}}, Fog);
  a.l1.FillPolygon({{30, 14}, {36, 18}, {33, 20}, {28, 16}}, a.tint);
}

void MotifClaws(Art& a) {
  a.l0.FillEllipse(8, 28, 26, 44, Steel);
  a.l0.FillRect(10, 34, 14, 4, a.tint);
  for (int k = 0; k < 3; ++k) {
    // The claws step up 3 pixels at the base but 4 at the tip, so they spread slightly: the tips
    // land on (42, 12), (41, 8) and (40, 4).
    std::vector<Point> claw = {{20 + k * 2, 30 - k * 3}, {42 - k, 12 - k * 4}, {26 + k * 2, 33 - k * 3}};
    a.l1.FillPolygon(claw, Mist);
  }
}

// An open mouth from the side, snapping to the right: jaws in the tint round a dark throat, a row of
// teeth on each jaw (how many and how long from the name).
void MotifJaws(Art& a) {
  a.l0.FillRect(10, 19, 28, 13, a.D(a.tint, 3));
  a.l1.FillPolygon({{4, 8}, {30, 10}, {44, 17}, {40, 21}, {10, 21}}, a.tint);
  a.l1.FillPolygon({{6, 30}, {40, 30}, {42, 33}, {30, 39}, {6, 42}}, a.tint);
  const int teeth = a.d.Range(4, 7), length = a.d.Range(3, 6);
  // The integer division leaves any remainder as a gap behind the front tooth. With 5 teeth the
  // step is 5 and the teeth start at 12, 17, 22, 27 and 32.
  const int step = 28 / teeth;
  for (int k = 0; k < teeth; ++k) {
    // The tooth nearest the snout is 2 pixels longer in the upper jaw. At length 5 the upper
    // points reach row 26, the fang row 28, and the lower points rise to row 26, shifted one
    // column to the right.
    const int x = 12 + k * step, fang = k == teeth - 1 ? 2 : 0;
    a.l2.FillPolygon({{x, 21}, {x + 3, 21}, {x + 1, 21 + length + fang}}, White);
    a.l2.FillPolygon({{x + 1, 30}, {x + 4, 30}, {x + 2, 30 - length + 1}}, Mist);
  }
  a.glow.Set(14, 13, a.L(a.tint, 2));
}

// Shared by the pistol, rifle and shotgun. The body starts at column 8 and the barrel follows it
// directly, so the rifle's 24 and 14 fill columns 8 to 31 and 32 to 45. Callers add their own
// parts at fixed places, which have to be moved by hand if they change these lengths.
void GunBody(Art& a, int barrel, int bodyLen, uint8_t body, bool scope) {
  // A side view, muzzle to the right.
  const int y = 18;
  a.l1.FillRect(8, y, bodyLen, 9, body);
  a.l1.FillRect(8 + bodyLen, y + 1, barrel, 4, Steel);
  a.l1.FillPolygon({{10, y + 8}, {18, y + 8}, {15, y + 22}, {7, y + 22}},
                   a.d.Pick<uint8_t>({Umber, Brown, Night}));
  a.l2.FillRect(17, y + 9, 6, 4, Night);
  // Clear erases on this layer alone. Each pixel of the 2 by 2 hole touches the block around it,
  // so the outline pass later fills the hole with ink.
  a.l2.FillRect(19, y + 9, 2, 2, Clear);
  a.l2.FillRect(10, y + 2, 6, 3, a.tint);
  if (scope) {
    a.l2.FillRect(14, y - 5, 14, 4, Slate);
    a.l2.FillRect(12, y - 6, 3, 6, Ash);
    a.glow.Set(13, y - 4, a.L(a.tint, 2));
  }
}

void MotifPistol(Art& a) {
  GunBody(a, a.d.Range(8, 13), 18, a.d.Pick<uint8_t>({Ash, Steel, Slate}), false);
}

void MotifRifle(Art& a) {
  // The stock reaches to column 10 on the bottom layer, under the body that begins at column 8, so
  // the body's outline closes the joint.
  a.l0.FillPolygon({{2, 20}, {10, 18}, {10, 27}, {2, 31}}, Brown);
  GunBody(a, 14, 24, Steel, true);
}

void MotifShotgun(Art& a) {
  a.l0.FillPolygon({{2, 19}, {10, 17}, {10, 26}, {2, 30}}, Umber);
  GunBody(a, 12, 22, Slate, false);
  // Column 30 is where the body of length 22 ends. This tube covers the barrel's rows 19 and 20,
  // and its ink falls on row 21, which splits the barrel in two lengthwise.
  a.l2.FillRect(30, 19, 12, 2, Ash);
  a.l2.FillRect(24, 24, 12, 4, Brown);
}

void MotifBlaster(Art& a) {
  a.l1.FillEllipse(8, 12, 34, 30, a.d.Pick<uint8_t>({Mist, Fog, Amber}));
  a.l1.FillRect(30, 17, 12, 7, Steel);
  a.l1.FillPolygon({{12, 26}, {20, 26}, {17, 42}, {9, 42}}, Night);
  for (int k = 0; k < 3; ++k) a.l2.FillRect(16 + k * 5, 16, 3, 10, a.tint);
  // Starts at column 42, just past the barrel, where the barrel's own outline runs; the glow
  // paints over that ink so the muzzle looks open.
  a.glow.FillRect(42, 18, 3, 5, a.L(a.tint));
  a.glow.Set(46, 20, White);
}

void MotifLauncher(Art& a) {
  Thick(a.l1, 4, 30, 40, 14, 10, a.d.Pick<uint8_t>({Forest, Steel, Umber}));
  a.l2.FillEllipse(36, 8, 46, 20, Ash);
  a.l2.FillEllipse(38, 10, 44, 18, Ink);
  a.glow.FillCircle(41, 14, 2, Red);
  a.l2.FillRect(14, 26, 5, 10, Night);
  Thick(a.l2, 10, 26, 30, 17, 2, a.tint);
}

void MotifCrossbow(Art& a) {
  Thick(a.l0, 8, 40, 36, 12, 4, Brown);
  // The bow is a chord from (16, 6) to (44, 30) bent up and left by as much as 6 pixels, which
  // puts its middle at (24, 12).
  for (int k = 0; k < 22; ++k) {
    const double t = k / 21.0;
    a.l1.FillCircle(R(16 + t * 28 - std::sin(t * 3.14) * 6), R(6 + t * 24 - std::sin(t * 3.14) * 6), 1,
                    Steel);
  }
  // The string's outer ends repeat the end points of the bow's curve, so the two must be changed
  // together.
  a.glow.Line(16, 6, 25, 24, Mist);
  a.glow.Line(25, 24, 44, 30, Mist);
  Thick(a.l2, 20, 32, 40, 10, 1, a.tint);
}

void MotifDrone(Art& a) {
  // Both sides are drawn from one recipe, 14 columns either side of the centre at 24. Each arm is
  // two lines one row apart, which makes it two pixels thick.
  for (int side = 0; side < 2; ++side) {
    const int x = side ? 38 : 10;
    a.l0.Line(24, 24, x, 12, Steel);
    a.l0.Line(24, 25, x, 13, Steel);
    a.l2.FillEllipse(x - 8, 9, x + 8, 12, Mist);
  }
  a.l1.FillEllipse(12, 16, 36, 36, a.d.Pick<uint8_t>({Fog, Ash, Gold}));
  a.l1.FillRect(12, 25, 25, 2, a.tint);
  a.l2.FillCircle(24, 27, 5, Ink);
  a.glow.FillCircle(24, 27, 3, a.tint);
  a.glow.Set(23, 26, White);
}

void MotifTurret(Art& a) {
  a.l0.FillEllipse(8, 32, 40, 46, Slate);
  a.l1.FillRect(14, 16, 20, 18, a.d.Pick<uint8_t>({Ash, Amber, Steel}));
  a.l1.FillRect(26, 20, 18, 4, Steel);
  a.l1.FillRect(26, 26, 18, 4, Steel);
  a.l2.FillRect(16, 19, 8, 3, Ink);
  a.glow.HLine(17, 22, 20, a.tint);
  // A warning stripe with one pixel per column. Halving x changes the colour every two columns, so
  // 14 and 15 are gold and 16 and 17 ink, while odd columns sit one row lower.
  for (int x = 14; x < 34; ++x) a.l2.Set(x, 32 + (x % 2), (x / 2) % 2 ? Gold : Ink);
}

void MotifGrenade(Art& a) {
  a.l1.FillEllipse(12, 14, 34, 40, a.d.Pick<uint8_t>({Forest, Green, Steel}));
  for (int y = 18; y < 38; y += 5) a.l1.HLine(12, 34, y, Ink);
  a.l2.FillRect(18, 9, 10, 7, Ash);
  a.l2.Ellipse(28, 4, 36, 12, Fog);
  a.l2.FillRect(26, 10, 10, 3, Steel);
  a.glow.Set(16, 20, a.L(a.tint, 2));
}

void MotifMine(Art& a) {
  a.l1.FillEllipse(6, 22, 42, 40, Slate);
  a.l1.FillEllipse(10, 18, 38, 34, Steel);
  a.l2.FillCircle(24, 25, 4, Ink);
  a.glow.FillCircle(24, 25, 2, Red);
  for (int k = 0; k < 4; ++k) a.l2.FillRect(11 + k * 8, 30, 3, 2, Gold);
}

void MotifShieldArt(Art& a) {
  const uint8_t face = a.d.Pick<uint8_t>({Fog, Steel, a.tint});
  a.l1.FillPolygon({{8, 6}, {40, 6}, {40, 24}, {25, 44}, {23, 44}, {8, 24}}, face);
  // When the dice give the face the tint itself, the inner panel switches to Navy, since a panel
  // in the same colour would not stand out. The centre line below makes the same choice before
  // lightening it.
  a.l2.FillPolygon({{14, 11}, {34, 11}, {34, 23}, {25, 36}, {23, 36}, {14, 23}},
                   a.tint == face ? Navy : a.tint);
  a.l2.VLine(24, 14, 32, a.L(a.tint == face ? Navy : a.tint, 2));
  a.glow.HLine(11, 20, 8, White);
}

void MotifVest(Art& a) {
  const uint8_t cloth = a.d.Pick<uint8_t>({Steel, Forest, Navy, Umber});
  a.l1.FillPolygon({{10, 8}, {18, 8}, {24, 16}, {30, 8}, {38, 8}, {40, 42}, {8, 42}}, cloth);
  // The strips are 4 rows high at a pitch of 6, starting at rows 22, 28 and 34. The two empty rows
  // between them both touch a strip, so the outline turns them into solid ink seams.
  for (int y = 22; y < 40; y += 6) a.l2.FillRect(12, y, 24, 4, a.L(cloth));
  a.l2.FillRect(12, 22, 5, 4, a.tint);
}

void MotifHelmet(Art& a) {
  const uint8_t shell = a.d.Pick<uint8_t>({Ash, Forest, Navy, Steel});
  a.l1.FillEllipse(8, 6, 40, 40, shell);
  a.l1.FillRect(8, 30, 33, 8, Clear);
  // Shading leaves ink regions alone, so the visor stays flat and black behind the two lit lines
  // on the glow.
  a.l2.FillRect(12, 18, 24, 8, Ink);
  a.glow.HLine(13, 34, 21, a.tint);
  a.glow.HLine(16, 30, 22, a.D(a.tint));
  a.l2.FillRect(6, 26, 6, 10, a.D(shell));
  a.l2.FillRect(36, 26, 6, 10, a.D(shell));
}

void MotifBarrier(Art& a) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Odd rows shift by 5, half the column pitch of 10, which gives the honeycomb its stagger.
      // The cells are 8 wide, so narrow gaps remain between them.
      const int x = 6 + c * 10 + (r % 2) * 5, y = 6 + r * 9;
      // A coverage of 120 out of 255 keeps the cell faint, while the two upper edges are drawn
      // solid.
      a.glow.FillPolygon({{x, y + 2}, {x + 4, y}, {x + 8, y + 2}, {x + 8, y + 7}, {x + 4, y + 9}, {x, y + 7}},
                         a.tint, 120);
      a.glow.Line(x, y + 2, x + 4, y, a.L(a.tint));
      a.glow.Line(x + 4, y, x + 8, y + 2, a.L(a.tint));
    }
  }
  a.l0.FillRect(4, 40, 40, 5, Steel);
  a.l0.FillRect(4, 40, 40, 1, Ash);
}

// ---- actions -------------------------------------------------------------------------------------

void Flame(Canvas& c, int cx, int base, int h, uint8_t outer, uint8_t mid, uint8_t core) {
  // Every measure is a fraction of h in integer arithmetic, so one routine serves the large and
  // the small flame. With h 40, centre 24 and base 44 the outer flame spans columns 4 to 44 with
  // its tip at row 4, the middle one peaks at row 18, and the core fills rows 34 to 42. The three
  // are painted from the outside in, each over the last.
  c.FillPolygon({{cx - h / 2, base},
                 {cx + h / 2, base},
                 {cx + h / 3, base - h * 2 / 3},
                 {cx + h / 8, base - h / 2},
                 {cx, base - h},
                 {cx - h / 6, base - h / 2},
                 {cx - h / 3, base - h * 3 / 4}},
                outer);
  c.FillEllipse(cx - h / 2, base - h / 2, cx + h / 2, base, outer);
  c.FillPolygon({{cx - h / 3, base - 1},
                 {cx + h / 3, base - 1},
                 {cx + h / 6, base - h / 2},
                 {cx, base - h * 2 / 3},
                 {cx - h / 6, base - h / 2}},
                mid);
  c.FillEllipse(cx - h / 4, base - h / 3, cx + h / 4, base - 1, mid);
  c.FillEllipse(cx - h / 6, base - h / 4, cx + h / 6, base - 2, core);
}

void MotifFire(Art& a) {
  // The tint matters here only when it is Red, which shifts the flame to crimson and red. Any
  // other tint, the default Gold included, burns red and amber.
  const uint8_t outer = a.tint == Red ? Crimson : Red;
  Flame(a.l1, 24, 44, 40, outer, a.tint == Red ? Red : Amber, Gold);
  Flame(a.glow, 24, 42, 18, Gold, Butter, White);
  for (int k = 0; k < 5; ++k) a.glow.Set(a.d.Range(8, 40), a.d.Range(4, 20), Gold);
}

void MotifIce(Art& a) {
  const uint8_t ice = a.tint;
  for (int k = 0; k < 4; ++k) {
    const int x = 10 + k * 8 + a.d.Range(-2, 3), top = 6 + a.d.Range(0, 14);
    // The shards are about 10 pixels wide but only some 8 apart, so they overlap. Alternating two
    // shades keeps them apart, as a shared layer puts no ink between them.
    a.l1.FillPolygon({{x - 5, 44}, {x, top}, {x + 5, 44}}, k % 2 ? ice : a.L(ice));
    a.glow.Line(x, top + 3, x - 2, 40, White);
  }
  Sparkle(a.glow, 38, 10, Ice);
}

void MotifBoltArt(Art& a) {
  a.l1.FillPolygon({{28, 2}, {12, 26}, {22, 26}, {16, 46}, {36, 18}, {26, 18}, {34, 2}}, a.tint);
  a.glow.Line(29, 4, 15, 25, White);
  for (int k = 0; k < 4; ++k) Sparkle(a.glow, a.d.Range(6, 42), a.d.Range(6, 42), a.tint);
}

void MotifHeal(Art& a) {
  a.glow.FillCircle(24, 24, 20, a.tint, 60);
  // Both bars use one colour on one layer and fuse into a single cross with an unbroken outline;
  // on separate layers ink would cut through the middle.
  a.l1.FillRect(18, 6, 12, 36, a.tint);
  a.l1.FillRect(6, 18, 36, 12, a.tint);
  a.l2.FillRect(20, 8, 3, 32, a.L(a.tint, 2));
  a.l2.FillRect(8, 20, 32, 3, a.L(a.tint, 2));
}

void MotifGuard(Art& a) {
  a.glow.FillCircle(24, 24, 21, a.tint, 70);
  a.glow.Ellipse(3, 3, 44, 44, a.L(a.tint));
  a.glow.Ellipse(6, 6, 41, 41, a.tint);
  Canvas grid = a.grids.Get("Icon/Shield").Scaled(3);
  // Centred from the size of the scaled grid: one 36 pixels wide would start at column 6. Stamping
  // on l1 rather than on the glow gives the icon the same shading and outline as hand-drawn
  // shapes.
  Brush::Stamp(a.l1, grid, 24 - grid.Width() / 2, 24 - grid.Height() / 2);
}

void MotifOrb(Art& a) {
  a.glow.FillCircle(24, 24, 20, a.tint, 70);
  a.l1.FillCircle(24, 24, 15, a.tint);
  a.l2.FillCircle(24, 24, 9, a.L(a.tint));
  a.glow.FillCircle(24, 24, 4, White);
  a.glow.FillCircle(19, 18, 2, White);
  for (int k = 0; k < 6; ++k) {
    // 1.047 radians is 60 degrees, so six rays go once round. Each ends 0.4 radians further on
    // than it starts, which makes them swirl: the first runs from (39, 24) to (43, 32).
    const double t = k * 1.047;
    a.glow.Line(24 + R(std::cos(t) * 15), 24 + R(std::sin(t) * 15), 24 + R(std::cos(t + 0.4) * 21),
                24 + R(std::sin(t + 0.4) * 21), a.L(a.tint, 2));
  }
}

void CardShape(Canvas& c, int x, int y, uint8_t face, uint8_t mark) {
  c.FillRect(x, y, 14, 20, face);
  c.FillRect(x + 3, y + 4, 8, 8, mark);
}

void MotifDrawCards(Art& a) {
  // Neighbouring cards overlap by four columns. A layer for each card gives it a full outline over
  // the one before.
  CardShape(a.l0, 6, 16, Mist, Red);
  CardShape(a.l1, 16, 10, Mist, a.tint);
  CardShape(a.l2, 26, 16, Mist, Blue);
  a.glow.FillPolygon({{36, 4}, {44, 10}, {36, 16}}, Lime);
  a.glow.FillRect(30, 8, 6, 4, Lime);
}

void Arrowhead(Canvas& c, int x, int y, int dx, int dy, uint8_t color) {
  // (dx, dy) is the direction of the point, and the base corners lie across it. At (36, 10)
  // heading (1, 1) the corners are (41, 5) and (31, 15) and the tip is (42, 16). The direction is
  // not normalised, so a diagonal head comes out larger than a straight one.
  c.FillPolygon({{x + dy * 5, y - dx * 5}, {x - dy * 5, y + dx * 5}, {x + dx * 6, y + dy * 6}}, color);
}

void MotifSwapArt(Art& a) {
  for (int k = 0; k < 26; ++k) {
    // The angle runs from 3.4 to 5.9, which is the upper half of the circle because y grows
    // downwards. Steps of 0.1 at radius 16 are 1.6 pixels, close enough for the circles to join.
    const double t = 3.4 + k * 0.1;
    a.l1.FillCircle(24 + R(std::cos(t) * 16), 24 + R(std::sin(t) * 16), 2, a.tint);
    // Subtracting the same offsets mirrors the arc through the centre. The arrowheads follow suit:
    // (36, 10) and (12, 38) are opposite points.
    a.l2.FillCircle(24 - R(std::cos(t) * 16), 24 - R(std::sin(t) * 16), 2, Mist);
  }
  Arrowhead(a.l1, 36, 10, 1, 1, a.tint);
  Arrowhead(a.l2, 12, 38, -1, -1, Mist);
}

void MotifPoisonArt(Art& a) {
  a.l1.FillEllipse(12, 18, 36, 44, Fog);
  a.l1.FillRect(19, 8, 10, 12, Fog);
  a.l2.FillEllipse(14, 26, 34, 42, a.tint);
  a.l2.FillRect(18, 6, 12, 4, Brown);
  Canvas skull = a.grids.Get("Icon/Skull");
  Brush::Stamp(a.l2, skull, 20, 30);
  for (int k = 0; k < 3; ++k) a.glow.FillCircle(a.d.Range(16, 32), a.d.Range(24, 30), 1, a.L(a.tint, 2));
}

void MotifBlast(Art& a) {
  std::vector<Point> star;
  for (int k = 0; k < 20; ++k) {
    const double t = k * 3.14159 / 10;
    // Even points are spikes of random length and odd points are valleys fixed at radius 9, which
    // gives ten spikes. The gold disc drawn later has that same radius, so it fills the heart of
    // the star up to the valleys.
    const int r = k % 2 ? 9 : a.d.Range(17, 23);
    star.push_back({24 + R(std::cos(t) * r), 24 + R(std::sin(t) * r)});
  }
  // A gold star would blend into the gold disc, so that tint is swapped for red.
  a.l1.FillPolygon(star, a.tint == Gold ? Red : a.tint);
  a.l2.FillCircle(24, 24, 9, Gold);
  a.glow.FillCircle(24, 24, 5, Butter);
  a.glow.FillCircle(24, 24, 2, White);
  for (int k = 0; k < 6; ++k) a.l2.FillRect(a.d.Range(4, 44), a.d.Range(4, 44), 2, 2, Steel);
}

void MotifTargetArt(Art& a) {
  // Two nested rings make one two pixels thick. Their boxes have even sizes centred on 23.5, which
  // lines them up with the two-pixel bars in columns 23 and 24.
  a.l1.Ellipse(6, 6, 41, 41, a.tint);
  a.l1.Ellipse(7, 7, 40, 40, a.tint);
  a.l1.Ellipse(14, 14, 33, 33, a.tint);
  a.l1.FillRect(23, 2, 2, 14, a.tint);
  a.l1.FillRect(23, 32, 2, 14, a.tint);
  a.l1.FillRect(2, 23, 14, 2, a.tint);
  a.l1.FillRect(32, 23, 14, 2, a.tint);
  a.glow.FillRect(22, 22, 4, 4, a.L(a.tint));
}

void MotifSkullArt(Art& a) {
  Canvas g = a.grids.Get("Icon/Skull").Scaled(4);
  Brush::Stamp(a.l1, g, 24 - g.Width() / 2, 24 - g.Height() / 2);
  // The eye lights are at fixed positions and do not follow a change to the skull grid or its
  // scale.
  a.glow.FillRect(12, 16, 2, 2, a.tint);
  a.glow.FillRect(28, 16, 2, 2, a.tint);
}

void MotifCoinArt(Art& a) {
  for (int k = 0; k < 4; ++k) {
    // Painted from the bottom coin up, each 5 rows higher and covering part of the last. The
    // alternating colours mark the edges that a shared layer leaves without ink.
    a.l0.FillEllipse(8, 34 - k * 5, 28, 42 - k * 5, k % 2 ? Gold : Amber);
  }
  a.l1.FillCircle(32, 20, 11, Gold);
  a.l2.FillCircle(32, 20, 7, Amber);
  a.l2.FillRect(31, 14, 2, 12, Butter);
  a.glow.Set(26, 14, White);
}

void MotifGearArt(Art& a) {
  Canvas g = a.grids.Get("Icon/Gear").Scaled(5);
  // Recolours the grid's Fog pixels with the tint. A Cyan tint is the exception and leaves the
  // gear as it was drawn.
  Brush::Stamp(a.l1, g, 24 - g.Width() / 2, 24 - g.Height() / 2, {{Fog, a.tint == Cyan ? Fog : a.tint}});
}

void MotifChipArt(Art& a) {
  Canvas g = a.grids.Get("Icon/Chip").Scaled(4);
  Brush::Stamp(a.l1, g, 24 - g.Width() / 2, 24 - g.Height() / 2, {{Cyan, a.tint}});
}

void MotifRage(Art& a) {
  const uint8_t skin = a.d.Pick<uint8_t>({Tan, Peach, Brown});
  a.l1.FillRect(12, 14, 24, 20, skin);
  for (int k = 0; k < 4; ++k) a.l1.FillEllipse(11 + k * 6, 10, 17 + k * 6, 18, skin);
  a.l2.FillRect(14, 32, 20, 12, a.tint);
  // The knuckle ellipses are 7 wide at a pitch of 6, so neighbours share columns 17, 23 and 29.
  // These lines fall exactly there and part fingers that would otherwise be one patch of skin.
  for (int k = 0; k < 3; ++k) a.l2.VLine(17 + k * 6, 12, 17, a.b.Darker(skin));
  for (int k = 0; k < 6; ++k) {
    // The angles from 3.5 to 5.75 all have a negative sine, so the rays appear only above the
    // fist.
    const double t = 3.5 + k * 0.45;
    a.glow.Line(24 + R(std::cos(t) * 16), 20 + R(std::sin(t) * 16), 24 + R(std::cos(t) * 22),
                20 + R(std::sin(t) * 22), Gold);
  }
}

void MotifEyeArt(Art& a) {
  a.l1.FillEllipse(4, 12, 43, 36, White);
  a.l2.FillCircle(24, 24, 10, a.tint);
  a.l2.FillCircle(24, 24, 5, Ink);
  a.glow.FillRect(20, 19, 3, 3, White);
}

void MotifClockArt(Art& a) {
  a.l1.FillCircle(24, 24, 19, Mist);
  a.l2.FillCircle(24, 24, 15, White);
  for (int k = 0; k < 12; ++k) {
    // 0.5236 radians is 30 degrees, one hour. The marks are set on the face's own layer, so they
    // get no ink ring of their own.
    const double t = k * 0.5236;
    a.l2.Set(24 + R(std::cos(t) * 13), 24 + R(std::sin(t) * 13), Steel);
  }
  Thick(a.glow, 24, 24, 24, 12, 2, Ink);
  Thick(a.glow, 24, 24, 32, 28, 2, a.tint);
}

void MotifWave(Art& a) {
  for (int r = 6; r <= 22; r += 5) {
    // The radii 6, 11, 16 and 21 alternate between even and odd, so the outer line of each ring
    // alternates between the lighter shade and the tint.
    a.glow.Ellipse(24 - r, 24 - r, 23 + r, 23 + r, r % 2 ? a.tint : a.L(a.tint));
    a.glow.Ellipse(25 - r, 25 - r, 22 + r, 22 + r, a.tint);
  }
  a.l1.FillCircle(24, 24, 4, a.tint);
}

void MotifStarArt(Art& a) {
  Canvas g = a.grids.Get("Icon/Star").Scaled(4);
  Brush::Stamp(a.l1, g, 24 - g.Width() / 2, 24 - g.Height() / 2, {{Butter, a.tint}});
  Sparkle(a.glow, 8, 8, a.tint);
  Sparkle(a.glow, 40, 36, a.tint);
}

// ---- items ---------------------------------------------------------------------------------------

void MotifMedkit(Art& a) {
  a.l1.FillRect(6, 14, 36, 28, White);
  a.l1.FillRect(18, 8, 12, 7, Fog);
  a.l2.FillRect(20, 19, 8, 18, Red);
  a.l2.FillRect(15, 24, 18, 8, Red);
}

void MotifStim(Art& a) {
  Thick(a.l1, 10, 38, 32, 16, 8, Mist);
  Thick(a.l2, 13, 35, 28, 20, 4, a.tint);
  Thick(a.l2, 32, 16, 43, 5, 1, Fog);
  a.l2.FillPolygon({{6, 36}, {12, 42}, {10, 44}, {4, 38}}, Steel);
}

void MotifBatteryArt(Art& a) {
  a.l1.FillRect(14, 8, 20, 36, Steel);
  a.l1.FillRect(20, 4, 8, 5, Fog);
  // The top cell is Slate and the three below carry the tint, so the battery reads as three
  // quarters full.
  for (int k = 0; k < 4; ++k) a.l2.FillRect(17, 12 + k * 8, 14, 6, k == 0 ? Slate : a.tint);
  Canvas bolt = a.grids.Get("Icon/Bolt");
  Brush::Stamp(a.glow, bolt, 22, 22, {{Butter, White}});
}

void MotifBomb(Art& a) {
  a.l1.FillCircle(22, 28, 15, Slate);
  a.l2.FillCircle(16, 22, 3, Steel);
  a.l2.FillRect(28, 8, 7, 8, Steel);
  a.glow.Line(33, 8, 38, 4, Tan);
  Sparkle(a.glow, 39, 3, Gold);
}

void MotifScrap(Art& a) {
  a.l0.FillEllipse(4, 30, 44, 46, Umber);
  Canvas gear = a.grids.Get("Icon/Gear").Scaled(2);
  Brush::Stamp(a.l1, gear, 8, 20, {{Fog, Ash}});
  a.l1.FillRect(24, 24, 14, 5, Steel);
  a.l1.FillRect(28, 14, 4, 16, Rust);
  for (int k = 0; k < 5; ++k) a.l2.Set(30 + (k % 2) * 3, 16 + k * 2, Steel);
  a.l2.FillCircle(36, 36, 3, Ash);
  a.l2.FillRect(14, 36, 8, 3, Amber);
}

void MotifPotionArt(Art& a) {
  a.l1.FillCircle(24, 30, 14, Fog);
  a.l1.FillRect(20, 6, 8, 12, Fog);
  a.l2.FillCircle(24, 31, 11, a.tint);
  a.l2.FillRect(19, 4, 10, 4, Brown);
  a.glow.FillRect(17, 26, 2, 5, White);
  for (int k = 0; k < 3; ++k) a.glow.Set(a.d.Range(18, 30), a.d.Range(28, 38), a.L(a.tint, 2));
}

// ---- vouchers -------------------------------------------------------------------------------------

void Ticket(Art& a, uint8_t color) {
  a.l0.FillRect(4, 12, 40, 26, color);
  // Bites a half-round notch out of each short side by erasing. This has to come after the
  // rectangle, and the ink ring then follows the notches too.
  a.l0.FillCircle(4, 25, 3, Clear);
  a.l0.FillCircle(43, 25, 3, Clear);
  // Every second pixel of column 34 is darkened to suggest a tear-off line.
  for (int y = 14; y < 37; y += 2) a.l0.Set(34, y, a.D(color));
}

void MotifScissors(Art& a) {
  Ticket(a, Butter);
  Thick(a.l1, 10, 14, 36, 34, 3, Mist);
  Thick(a.l1, 10, 34, 36, 14, 3, Mist);
  a.l2.Ellipse(6, 30, 14, 38, Red);
  a.l2.Ellipse(6, 10, 14, 18, Red);
}

void MotifUpgrade(Art& a) {
  a.l1.FillPolygon({{24, 4}, {42, 22}, {31, 22}, {31, 44}, {17, 44}, {17, 22}, {6, 22}}, a.tint);
  a.glow.Line(24, 7, 10, 21, White);
  Sparkle(a.glow, 40, 8, Gold);
}

void MotifCopy(Art& a) {
  CardShape(a.l0, 10, 8, Mist, a.tint);
  a.l0.FillRect(10, 8, 20, 28, Mist);
  a.l0.FillRect(14, 12, 12, 12, a.tint);
  // The front sheet lies 8 pixels right of and below the back one, on a higher layer so that its
  // outline separates the two white sheets.
  a.l1.FillRect(18, 16, 20, 28, Mist);
  a.l1.FillRect(22, 20, 12, 12, a.tint);
  a.glow.Set(36, 14, Gold);
}

void MotifPaint(Art& a) {
  // The four blobs share a layer, so the later colours run over the earlier ones with no ink
  // between them, like wet paint.
  a.l0.FillEllipse(4, 26, 30, 44, Red);
  a.l0.FillEllipse(14, 30, 42, 46, Blue);
  a.l0.FillEllipse(18, 20, 44, 36, Green);
  a.l0.FillEllipse(4, 14, 24, 32, Gold);
  Thick(a.l1, 18, 30, 38, 6, 4, Brown);
  a.l1.FillPolygon({{14, 30}, {20, 26}, {22, 34}, {12, 38}}, Mist);
}

void MotifHeartArt(Art& a) {
  Canvas g = a.grids.Get("Icon/Heart").Scaled(4);
  Brush::Stamp(a.l1, g, 24 - g.Width() / 2, 24 - g.Height() / 2);
  Sparkle(a.glow, 36, 10, Coral);
}

void MotifDice(Art& a) {
  a.l0.FillRect(6, 14, 22, 22, White);
  a.l1.FillRect(22, 20, 20, 20, a.tint);
  for (const auto& [x, y] : {std::pair{10, 18}, std::pair{16, 24}, std::pair{22, 30}})
    a.l0.FillRect(x, y, 3, 3, Ink);
  for (const auto& [x, y] : {std::pair{26, 24}, std::pair{35, 24}, std::pair{26, 33}, std::pair{35, 33}}) {
    a.l1.FillRect(x, y, 3, 3, White);
  }
}

void MotifPlayingCards(Art& a) {
  a.l0.FillRect(6, 10, 20, 28, White);
  a.l1.FillRect(20, 12, 20, 28, White);
  // Suits are stamped on the layer of their own card, so the front card hides whatever the back
  // one shows from column 20 on.
  Brush::Stamp(a.l0, a.grids.Get("Suit/Spades"), 9, 13);
  Brush::Stamp(a.l1, a.grids.Get("SuitBig/Hearts"), 26, 21);
  Brush::Stamp(a.l1, a.grids.Get("Suit/Hearts"), 23, 15);
}

void MotifChallenge(Art& a) {
  Ticket(a, Crimson);
  Canvas g = a.grids.Get("Icon/Skull").Scaled(2);
  Brush::Stamp(a.l1, g, 10, 17);
  a.glow.FillRect(14, 23, 2, 2, Gold);
  a.glow.FillRect(20, 23, 2, 2, Gold);
}

void MotifImplant(Art& a) {
  // Reuses the whole chip drawing, tint included, and adds only a green corner mark on the glow.
  MotifChipArt(a);
  a.glow.FillPolygon({{36, 4}, {44, 12}, {36, 12}}, Lime);
}

void MotifCrate(Art& a) {
  a.l1.FillRect(6, 16, 36, 28, Brown);
  a.l1.FillRect(6, 10, 36, 8, Tan);
  for (int x = 10; x < 42; x += 8) a.l2.VLine(x, 18, 42, Umber);
  a.l2.FillRect(20, 24, 8, 8, a.tint);
  for (int k = 0; k < 3; ++k) Sparkle(a.glow, 14 + k * 10, 6 + (k % 2) * 3, Gold);
}

using MotifFn = std::function<void(Art&)>;

// Maps the motif word to its function and default tint. A new motif needs a function taking Art&
// and a line here. Some motifs, such as medkit and bomb, use fixed colours and ignore the tint.
const std::map<std::string, std::pair<MotifFn, uint8_t>, std::less<>>& Motifs() {
  // Built once, on the first call. The std::less<> comparator lets find accept other string types
  // without making a std::string.
  static const std::map<std::string, std::pair<MotifFn, uint8_t>, std::less<>> kMotifs = {
      {"blade", {MotifBlade, Cyan}},
      {"axe", {MotifAxe, Red}},
      {"hammer", {MotifHammer, Gold}},
      {"knife", {MotifKnife, Fog}},
      {"baton", {MotifBaton, Cyan}},
      {"spear", {MotifSpear, Red}},
      {"claws", {MotifClaws, Red}},
      {"pistol", {MotifPistol, Cyan}},
      {"rifle", {MotifRifle, Lime}},
      {"shotgun", {MotifShotgun, Red}},
      {"blaster", {MotifBlaster, Magenta}},
      {"launcher", {MotifLauncher, Gold}},
      {"crossbow", {MotifCrossbow, Lime}},
      {"drone", {MotifDrone, Cyan}},
      {"turret", {MotifTurret, Red}},
      {"grenade", {MotifGrenade, Lime}},
      {"mine", {MotifMine, Red}},
      {"shield", {MotifShieldArt, Blue}},
      {"vest", {MotifVest, Gold}},
      {"helmet", {MotifHelmet, Cyan}},
      {"barrier", {MotifBarrier, Sky}},
      {"fire", {MotifFire, Gold}},
      {"ice", {MotifIce, Ice}},
      {"bolt", {MotifBoltArt, Butter}},
      {"heal", {MotifHeal, Lime}},
      {"guard", {MotifGuard, Sky}},
      {"orb", {MotifOrb, Violet}},
      {"draw", {MotifDrawCards, Gold}},
      {"swap", {MotifSwapArt, Cyan}},
      {"poison", {MotifPoisonArt, Lime}},
      {"blast", {MotifBlast, Red}},
      {"target", {MotifTargetArt, Red}},
      {"skull", {MotifSkullArt, Red}},
      {"coin", {MotifCoinArt, Gold}},
      {"gear", {MotifGearArt, Fog}},
      {"chip", {MotifChipArt, Cyan}},
      {"rage", {MotifRage, Crimson}},
      {"eye", {MotifEyeArt, Violet}},
      {"clock", {MotifClockArt, Red}},
      {"jaws", {MotifJaws, Crimson}},
      {"wave", {MotifWave, Sky}},
      {"star", {MotifStarArt, Butter}},
      {"medkit", {MotifMedkit, Red}},
      {"stim", {MotifStim, Lime}},
      {"battery", {MotifBatteryArt, Lime}},
      {"bomb", {MotifBomb, Red}},
      {"scrap", {MotifScrap, Rust}},
      {"potion", {MotifPotionArt, Orchid}},
      {"scissors", {MotifScissors, Red}},
      {"upgrade", {MotifUpgrade, Lime}},
      {"copy", {MotifCopy, Sky}},
      {"paint", {MotifPaint, Red}},
      {"heart", {MotifHeartArt, Red}},
      {"dice", {MotifDice, Red}},
      {"cards", {MotifPlayingCards, Red}},
      {"challenge", {MotifChallenge, Red}},
      {"implant", {MotifImplant, Cyan}},
      {"crate", {MotifCrate, Gold}},
  };
  return kMotifs;
}

}  // namespace

// Used for both cards and moves. On an unknown motif it logs the data file and line and returns a
// canvas of width 0, which callers must test for before adding it.
Canvas CardArtPainter::PaintArt(const ArtData& data, const Entry& entry) {
  const auto& motifs = Motifs();
  const auto it = motifs.find(entry.Word(1));
  if (it == motifs.end()) {
    engine::Log::Error(entry.origin, ":", entry.line, ": unknown card art motif \"", entry.Word(1), "\" for ",
                       entry.Word(0));
    return Canvas();
  }
  const Brush brush(data.palette);
  const Dice dice(entry.Word(0));
  uint8_t tint = Palette::Find(entry.Option("tint"));
  // Clear stands for "no colour" here, so a tint cannot be set to Clear; the motif's default takes
  // over.
  if (tint == Clear) tint = it->second.second;
  // A new Art per entry means empty layers each time, so nothing carries over from the previous
  // drawing.
  Art art{brush, dice, data.grids, tint, entry};
  it->second.first(art);
  return art.Finish();
}

Canvas CardArtPainter::PaintImplant(const ArtData& data, const Entry& entry) {
  static const std::map<std::string, std::string, std::less<>> kSymbols = {
      {"heart", "Icon/Heart"},   {"shield", "Icon/Shield"},
      {"flame", "Icon/Flame"},   {"snowflake", "Icon/Snowflake"},
      {"bolt", "Icon/Bolt"},     {"sword", "Icon/Sword"},
      {"gun", "Icon/Gun"},       {"eye", "Icon/Eye"},
      {"skull", "Icon/Skull"},   {"star", "Icon/Star"},
      {"gear", "Icon/Gear"},     {"plus", "Icon/Plus"},
      {"card", "Icon/Card"},     {"coin", "Icon/Coin"},
      {"target", "Icon/Target"}, {"hourglass", "Icon/Hourglass"},
      {"arrow", "Icon/Arrow"},   {"chip", "Icon/Chip"},
      {"drone", "Icon/Drone"},   {"armour", "Icon/Armour"},
  };
  const auto it = kSymbols.find(entry.Word(1));
  if (it == kSymbols.end()) {
    engine::Log::Error(entry.origin, ":", entry.line, ": unknown implant symbol \"", entry.Word(1), "\" for ",
                       entry.Word(0));
    return Canvas();
  }
  const Brush brush(data.palette);
  const Dice dice(entry.Word(0));
  uint8_t plate = Palette::Find(entry.Option("color"));
  // Without a colour in the entry, the name's dice choose the plate from six dark tones.
  if (plate == Clear) plate = dice.Pick<uint8_t>({Teal, Navy, Plum, Slate, Forest, Wine});
  constexpr int s = kImplantSize;
  Canvas c(s, s);
  // A rounded chip with contact pins, the symbol set on it.
  Canvas chip(s, s);
  // Two overlapping rectangles make a square one pixel in from the border with its four corner
  // pixels missing, which rounds it.
  chip.FillRect(2, 1, s - 4, s - 2, plate);
  chip.FillRect(1, 2, s - 2, s - 4, plate);
  // The pins use the outermost rows and columns, which the plate leaves free, at every third pixel
  // from 3 on and clear of the corners.
  for (int k = 3; k < s - 3; k += 3) {
    chip.Set(k, 0, Fog);
    chip.Set(k, s - 1, Fog);
    chip.Set(0, k, Fog);
    chip.Set(s - 1, k, Fog);
  }
  brush.Shade(chip);
  c.Blit(chip, 0, 0);
  // Drawn after the shading, so this inner frame stays one even colour.
  c.Rect(2, 2, s - 4, s - 4, brush.Lighter(plate));
  Canvas symbol = data.grids.Get(it->second);
  // The symbol needs a layer of its own: on the filled chip it would have no empty neighbours, and
  // the outline would have nowhere to go.
  Canvas layer(s, s);
  Brush::Stamp(layer, symbol, (s - symbol.Width()) / 2, (s - symbol.Height()) / 2);
  layer.Outline(Ink);
  c.Blit(layer, 0, 0);
  return c;
}

void CardArtPainter::Paint(const ArtData& data, SpriteBook& book) {
  for (const Entry& entry : data.cardArt.Entries()) {
    Canvas art = PaintArt(data, entry);
    // The width is tested before std::move hands the canvas over. The entry's name becomes the
    // last part of the sprite's key.
    if (art.Width() > 0) book.Add("Cards/Art/" + entry.Word(0), std::move(art));
  }
  // An enemy's move is drawn in the same hand, turned to face the crew across the field.
  for (const Entry& entry : data.moves.Entries()) {
    Canvas art = PaintArt(data, entry);
    if (art.Width() == 0) continue;
    // Flipping the finished picture also flips its baked light, so the shadow that Shade puts on
    // right edges ends up on the left in a move.
    art.FlipX();
    book.Add("Moves/" + entry.Word(0), std::move(art));
  }
  for (const Entry& entry : data.implants.Entries()) {
    Canvas icon = PaintImplant(data, entry);
    if (icon.Width() > 0) book.Add("Implants/" + entry.Word(0), std::move(icon));
  }
}

}  // namespace artgen
