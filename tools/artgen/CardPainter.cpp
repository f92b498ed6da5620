/*
 * Draws the parts that cards are put together from: frames, art backgrounds, foil overlays, the
 * back, cost badges, digits and weapon icons. Paint calls one helper for each sprite, and each
 * helper returns a canvas of its own that goes into the SpriteBook under a fixed name. The helpers
 * for whole cards share the outline test InCard, so frames and overlays match at the rounded
 * corners. The frames also place the name plate and art window by the same CardPainter constants,
 * while many smaller details use literal positions that do not follow those constants.
 */
#include "artgen/CardPainter.h"

#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "artgen/Brush.h"
#include "artgen/Dice.h"
#include "artgen/Lettering.h"

namespace artgen {

namespace {

constexpr int kW = CardPainter::kWidth, kH = CardPainter::kHeight;

// The name becomes part of the sprite names, so changing it changes the keys in the book. A deep
// shade of Ink marks colours without a dark shade of their own; Stripe and VoucherFrame replace
// it.
struct Tone {
  const char* name;
  uint8_t base, dark, light, deep;
};

constexpr Tone kTones[] = {
    {"Red", Red, Crimson, Coral, Wine}, {"Green", Green, Forest, Lime, Ink},
    {"Blue", Blue, Navy, Sky, Ink},     {"Yellow", Gold, Amber, Butter, Rust},
    {"None", Ash, Steel, Fog, Slate},
};

// The card's outline: a rectangle with its corners cut round by two pixels.
bool InCard(int x, int y) {
  // Points off the canvas count as outside the card, so Bevel can test neighbours at the border
  // without checks of its own.
  if (x < 0 || y < 0 || x >= kW || y >= kH) return false;
  // cx and cy measure how far a point lies inside the two-pixel border zone. At the corner, (0, 0)
  // gives 2 + 2, which is cut, and (1, 0) gives 1 + 2, also cut, while (1, 1) and (2, 0) give 2
  // and stay. Each corner loses three pixels.
  const int cx = x < 2 ? 2 - x : x > kW - 3 ? x - (kW - 3) : 0;
  const int cy = y < 2 ? 2 - y : y > kH - 3 ? y - (kH - 3) : 0;
  return cx + cy <= 2;
}

Canvas CardShape(uint8_t fill, uint8_t alpha = 255) {
  Canvas c(kW, kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (InCard(x, y)) c.Set(x, y, fill, alpha);
    }
  }
  return c;
}

// Ink edge, then a one-pixel bevel inside it.
void Bevel(Canvas& c, uint8_t light, uint8_t dark) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (!InCard(x, y)) continue;
      // A pixel is on the edge when one of its four direct neighbours is outside, so the ink
      // follows the cut corners as well.
      const bool edge = !InCard(x - 1, y) || !InCard(x + 1, y) || !InCard(x, y - 1) || !InCard(x, y + 1);
      if (edge) {
        c.Set(x, y, Ink);
        continue;
      }
      // Edge pixels have already been dealt with, so looking two pixels away finds the ring just
      // inside the ink.
      const bool nearTop = !InCard(x, y - 2) || !InCard(x - 2, y);
      const bool nearBottom = !InCard(x, y + 2) || !InCard(x + 2, y);
      if (nearTop) c.Set(x, y, light);
      // Dark is set after light, so it wins at the top right and bottom left, where both tests
      // hold.
      if (nearBottom) c.Set(x, y, dark);
    }
  }
}

// The given size is the filled area; the Ink frame lies one pixel outside it. A plate at (5, 71)
// of 54 by 13 fills columns 5 to 58 and rows 71 to 83, with ink on 4 to 59 and 70 to 84.
void Plate(Canvas& c, int x, int y, int w, int h, uint8_t fill, uint8_t top, uint8_t bottom) {
  c.FillRect(x, y, w, h, fill);
  c.HLine(x, x + w - 1, y, top);
  c.HLine(x, x + w - 1, y + h - 1, bottom);
  c.Rect(x - 1, y - 1, w + 2, h + 2, Ink);
}

