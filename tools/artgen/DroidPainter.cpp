/*
 * Paints a robot portrait from one entry: a circuit backdrop, then a body, then one of five head
 * shapes. Options in the entry can fix the head, metal and glow; whatever is not fixed is rolled
 * from dice seeded with the entry's own word. Because all rolls come from one sequence, adding,
 * removing or reordering a roll changes everything rolled after it. Body and head are built on
 * their own canvases, shaded and outlined there, and only then laid over the backdrop.
 */
#include "artgen/DroidPainter.h"

#include <string>

#include "artgen/Brush.h"
#include "artgen/Dice.h"

namespace artgen {

namespace {

constexpr int kS = 48;
// Mirrors a column across the middle of the picture: 6 becomes 41. Mirroring swaps left and right,
// so a span from 6 to 17 has to be passed as M(17) to M(6).
int M(int x) {
  return kS - 1 - x;
}

void CircuitBackdrop(Canvas& c, const Dice& d, uint8_t dark, uint8_t trace, uint8_t glow) {
  c.GradientV(0, 0, kS, kS, {Night, dark, dark});
  // Each trace runs 6 to 15 pixels in one direction with a single sidestep halfway. A horizontal
  // one of length 6 from (10, 10) draws columns 10 to 13 on row 10, then 14 and 15 on row 11, and
  // its 2 x 2 pad covers that last pixel. Starts go up to 47, so traces can run off the canvas and
  // Set has to tolerate that.
  for (int i = 0; i < 7; ++i) {
    int x = d.Range(0, kS), y = d.Range(0, kS);
    const int len = d.Range(6, 16);
    const bool horizontal = d.Chance(50);
    for (int k = 0; k < len; ++k) {
      c.Set(x, y, trace);
      if (horizontal)
        ++x;
      else
        ++y;
      if (k == len / 2) horizontal ? ++y : ++x;
    }
    c.FillRect(x - 1, y - 1, 2, 2, glow);
  }
}

}  // namespace

Canvas DroidPainter::PaintDroid(const ArtData& data, const Entry& entry) {
  const Brush brush(data.palette);
  const Dice d(entry.Word(1));
  // The head is rolled even when the entry names one, so naming it leaves the later rolls
  // unchanged. Metal and glow below are rolled only when no colour was found, so fixing either one
  // shifts what follows.
  const std::string head =
      entry.Option("head", d.Pick<const char*>({"box", "dome", "capsule", "screen", "mono"}));
  uint8_t metal = Palette::Find(entry.Option("metal"));
  // Fog is listed twice, which gives it two chances in seven.
  if (metal == Clear) metal = d.Pick<uint8_t>({Fog, Ash, Mist, Gold, Sky, Coral, Fog});
  uint8_t glow = Palette::Find(entry.Option("glow"));
  if (glow == Clear) glow = d.Pick<uint8_t>({Cyan, Lime, Red, Gold, Magenta, Sky});
  const uint8_t dark = brush.Darker(metal, 2);
  const uint8_t plate = brush.Darker(metal);

  Canvas picture(kS, kS);
  // A Teal glow forces a Navy backdrop, so the two never share a colour, and skips that roll.
  CircuitBackdrop(picture, d, Teal == glow ? Navy : d.Pick<uint8_t>({Teal, Navy, Slate}), Steel,
                  brush.Darker(glow));

  // Body: rounded shoulder plates, a neck of pistons and a chest lamp.
  Canvas body(kS, kS);
  // The ellipse reaches down to row 64, well below the canvas, so only its upper curve shows as
  // shoulders.
  body.FillEllipse(5, 38, 42, 64, plate);
  body.FillRect(20, 30, 8, 10, Steel);
  body.VLine(21, 30, 39, Ash);
  body.VLine(26, 30, 39, Ash);
  body.FillEllipse(6, 37, 17, 46, metal);
  body.FillEllipse(M(17), 37, M(6), 46, metal);
  body.FillRect(19, 41, 10, 7, dark);
  body.FillRect(22, 43, 4, 3, glow);
  body.Set(22, 43, brush.Lighter(glow));
  body.HLine(10, 15, 44, dark);
  body.HLine(M(15), M(10), 44, dark);
  brush.Shade(body);
  body.Outline(Ink);

  Canvas h(kS, kS);
  // The lowest value, 7, leaves headroom for what stands on the head: the antenna ball of the box
  // heads is centred at top - 7, which is then row 0.
  const int top = d.Range(7, 11);
  if (head == "box" || head == "screen") {
    const int half = d.Range(10, 13), bottom = top + d.Range(19, 23);
    // The head spans columns 24 - half to 23 + half, symmetric about the middle: 14 to 33 when
    // half is 10.
    h.FillRect(24 - half, top, 2 * half, bottom - top, metal);
    h.Set(24 - half, top, Clear);
    h.Set(23 + half, top, Clear);
    h.Set(24 - half, bottom - 1, Clear);
    h.Set(23 + half, bottom - 1, Clear);
    // Ear bolts.
    h.FillRect(22 - half, top + 7, 2, 6, plate);
    // M takes the right column of the left bolt because that becomes the left column of its mirror
    // image. With half at 10 the bolts cover columns 12 to 13 and 34 to 35.
    h.FillRect(M(23 - half), top + 7, 2, 6, plate);
    if (head == "screen") {
      h.FillRect(27 - half, top + 3, 2 * half - 6, bottom - top - 7, Ink);
      h.FillRect(28 - half, top + 4, 2 * half - 8, bottom - top - 9, Night);
      const int ey = top + 7;
      const int style = d.Range(0, 3);
      for (int side = 0; side < 2; ++side) {
        const int x = side ? M(19) : 19;
        if (style == 0) {
          h.FillRect(x - 1, ey, 2, 3, glow);
        } else if (style == 1) {
          h.Set(x - 1, ey + 1, glow);
          h.Set(x, ey, glow);
          h.Set(x + 1, ey + 1, glow);
        } else {
          h.HLine(x - 1, x + 1, ey + 1, glow);
        }
      }
      h.HLine(21, 26, ey + 6, glow);
      h.Set(20, ey + 5, glow);
      h.Set(27, ey + 5, glow);
      for (int y = top + 4; y < bottom - 5; y += 2) h.HLine(28 - half, 19 + half, y, Night, 255);
      for (int y = top + 5; y < bottom - 5; y += 3) h.Set(29 - half, y, Slate);
      h.FillRect(21, bottom - 3, 6, 1, plate);
    } else {
      for (int side = 0; side < 2; ++side) {
        const int x = side ? M(19) : 19;
        h.FillCircle(x, top + 8, 3, Ink);
        h.FillCircle(x, top + 8, 2, glow);
        h.Set(x - 1, top + 7, brush.Lighter(glow, 2));
      }
      // Mouth grille.
      h.FillRect(18, bottom - 6, 12, 4, dark);
      // The slots stop one row short of the grille's top and bottom, leaving a dark rim around
      // them.
      for (int x = 19; x < 29; x += 2) h.VLine(x, bottom - 5, bottom - 4, Ink);
      h.HLine(25 - half, 22 + half, top + 2, brush.Lighter(metal));
    }
    if (d.Chance(70)) {
      const int ax = d.Chance(50) ? 24 - half + 3 : 23 + half - 3;
      h.VLine(ax, top - 6, top - 1, Ash);
      h.FillCircle(ax, top - 7, 1, glow);
    }
  } else if (head == "dome") {
    const int half = d.Range(11, 14), bottom = top + 22;
    // The upper half of the ellipse forms the dome, and the rectangle starts at its widest row to
    // carry the sides straight down.
    h.FillEllipse(24 - half, top, 23 + half, top + 2 * half, metal);
    h.FillRect(24 - half, top + half, 2 * half, bottom - top - half, metal);
    h.FillRect(26 - half, top + 9, 2 * half - 4, 5, Ink);
    h.FillRect(27 - half, top + 10, 2 * half - 6, 3, brush.Darker(glow));
    h.HLine(28 - half, 19 + half, top + 11, glow);
    // These limits keep the three-pixel scanner block inside the visor. With half at 11 the
    // visor's inner strip covers columns 16 to 31, and the block falls between 16 and 30.
    const int scan = d.Range(28 - half, 19 + half);
    h.FillRect(scan - 1, top + 10, 3, 3, brush.Lighter(glow));
    h.FillRect(24 - half, bottom - 5, 2 * half, 5, plate);
    for (int x = 27 - half; x < 21 + half; x += 3) h.VLine(x, bottom - 4, bottom - 2, dark);
    h.FillRect(22, top - 3, 4, 4, plate);
    h.FillRect(23, top - 5, 2, 2, glow);
  } else if (head == "capsule") {
    const int half = d.Range(9, 12), bottom = top + 25;
    h.FillEllipse(24 - half, top, 23 + half, bottom, metal);
    h.FillEllipse(27 - half, top + 5, 20 + half, top + 17, Ink);
    h.FillEllipse(28 - half, top + 6, 19 + half, top + 16, Navy);
    for (int side = 0; side < 2; ++side) {
      const int x = side ? M(20) : 20;
      h.FillEllipse(x - 1, top + 9, x + 1, top + 13, glow);
      h.Set(x, top + 10, brush.Lighter(glow, 2));
    }
    h.FillRect(23 - half, top + 11, 3, 6, plate);
    h.FillRect(M(25 - half), top + 11, 3, 6, plate);
    h.HLine(22, 25, bottom - 4, dark);
    if (d.Chance(60)) {
      h.Line(24 - half + 2, top + 2, 24 - half - 2, top - 5, Ash);
      h.Line(M(24 - half + 2), top + 2, M(24 - half - 2), top - 5, Ash);
      h.Set(24 - half - 2, top - 6, glow);
      h.Set(M(24 - half - 2), top - 6, glow);
    }
  } else {
    // One big camera eye.
    const int r = d.Range(11, 14), cy = top + r;
    // The rings go from largest to smallest, as each covers the middle of the one before.
    h.FillCircle(24, cy, r, metal);
    h.FillCircle(24, cy, 7, Ink);
    h.FillCircle(24, cy, 6, dark);
    h.FillCircle(24, cy, 4, brush.Darker(glow));
    h.FillCircle(24, cy, 2, glow);
    h.Set(22, cy - 2, White);
    h.Set(23, cy - 2, brush.Lighter(glow, 2));
    h.FillRect(24 - r - 2, cy - 2, 3, 6, plate);
    h.FillRect(M(24 - r), cy - 2, 3, 6, plate);
    for (int k = 0; k < 3; ++k) h.Set(24 - 4 + k * 4, cy + r - 2, dark);
  }
  brush.Shade(h);
  h.Outline(Ink);

  // The head goes on after the body, so it covers the neck where they overlap.
  picture.Blit(body, 0, 0);
  picture.Blit(h, 0, 0);
  return picture;
}

}  // namespace artgen
