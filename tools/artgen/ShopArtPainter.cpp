/*
 * Paints a fixed table of 48 x 48 pictures and adds each to the sprite book under
 * "Cards/Voucher/". For each entry Paint builds a fresh Picture, a painter function draws flat
 * shapes into its layers, and Finish flattens them into the canvas the book receives. Painters do
 * no shading or inking themselves: the layer they pick settles which shapes are outlined together
 * and what covers what.
 */
#include "artgen/ShopArtPainter.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "artgen/Brush.h"

namespace artgen {

namespace {

constexpr int kS = ShopArtPainter::kSize;

// Nearest pixel, halves away from zero; a plain cast would cut towards zero and shift a bar's
// edges to one side.
int R(double v) {
  return static_cast<int>(std::lround(v));
}

// A bar of width w from (x0, y0) to (x1, y1).
void Bar(Canvas& c, double x0, double y0, double x1, double y1, double w, uint8_t color) {
  // The floor keeps the division defined when both ends coincide; the bar then shrinks to a point.
  const double dx = x1 - x0, dy = y1 - y0, len = std::max(std::sqrt(dx * dx + dy * dy), 0.001);
  // Half the width along the bar's normal. From (12, 42) to (27, 27) at width 5 both parts are
  // about 1.77, so the corners round to (14, 44), (29, 29), (25, 25) and (10, 40).
  const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  c.FillPolygon({{R(x0 + nx), R(y0 + ny)},
                 {R(x1 + nx), R(y1 + ny)},
                 {R(x1 - nx), R(y1 - ny)},
                 {R(x0 - nx), R(y0 - ny)}},
                color);
}

// A five-pixel plus with a white centre. The painters put it on the glow layer, where Finish adds
// no shading or ink.
void Sparkle(Canvas& c, int x, int y, uint8_t color) {
  c.Set(x, y, White);
  c.Set(x - 1, y, color);
  c.Set(x + 1, y, color);
  c.Set(x, y - 1, color);
  c.Set(x, y + 1, color);
}

// Three layers drawn back to front, each shaded and inked on its own, and an unshaded glow on top.
struct Picture {
  // Held by reference, so a Picture must not outlive the brush and grids it was built from.
  const Brush& b;
  const GridLibrary& grids;
  Canvas back{kS, kS}, middle{kS, kS}, front{kS, kS}, glow{kS, kS};