void ArtWindow(Canvas& c, uint8_t rim) {
  const int x = CardPainter::kArtX, y = CardPainter::kArtY, s = CardPainter::kArtSize;
  // Both frames lie outside the art square, so the art can fill it completely without touching
  // them.
  c.Rect(x - 2, y - 2, s + 4, s + 4, rim);
  c.Rect(x - 1, y - 1, s + 2, s + 2, Ink);
  c.GradientV(x, y, s, s, {Night, Night, Slate});
  // A dot in every fourth column alternates between the last row and the one above it.
  for (int k = 0; k < s; k += 4) c.Set(x + k, y + s - 1 - (k / 4) % 2, Steel);
}

// (x, y) is the top left of four pixels, so a rivet at x = 3 is mirrored by one at kW - 5, not kW
// - 4.
void Rivet(Canvas& c, int x, int y) {
  c.Set(x, y, Mist);
  c.Set(x + 1, y, Fog);
  c.Set(x, y + 1, Fog);
  c.Set(x + 1, y + 1, Steel);
}

Canvas WeaponFrame(const Tone& t) {
  Canvas c = CardShape(Steel);
  Bevel(c, Ash, Slate);
  // A ring of the card's colour inside the metal.
  c.Rect(3, 3, kW - 6, kH - 6, t.dark);
  // The brighter ring lies one pixel outside the dark one.
  c.Rect(2, 2, kW - 4, kH - 4, t.base);
  // Angled colour brackets at the corners.
  for (int k = 0; k < 6; ++k) {
    // Each bracket climbs diagonally from (3, 16) to (8, 11), with its mirror image on the right.
    // The plate and window are drawn later and cover it where they meet.
    c.Set(3 + k, 16 - k, t.light);
    c.Set(kW - 4 - k, 16 - k, t.light);
  }
  Plate(c, CardPainter::kNameX, CardPainter::kNameY, CardPainter::kNameW, CardPainter::kNameH, Night, Slate,
        Ink);
  ArtWindow(c, Ash);
  // Two sockets for damage and charges.
  Plate(c, 5, 71, 54, 13, Slate, Steel, Night);
  for (int side = 0; side < 2; ++side) {
    const int cx = side ? 50 : 13;
    c.FillCircle(cx, 77, 5, Ink);
    c.FillCircle(cx, 77, 4, Night);
    c.Set(cx - 2, 74, Steel);
  }
  // The bar is three rows high: the light and dark lines cover its first and last rows and leave
  // the base colour in the middle.
  c.FillRect(20, 76, 24, 3, t.base);
  c.HLine(20, 43, 76, t.light);
  c.HLine(20, 43, 78, t.dark);
  for (const auto& [x, y] :
       {std::pair{3, 68}, std::pair{kW - 5, 68}, std::pair{3, 3}, std::pair{kW - 5, 3}}) {
    Rivet(c, x, y);
  }
  return c;
}

// Uses the same lower plate position as the weapon, item and hero frames, so those four differ in
// their decoration but not in where it sits.
Canvas StandardFrame(const Tone& t) {
  Canvas c = CardShape(t.base);
  Bevel(c, t.light, t.dark);
  c.Rect(3, 3, kW - 6, kH - 6, t.dark);
  Plate(c, CardPainter::kNameX, CardPainter::kNameY, CardPainter::kNameW, CardPainter::kNameH, Night, Slate,
        Ink);
  ArtWindow(c, t.dark);
  Plate(c, 5, 71, 54, 13, Night, Slate, Ink);
  // A gem set in the lower plate.
  c.FillPolygon({{31, 73}, {35, 77}, {32, 81}, {31, 81}, {28, 77}}, t.base);
  c.Set(31, 75, t.light);
  c.Set(30, 76, t.light);
  c.HLine(8, 24, 77, t.dark);
  c.HLine(39, 55, 77, t.dark);
  return c;
}

