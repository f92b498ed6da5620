/*
 * Paints the eight numbered battle backgrounds, the four frames of a flying bird and a train, and
 * adds them to the sprite book. Each scene is built from back to front on one opaque canvas: sky,
 * distant shapes, haze, nearer shapes, then the ground, which often covers the feet of what was
 * drawn before it. The order of calls within a scene is therefore part of the picture. Scenes mix
 * the canvas size with literal rows and columns, so a change of size means going through those
 * numbers too. Random choices come from a Dice built from the scene's own sprite name.
 */
#include "artgen/BackgroundPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "artgen/Brush.h"
#include "artgen/Dice.h"

namespace artgen {

namespace {

constexpr int kW = BackgroundPainter::kWidth, kH = BackgroundPainter::kHeight;

// Rounds to the nearest pixel instead of cutting towards zero, so -0.6 becomes -1 and waves swing
// evenly about their base line.
int R(double v) {
  return static_cast<int>(std::lround(v));
}

// Bundles what a scene painter draws with. It owns nothing, so the canvas, dice and brush must
// outlive the call that uses it.
struct Scene {
  Canvas& c;
  const Dice& d;
  const Brush& b;
};

void Stars(const Scene& s, int count, int maxY, uint8_t dim, uint8_t bright) {
  for (int k = 0; k < count; ++k) {
    const int x = s.d.Range(0, kW), y = s.d.Range(0, maxY);
    // Every ninth star is a white point with four bright arms. Of the others, two in three are
    // dim: stars 1 and 2 are dim and star 3 is bright.
    if (k % 9 == 0) {
      s.c.Set(x, y, White);
      s.c.Set(x - 1, y, bright);
      s.c.Set(x + 1, y, bright);
      s.c.Set(x, y - 1, bright);
      s.c.Set(x, y + 1, bright);
    } else {
      s.c.Set(x, y, k % 3 ? dim : bright);
    }
  }
}

// A ridge line from a few summed waves, filled down to the bottom.
void Ridge(const Scene& s, int baseY, int amplitude, double freq, uint8_t color, double phase, int jag = 0) {
  for (int x = 0; x < kW; ++x) {
    // The second wave is faster and 0.4 times as high, so the ridge strays from baseY by at most
    // 1.4 times the amplitude, for example 14 rows for an amplitude of 10. Rows count downwards,
    // so a positive h raises the crest.
    double h =
        std::sin(x * freq + phase) * amplitude + std::sin(x * freq * 2.7 + phase * 1.3) * amplitude * 0.4;
    if (jag > 0) h += ((x * 7919) % (jag * 2 + 1)) - jag;
    const int top = baseY - R(h);
    s.c.VLine(x, top, kH - 1, color);
  }
}

// Filled by position, so the order of the fields matters to the callers. The heights and widths
// are limits for the dice, and window2 is the rarer colour, used for about one lit window in five.
struct SkylineStyle {
  uint8_t body, edge, window, window2;
  int minH, maxH, minW, maxW;
  int windowChance;  // percent of window cells lit
};

// A row of towers standing on baseY, windows lit at random.
void Skyline(const Scene& s, int baseY, const SkylineStyle& st) {
  // Starting a little left of the canvas lets the edge cut through the first tower instead of
  // lining up with its wall.
  int x = -s.d.Range(0, 20);
  while (x < kW) {
    const int w = s.d.Range(st.minW, st.maxW), h = s.d.Range(st.minH, st.maxH);
    const int top = baseY - h;
    s.c.FillRect(x, top, w, h + 1, st.body);
    s.c.VLine(x, top, baseY, st.edge);
    if (s.d.Chance(35)) {
      s.c.VLine(x + w / 2, top - s.d.Range(4, 14), top, st.edge);
      s.c.Set(x + w / 2, top - 1 - s.d.Range(4, 14), Red);
    }
    if (s.d.Chance(30)) s.c.FillRect(x + 2, top - 3, w - 4, 3, st.body);
    // Windows are 2 by 2 pixels on a grid of 3 columns and 4 rows, which leaves wall between them.
    // A tower 16 wide gets four columns, at offsets 2, 5, 8 and 11.
    for (int wy = top + 3; wy < baseY - 2; wy += 4) {
      for (int wx = x + 2; wx < x + w - 2; wx += 3) {
        if (s.d.Range(0, 100) < st.windowChance)
          s.c.FillRect(wx, wy, 2, 2, s.d.Chance(80) ? st.window : st.window2);
      }
    }
    // The tower's width moves x on even when the gap is 0, so the loop ends as long as the style's
    // widths are positive.
    x += w + s.d.Range(0, 5);
  }
}

// A floor that runs to the horizon: bands of colour and converging lines.
void Floor(const Scene& s, int horizon, const std::vector<uint8_t>& bands, uint8_t line, int spacing) {
  s.c.GradientV(0, horizon, kW, kH - horizon, bands);
  for (int k = -20; k <= 20; ++k) {
    const int xb = kW / 2 + k * spacing * 3;
    s.c.Line(kW / 2 + k * spacing / 3, horizon, xb, kH - 1, line);
  }
  // The cross lines lie at 1/64, 4/64, 9/64 and so on up to 49/64 of the depth, so the gaps widen
  // towards the viewer. Multiplying before dividing keeps the fractions from being lost in whole
  // numbers.
  for (int k = 1; k < 8; ++k) {
    const int y = horizon + (kH - horizon) * k * k / 64;
    s.c.HLine(0, kW - 1, y, line);
  }
}

// Draws the band on a canvas of its own and lays it over the scene in one go, so it veils only
// what is already painted.
void Haze(const Scene& s, int y, int h, uint8_t color, uint8_t alpha) {
  Canvas haze(kW, kH);
  for (int j = 0; j < h; ++j) {
    // The strength rises evenly to the middle of the band and falls again. For h = 60 and alpha =
    // 70, row 15 gets 35, row 30 gets 70, and row 0 works out at 0 and is raised to 1.
    const int a = alpha * (h - std::abs(2 * j - h)) / std::max(h, 1);
    haze.HLine(0, kW - 1, y + j, color, static_cast<uint8_t>(std::clamp(a, 1, 255)));
  }
  s.c.Blit(haze, 0, 0);
}

void Cloud(const Scene& s, int x, int y, int w, uint8_t body, uint8_t shade) {
  // Puffs in the shade colour, then the same puffs lifted two pixels in the body colour: the cloud's
  // underside stays in shadow.
  std::vector<std::pair<Point, int>> puffs;
  // Centres are w / 5 apart and radii are at least w / 6, so neighbouring puffs overlap. At a
  // width of 120 that is 24 pixels apart, give or take the jitter, with radii from 20. The puffs
  // are stored because both passes must use the same ones.
  for (int k = 0; k < 5; ++k)
    puffs.push_back({{x + k * w / 5 + s.d.Range(-3, 4), y}, w / 6 + s.d.Range(0, w / 8 + 1)});
  // All the shade is drawn before any of the body, otherwise one puff's shadow would cut into its
  // neighbour.
  for (const auto& [c, r] : puffs) s.c.FillEllipse(c.x - r, c.y - r / 2 + 2, c.x + r, c.y + r / 2 + 2, shade);
  for (const auto& [c, r] : puffs) s.c.FillEllipse(c.x - r, c.y - r / 2, c.x + r, c.y + r / 2, body);
}

// ---- the eight places ----------------------------------------------------------------------------

void NeonCity(const Scene& s) {
  s.c.GradientV(0, 0, kW, 216, {Ink, Night, Plum, Wine, Crimson});
  Stars(s, 90, 110, Steel, Mist);
  s.c.FillCircle(470, 56, 22, Wine);
  s.c.FillCircle(470, 56, 20, Crimson);
  s.c.FillCircle(462, 50, 4, Red);
  Skyline(s, 200, {Plum, Violet, Violet, Magenta, 40, 110, 16, 34, 14});
  // The haze comes between the two rows of towers, so the far row fades while the near row stays
  // crisp.
  Haze(s, 150, 60, Magenta, 70);
  Skyline(s, 214, {Night, Slate, Teal, Amber, 30, 90, 22, 44, 7});
  // Neon signs on the near towers.
  for (int k = 0; k < 4; ++k) {
    const int x = s.d.Range(10, kW - 40), y = s.d.Range(150, 196);
    const uint8_t neon = s.d.Pick<uint8_t>({Magenta, Teal, Violet, Crimson});
    const int w = s.d.Range(3, 5), h = s.d.Range(10, 18);
    // Vertical signs hung on the towers' sides.
    s.c.FillRect(x, y, w, h, neon);
    s.c.VLine(x, y, y + h - 1, s.b.Lighter(neon));
  }
  Floor(s, 214, {Night, Slate, Night}, Plum, 24);
  // Wet street: reflections of the signs.
  for (int k = 0; k < 40; ++k) {
    const int x = s.d.Range(0, kW), y = s.d.Range(222, kH);
    s.c.HLine(x, x + s.d.Range(4, 16), y, s.d.Pick<uint8_t>({Magenta, Cyan, Violet}));
  }
}

void Wasteland(const Scene& s) {
  s.c.GradientV(0, 0, kW, 210, {Wine, Crimson, Red, Amber, Gold});
  s.c.FillCircle(140, 150, 34, Butter);
  s.c.FillCircle(140, 150, 28, White);
  s.c.FillCircle(400, 90, 9, Gold);
  // Ruined towers on the skyline, broken off at the top.
  for (int k = 0; k < 9; ++k) {
    const int x = s.d.Range(0, kW - 30), w = s.d.Range(10, 26), h = s.d.Range(30, 80);
    // The top edge dips by 4 to 14 rows in the middle and ends 6 rows down on the right, which
    // makes it look broken. Towers are at least 30 high, so even the lowest has window rows at
    // 182, 188 and 194.
    s.c.FillPolygon(
        {{x, 200}, {x, 200 - h}, {x + w / 2, 200 - h + s.d.Range(4, 14)}, {x + w, 200 - h + 6}, {x + w, 200}},
        Wine);
    for (int wy = 200 - h + 12; wy < 196; wy += 6) s.c.FillRect(x + 3, wy, 2, 3, Crimson);
  }
  // Each ridge is filled down to the bottom and covers the one before it, so the ridges must be
  // drawn from the farthest to the nearest.
  Ridge(s, 206, 10, 0.011, Rust, 0.5);
  Haze(s, 190, 30, Gold, 70);
  Ridge(s, 226, 14, 0.008, Umber, 2.0);
  // A wrecked hauler half sunk in the sand.
  s.c.FillPolygon({{380, 236}, {392, 214}, {448, 210}, {470, 226}, {474, 240}}, Wine);
  s.c.FillRect(398, 216, 12, 8, Crimson);
  s.c.FillRect(414, 215, 12, 8, Crimson);
  s.c.FillCircle(404, 238, 6, Ink);
  s.c.FillCircle(456, 238, 6, Ink);
  s.c.Line(448, 210, 462, 196, Wine);
  // A second line one pixel to the right makes the boom two pixels thick.
  s.c.Line(449, 210, 463, 196, Wine);
  Ridge(s, 262, 8, 0.014, Brown, 4.0);
  // Wind-lit crests on each dune line.
  for (int x = 0; x < kW; ++x) {
    for (int y = 200; y < kH - 1; ++y) {
      const uint8_t here = s.c.At(x, y), below = s.c.At(x, y + 1);
      if (here != below && (below == Rust || below == Umber || below == Brown)) {
        s.c.Set(x, y + 1, s.b.Lighter(below));
        break;
      }
    }
  }
  s.c.GradientV(0, 280, kW, 44, {Brown, Tan, Brown});
  for (int k = 0; k < 14; ++k) {
    const int x = s.d.Range(0, kW), y = s.d.Range(270, 316), r = s.d.Range(2, 6);
    s.c.FillEllipse(x - r, y - r / 2, x + r, y + r / 2, Umber);
    s.c.HLine(x - r + 1, x, y - r / 2, Tan);
  }
  for (int k = 0; k < 60; ++k)
    s.c.Set(s.d.Range(0, kW), s.d.Range(262, kH), s.d.Pick<uint8_t>({Tan, Umber, Rust}));
}

// Runs the full height of the canvas, with two light columns on the left and a dark one on the
// right to make it look round. The collars stick out 2 pixels on both sides, and their spacing is
// drawn anew each time.
void Pipe(const Scene& s, int x, int w, uint8_t body) {
  s.c.FillRect(x, 0, w, kH, body);
  s.c.VLine(x + 1, 0, kH, s.b.Lighter(body));
  s.c.VLine(x + 2, 0, kH, s.b.Lighter(body));
  s.c.VLine(x + w - 2, 0, kH, s.b.Darker(body));
  s.c.VLine(x + w - 1, 0, kH, Ink);
  s.c.VLine(x, 0, kH, Ink);
  for (int y = s.d.Range(10, 40); y < kH; y += s.d.Range(50, 90)) {
    s.c.FillRect(x - 2, y, w + 4, 6, s.b.Darker(body));
    s.c.HLine(x - 2, x + w + 1, y, s.b.Lighter(body));
    s.c.Rect(x - 2, y, w + 4, 6, Ink);
  }
}

void Foundry(const Scene& s) {
  s.c.GradientV(0, 0, kW, kH, {Ink, Night, Slate, Rust});
  // The furnace glowing at the back.
  s.c.FillEllipse(200, 120, 376, 260, Rust);
  s.c.FillEllipse(230, 150, 346, 250, Amber);
  s.c.FillEllipse(256, 180, 320, 240, Gold);
  // The dark frame goes over the glow, which then shows only around it. Inside, the bars are 6
  // wide with gaps of 6, and the last one starts at 382, within the opening that ends at 389.
  s.c.FillRect(180, 170, 216, 60, Ink);
  s.c.FillRect(186, 176, 204, 48, Crimson);
  for (int x = 190; x < 386; x += 12) s.c.FillRect(x, 180, 6, 40, Amber);
  Pipe(s, 40, 26, Steel);
  Pipe(s, 96, 14, Ash);
  Pipe(s, 460, 30, Steel);
  Pipe(s, 520, 16, Slate);
  // A catwalk across the hall.
  s.c.FillRect(0, 110, kW, 6, Slate);
  s.c.HLine(0, kW - 1, 110, Ash);
  for (int x = 0; x < kW; x += 10) s.c.VLine(x, 96, 110, Steel);
  s.c.HLine(0, kW - 1, 96, Steel);
  Haze(s, 60, 60, Ash, 60);
  // Chains and a hook hanging from the gantry.
  for (int x : {150, 420}) {
    for (int y = 116; y < 170; y += 3) {
      s.c.Set(x, y, Steel);
      s.c.Set(x + 1, y + 1, Ash);
    }
    s.c.FillRect(x - 3, 170, 8, 4, Ash);
    s.c.Line(x + 4, 174, x + 1, 180, Steel);
  }
  Floor(s, 232, {Slate, Night, Ink}, Steel, 30);
  // Crates stacked on the floor at the sides.
  for (const auto& [x, y, w] : {std::tuple{14, 206, 30}, std::tuple{46, 214, 22}, std::tuple{26, 184, 22},
                                std::tuple{510, 204, 32}, std::tuple{484, 214, 22}}) {
    s.c.FillRect(x, y, w, 232 - y, Brown);
    s.c.Rect(x, y, w, 232 - y, Umber);
    s.c.Line(x, y, x + w - 1, 231, Umber);
    s.c.HLine(x + 1, x + w - 2, y + 1, Tan);
    s.c.Rect(x - 1, y - 1, w + 2, 234 - y, Ink);
  }
}

void Station(const Scene& s) {
  s.c.GradientV(0, 0, kW, 240, {Ink, Night, Navy});
  Stars(s, 220, 240, Steel, Ice);
  // A ringed planet through the great window: lit from the upper left, banded, its ring in front.
  Canvas planet(kW, kH);
  planet.FillCircle(360, 130, 64, Teal);
  // The box is the planet's centre (360, 130) plus and minus its radius of 64, and the Filled test
  // keeps the shading to the disc.
  for (int y = 66; y <= 194; ++y) {
    for (int x = 296; x <= 424; ++x) {
      if (!planet.Filled(x, y)) continue;
      // Distances are measured from a point up and to the left of the planet's centre. Within 40
      // pixels the surface is lit, up to 62 it is in half light, and beyond that it is in shadow.
      const int dx = x - 340, dy = y - 108;
      const int d2 = dx * dx + dy * dy;
      uint8_t c = d2 < 40 * 40 ? Cyan : d2 < 62 * 62 ? Teal : Forest;
      // Rows are grouped in nines and one group in three is darkened, starting with rows 75 to 83.
      // The shadow colour is left alone so that the bands fade out on the dark side.
      if (((y - 66) / 9) % 3 == 1 && c != Forest) c = s.b.Darker(c);
      planet.Set(x, y, c);
    }
  }
  s.c.Blit(planet, 0, 0);
  Canvas ring(kW, kH);
  for (int k = 0; k < 3; ++k) ring.Ellipse(250 + k, 116 + k, 470 - k, 144 - k, k == 1 ? Ice : Sky);
  // The ring's far side passes behind the planet.
  for (int y = 0; y < 131; ++y) {
    for (int x = 0; x < kW; ++x) {
      const int dx = x - 360, dy = y - 130;
      if (ring.Filled(x, y) && dx * dx + dy * dy < 64 * 64) ring.Set(x, y, Clear);
    }
  }
  s.c.Blit(ring, 0, 0);
  s.c.FillCircle(120, 80, 10, Fog);
  s.c.FillCircle(124, 76, 8, Mist);
  // The window's frame and struts.
  for (int x : {0, 186, 386, 566}) {
    s.c.FillRect(x, 0, 10, 240, Steel);
    s.c.VLine(x + 1, 0, 240, Ash);
    s.c.VLine(x + 9, 0, 240, Ink);
  }
  s.c.FillRect(0, 0, kW, 12, Steel);
  s.c.HLine(0, kW - 1, 11, Ink);
  s.c.FillRect(0, 232, kW, 10, Steel);
  s.c.HLine(0, kW - 1, 232, Ash);
  for (int x = 20; x < kW; x += 40) s.c.FillRect(x, 234, 6, 3, Cyan);
  Floor(s, 242, {Slate, Steel, Slate}, Night, 28);
}

void Junkyard(const Scene& s) {
  s.c.GradientV(0, 0, kW, 232, {Plum, Wine, Crimson, Amber});
  s.c.FillCircle(430, 170, 26, Gold);
  Cloud(s, 60, 60, 120, Wine, Plum);
  Cloud(s, 300, 40, 150, Wine, Plum);
  // A crane over the heaps.
  s.c.FillRect(80, 70, 6, 140, Ink);
  s.c.FillRect(40, 70, 160, 5, Ink);
  s.c.Line(83, 60, 40, 72, Ink);
  s.c.Line(83, 60, 200, 72, Ink);
  s.c.VLine(180, 75, 110, Ink);
  s.c.FillRect(172, 110, 16, 8, Ink);
  // Heaps of scrap: jagged silhouettes with wreckage sticking out, lit along the top by the sunset.
  for (int k = 0; k < 7; ++k) {
    const int cx = k * 90 + s.d.Range(-20, 20), w = s.d.Range(80, 130), h = s.d.Range(40, 80);
    const uint8_t body = k % 2 ? Umber : Rust;
    std::vector<Point> outline;
    // The 17 points follow half an ellipse from the left foot over the top to the right foot. Odd
    // points are pulled in by 5 to 20 percent, which makes the edge jagged. With w = 100 and h =
    // 60, point 0 is 50 pixels left of cx on row 232 and point 8 is the peak on row 172.
    for (int j = 0; j <= 16; ++j) {
      const double a = 3.14159 * j / 16;
      const double r = 1.0 - (j % 2) * s.d.Range(5, 20) / 100.0;
      outline.push_back({cx - R(std::cos(a) * w / 2 * r), 232 - R(std::sin(a) * h * r)});
    }
    s.c.FillPolygon(outline, body);
    for (size_t j = 1; j + 1 < outline.size(); ++j) {
      s.c.Line(outline[j].x, outline[j].y, outline[j + 1].x, outline[j + 1].y, s.b.Lighter(body));
    }
    // Nine pieces take the three kinds in turn, so each heap gets three of each. They keep to the
    // middle two thirds of its width and the lower two thirds of its height.
    for (int j = 0; j < 9; ++j) {
      const int x = cx + s.d.Range(-w / 3, w / 3), y = 232 - s.d.Range(6, h * 2 / 3);
      switch (j % 3) {
        case 0:  // a tyre
          s.c.FillCircle(x, y, 5, Ink);
          s.c.FillCircle(x, y, 2, body);
          break;
        case 1:  // a panel with a window
          s.c.FillRect(x, y, 14, 8, s.d.Pick<uint8_t>({Steel, Slate, Crimson}));
          s.c.FillRect(x + 2, y + 1, 5, 3, Night);
          s.c.Rect(x, y, 14, 8, Ink);
          break;
        default:  // a pipe
          s.c.Line(x, y, x + s.d.Range(-12, 13), y - s.d.Range(4, 12), Steel);
          break;
      }
    }
  }
  // The ground follows the heaps and trims what hangs below them: a panel placed at row 226 would
  // otherwise reach row 233.
  s.c.GradientV(0, 232, kW, 92, {Umber, Brown, Umber});
  for (int k = 0; k < 50; ++k) {
    s.c.FillRect(s.d.Range(0, kW), s.d.Range(240, kH), s.d.Range(2, 6), 2,
                 s.d.Pick<uint8_t>({Rust, Steel, Tan}));
  }
}

void Marsh(const Scene& s) {
  s.c.GradientV(0, 0, kW, 230, {Ink, Forest, Teal, Green});
  s.c.FillCircle(120, 70, 18, Mint);
  s.c.FillCircle(120, 70, 15, Lime);
  Haze(s, 120, 80, Lime, 60);
  // Cooling towers far off, breathing green fumes.
  for (int k = 0; k < 2; ++k) {
    const int x = 300 + k * 70;
    s.c.FillPolygon({{x - 18, 222}, {x - 12, 150}, {x + 12, 150}, {x + 18, 222}}, Teal);
    s.c.FillEllipse(x - 12, 146, x + 11, 154, Teal);
    // The fumes get a canvas of their own for each tower, so their low alpha is applied when that
    // canvas is laid over the scene.
    Canvas fumes(kW, kH);
    fumes.FillEllipse(x - 16, 120, x + 20, 150, Lime, 60);
    s.c.Blit(fumes, 0, 0);
  }
  // Dead trees.
  for (int k = 0; k < 8; ++k) {
    const int x = s.d.Range(0, kW), top = s.d.Range(90, 150);
    s.c.FillRect(x, top, 4, 230 - top, Ink);
    for (int j = 0; j < 3; ++j) {
      // The branches go left, right and left again, 18 rows apart down the trunk.
      const int by = top + 10 + j * 18, dir = j % 2 ? 1 : -1;
      s.c.Line(x + 2, by, x + 2 + dir * s.d.Range(10, 24), by - s.d.Range(6, 14), Ink);
    }
  }
  // The ridge follows the trees so that the mud rises over the feet of the trunks, which end at
  // row 229.
  Ridge(s, 222, 6, 0.02, Forest, 1.0);
  // Toxic pools glowing on the mud.
  s.c.GradientV(0, 236, kW, 88, {Forest, Ink, Forest});
  for (int k = 0; k < 6; ++k) {
    const int x = s.d.Range(0, kW), y = s.d.Range(250, 310), w = s.d.Range(30, 80);
    s.c.FillEllipse(x - w / 2, y - 4, x + w / 2, y + 4, Green);
    s.c.FillEllipse(x - w / 3, y - 2, x + w / 3, y + 2, Lime);
    s.c.HLine(x - w / 4, x, y - 1, Mint);
  }
  // Reeds along the front, and fireflies.
  for (int x = 0; x < kW; x += s.d.Range(3, 9)) {
    const int h = s.d.Range(6, 18);
    s.c.Line(x, kH - 1, x + s.d.Range(-2, 3), kH - h, Forest);
    if (s.d.Chance(30)) s.c.FillRect(x, kH - h - 2, 2, 4, Umber);
  }
  for (int k = 0; k < 24; ++k) {
    const int x = s.d.Range(0, kW), y = s.d.Range(140, 300);
    s.c.Set(x, y, Mint);
    if (k % 3 == 0) s.c.Set(x + 1, y, Lime);
  }
  // A pipe spilling into the marsh.
  s.c.FillRect(440, 190, 80, 12, Steel);
  s.c.HLine(440, 519, 190, Ash);
  s.c.Rect(440, 190, 80, 12, Ink);
  s.c.FillRect(436, 202, 6, 40, Lime);
}

void Outpost(const Scene& s) {
  s.c.GradientV(0, 0, kW, 228, {Ink, Navy, Blue, Teal});
  Stars(s, 120, 140, Steel, Ice);
  // Aurora curtains.
  Canvas aurora(kW, kH);
  for (int x = 0; x < kW; ++x) {
    // The curtain's shape comes from waves alone and uses no dice. Its upper edge stays between
    // rows 24 and 76 and its length between 22 and 46, so the division by len below is never by
    // zero.
    const int y = 50 + R(std::sin(x * 0.015) * 20 + std::sin(x * 0.04) * 6);
    const int len = 34 + R(std::sin(x * 0.05) * 12);
    // Curtain folds: the light comes and goes along the band.
    const double fold = 0.65 + 0.35 * std::sin(x * 0.21) * std::sin(x * 0.033);
    for (int j = 0; j < len; ++j) {
      const double fade = 1.0 - static_cast<double>(j) / len;
      const uint8_t color = j < 4 ? Mint : j < len / 2 ? Lime : Cyan;
      // The light is strongest at the upper edge and fades downwards. Where fold is 1 the alpha
      // starts at 170 and is 85 halfway down; where fold is at its lowest, 0.3, it starts at 51.
      aurora.Set(x, y + j, color, static_cast<uint8_t>(std::clamp(R(170 * fade * fold), 1, 255)));
    }
  }
  s.c.Blit(aurora, 0, 0);
  // Snowy mountains.
  for (int k = 0; k < 6; ++k) {
    const int cx = k * 110 + s.d.Range(-20, 20), h = s.d.Range(70, 120), w = s.d.Range(80, 140);
    s.c.FillPolygon({{cx - w, 220}, {cx, 220 - h}, {cx + w, 220}}, k % 2 ? Steel : Ash);
    // The cap's outer corners lie exactly on the slopes, since a quarter of the width out from the
    // peak the slope is at three quarters of the height. Its lower middle point sits at two
    // thirds, so the snow reaches further down there.
    s.c.FillPolygon(
        {{cx - w / 4, 220 - h * 3 / 4}, {cx, 220 - h}, {cx + w / 4, 220 - h * 3 / 4}, {cx, 220 - h * 2 / 3}},
        White);
  }
  // Domes of the outpost with lit windows.
  for (int k = 0; k < 3; ++k) {
    const int x = 120 + k * 160;
    // Full ellipses are drawn, and the snow painted from row 226 hides their lower halves. Without
    // that later step the domes would look like balls.
    s.c.FillEllipse(x - 30, 200, x + 30, 250, Mist);
    s.c.FillEllipse(x - 26, 203, x + 20, 246, White);
    s.c.FillRect(x - 4, 214, 8, 6, Gold);
    s.c.VLine(x + 18, 180, 206, Fog);
    s.c.Set(x + 18, 179, Red);
  }
  s.c.GradientV(0, 226, kW, 98, {Fog, Mist, Fog, Ash});
  // The flakes come last and cover the whole height, so they fall in front of everything.
  for (int k = 0; k < 120; ++k) s.c.Set(s.d.Range(0, kW), s.d.Range(0, kH), White);
}

void SkyTowers(const Scene& s) {
  s.c.GradientV(0, 0, kW, 240, {Blue, Sky, Ice, White});
  Cloud(s, 30, 70, 140, White, Ice);
  Cloud(s, 380, 50, 180, White, Ice);
  Cloud(s, 220, 120, 100, Mist, Ice);
  Skyline(s, 232, {Fog, Mist, Sky, Ice, 60, 150, 18, 36, 30});
  Haze(s, 170, 70, White, 90);
  Skyline(s, 236, {Steel, Ash, Ice, Cyan, 40, 120, 26, 50, 25});
  // Flying cars in lanes.
  for (int k = 0; k < 8; ++k) {
    const int x = s.d.Range(0, kW - 10), y = s.d.Range(60, 170);
    s.c.FillRect(x, y, 8, 3, Slate);
    s.c.Set(x + 7, y + 1, Gold);
    s.c.HLine(x - 6, x - 1, y + 1, Mist);
  }
  // The rooftop the fight is on.
  s.c.FillRect(0, 236, kW, 8, Steel);
  s.c.HLine(0, kW - 1, 236, Fog);
  Floor(s, 244, {Ash, Steel, Slate}, Fog, 30);
  for (int x = 0; x < kW; x += 48) s.c.FillRect(x, 238, 4, 4, Gold);
}

Canvas Bird(int frame) {
  Canvas c(9, 6);
  c.FillRect(3, 2, 3, 2, Ink);
  c.Set(6, 2, Ink);
  c.Set(7, 2, Amber);
  // Frames 1 and 3 share the level wings, so playing 0 to 3 in a loop goes up, level, down, level
  // without a jump.
  const int wing = frame % 4;
  if (wing == 0) {
    c.Line(0, 0, 3, 2, Ink);
    c.Line(8, 0, 5, 2, Ink);
  } else if (wing == 1 || wing == 3) {
    c.HLine(0, 3, 2, Ink);
    c.HLine(5, 8, 2, Ink);
  } else {
    c.Line(0, 4, 3, 3, Ink);
    c.Line(8, 4, 5, 3, Ink);
  }
  return c;
}

Canvas Train(const Brush& b) {
  Canvas c(100, 16);
  for (int car = 0; car < 3; ++car) {
    // Cars are 31 pixels wide at a distance of 33, which leaves a gap of two pixels between them
    // for the outline.
    const int x = car * 33;
    c.FillRect(x + 1, 2, 31, 10, car == 0 ? Red : Mist);
    c.FillRect(x + 3, 4, 27, 3, Navy);
    for (int w = x + 5; w < x + 29; w += 5) c.Set(w, 5, Gold);
    c.HLine(x + 1, x + 31, 9, car == 0 ? Crimson : Fog);
  }
  c.FillPolygon({{99, 11}, {99, 5}, {93, 2}, {93, 11}}, Red);
  b.Shade(c);
  c.Outline(Ink);
  // The rail is drawn after shading and outlining so that neither of them changes it.
  c.FillRect(0, 13, 100, 2, Steel);
  return c;
}

}  // namespace

void BackgroundPainter::Paint(const ArtData& data, SpriteBook& book) {
  const Brush brush(data.palette);
  using Place = void (*)(const Scene&);
  // The position in this list becomes the number in the sprite's name, so reordering it would give
  // a place another place's name. The loop's limit of 8 has to match its length.
  const Place places[] = {NeonCity, Wasteland, Foundry, Station, Junkyard, Marsh, Outpost, SkyTowers};
  for (int i = 0; i < 8; ++i) {
    const std::string name = "Backgrounds/" + std::to_string(i);
    Canvas c(kW, kH);
    // Everything stands on a solid ground, so no gap between layers can ever be see-through.
    c.Fill(Ink);
    const Dice dice(name);
    // The scene refers to this round's canvas and dice, so it is used up before the canvas is
    // moved into the book.
    places[i](Scene{c, dice, brush});
    book.Add(name, std::move(c));
  }
  for (int f = 0; f < 4; ++f) book.Add("Decor/Bird/" + std::to_string(f), Bird(f));
  book.Add("Decor/Train", Train(brush));
}

}  // namespace artgen