  Canvas Finish() const {
    Canvas out(kS, kS);
    for (const Canvas* layer : {&back, &middle, &front}) {
      // Works on a copy, so the painted layer stays as it was. Ink comes after shading, so the
      // outline itself is not shaded.
      Canvas shaded = *layer;
      b.Shade(shaded);
      shaded.Outline(Ink);
      out.Blit(shaded, 0, 0);
    }
    out.Blit(glow, 0, 0);
    return out;
  }
  // A glyph of the pixel font, scaled, in one colour.
  void Glyph(Canvas& c, const char* name, int x, int y, int scale, uint8_t color) const {
    Brush::StampSolid(c, grids.Get(std::string("Font/") + name).Scaled(scale), x, y, color);
  }
};

// A card lying behind: the face and a picture square in `mark`.
void Card(Canvas& c, int x, int y, uint8_t mark) {
  c.FillRect(x, y, 20, 28, Mist);
  c.FillRect(x + 4, y + 5, 12, 12, mark);
  c.HLine(x + 4, x + 15, y + 21, Fog);
}

void Scalpel(Picture& p) {
  Card(p.back, 6, 6, Blue);
  // The cut runs across the card.
  for (int k = 0; k < 9; ++k) p.back.Set(8 + k * 2, 30 - k * 2, Red);
  Bar(p.middle, 12, 42, 27, 27, 5, Steel);
  p.middle.FillPolygon({{26, 25}, {40, 8}, {44, 10}, {31, 29}}, Fog);
  p.glow.Line(29, 25, 40, 11, White);
  Sparkle(p.glow, 42, 6, Ice);
}

void EdgeKit(Picture& p) {
  p.back.FillRect(6, 33, 30, 10, Tan);
  p.back.HLine(8, 33, 37, Brown);
  Bar(p.middle, 10, 30, 36, 6, 6, Fog);
  Bar(p.middle, 6, 36, 12, 30, 4, Brown);
  Bar(p.middle, 9, 27, 15, 33, 3, Steel);
  p.glow.Line(13, 26, 33, 7, White);
  p.Glyph(p.front, "+", 30, 30, 2, Red);
  p.Glyph(p.front, "1", 38, 30, 2, Red);
  Sparkle(p.glow, 38, 5, Gold);
}

void ExtendedMag(Picture& p) {
  // A magazine long enough to need a curve, rounds showing at the top.
  p.middle.FillPolygon({{14, 10}, {28, 10}, {32, 44}, {18, 44}}, Slate);
  for (int y = 18; y < 42; y += 6) p.middle.HLine(17, 29, y, Steel);
  // The rounds stand at x 15, 19 and 23, the middle one a pixel lower. Being on the back layer,
  // they vanish behind the magazine from y 10 down.
  for (int k = 0; k < 3; ++k) {
    p.back.FillRect(15 + k * 4, 4 + (k % 2), 4, 8, Gold);
    p.back.FillRect(15 + k * 4, 2 + (k % 2), 4, 3, Amber);
  }
  p.Glyph(p.front, "+", 32, 10, 2, Cyan);
  p.Glyph(p.front, "1", 40, 10, 2, Cyan);
}

void Streamline(Picture& p) {
  p.back.FillCircle(20, 24, 15, Navy);
  p.middle.FillCircle(20, 24, 11, Blue);
  Brush::Stamp(p.front, p.grids.Get("Icon/Bolt").Scaled(2), 13, 14, {});
  // Down: the cost falls.
  p.front.FillRect(36, 10, 6, 18, Green);
  p.front.FillPolygon({{31, 27}, {46, 27}, {38, 38}}, Green);
  p.glow.Set(17, 15, White);
}

// Shared by four table entries: the tint colours the surface, the runs and the brush tip, while
// can and handle stay the same.
void PaintCan(Picture& p, uint8_t tint) {
  // A can of paint with the lid off, the paint running down its side, and a brush dipped in it.
  p.back.FillRect(8, 20, 26, 22, Steel);
  p.back.FillEllipse(8, 36, 33, 45, Steel);
  p.middle.FillEllipse(8, 16, 33, 25, tint);
  p.middle.FillRect(11, 24, 5, 11, tint);
  p.middle.FillCircle(13, 35, 2, tint);
  p.middle.FillRect(24, 24, 4, 7, tint);
  Bar(p.front, 24, 20, 40, 4, 4, Brown);
  p.front.FillPolygon({{20, 22}, {25, 16}, {28, 19}, {23, 25}}, tint);
  p.glow.HLine(12, 18, 18, White);
}

void TrainingSim(Picture& p) {
  p.back.FillRect(4, 6, 40, 30, Slate);
  p.middle.FillRect(8, 10, 32, 22, Night);
  p.back.FillRect(20, 36, 8, 5, Steel);
  p.back.FillRect(12, 41, 24, 3, Steel);
  // Rising chevrons: the levels to gain.
  for (int k = 0; k < 3; ++k) {
    // y is 26, 19, then 12, so each chevron sits 7 pixels above the one before.
    const int y = 26 - k * 7;
    p.front.FillPolygon({{14, y + 4}, {24, y - 2}, {34, y + 4}, {34, y + 7}, {24, y + 1}, {14, y + 7}},
                        k == 2 ? Butter : Gold);
  }
  Sparkle(p.glow, 38, 8, Lime);
}

void CoinPurse(Picture& p) {
  p.middle.FillEllipse(6, 16, 38, 44, Brown);
  p.middle.FillPolygon({{14, 18}, {30, 18}, {34, 8}, {10, 8}}, Tan);
  p.middle.HLine(12, 32, 18, Umber);
  Canvas coin = p.grids.Get("Icon/Coin").Scaled(2);
  Brush::Stamp(p.front, coin, 28, 26, {});
  Brush::Stamp(p.front, coin, 32, 16, {});
  Sparkle(p.glow, 42, 12, Gold);
}

void CarePackage(Picture& p) {
  p.middle.FillRect(6, 16, 34, 28, Tan);
  p.middle.FillRect(6, 12, 34, 6, Peach);
  // The two bars share the centre of the 34 x 28 box, so they form a cross in its middle.
  p.front.FillRect(19, 20, 8, 20, Red);
  p.front.FillRect(13, 26, 20, 8, Red);
  Brush::Stamp(p.front, p.grids.Get("Icon/Coin").Scaled(2), 32, 30, {});
  Sparkle(p.glow, 12, 8, Gold);
  Sparkle(p.glow, 36, 6, Gold);
}

}  // namespace

void ShopArtPainter::Paint(const ArtData& data, SpriteBook& book) {
  const Brush brush(data.palette);
  const std::vector<std::pair<const char*, std::function<void(Picture&)>>> pictures = {
      {"Scalpel", Scalpel},
      {"EdgeKit", EdgeKit},
      {"ExtendedMag", ExtendedMag},
      {"Streamline", Streamline},
      {"RedPaint", [](Picture& p) { PaintCan(p, Red); }},
      {"BluePaint", [](Picture& p) { PaintCan(p, Blue); }},
      {"GreenPaint", [](Picture& p) { PaintCan(p, Green); }},
      {"YellowPaint", [](Picture& p) { PaintCan(p, Gold); }},
      {"TrainingSim", TrainingSim},
      {"CoinPurse", CoinPurse},
      {"CarePackage", CarePackage},
  };
  for (const auto& [name, paint] : pictures) {
    Picture picture{brush, data.grids};
    paint(picture);
    book.Add(std::string("Cards/Voucher/") + name, picture.Finish());
  }
}

}  // namespace artgen