Canvas ItemFrame(const Tone& t) {
  Canvas c = CardShape(Slate);
  Bevel(c, Steel, Night);
  c.Rect(3, 3, kW - 6, kH - 6, t.dark);
  // Corner brackets of the card's colour.
  for (const auto& [x, y, dx, dy] : {std::tuple{3, 3, 1, 1}, std::tuple{kW - 4, 3, -1, 1},
                                     std::tuple{3, kH - 4, 1, -1}, std::tuple{kW - 4, kH - 4, -1, -1}}) {
    // dx and dy point inwards from each corner, so one loop draws both arms of all four brackets.
    // The first covers (3, 3) to (8, 3) and (3, 3) to (3, 8).
    for (int k = 0; k < 6; ++k) {
      c.Set(x + dx * k, y, t.light);
      c.Set(x, y + dy * k, t.light);
    }
  }
  Plate(c, CardPainter::kNameX, CardPainter::kNameY, CardPainter::kNameW, CardPainter::kNameH, Night, Slate,
        Ink);
  ArtWindow(c, Steel);
  // Hazard stripes across the lower plate.
  Plate(c, 5, 71, 54, 13, Night, Slate, Ink);
  for (int y = 72; y < 82; ++y) {
    // Dividing x + y by 3 gives diagonal bands three pixels wide: at y = 72, x = 6 to 8 are Ink
    // and 9 to 11 the base colour. The loop limits keep the plate's border visible.
    for (int x = 6; x < 58; ++x) c.Set(x, y, ((x + y) / 3) % 2 ? t.base : Ink);
  }
  // A dark panel goes over the stripes first, so the two-coloured label stands out from them.
  c.FillRect(22, 73, 20, 8, Night);
  c.FillRect(24, 75, 8, 4, t.light);
  c.FillRect(32, 75, 8, 4, Mist);
  return c;
}

Canvas VoucherFrame(const Tone& t) {
  Canvas c = CardShape(Butter);
  Bevel(c, White, Gold);
  c.Rect(3, 3, kW - 6, kH - 6, t.base);
  c.Rect(4, 4, kW - 8, kH - 8, t.dark);
  // Ticket notches on both sides, and the perforation above the stub.
  for (int side = 0; side < 2; ++side) {
    // The centres lie one pixel off the card on either side, which makes the notches mirror
    // images.
    const int cx = side ? kW : -1;
    // The disc is drawn on a scratch canvas and used as a mask, so that just its pixels are erased
    // from the card.
    Canvas notch(kW, kH);
    notch.FillCircle(cx, 44, 4, Ink);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (notch.Filled(x, y)) c.Set(x, y, Clear);
      }
    }
    // Cutting the notch removes the inked edge, so pixels with an empty neighbour to the left or
    // right are inked again. Rows 39 to 49 cover the notch and one row beyond it at each end.
    for (int y = 39; y <= 49; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (c.Filled(x, y) && (!c.Filled(x - 1, y) || !c.Filled(x + 1, y))) c.Set(x, y, Ink);
      }
    }
  }
  // The plate's own frame is Ink, so a deep shade of Ink would hide it; Night is used instead.
  Plate(c, CardPainter::kNameX, CardPainter::kNameY, CardPainter::kNameW, CardPainter::kNameH,
        t.deep == Ink ? Night : t.deep, t.dark, Ink);
  ArtWindow(c, Gold);
  for (int x = 6; x < kW - 6; x += 2) c.Set(x, 69, Amber);
  // The stub: a stamp in the card's colour.
  c.FillCircle(31, 78, 5, t.base);
  c.Ellipse(26, 73, 36, 83, t.dark);
  c.Set(30, 76, t.light);
  c.HLine(8, 22, 77, Amber);
  c.HLine(8, 18, 79, Amber);
  c.HLine(41, 55, 77, Amber);
  c.HLine(45, 55, 79, Amber);
  return c;
}

