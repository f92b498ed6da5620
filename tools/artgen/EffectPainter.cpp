/*
 * Draws short battle animations frame by frame and stores each frame under its effect name and
 * number. Every frame is computed from its number alone, with nothing carried over from the
 * previous one, so motion comes from formulas in the frame index. Dice seeded with a fixed name
 * make particles follow a steady path across frames, while a seed that includes the frame number
 * makes them jump. Fade lowers the coverage near the end, and the frame counts given to it must
 * agree with the loops that register the frames.
 */
#include "artgen/EffectPainter.h"

#include <cmath>
#include <string>
#include <vector>

#include "artgen/Brush.h"
#include "artgen/Dice.h"

namespace artgen {

namespace {

constexpr int kS = EffectPainter::kSize;
constexpr int kC = kS / 2;

// Rounds to the nearest pixel. A plain cast would cut towards zero and pull points on both sides
// in towards the centre.
int R(double v) {
  return static_cast<int>(std::lround(v));
}

std::string Frame(const char* effect, int frame) {
  return std::string("Fx/") + effect + "/" + std::to_string(frame);
}

// Walks the corners around the centre, alternating outer and inner radius, so a star of 8 points
// has 16 corners 22.5 degrees apart. The turn is in radians.
void Star(Canvas& c, int cx, int cy, int points, int outer, int inner, double turn, uint8_t color,
          uint8_t alpha = 255) {
  std::vector<Point> p;
  for (int k = 0; k < points * 2; ++k) {
    const double a = turn + k * 3.14159265 / points;
    const int r = k % 2 ? inner : outer;
    p.push_back({cx + R(std::cos(a) * r), cy + R(std::sin(a) * r)});
  }
  c.FillPolygon(p, color, alpha);
}

// Coverage that fades a frame out over the last frames of an animation.
uint8_t Fade(int frame, int frames) {
  const int left = frames - frame;
  // With 6 frames, 0 to 3 are at 255, frame 4 at 160 and frame 5 at 80. The frame must stay below
  // the count: one past it gives -80, which wraps to 176.
  return left >= 3 ? 255 : static_cast<uint8_t>(left * 80);
}

Canvas Hit(int f) {
  Canvas c(kS, kS);
  // The radius grows from 3 to 18 over six frames. The star shows in frames 0 to 3 and the ring
  // from frame 2, so the two overlap for two frames.
  const int r = 3 + f * 3;
  if (f < 4) {
    Star(c, kC, kC, 8, r + 2, r / 2 + 1, f * 0.2, f < 2 ? White : Gold, Fade(f, 6));
    Star(c, kC, kC, 8, r, r / 3 + 1, f * 0.2 + 0.2, Butter);
    c.FillCircle(kC, kC, std::max(r / 3, 1), White);
  }
  if (f >= 2) {
    c.Ellipse(kC - r, kC - r, kC + r - 1, kC + r - 1, Gold);
    // The seed is the same for every frame, so each spark keeps its angle and offset and simply
    // moves outwards with r.
    const Dice d("Fx/Hit/sparks");
    for (int k = 0; k < 8; ++k) {
      const double a = k * 0.785 + d.Range(0, 10) * 0.03;
      const int dist = r + 2 + d.Range(0, 3);
      c.Set(kC + R(std::cos(a) * dist), kC + R(std::sin(a) * dist), f < 5 ? Butter : Gold, Fade(f, 6));
    }
  }
  return c;
}

Canvas Slash(int f) {
  Canvas c(kS, kS);
  // A crescent cut sweeping from the upper right down to the lower left: a long bright arc that
  // thins towards its tail, shrinking away in the last frames.
  const double head = -0.9 + 2.8 * std::min(1.0, (f + 1) / 3.0);
  const double length = f < 3 ? 1.2 + f * 0.5 : 2.2 - (f - 2) * 0.5;
  // A step of 0.015 at radius 12 is about a fifth of a pixel, so the arc has no gaps.
  for (double a = head - length; a <= head; a += 0.015) {
    // Runs from 0 at the tail to 1 at the head and sets both the brush radius, 0 to 3, and the
    // switch from Ice to White.
    const double t = (a - (head - length)) / length;
    const int w = R(t * 2.6);
    const int x = kC + R(std::cos(a) * 12), y = kC + R(std::sin(a) * 12);
    c.FillCircle(x, y, w, t > 0.55 ? White : Ice, Fade(f, 6));
    // Subtracting along the same angle puts this edge pixel on the side facing the centre, just
    // beyond the brush.
    if (t > 0.3) c.Set(x - R(std::cos(a) * (w + 1)), y - R(std::sin(a) * (w + 1)), Sky, Fade(f, 6));
  }
  return c;
}

Canvas Shot(int f) {
  Canvas c(kS, kS);
  if (f <= 1) {
    Star(c, kC, kC, 6, 10 - f * 3, 4, 0.3, Gold);
    Star(c, kC, kC, 6, 6 - f * 2, 2, 0.0, Butter);
    c.FillCircle(kC, kC, 2, White);
  } else {
    // After two frames of flash, three smoke puffs take over, growing and rising with f: radii 5,
    // 4 and 3 at frame 2, then 6, 5 and 4.
    for (int k = 0; k < 3; ++k)
      c.FillCircle(kC - 3 + k * 3, kC - f - k, 3 + f - k, k ? Fog : Ash, Fade(f, 4));
  }
  return c;
}

Canvas Burn(int f) {
  Canvas c(kS, kS);
  // Including the frame number in the seed gives each frame fresh rolls, which makes the flames
  // flicker.
  const Dice d("Fx/Burn/" + std::to_string(f));
  for (int k = 0; k < 3; ++k) {
    // The middle flame is 10, 12, 14 and 16 high, then 12 and 8; the outer two are 3 lower, and
    // each varies by one pixel. The base row is fixed, so only the tips move.
    const int cx = 9 + k * 7, h = (f < 4 ? 10 + f * 2 : 16 - (f - 3) * 4) - (k == 1 ? 0 : 3) + d.Range(-1, 2);
    if (h <= 2) continue;
    const int base = 28;
    c.FillPolygon({{cx - 4, base},
                   {cx + 4, base},
                   {cx + 2, base - h * 2 / 3},
                   {cx + d.Range(-1, 2), base - h},
                   {cx - 2, base - h / 2}},
                  Red, Fade(f, 6));
    c.FillPolygon({{cx - 2, base}, {cx + 2, base}, {cx, base - h * 2 / 3}}, Gold);
    c.Set(cx, base - 1, Butter);
  }
  for (int k = 0; k < 3; ++k) c.Set(d.Range(6, 26), d.Range(4, 16), Gold);
  return c;
}

Canvas Freeze(int f) {
  Canvas c(kS, kS);
  const int grow = std::min(f, 3);
  for (int k = 0; k < 6; ++k) {
    // Six spikes sit 60 degrees apart, the first pointing straight up. Their length grows 4, 7,
    // 10, 13 and then holds.
    const double a = k * 1.047 - 1.57;
    const int len = 4 + grow * 3;
    const int x = kC + R(std::cos(a) * len), y = kC + R(std::sin(a) * len);
    // This is the spike's direction turned by a right angle, giving its base a half-width of 2
    // whichever way it points.
    const int px = R(-std::sin(a) * 2), py = R(std::cos(a) * 2);
    c.FillPolygon({{kC + px, kC + py}, {x, y}, {kC - px, kC - py}}, Ice, Fade(f, 6));
    c.Line(kC, kC, x, y, White);
  }
  c.FillCircle(kC, kC, 2 + grow / 2, White);
  if (f >= 3) {
    for (int k = 0; k < 5; ++k) {
      // Adding f turns the ring of specks by one radian per frame, and their radius of 15 to 17
      // keeps them outside the spike tips.
      const double a = k * 1.256 + f;
      c.Set(kC + R(std::cos(a) * (12 + f)), kC + R(std::sin(a) * (12 + f)), Ice);
    }
  }
  return c;
}

Canvas Poof(int f) {
  Canvas c(kS, kS);
  const Dice d("Fx/Poof");
  for (int k = 0; k < 7; ++k) {
    const double a = k * 0.9 + d.Range(0, 10) * 0.05;
    // With one seed for all frames, each puff keeps its direction while it drifts out by 2 a
    // frame, rises by 1 and slowly shrinks.
    const int dist = 2 + f * 2 + d.Range(0, 2);
    const int r = std::max(5 - f / 2 + d.Range(-1, 2), 1);
    const int x = kC + R(std::cos(a) * dist), y = kC + R(std::sin(a) * dist) - f;
    c.FillCircle(x, y, r, f < 2 ? Mist : f < 4 ? Fog : Ash, Fade(f, 6));
    c.Set(x - r / 2, y - r / 2, White, Fade(f, 6));
  }
  return c;
}

// A plus (or minus) sign that rises and fades, with sparkles: the heal and level-up bursts.
Canvas RisingSign(int f, uint8_t base, uint8_t light, uint8_t dark, bool plus, const char* seed) {
  Canvas layer(kS, kS);
  const int y = kC - f * 2;
  const uint8_t a = Fade(f, 6);
  if (plus) {
    layer.FillRect(kC - 2, y - 6, 4, 12, base, a);
    layer.FillRect(kC - 6, y - 2, 12, 4, base, a);
    layer.FillRect(kC - 1, y - 5, 1, 4, light, a);
    layer.FillRect(kC - 5, y - 1, 4, 1, light, a);
  } else {
    layer.FillRect(kC - 6, y - 2, 12, 4, base, a);
    layer.FillRect(kC - 5, y - 1, 10, 1, light, a);
  }
  // The outline is given no coverage, so around a fading sign it would stand out at full strength;
  // it is left off the last two frames.
  if (a == 255) layer.Outline(dark);
  const Dice d(seed);
  for (int k = 0; k < 5; ++k) {
    // Positions are rolled before the blink test, so hidden sparkles still use their rolls and the
    // others stay in their columns. They rise 3 pixels a frame against the sign's 2.
    const int sx = d.Range(4, 28), sy = d.Range(6, 28) - f * 3;
    if ((k + f) % 2 == 0) {
      layer.Set(sx, sy, White);
      layer.Set(sx - 1, sy, light);
      layer.Set(sx + 1, sy, light);
    }
  }
  return layer;
}

Canvas Recharge(int f) {
  Canvas c(kS, kS);
  const Dice d("Fx/Recharge/" + std::to_string(f));
  for (int k = 0; k < 3; ++k) {
    int x = d.Range(6, 26), y = 2;
    // Each segment drops by at least 3, so the loop ends after ten at most.
    while (y < 30) {
      const int nx = x + d.Range(-4, 5), ny = y + d.Range(3, 7);
      c.Line(x, y, nx, ny, k ? Cyan : Butter);
      x = nx;
      y = ny;
    }
  }
  if (f < 3) {
    c.Set(kC, kC - 2 - f, White);
    c.Set(kC, kC + 2 + f, White);
    c.Set(kC - 2 - f, kC, White);
    c.Set(kC + 2 + f, kC, White);
    c.FillRect(kC - 1, kC - 1, 2, 2, White);
  }
  return c;
}

Canvas ShieldFlash(int f) {
  Canvas c(kS, kS);
  // The shield grows through radii 6, 9, 12 and 15, then holds.
  const int r = 6 + std::min(f, 3) * 3;
  const uint8_t a = Fade(f, 6);
  c.FillPolygon({{kC, kC - r},
                 {kC + r, kC - r / 2},
                 {kC + r, kC + r / 3},
                 {kC, kC + r},
                 {kC - r, kC + r / 3},
                 {kC - r, kC - r / 2}},
                Sky, static_cast<uint8_t>(a / 3));
  for (int k = 0; k < 2; ++k) {
    // The two outlines, the second 3 pixels further in, use the same corner formulas as the filled
    // shape above, so a change to one must be made to both. They are drawn without coverage and
    // stay solid while the fill fades.
    const int rr = r - k * 3;
    c.Line(kC, kC - rr, kC + rr, kC - rr / 2, k ? Sky : Ice);
    c.Line(kC + rr, kC - rr / 2, kC + rr, kC + rr / 3, k ? Sky : Ice);
    c.Line(kC + rr, kC + rr / 3, kC, kC + rr, k ? Sky : Ice);
    c.Line(kC, kC + rr, kC - rr, kC + rr / 3, k ? Sky : Ice);
    c.Line(kC - rr, kC + rr / 3, kC - rr, kC - rr / 2, k ? Sky : Ice);
    c.Line(kC - rr, kC - rr / 2, kC, kC - rr, k ? Sky : Ice);
  }
  return c;
}

Canvas Confetti(int k) {
  static constexpr uint8_t kColors[] = {Red, Gold, Lime, Sky, Magenta, Cyan, Orchid, Butter};
  const uint8_t color = kColors[k % 8];
  Canvas c(6, 6);
  // Four shapes against eight colours means pieces four apart share a shape but not a colour: 1
  // and 5 are both slivers, in Gold and Cyan.
  switch (k % 4) {
    case 0:
      c.FillRect(1, 2, 4, 2, color);
      break;
    case 1:
      c.Line(1, 4, 4, 1, color);
      c.Line(1, 3, 3, 1, color);
      break;
    case 2:
      c.FillRect(2, 1, 2, 4, color);
      c.Set(2, 1, White);
      break;
    default:
      c.Set(2, 1, color);
      c.HLine(1, 3, 2, color);
      c.Set(2, 3, color);
      c.Set(4, 4, color);
      break;
  }
  return c;
}

}  // namespace

// The effects are drawn from code alone; they take the data like every painter.
void EffectPainter::Paint(const ArtData& /*data*/, SpriteBook& book) {
  // Each loop limit equals the count that effect passes to Fade, 4 for Shot and 6 for the others
  // that fade, so a longer animation needs both changed.
  for (int f = 0; f < 6; ++f) book.Add(Frame("Hit", f), Hit(f));
  for (int f = 0; f < 6; ++f) book.Add(Frame("Slash", f), Slash(f));
  for (int f = 0; f < 4; ++f) book.Add(Frame("Shot", f), Shot(f));
  for (int f = 0; f < 6; ++f) book.Add(Frame("Burn", f), Burn(f));
  for (int f = 0; f < 6; ++f) book.Add(Frame("Freeze", f), Freeze(f));
  for (int f = 0; f < 6; ++f) book.Add(Frame("Poof", f), Poof(f));
  for (int f = 0; f < 6; ++f) book.Add(Frame("Heal", f), RisingSign(f, Lime, Mint, Forest, true, "Fx/Heal"));
  for (int f = 0; f < 6; ++f)
    book.Add(Frame("LevelUp", f), RisingSign(f, Gold, Butter, Rust, true, "Fx/LevelUp"));
  for (int f = 0; f < 6; ++f) book.Add(Frame("Minus", f), RisingSign(f, Red, Coral, Wine, false, "Fx/Minus"));
  for (int f = 0; f < 6; ++f) book.Add(Frame("Recharge", f), Recharge(f));
  for (int f = 0; f < 6; ++f) book.Add(Frame("Shield", f), ShieldFlash(f));
  for (int k = 0; k < 8; ++k) book.Add("Fx/Confetti/" + std::to_string(k), Confetti(k));
}

}  // namespace artgen