Canvas HeroFrame() {
  // This tone is kept out of kTones, so the loops in Paint make no weapon, item, voucher or stripe
  // sprites for it.
  const Tone t{"Hero", Teal, Forest, Cyan, Ink};
  Canvas c = CardShape(t.base);
  Bevel(c, t.light, t.dark);
  c.Rect(3, 3, kW - 6, kH - 6, t.dark);
  Plate(c, CardPainter::kNameX, CardPainter::kNameY, CardPainter::kNameW, CardPainter::kNameH, Night, Slate,
        Ink);
  ArtWindow(c, t.dark);
  Plate(c, 5, 71, 54, 13, Night, Slate, Ink);
  for (int k = 0; k < 3; ++k) c.FillRect(22 + k * 8, 76, 4, 4, k == 1 ? Cyan : Teal);
  return c;
}

Canvas Stripe(const Tone& t, const Brush& b) {
  const int s = CardPainter::kArtSize;
  Canvas c(s, s);
  // The gradient runs from dark at the top to the base colour at the bottom. Where the deep shade
  // is Ink, a darker step of the dark colour replaces it, which keeps some hue at the top.
  c.GradientV(0, 0, s, s, {t.deep == Ink ? b.Darker(t.dark) : t.deep, t.dark, t.base});
  // Soft rays from the centre keep the art lit.
  Canvas rays(s, s);
  for (int k = 0; k < 8; ++k) {
    const int x = k * 6 + 3;
    // The rays fan out from the centre to points 6 pixels apart. They end one row above the canvas
    // so that they reach its top edge, and the lower set is fainter.
    rays.FillPolygon({{s / 2, s / 2}, {x - 2, -1}, {x + 1, -1}}, t.light, 60);
    rays.FillPolygon({{s / 2, s / 2}, {x - 2, s}, {x + 1, s}}, t.light, 40);
  }
  c.Blit(rays, 0, 0);
  return c;
}

Canvas Foil() {
  Canvas c(kW, kH);
  static constexpr uint8_t kBands[] = {Magenta, Gold, Lime, Cyan, Violet};
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (!InCard(x, y)) continue;
      // Diagonal bands nine pixels wide take the five colours in turn: x + y from 0 to 8 is
      // Magenta, 9 to 17 is Gold, and 45 starts over.
      const int band = ((x + y) / 9) % 5;
      // An alpha of 44 out of 255 keeps the foil thin enough to read the card beneath it.
      c.Set(x, y, kBands[band], 44);
    }
  }
  for (const auto& [x, y] :
       {std::pair{10, 8}, std::pair{52, 22}, std::pair{14, 60}, std::pair{48, 74}, std::pair{30, 40}}) {
    c.Set(x, y, White, 230);
    c.Set(x - 1, y, White, 140);
    c.Set(x + 1, y, White, 140);
    c.Set(x, y - 1, White, 140);
    c.Set(x, y + 1, White, 140);
  }
  return c;
}

Canvas FoilSweep(int frame) {
  Canvas c(kW, kH);
  // The streak moves 24 pixels per frame from -20. Frame 0 therefore lies wholly off the card and
  // is empty.
  const int centre = -20 + frame * 24;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (!InCard(x, y)) continue;
      const int d = (x + y / 2) - centre;
      // Alpha falls from 110 in the middle to 30 at a distance of 4. The range check matters: at a
      // distance of 6 the result would be -10, which would wrap to a high value in a uint8_t.
      if (d >= -4 && d <= 4) c.Set(x, y, White, static_cast<uint8_t>(110 - std::abs(d) * 20));
    }
  }
  return c;
}

Canvas Glitch(const Lettering& font) {
  Canvas c = CardShape(Night);
  Bevel(c, Slate, Ink);
  const Dice d("Cards/Glitch");
  // Torn scan bands, each shifted sideways, in the screen's broken colours.
  for (int y = 3; y < kH - 3; y += d.Range(2, 6)) {
    const int h = d.Range(1, 4);
    const int shift = d.Range(-6, 7);
    const uint8_t band = d.Pick<uint8_t>({Magenta, Cyan, Slate, Slate, Violet, Night, White});
    // The shift shortens the band at one end and keeps it inside the border: 4 starts it at column
    // 7, and -4 ends it four columns early.
    for (int x = 3 + std::max(shift, 0); x < kW - 3 + std::min(shift, 0); ++x) {
      for (int j = 0; j < h; ++j) {
        if (d.Chance(band == White ? 30 : 85)) c.Set(x, y + j, band);
      }
    }
  }
  for (int k = 0; k < 120; ++k)
    c.Set(d.Range(3, kW - 3), d.Range(3, kH - 3), d.Pick<uint8_t>({White, Ink, Cyan, Magenta}));
  // A big broken question mark.
  font.DrawBig(c, kW / 2 + 1, kH / 2, "?", 3, Cyan, Teal, Ink);
  // The second mark lies two pixels to the left of the first and covers most of it, leaving a Cyan
  // fringe.
  font.DrawBig(c, kW / 2 - 1, kH / 2, "?", 3, Magenta, Wine, Ink);
  for (int y = kH / 2 - 2; y < kH / 2 + 1; ++y) {
    // Copying from left to right reads pixels that this loop has already written, so the three
    // pixels at 18 to 20 repeat along the row as a smear.
    for (int x = 18; x < 46; ++x) c.Set(x + 3, y, c.At(x, y));
  }
  return c;
}

Canvas Shade() {
  // A half-transparent dark layer with the card's exact outline, so it darkens a card without
  // spilling past the corners.
  return CardShape(Ink, 150);
}

Canvas Back() {
  Canvas c = CardShape(Navy);
  Bevel(c, Blue, Night);
  c.Rect(3, 3, kW - 6, kH - 6, Gold);
  c.Rect(5, 5, kW - 10, kH - 10, Amber);
  // A lattice of small chevrons, and the crest in the middle.
  for (int y = 9; y < kH - 8; y += 6) {
    // Every other row starts 3 pixels further in, half the column step: row 9 starts at x = 12 and
    // row 15 at x = 9.
    for (int x = 9 + (y / 6) % 2 * 3; x < kW - 8; x += 6) {
      c.Set(x, y, Blue);
      c.Set(x + 1, y + 1, Blue);
      c.Set(x + 2, y, Blue);
    }
  }
  // Drawn over the lattice to clear a space for the crest. The Night disc is one pixel smaller, so
  // a ring of Ink remains.
  c.FillCircle(kW / 2 - 1, kH / 2, 14, Ink);
  c.FillCircle(kW / 2 - 1, kH / 2, 13, Night);
  c.Ellipse(kW / 2 - 14, kH / 2 - 13, kW / 2 + 12, kH / 2 + 13, Gold);
  // The crest: a sharp "V" with a lane running through it.
  c.FillPolygon({{20, 34}, {26, 34}, {31, 48}, {36, 34}, {42, 34}, {32, 55}, {30, 55}}, Gold);
  c.FillPolygon({{22, 35}, {25, 35}, {31, 51}, {30, 51}}, Butter);
  c.HLine(17, 45, 44, Cyan);
  return c;
}

Canvas Badge(uint8_t base, uint8_t dark, uint8_t light) {
  Canvas c(14, 14);
  // The ellipse stops one pixel short of the canvas on each side, which leaves room for the
  // outline.
  c.FillEllipse(1, 1, 12, 12, base);
  c.Ellipse(1, 1, 12, 12, dark);
  c.Ellipse(2, 2, 11, 11, base);
  c.Set(4, 3, light);
  c.Set(3, 4, light);
  c.Set(5, 3, light);
  c.Outline(Ink);
  return c;
}

Canvas Digit(const GridLibrary& grids, int digit, uint8_t fill, uint8_t shade, bool ring) {
  Canvas c(7, 9);
  // A missing glyph gives a blank sprite, so each digit name is still added to the book.
  const Canvas* glyph = grids.Find("Font/" + std::to_string(digit));
  Canvas layer(7, 9);
  if (glyph != nullptr) {
    // Centres the glyph in the five columns inside the outline margin, leaning right when the
    // space is uneven: widths 5, 4 and 3 start at x = 1, 2 and 2.
    const int x = 1 + (5 - glyph->Width() + 1) / 2;
    for (int j = 0; j < glyph->Height(); ++j) {
      for (int i = 0; i < glyph->Width(); ++i) {
        // Rows from 5 down take the second colour, giving a two-tone digit.
        if (glyph->Filled(i, j)) layer.Set(x + i, 1 + j, j >= 5 ? shade : fill);
      }
    }
  }
  if (ring) layer.Outline(Ink);
  c.Blit(layer, 0, 0);
  return c;
}

Canvas WeaponIcon(const GridLibrary& grids, const char* grid) {
  Canvas c(13, 13);
  Canvas g = grids.Get(grid);
  Canvas layer(13, 13);
  // The grid is centred on 13 by 13; one wider than 11 would leave no room for the outline at the
  // sides.
  Brush::Stamp(layer, g, (13 - g.Width()) / 2, (13 - g.Height()) / 2);
  layer.Outline(Ink);
  c.Blit(layer, 0, 0);
  return c;
}

}  // namespace

void CardPainter::Paint(const ArtData& data, SpriteBook& book) {
  const Brush brush(data.palette);
  const Lettering font(data.grids);
  for (const Tone& t : kTones) {
    const std::string colour = t.name;
    book.Add("Cards/Frame/Weapon_" + colour, WeaponFrame(t));
    book.Add("Cards/Frame/Standard_" + colour, StandardFrame(t));
    book.Add("Cards/Frame/Item_" + colour, ItemFrame(t));
    book.Add("Cards/Frame/Voucher_" + colour, VoucherFrame(t));
  }
  book.Add("Cards/Frame/Hero", HeroFrame());
  for (const Tone& t : kTones) {
    // The colourless tone gets frames but no stripe.
    if (std::string(t.name) != "None") book.Add(std::string("Cards/Stripe/") + t.name, Stripe(t, brush));
  }
  book.Add("Cards/Foil", Foil());
  for (int f = 0; f < 8; ++f) book.Add("Cards/FoilSweep/" + std::to_string(f), FoilSweep(f));
  book.Add("Cards/Shade", Shade());
  book.Add("Cards/Glitch", Glitch(font));
  book.Add("Cards/Back", Back());

  book.Add("Cards/Badge/White", Badge(Mist, Fog, White));
  book.Add("Cards/Badge/Red", Badge(Red, Crimson, Coral));
  book.Add("Cards/Badge/Green", Badge(Green, Forest, Lime));
  book.Add("Cards/Badge/Blue", Badge(Blue, Navy, Sky));
  book.Add("Cards/Badge/Yellow", Badge(Gold, Amber, Butter));
  struct DigitSet {
    const char* name;
    uint8_t fill, shade;
    bool ring;
  };
  // Six sets of ten digits. Dark is the one set without an Ink ring, since its own colours are
  // nearly as dark.
  for (const DigitSet& s : {DigitSet{"White", White, Mist, true}, DigitSet{"Red", Coral, Red, true},
                            DigitSet{"Green", Mint, Lime, true}, DigitSet{"Blue", Ice, Sky, true},
                            DigitSet{"Yellow", Butter, Gold, true}, DigitSet{"Dark", Night, Ink, false}}) {
    for (int digit = 0; digit <= 9; ++digit) {
      book.Add(std::string("Cards/Digits/") + s.name + "/" + std::to_string(digit),
               Digit(data.grids, digit, s.fill, s.shade, s.ring));
    }
  }
  book.Add("Icons/Weapon/Melee", WeaponIcon(data.grids, "Icon/Sword"));
  book.Add("Icons/Weapon/Ranged", WeaponIcon(data.grids, "Icon/Gun"));
  book.Add("Icons/Weapon/Other", WeaponIcon(data.grids, "Icon/Drone"));
  book.Add("Icons/Weapon/Armour", WeaponIcon(data.grids, "Icon/Armour"));
}

}  // namespace artgen
