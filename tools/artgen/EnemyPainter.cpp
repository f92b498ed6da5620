/*
 * Turns each enemy entry into one finished square picture: a figure over a backdrop. PaintEnemy
 * settles archetype, form, size and colours from the entry and from dice built on the enemy's
 * name, then calls the one form function that matches. Form functions share a Job and only add
 * shapes to the layers of its Parts; Parts::Merge then shades, inks and stacks them. The boss ring
 * comes after that merge because it follows the finished silhouette, and the backdrop is painted
 * separately before the figure is laid on it. Entries with an unknown archetype or form are logged
 * and yield an empty canvas, which Paint leaves out of the book.
 */
#include "artgen/EnemyPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen/Brush.h"
#include "artgen/Dice.h"
#include "artgen/FacePainter.h"
#include "engine/core/Log.h"

namespace artgen {

namespace {

// The picture's size and the drawing helpers in "48 units": forms are laid out as for a 48 pixel
// picture and U() scales their geometry to a boss's 64; single-pixel details are not scaled.
struct Stage {
  int S = 48;
  bool boss = false;
  // Integer division rounds down, so scaled sums can differ from a scaled total: at size 64, U(5)
  // is 6 and 2 * U(5) is 12, but U(10) is 13. Widths centred on Mid() are therefore written as 2 *
  // U(n), which keeps both halves equal.
  int U(int v) const { return v * S / 48; }
  // Mirrors a column about the picture's centre line; in a 48 picture column 2 maps to 45. It
  // takes an already scaled pixel, so the usual form is M(U(x)).
  int M(int x) const { return S - 1 - x; }
  // The size is even, so the centre line runs between Mid() - 1 and Mid(). Centred shapes hence
  // end at Mid() + n - 1, and the mirror of column 24 is 23.
  int Mid() const { return S / 2; }
};

struct Look {
  uint8_t main = Ash;    // body colour
  uint8_t accent = Red;  // trim, markings
  uint8_t eye = Red;     // eyes and lamps
};

// A figure assembled from parts, each shaded and inked on its own so parts read apart; the glow
// layer (eyes, lamps, flames) goes on last, neither shaded nor inked.
struct Parts {
  // The layers must have the size later given to Merge, since they are laid on the figure at 0, 0
  // without any offset.
  explicit Parts(int s) : back(s, s), mid(s, s), front(s, s), top(s, s), glow(s, s) {}
  Canvas back, mid, front, top, glow;

  // Layers are shaded and outlined in place, so a second call would shade and ink them again. The
  // stacking order is back, mid, front, top; a shape in a later layer hides what lies beneath it,
  // and shapes in the same layer share one outline.
  Canvas Merge(const Brush& b, int size) {
    Canvas figure(size, size);
    for (Canvas* layer : {&back, &mid, &front, &top}) {
      b.Shade(*layer);
      layer->Outline(Ink);
      figure.Blit(*layer, 0, 0);
    }
    // Glow goes on after the outlines so that one-pixel lamps and whiskers keep their exact colour
    // and don't gain a thick ink border.
    figure.Blit(glow, 0, 0);
    return figure;
  }
};

// Everything a form function needs, held by reference. It is valid only while the locals of
// PaintEnemy live, so don't store it. The parts are a non-const reference, which is why a const
// Job can still be drawn into.
struct Job {
  const Stage& st;
  const Look& lk;
  const Dice& d;
  const Brush& b;
  Parts& p;
  const Entry& e;
  int U(int v) const { return st.U(v); }
  int M(int x) const { return st.M(x); }
  uint8_t L(uint8_t c, int n = 1) const { return b.Lighter(c, n); }
  uint8_t D(uint8_t c, int n = 1) const { return b.Darker(c, n); }
};

// Symmetric helpers: draw on the left and mirror the same shape onto the right.
void PairEllipse(const Job& j, Canvas& c, int x0, int y0, int x1, int y1, uint8_t color) {
  c.FillEllipse(x0, y0, x1, y1, color);
  // Mirroring swaps left and right, so x1 gives the new left edge. In a 48 picture, columns 2 to
  // 15 become 32 to 45.
  c.FillEllipse(j.M(x1), y0, j.M(x0), y1, color);
}

void PairRect(const Job& j, Canvas& c, int x, int y, int w, int h, uint8_t color) {
  c.FillRect(x, y, w, h, color);
  // The mirrored rectangle starts at the image of the last column, not the first: x 15 with width
  // 4 covers 15 to 18 and its twin starts at M(18), which is 29.
  c.FillRect(j.M(x + w - 1), y, w, h, color);
}

void PairSet(const Job& j, Canvas& c, int x, int y, uint8_t color) {
  c.Set(x, y, color);
  c.Set(j.M(x), y, color);
}

void GlowEye(const Job& j, int cx, int cy, int r) {
  j.p.glow.FillCircle(cx, cy, r, j.lk.eye);
  // The highlight sits half a radius up and left on both eyes, so it isn't mirrored. With radius 1
  // the offset is 0 and the highlight replaces the centre pixel.
  j.p.glow.Set(cx - r / 2, cy - r / 2, j.L(j.lk.eye, 2));
}

// ---- robots -------------------------------------------------------------------------------------

void RobotHumanoid(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  Canvas& m = j.p.mid;
  Canvas& f = j.p.front;
  // Boxy shoulders and chest.
  m.FillRect(j.U(5), j.U(38), S - 2 * j.U(5), S, j.lk.main);
  PairEllipse(j, m, j.U(2), j.U(35), j.U(15), j.U(48), j.L(j.lk.main));
  m.FillRect(mid - j.U(8), j.U(40), 2 * j.U(8), j.U(8), j.D(j.lk.main));
  // Three chest lamps of a fixed 2 x 2 pixels; only their spacing grows with the picture. The
  // middle one takes the eye colour.
  for (int k = 0; k < 3; ++k)
    j.p.glow.FillRect(mid - j.U(6) + k * j.U(4), j.U(42), 2, 2, k == 1 ? j.lk.eye : Lime);
  // Ribbed neck.
  m.FillRect(mid - j.U(5), j.U(29), 2 * j.U(5), j.U(10), Steel);
  for (int y = j.U(30); y < j.U(38); y += 2) m.HLine(mid - j.U(5), mid + j.U(5) - 1, y, Slate);
  // Head: a riveted box with a visor and a grille.
  const int hx = mid - j.U(11), hy = j.U(7), hw = 2 * j.U(11), hh = j.U(23);
  f.FillRect(hx, hy, hw, hh, j.lk.main);
  // The two top corners are cut before Merge inks the layer, so the outline follows the notches
  // and the box looks rounded.
  f.Set(hx, hy, Clear);
  f.Set(hx + hw - 1, hy, Clear);
  PairRect(j, f, hx - j.U(3), hy + j.U(7), j.U(3), j.U(9), j.D(j.lk.main));
  f.FillRect(hx + 2, hy + j.U(6), hw - 4, j.U(7), Night);
  const int ey = hy + j.U(9);
  GlowEye(j, mid - j.U(5), ey, j.st.boss ? 3 : 2);
  // The second eye mirrors the first one's centre: column 19 gives 28 in a 48 picture. The radius
  // is picked by hand, 2 or 3, instead of being scaled.
  GlowEye(j, j.M(mid - j.U(5)), ey, j.st.boss ? 3 : 2);
  // Angry brow plates.
  f.Line(hx + 2, hy + j.U(4), mid - 3, hy + j.U(6), j.D(j.lk.main, 2));
  f.Line(j.M(hx + 2), hy + j.U(4), j.M(mid - 3), hy + j.U(6), j.D(j.lk.main, 2));
  f.FillRect(mid - j.U(6), hy + j.U(16), 2 * j.U(6), j.U(4), Ink);
  // Slats are one column wide with one column of ink between them; starting one column in keeps an
  // ink edge on the left.
  for (int x = mid - j.U(6) + 1; x < mid + j.U(6); x += 2)
    f.VLine(x, hy + j.U(16), hy + j.U(16) + j.U(4) - 1, Steel);
  for (int x : {hx + 1, hx + hw - 2}) {
    f.Set(x, hy + 1, j.L(j.lk.main, 2));
    f.Set(x, hy + hh - 2, j.L(j.lk.main, 2));
  }
  // Antenna.
  j.p.back.VLine(mid + j.U(6), hy - j.U(5), hy, Steel);
  // The lamp's centre falls on row 1 in both sizes, so with radius 1 it just touches the top edge.
  // Raising the antenna would cut it off.
  j.p.glow.FillCircle(mid + j.U(6), hy - j.U(6), 1, j.lk.eye);
}

void RobotDrone(const Job& j) {
  const int mid = j.st.Mid();
  Canvas& m = j.p.mid;
  // Rotor arms and blades.
  for (int side = 0; side < 2; ++side) {
    // Side 0 is the left arm and side 1 its mirror. x0 is where the arm meets the hull, x1 the
    // rotor hub.
    const int x0 = side ? j.M(j.U(14)) : j.U(14), x1 = side ? j.M(j.U(5)) : j.U(5);
    j.p.back.Line(x0, j.U(22), x1, j.U(10), Steel);
    j.p.back.Line(x0, j.U(23), x1, j.U(11), Steel);
    // The blades reach 6 units either side of a hub at column 5, so they start at column -1 and
    // are cut by the picture's edge.
    j.p.top.FillEllipse(x1 - j.U(6), j.U(8), x1 + j.U(6), j.U(10), Mist);
    j.p.top.FillRect(x1 - 1, j.U(9), 3, j.U(3), Ash);
  }
  m.FillEllipse(j.U(11), j.U(13), j.M(j.U(11)), j.U(37), j.lk.main);
  m.FillRect(j.U(11), j.U(24), j.st.S - 2 * j.U(11), 2, j.lk.accent);
  // One big lens.
  j.p.front.FillCircle(mid, j.U(25), j.U(7), Ink);
  // Nested circles of 7, 5 and 3 units make the lens: ink rim, dark glass, then the lit centre in
  // the glow layer.
  j.p.front.FillCircle(mid, j.U(25), j.U(5), Night);
  GlowEye(j, mid, j.U(25), j.U(3));
  // Guns under the hull.
  PairRect(j, j.p.front, j.U(15), j.U(35), j.U(4), j.U(7), Steel);
  PairSet(j, j.p.glow, j.U(16), j.U(42), j.lk.eye);
}

void RobotSentry(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  // Most of this ellipse hangs below the picture; only its upper curve shows, as a rounded base
  // behind the turret.
  j.p.back.FillEllipse(j.U(6), j.U(36), j.M(j.U(6)), S + j.U(10), Slate);
  Canvas& m = j.p.mid;
  m.FillRect(j.U(9), j.U(14), S - 2 * j.U(9), j.U(22), j.lk.main);
  // Hazard stripes along the base of the turret.
  for (int x = j.U(9); x < j.M(j.U(9)); ++x) {
    // Dividing x + y by 3 gives diagonal bands three pixels wide. Sums 45 to 47 give 15, odd, so
    // gold; 48 to 50 give 16, even, so ink.
    for (int y = j.U(31); y < j.U(36); ++y) m.Set(x, y, ((x + y) / 3) % 2 ? Gold : Ink);
  }
  m.FillRect(mid - j.U(12), j.U(19), 2 * j.U(12), j.U(4), Ink);
  j.p.glow.HLine(mid - j.U(11), mid + j.U(11) - 1, j.U(20), j.lk.eye);
  j.p.glow.HLine(mid - j.U(4), mid + j.U(4), j.U(21), j.L(j.lk.eye));
  // Twin barrels pointing out at the viewer's left.
  for (int k = 0; k < 2; ++k) {
    const int y = j.U(25) + k * j.U(5);
    j.p.front.FillRect(j.U(1), y, j.U(14), j.U(3), Steel);
    // The muzzle is one pixel taller than the barrel above and below. That extra pixel isn't
    // scaled.
    j.p.front.FillRect(j.U(1), y - 1, j.U(3), j.U(3) + 2, Ash);
  }
  // Sensor dish.
  j.p.back.FillEllipse(mid + j.U(3), j.U(6), mid + j.U(13), j.U(14), Fog);
  j.p.back.VLine(mid + j.U(8), j.U(10), j.U(15), Steel);
}

void RobotMech(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  const uint8_t hull = j.lk.main, plate = j.L(j.lk.main);
  // A squat armoured hull with a cockpit canopy, shoulder missile pods and heavy arms.
  j.p.back.FillRect(j.U(2), j.U(30), j.U(10), S, j.D(hull));
  // The right-hand block starts at the mirror of column 11, the last column of the left block, so
  // 2 to 11 becomes 36 to 45.
  j.p.back.FillRect(j.M(j.U(11)), j.U(30), j.U(10), S, j.D(hull));
  Canvas& m = j.p.mid;
  m.FillPolygon({{j.U(10), j.U(14)}, {j.M(j.U(10)), j.U(14)}, {j.M(j.U(6)), S}, {j.U(6), S}}, hull);
  m.FillRect(mid - j.U(10), j.U(36), 2 * j.U(10), j.U(4), j.lk.accent);
  for (int x = mid - j.U(10) + 1; x < mid + j.U(10); x += 3) m.Set(x, j.U(38), Ink);
  for (int side = 0; side < 2; ++side) {
    const int x = side ? j.M(j.U(14)) : j.U(1);
    j.p.front.FillRect(x, j.U(8), j.U(14), j.U(13), plate);
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < 3; ++c) {
        // Tubes are 3 units wide at a pitch of 4, which leaves a dark seam of hull plate between
        // neighbours, in two rows of three per pod.
        const int hx = x + j.U(2) + c * j.U(4), hy = j.U(10) + r * j.U(5);
        j.p.front.FillRect(hx, hy, j.U(3), j.U(3), Ink);
        j.p.glow.Set(hx + 1, hy + 1, c == 1 ? Red : Fog);
      }
    }
  }
  // The canopy is an ink ellipse with a navy one a unit smaller inside it, so the rim is part of
  // the drawing and doesn't depend on the layer's outline.
  j.p.front.FillEllipse(mid - j.U(9), j.U(16), mid + j.U(9) - 1, j.U(32), Ink);
  j.p.front.FillEllipse(mid - j.U(8), j.U(17), mid + j.U(8) - 1, j.U(31), Navy);
  j.p.glow.HLine(mid - j.U(6), mid + j.U(5), j.U(24), j.lk.eye);
  j.p.glow.HLine(mid - j.U(4), mid + j.U(3), j.U(25), j.D(j.lk.eye));
  j.p.glow.Set(mid - j.U(5), j.U(19), Ice);
  j.p.glow.Set(mid - j.U(4), j.U(18), Ice);
  // The forearms are in the top layer and overlap the darker blocks drawn in the back layer, which
  // remain visible as upper arms behind the hull.
  PairRect(j, j.p.top, j.U(3), j.U(34), j.U(8), j.U(14), plate);
  PairRect(j, j.p.top, j.U(4), j.U(44), j.U(6), j.U(4), Steel);
}

void RobotSpider(const Job& j) {
  const int mid = j.st.Mid();
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < 3; ++k) {
      // Each leg is hip (bx, by), knee (kx, ky) and foot (fx, fy). For the first left leg in a 48
      // picture that is (18, 26), (6, 14), (1, 40). The hips lie under the body ellipse of the mid
      // layer, so the joints there don't need to meet neatly.
      const int bx = mid + (side ? j.U(6) : -j.U(6)), by = j.U(26) + k * j.U(3);
      const int kx = side ? j.M(j.U(6) + k * j.U(2)) : j.U(6) + k * j.U(2), ky = j.U(14) + k * j.U(5);
      const int fx = side ? j.M(j.U(1) + k * j.U(4)) : j.U(1) + k * j.U(4), fy = j.U(40) + k * j.U(2);
      // Drawing each bone twice, one row apart, makes it two pixels thick.
      for (int t = 0; t < 2; ++t) {
        j.p.back.Line(bx, by + t, kx, ky + t, Steel);
        j.p.back.Line(kx, ky + t, fx, fy + t, Steel);
      }
      j.p.back.Set(kx, ky, Fog);
    }
  }
  j.p.mid.FillEllipse(mid - j.U(12), j.U(18), mid + j.U(12) - 1, j.U(38), j.lk.main);
  j.p.mid.FillEllipse(mid - j.U(8), j.U(14), mid + j.U(8) - 1, j.U(26), j.L(j.lk.main));
  for (int k = 0; k < 6; ++k) {
    // k % 3 is the column and k / 3 the row. The upper three eyes are 2 x 2 pixels, the lower
    // three single pixels shifted one column left.
    const int x = mid - j.U(6) + (k % 3) * j.U(6) - (k / 3), y = j.U(19) + (k / 3) * j.U(4);
    j.p.glow.FillRect(x, y, k / 3 ? 1 : 2, k / 3 ? 1 : 2, j.lk.eye);
  }
  j.p.front.FillPolygon({{mid - j.U(4), j.U(30)}, {mid - 1, j.U(30)}, {mid - j.U(2), j.U(36)}}, Fog);
  j.p.front.FillPolygon({{mid, j.U(30)}, {mid + j.U(3), j.U(30)}, {mid + j.U(1), j.U(36)}}, Fog);
}

void RobotWelder(const Job& j) {
  // The humanoid must be drawn first: the mask and torch then cover parts of it, and its whole
  // glow layer is thrown away below so that its eyes, chest lamps and antenna light don't shine
  // through the mask.
  RobotHumanoid(j);
  const int mid = j.st.Mid();
  // A welding mask over the face and a torch with its flame.
  j.p.glow = Canvas(j.st.S, j.st.S);
  // The mask covers the humanoid's visor exactly in width, columns 15 to 32 in a 48 picture, and
  // its rows 12 to 20 enclose the visor's 13 to 19. Moving one means moving the other.
  j.p.top.FillRect(mid - j.U(9), j.U(12), 2 * j.U(9), j.U(9), Night);
  j.p.top.FillRect(mid - j.U(7), j.U(14), 2 * j.U(7), j.U(4), Ink);
  j.p.glow.HLine(mid - j.U(6), mid + j.U(6) - 1, j.U(15), Amber);
  j.p.glow.HLine(mid - j.U(3), mid + j.U(3), j.U(16), Gold);
  const int tx = j.M(j.U(9));
  j.p.top.FillRect(tx - 2, j.U(26), j.U(4), j.U(20), Steel);
  j.p.top.FillRect(tx - 3, j.U(22), j.U(6), j.U(5), Ash);
  j.p.glow.FillPolygon(
      {{tx - 2, j.U(22)}, {tx + 2, j.U(22)}, {tx + 1, j.U(14)}, {tx, j.U(17)}, {tx - 1, j.U(13)}}, Gold);
  // The pale core comes after the gold flame in the same layer, so it must stay second and smaller
  // to leave a gold edge.
  j.p.glow.FillPolygon({{tx - 1, j.U(22)}, {tx + 1, j.U(22)}, {tx, j.U(18)}}, Butter);
  for (int k = 0; k < 6; ++k)
    j.p.glow.Set(tx - j.U(8) + j.d.Range(0, j.U(14)), j.U(12) + j.d.Range(0, j.U(12)), Butter);
}

void RobotOverseer(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  // Cables hanging from the head.
  for (int k = 0; k < 7; ++k) {
    const int x = j.U(9) + k * j.U(5);
    // Each cable shifts by -1, 0 or +1 columns every four rows, which makes it wavy. For cable 0,
    // rows 36 to 39 give -1, 40 to 43 give 0 and 44 to 47 give +1. Adding k puts neighbours out of
    // step.
    for (int y = j.U(34); y < S; ++y)
      j.p.back.FillRect(x + ((y / 4 + k) % 3) - 1, y, 2, 1, k % 2 ? Slate : Steel);
  }
  Canvas& m = j.p.mid;
  m.FillEllipse(j.U(4), j.U(6), j.M(j.U(4)), j.U(42), j.lk.main);
  m.FillRect(j.U(4), j.U(26), S - 2 * j.U(4), j.U(8), j.D(j.lk.main));
  // Crown of antennae.
  for (int k = 0; k < 5; ++k) {
    const int x = j.U(12) + k * j.U(6);
    const int h = k == 2 ? j.U(10) : j.U(6);
    j.p.back.VLine(x, j.U(8) - h, j.U(9), Steel);
    j.p.glow.Set(x, j.U(8) - h - 1, j.lk.eye);
  }
  // One great eye and four lesser ones.
  j.p.front.FillCircle(mid, j.U(20), j.U(9), Ink);
  j.p.front.FillCircle(mid, j.U(20), j.U(7), Night);
  j.p.glow.FillCircle(mid, j.U(20), j.U(5), j.D(j.lk.eye));
  j.p.glow.FillCircle(mid, j.U(20), j.U(3), j.lk.eye);
  j.p.glow.FillRect(mid - 1, j.U(18), 2, 2, White);
  for (int k = 0; k < 4; ++k) {
    // The first two small eyes sit at 10 and 13 units; the last two reuse those columns mirrored.
    // k % 2 picks the upper or lower row in both pairs.
    const int x = k < 2 ? j.U(10) + k * j.U(3) : j.M(j.U(10) + (k - 2) * j.U(3));
    const int y = j.U(14) + (k % 2) * j.U(8);
    j.p.front.FillCircle(x, y, 2, Ink);
    j.p.glow.Set(x, y, j.lk.eye);
  }
  // The step is odd, so x switches between even and odd and the lamps alternate in colour. An even
  // step would make them all alike.
  for (int x = j.U(8); x < j.M(j.U(8)); x += 3) j.p.glow.Set(x, j.U(30), x % 2 ? Cyan : j.lk.eye);
}

// ---- mutants ------------------------------------------------------------------------------------

void MutantBlob(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  Canvas& m = j.p.mid;
  m.FillEllipse(j.U(6), j.U(14), j.M(j.U(6)), S + j.U(6), j.lk.main);
  // The bumps go into the same layer and colour as the body, so they merge with it into one lumpy
  // outline instead of showing as separate circles.
  for (int k = 0; k < 6; ++k) {
    const int r = j.U(j.d.Range(5, 9));
    const int x = j.d.Range(j.U(8), j.M(j.U(8))), y = j.d.Range(j.U(12), j.U(30));
    m.FillCircle(x, y, r, j.lk.main);
  }
  // Drips.
  for (int k = 0; k < 4; ++k) {
    const int x = j.d.Range(j.U(8), j.M(j.U(8)));
    j.p.front.FillRect(x, j.U(40), 2, j.d.Range(3, 7), j.L(j.lk.main));
  }
  // A gaping mouth with teeth.
  j.p.front.FillEllipse(mid - j.U(9), j.U(31), mid + j.U(9) - 1, j.U(40), Ink);
  j.p.front.FillEllipse(mid - j.U(8), j.U(32), mid + j.U(8) - 1, j.U(39), Wine);
  // Lower teeth are shifted one column from the upper ones so the two rows interlock. The step and
  // tooth width are plain pixels, so a boss gets more teeth, not larger ones.
  for (int x = mid - j.U(7); x < mid + j.U(7); x += 3) {
    j.p.top.FillPolygon({{x, j.U(32)}, {x + 2, j.U(32)}, {x + 1, j.U(35)}}, Mist);
    j.p.top.FillPolygon({{x + 1, j.U(39)}, {x + 3, j.U(39)}, {x + 2, j.U(36)}}, Mist);
  }
  // Many eyes of many sizes.
  const int eyes = j.st.boss ? 9 : j.d.Range(4, 7);
  for (int k = 0; k < eyes; ++k) {
    // The first eye may roll a larger radius than the rest. Later eyes are drawn over earlier ones
    // where they meet, each with its own ink rim one pixel wider than the white.
    const int r = j.d.Range(1, k == 0 ? 5 : 4);
    const int x = j.d.Range(j.U(10), j.M(j.U(10))), y = j.d.Range(j.U(12), j.U(28));
    j.p.top.FillCircle(x, y, r + 1, Ink);
    j.p.top.FillCircle(x, y, r, White);
    // A white iris would vanish on the white eyeball, so ink replaces it. From radius 2 up the
    // pupil moves one pixel right; a radius 1 eye has no room for that and stays centred.
    j.p.top.FillCircle(x + (r > 1 ? 1 : 0), y, std::max(r / 2, 0), j.lk.eye == White ? Ink : j.lk.eye);
    j.p.top.Set(x + (r > 1 ? 1 : 0), y, Ink);
  }
  for (int k = 0; k < 5; ++k)
    j.p.glow.Set(j.d.Range(j.U(8), j.M(j.U(8))), j.d.Range(j.U(16), j.U(44)), j.L(j.lk.main, 2));
}

void MutantBrute(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  Canvas& m = j.p.mid;
  m.FillEllipse(j.U(3), j.U(20), j.M(j.U(3)), S + j.U(16), j.lk.main);
  // Small head sunk between the shoulders.
  j.p.front.FillEllipse(mid - j.U(7), j.U(12), mid + j.U(7) - 1, j.U(30), j.lk.main);
  j.p.front.FillRect(mid - j.U(6), j.U(25), 2 * j.U(6), j.U(5), j.L(j.lk.main));
  // Teeth start one unit above the jaw and are two pixels tall, so they stand up from the lower
  // lip like an underbite.
  for (int x = mid - j.U(5); x < mid + j.U(5); x += 2) j.p.top.FillRect(x, j.U(24), 1, 2, Mist);
  GlowEye(j, mid - j.U(3), j.U(19), 1);
  GlowEye(j, j.M(mid - j.U(3)), j.U(19), 1);
  j.p.top.HLine(mid - j.U(5), mid - 2, j.U(17), Ink);
  // Mirroring reverses the ends of the line, so they are swapped to keep the left end first: 25 to
  // 28 for a left brow of 19 to 22.
  j.p.top.HLine(j.M(mid - 2), j.M(mid - j.U(5)), j.U(17), Ink);
  // One swollen arm with bone spurs.
  const int side = j.d.Chance(50);
  const int ax = side ? j.M(j.U(9)) : j.U(9);
  j.p.top.FillEllipse(ax - j.U(8), j.U(22), ax + j.U(8), S + j.U(2), j.L(j.lk.main));
  for (int k = 0; k < 3; ++k) {
    const int y = j.U(25) + k * j.U(6);
    const int x = side ? ax + j.U(6) : ax - j.U(6);
    // Each spur has its base on the arm's outer side and its tip further out and slightly up. On
    // the left of a 48 picture the base is at column 3 and the tip at -2, so the edge cuts the
    // point.
    j.p.top.FillPolygon({{x, y}, {x, y + j.U(3)}, {x + (side ? j.U(5) : -j.U(5)), y - j.U(2)}}, Mist);
  }
  // Pustules.
  for (int k = 0; k < 5; ++k) {
    const int x = j.d.Range(j.U(6), j.M(j.U(6))), y = j.d.Range(j.U(32), j.U(46));
    // Pustules are in the glow layer, so they are neither shaded nor inked and lie over the arm as
    // well as the body.
    j.p.glow.FillRect(x, y, 2, 2, j.lk.accent);
    j.p.glow.Set(x, y, j.L(j.lk.accent));
  }
}

void MutantSpitter(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  j.p.back.FillRect(mid - j.U(6), j.U(30), 2 * j.U(6), S, j.D(j.lk.main));
  for (int y = j.U(32); y < S; y += 3) j.p.back.HLine(mid - j.U(6), mid + j.U(6) - 1, y, j.D(j.lk.main, 2));
  Canvas& m = j.p.mid;
  m.FillEllipse(j.U(7), j.U(8), j.M(j.U(7)), j.U(36), j.lk.main);
  // The maw fills the face.
  j.p.front.FillEllipse(mid - j.U(11), j.U(16), mid + j.U(11) - 1, j.U(35), Ink);
  // The throat is built from the outside in: ink lip, wine mouth, crimson tongue set low. Each
  // ellipse must be smaller than the one before to leave a ring visible.
  j.p.front.FillEllipse(mid - j.U(9), j.U(18), mid + j.U(9) - 1, j.U(33), Wine);
  j.p.front.FillEllipse(mid - j.U(5), j.U(24), mid + j.U(5) - 1, j.U(33), Crimson);
  for (int k = 0; k < 7; ++k) {
    const int x = mid - j.U(9) + k * j.U(3);
    j.p.top.FillPolygon({{x, j.U(18)}, {x + 2, j.U(18)}, {x + 1, j.U(22)}}, White);
    j.p.top.FillPolygon({{x + 1, j.U(33)}, {x + 3, j.U(33)}, {x + 2, j.U(29)}}, White);
  }
  // Goo.
  j.p.glow.FillRect(mid - j.U(2), j.U(33), 3, j.U(9), Lime);
  j.p.glow.FillCircle(mid - 1, j.U(43), 2, Lime);
  j.p.glow.Set(mid - 1, j.U(35), Mint);
  // Eyes on stalks.
  for (int k = 0; k < 3; ++k) {
    // The middle stalk stands 3 units higher than the outer two. (k - 1) * 2 leans the outer eyes
    // two pixels outwards, and the same offset must be used for stalk, eyeball and pupil.
    const int x = mid - j.U(8) + k * j.U(8), top = j.U(3) + (k == 1 ? 0 : j.U(3));
    j.p.back.Line(x, j.U(12), x + (k - 1) * 2, top + 2, j.D(j.lk.main));
    j.p.front.FillCircle(x + (k - 1) * 2, top, 2, White);
    j.p.front.Set(x + (k - 1) * 2, top, j.lk.eye);
  }
}

void MutantStalker(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  j.p.back.FillEllipse(j.U(8), j.U(36), j.M(j.U(8)), S + j.U(20), j.D(j.lk.main));
  for (int x = j.U(12); x < j.M(j.U(12)); x += 4) j.p.back.VLine(x, j.U(40), S, j.D(j.lk.main, 2));
  Canvas& m = j.p.mid;
  // A long skull swept up and back, with a ridge of spines.
  m.FillEllipse(mid - j.U(9), j.U(2), mid + j.U(9) - 1, j.U(38), j.lk.main);
  m.FillEllipse(mid - j.U(6), j.U(26), mid + j.U(6) - 1, j.U(42), j.lk.main);
  for (int k = 0; k < 4; ++k) {
    const int y = j.U(3) + k * j.U(4);
    // Spines are in the back layer and start near the centre line, so only what sticks out past
    // the skull on the right is seen.
    j.p.back.FillPolygon({{mid - 2, y + 3}, {mid + 1, y + 3}, {mid + j.U(7), y - j.U(3)}}, j.lk.accent);
  }
  for (int k = 0; k < 2; ++k) {
    const int y = j.U(22) + k * j.U(4), x = mid - j.U(6) + k;
    j.p.front.Line(x, y, x + j.U(3), y + 1, Ink);
    j.p.front.Line(j.M(x), y, j.M(x + j.U(3)), y + 1, Ink);
    j.p.glow.Set(x + 1, y, j.lk.eye);
    j.p.glow.Set(j.M(x + 1), y, j.lk.eye);
  }
  j.p.front.HLine(mid - j.U(3), mid + j.U(3) - 1, j.U(36), Ink);
  // The corner pixels sit one unit above the mouth line and just beyond its ends, which bends the
  // slit into a grin.
  PairSet(j, j.p.front, mid - j.U(4), j.U(35), Ink);
}

void MutantHumanoid(const Job& j) {
  // A human shape gone wrong: borrowed from the face painter, then changed.
  Entry e = j.e;
  // Hair, beard and look are forced even if the entry sets them, while skin below is only filled
  // in when absent. The changes go to a local copy, and they must be made before MakeFace reads
  // it.
  e.options["hair"] = "bald";
  e.options["beard"] = "none";
  e.options["look"] = "strong";
  if (e.options.count("skin") == 0) e.options["skin"] = j.d.Pick<const char*>({"green", "violet", "ice"});
  Face f = FacePainter::MakeFace(j.d, e, HeroClass::None);
  // These fields are set after MakeFace because it returns a complete face; set through the call's
  // result, they override whatever it chose.
  f.mouthW = 8;
  f.mouth = 3;
  f.brow = 1;
  f.iris = j.lk.eye;
  // The face is drawn at a fixed 48 x 48 in every case, so columns here are plain numbers around
  // 23 and 24 and don't go through U() or M().
  Canvas head(48, 48), body(48, 48);
  FacePainter::DrawHead(head, f);
  // Lumps on the skull.
  for (int k = 0; k < 3; ++k) {
    const int x = j.d.Range(24 - f.halfW + 2, 24 + f.halfW - 4), y = f.top + j.d.Range(-1, 3);
    head.FillEllipse(x - 2, y - 2, x + 2, y + 2, f.skin.base);
    head.Set(x - 1, y - 1, f.skin.light);
  }
  // Eyes come after the lumps so that a lump can't cover them.
  FacePainter::DrawEyes(head, f);
  // A third eye.
  head.FillRect(23, f.eyeY - 5, 2, 2, Ink);
  head.Set(23, f.eyeY - 4, j.lk.eye);
  head.Set(24, f.eyeY - 4, White);
  FacePainter::DrawNoseAndMouth(head, f);
  // The mouth takes rows my - 1 to my + 1, so its centre is kept at least three rows above the
  // chin. With a chin at 40 and a mouth at 39, my becomes 37 and the mouth ends at row 38.
  const int my = std::min(f.mouthY, f.chin - 3);
  head.FillRect(24 - 4, my - 1, 8, 3, Ink);
  // Upper teeth take the even columns and lower teeth the odd ones, so they interlock across the
  // ink row between them.
  for (int x = 20; x < 28; x += 2) head.Set(x, my - 1, Mist);
  for (int x = 21; x < 28; x += 2) head.Set(x, my + 1, Mist);
  // Veins.
  head.Line(24 - f.halfW + 1, f.top + 6, 24 - f.halfW + 4, f.eyeY - 3, f.skin.deep);
  head.Line(23 + f.halfW - 1, f.eyeY + 2, 23 + f.halfW - 3, f.chin - 3, f.skin.deep);
  FacePainter::DrawNeck(body, f);
  FacePainter::DrawTorso(body, f, j.lk.main);
  for (int k = 0; k < 4; ++k) body.FillRect(j.d.Range(6, 40), j.d.Range(40, 47), 2, 3, f.skin.shadow);
  // Both offsets are 0 for a normal enemy. For a boss of 64 they are 8 and 16: the unscaled figure
  // is centred and stands on the bottom edge.
  const int ox = (j.st.S - 48) / 2, oy = j.st.S - 48;
  j.p.mid.Blit(body, ox, oy);
  j.p.front.Blit(head, ox, oy);
}

// ---- beasts -------------------------------------------------------------------------------------

void BeastHound(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  const uint8_t fur = j.lk.main, pale = j.L(j.lk.main, 2);
  j.p.back.FillEllipse(j.U(4), j.U(30), j.M(j.U(4)), S + j.U(20), j.D(fur));
  Canvas& m = j.p.mid;
  // Ears.
  for (int side = 0; side < 2; ++side) {
    std::vector<Point> ear = {{j.U(9), j.U(20)}, {j.U(8), j.U(2)}, {j.U(20), j.U(12)}};
    if (side) {
      // Mirroring the corner points instead of writing a second list keeps both ears identical
      // when the shape is edited.
      for (Point& p : ear) p.x = j.M(p.x);
    }
    m.FillPolygon(ear, fur);
    std::vector<Point> inner = {{j.U(11), j.U(16)}, {j.U(10), j.U(6)}, {j.U(17), j.U(12)}};
    if (side) {
      for (Point& p : inner) p.x = j.M(p.x);
    }
    j.p.front.FillPolygon(inner, j.lk.accent);
  }
  // Head with cheek tufts and a long muzzle.
  m.FillEllipse(j.U(9), j.U(9), j.M(j.U(9)), j.U(34), fur);
  for (int k = 0; k < 3; ++k) {
    const int y = j.U(22) + k * j.U(3);
    // The tufts share the head's layer and colour, so they become spikes on its outline and get no
    // ink line of their own.
    m.FillPolygon({{j.U(10), y}, {j.U(4), y + j.U(3)}, {j.U(11), y + j.U(4)}}, fur);
    m.FillPolygon({{j.M(j.U(10)), y}, {j.M(j.U(4)), y + j.U(3)}, {j.M(j.U(11)), y + j.U(4)}}, fur);
  }
  j.p.front.FillEllipse(mid - j.U(7), j.U(22), mid + j.U(7) - 1, j.U(42), pale);
  j.p.front.FillRect(mid - j.U(3), j.U(14), 2 * j.U(3), j.U(10), pale);
  j.p.top.FillEllipse(mid - j.U(3), j.U(28), mid + j.U(3) - 1, j.U(32), Ink);
  j.p.top.Set(mid - j.U(2), j.U(28) + 1, Steel);
  j.p.top.VLine(mid, j.U(33), j.U(37), Ink);
  j.p.top.HLine(mid - j.U(5), mid + j.U(5), j.U(38), Ink);
  // Fangs.
  for (int s = -1; s <= 1; s += 2) {
    // The right fang is pulled back one column because of the even width: 20 and 27 mirror each
    // other in a 48 picture, 20 and 28 wouldn't.
    const int x = mid + s * j.U(4) - (s > 0 ? 1 : 0);
    j.p.top.FillPolygon({{x - 1, j.U(38)}, {x + 1, j.U(38)}, {x, j.U(42)}}, White);
  }
  // Slanted glowing eyes.
  for (int side = 0; side < 2; ++side) {
    const int x0 = side ? j.M(j.U(14)) : j.U(14), x1 = side ? j.M(j.U(19)) : j.U(19);
    j.p.top.Line(x0, j.U(19), x1, j.U(21), Ink);
    j.p.top.Line(x0, j.U(18), x1, j.U(20), Ink);
    // The glowing line starts one pixel in from the ink lines' outer end, which leaves a dark
    // corner to each eye. The sign flips because the right eye runs the other way.
    j.p.glow.Line(x0 + (side ? -1 : 1), j.U(20), x1, j.U(21), j.lk.eye);
  }
  if (j.st.boss) {
    // A cybernetic jaw plate and scars for the pack leader.
    j.p.top.FillRect(j.M(j.U(17)), j.U(24), j.U(6), j.U(8), Steel);
    j.p.top.Set(j.M(j.U(15)), j.U(26), Fog);
    j.p.top.Line(j.U(12), j.U(12), j.U(17), j.U(24), Crimson);
  }
}

void BeastRat(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  const uint8_t fur = j.lk.main;
  j.p.back.FillEllipse(j.U(6), j.U(32), j.M(j.U(6)), S + j.U(16), j.D(fur));
  // Big round ears, pink inside.
  PairEllipse(j, j.p.mid, j.U(3), j.U(3), j.U(18), j.U(18), fur);
  PairEllipse(j, j.p.front, j.U(6), j.U(6), j.U(15), j.U(15), Coral);
  // A head narrowing to a long pointed snout.
  j.p.mid.FillEllipse(j.U(11), j.U(9), j.M(j.U(11)), j.U(30), fur);
  // The snout is in the head's layer and colour, so head and snout read as one wedge. The lighter
  // ridge in front is narrower and stops one unit sooner, leaving fur visible around it.
  j.p.mid.FillPolygon({{j.U(12), j.U(22)}, {j.M(j.U(12)), j.U(22)}, {mid + 2, j.U(40)}, {mid - 3, j.U(40)}},
                      fur);
  j.p.front.FillPolygon(
      {{mid - j.U(5), j.U(27)}, {mid + j.U(5) - 1, j.U(27)}, {mid + 1, j.U(39)}, {mid - 2, j.U(39)}},
      j.L(fur));
  j.p.top.FillEllipse(mid - 2, j.U(38), mid + 1, j.U(41), Coral);
  j.p.top.Set(mid - 1, j.U(38), Peach);
  // Buck teeth.
  j.p.top.FillRect(mid - 2, j.U(42), 4, j.U(4), White);
  j.p.top.VLine(mid, j.U(42), j.U(42) + j.U(4) - 1, Fog);
  // Whiskers are in the glow layer since an ink outline would swamp a line one pixel wide. They
  // fan out because the outer ends are three rows apart and the inner ends two.
  for (int k = 0; k < 3; ++k) {
    j.p.glow.Line(mid - j.U(4), j.U(35) + k * 2, mid - j.U(15), j.U(31) + k * 3, Mist);
    j.p.glow.Line(mid + j.U(4) - 1, j.U(35) + k * 2, mid + j.U(15), j.U(31) + k * 3, Mist);
  }
  // Beady eyes.
  for (int side = 0; side < 2; ++side) {
    // The eye is a box three pixels wide drawn from its left column, so the mirrored one starts
    // two columns before the mirror: 18 to 20 becomes 27 to 29.
    const int x = side ? j.M(mid - j.U(6)) - 2 : mid - j.U(6);
    j.p.top.FillRect(x, j.U(19), 3, 3, Ink);
    j.p.glow.Set(x + 1, j.U(20), j.lk.eye);
    j.p.glow.Set(x, j.U(19), White);
  }
}

void BeastScorpion(const Job& j) {
  const int mid = j.st.Mid();
  const uint8_t shell = j.lk.main, light = j.L(j.lk.main);
  // The tail rises from the body's right, arches over the top and hangs its sting over the head.
  const int segments = 7;
  for (int k = 0; k < segments; ++k) {
    // The angle runs from -0.2 to 2.8 radians in steps of 0.5. In a 48 picture the first segment
    // lands at column 39, row 33, beside the body, and the last at column 10, row 24, where the
    // sting begins.
    const double a = -0.2 + k * (3.0 / (segments - 1));
    const int x = mid + static_cast<int>(std::lround(std::cos(a) * j.U(15)));
    const int y = j.U(22) - static_cast<int>(std::lround(std::sin(a) * j.U(17)));
    // The tail tapers by one pixel every two segments, with a floor of 2: at size 48 the radii are
    // 5, 5, 4, 4, 3, 3, 2.
    const int r = std::max(j.U(5) - k / 2, 2);
    j.p.back.FillCircle(x, y + j.U(8), r, k % 2 ? shell : light);
  }
  const int sx = mid - j.U(15), sy = j.U(24);
  j.p.mid.FillPolygon({{sx - 3, sy}, {sx + 3, sy}, {sx + j.U(3), sy + j.U(8)}}, Gold);
  j.p.glow.Set(sx + j.U(3), sy + j.U(8), Butter);
  // Body: plated segments.
  for (int k = 0; k < 3; ++k) {
    // Each plate starts 6 units lower and is two pixels narrower on both sides. Later plates
    // overlap the earlier ones, so the drawing order gives the look of stacked armour.
    j.p.mid.FillEllipse(mid - j.U(12) + k * 2, j.U(28) + k * j.U(6), mid + j.U(12) - 1 - k * 2,
                        j.U(37) + k * j.U(6), k % 2 ? shell : light);
  }
  // Two big pincers held up at the sides, each opened wide.
  for (int side = 0; side < 2; ++side) {
    // Mirrors a column only on the right-hand pass, so both pincers come from one set of numbers.
    auto X = [&](int x) { return side ? j.M(x) : x; };
    j.p.front.Line(X(j.U(13)), j.U(34), X(j.U(7)), j.U(26), shell);
    j.p.front.Line(X(j.U(14)), j.U(35), X(j.U(8)), j.U(27), shell);
    j.p.front.Line(X(j.U(12)), j.U(34), X(j.U(6)), j.U(26), shell);
    // After mirroring, the column that was left is on the right: 1 and 13 become 46 and 34. The
    // ellipse needs them in order, hence the min and max.
    const int cx0 = std::min(X(j.U(1)), X(j.U(13))), cx1 = std::max(X(j.U(1)), X(j.U(13)));
    j.p.top.FillEllipse(cx0, j.U(14), cx1, j.U(28), light);
    j.p.top.FillPolygon({{X(j.U(2)), j.U(17)}, {X(j.U(3)), j.U(3)}, {X(j.U(7)), j.U(16)}}, light);
    j.p.top.FillPolygon({{X(j.U(8)), j.U(16)}, {X(j.U(12)), j.U(5)}, {X(j.U(13)), j.U(18)}}, light);
  }
  for (int k = 0; k < 4; ++k) j.p.glow.Set(mid - j.U(3) + k * j.U(2), j.U(30) - (k % 2), j.lk.eye);
}

void BeastVulture(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  // Wings spread behind.
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < 5; ++k) {
      const int x = j.U(1) + k * j.U(3), y = j.U(10) + k * j.U(3);
      // All five feathers share the inner point (20, 36) in units, so they fan out from one root.
      // Each later feather lies over the one outside it, and the alternating shades keep them
      // apart.
      std::vector<Point> feather = {{x, y}, {x + j.U(6), y - j.U(2)}, {j.U(20), j.U(36)}, {x + j.U(2), S}};
      if (side) {
        for (Point& p : feather) p.x = j.M(p.x);
      }
      j.p.back.FillPolygon(feather, k % 2 ? j.lk.main : j.D(j.lk.main));
    }
  }
  // Feather ruff, bald neck and head.
  j.p.mid.FillEllipse(j.U(10), j.U(30), j.M(j.U(10)), S + j.U(8), Mist);
  // A row of small triangles with points upwards breaks the ruff's smooth top edge. They use the
  // ruff's layer and colour so the outline follows the points.
  for (int x = j.U(10); x < j.M(j.U(10)); x += 3)
    j.p.mid.FillPolygon({{x, j.U(32)}, {x + 3, j.U(32)}, {x + 1, j.U(28)}}, Mist);
  j.p.front.FillRect(mid - j.U(4), j.U(18), 2 * j.U(4), j.U(14), Coral);
  j.p.front.FillEllipse(mid - j.U(8), j.U(5), mid + j.U(8) - 1, j.U(24), Coral);
  // Hooked beak.
  j.p.top.FillPolygon({{mid - j.U(4), j.U(15)},
                       {mid + j.U(4) - 1, j.U(15)},
                       {mid + j.U(2), j.U(26)},
                       {mid, j.U(29)},
                       {mid - 1, j.U(25)}},
                      Butter);
  j.p.top.Set(mid - 1, j.U(18), Amber);
  j.p.top.FillRect(mid - j.U(6), j.U(11), 3, 2, Ink);
  j.p.top.FillRect(j.M(mid - j.U(6)) - 2, j.U(11), 3, 2, Ink);
  j.p.glow.Set(mid - j.U(6) + 1, j.U(11), j.lk.eye);
  // The pupil is the middle column of each three-pixel eye box: 19 in the box 18 to 20 and 28 in
  // the box 27 to 29.
  j.p.glow.Set(j.M(mid - j.U(6)) - 1, j.U(11), j.lk.eye);
}

void BeastSerpent(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  j.p.back.FillEllipse(j.U(2), j.U(36), j.M(j.U(2)), S + j.U(10), j.D(j.lk.main));
  j.p.back.FillEllipse(j.U(8), j.U(40), j.M(j.U(8)), S + j.U(4), j.lk.main);
  // The hood with its markings.
  j.p.mid.FillEllipse(j.U(5), j.U(6), j.M(j.U(5)), j.U(44), j.lk.main);
  j.p.front.FillEllipse(mid - j.U(8), j.U(20), mid + j.U(8) - 1, j.U(42), j.L(j.lk.main, 2));
  // Belly lines get one pixel shorter at both ends as they go down, following the narrowing hood.
  for (int k = 0; k < 3; ++k)
    j.p.front.HLine(mid - j.U(6) + k, mid + j.U(6) - 1 - k, j.U(28) + k * j.U(4), j.lk.main);
  PairEllipse(j, j.p.front, j.U(9), j.U(16), j.U(15), j.U(24), j.lk.accent);
  // Head.
  j.p.top.FillEllipse(mid - j.U(7), j.U(4), mid + j.U(7) - 1, j.U(20), j.D(j.lk.main));
  // The snake's eyes are a fixed gold with an ink slit down the middle column; the look's eye
  // colour isn't read in this form.
  j.p.top.FillRect(mid - j.U(5), j.U(8), 3, 2, Gold);
  j.p.top.FillRect(j.M(mid - j.U(5)) - 2, j.U(8), 3, 2, Gold);
  j.p.top.VLine(mid - j.U(5) + 1, j.U(8), j.U(9), Ink);
  j.p.top.VLine(j.M(mid - j.U(5)) - 1, j.U(8), j.U(9), Ink);
  j.p.top.HLine(mid - j.U(4), mid + j.U(4) - 1, j.U(16), Ink);
  j.p.top.Set(mid - j.U(3), j.U(17), White);
  j.p.top.Set(mid + j.U(3) - 1, j.U(17), White);
  j.p.glow.VLine(mid, j.U(20), j.U(25), Red);
  // The two pixels on either side of the stem, one unit past its end, make the fork of the tongue.
  j.p.glow.Set(mid - 1, j.U(26), Red);
  j.p.glow.Set(mid + 1, j.U(26), Red);
}

void BeastHornet(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  PairEllipse(j, j.p.back, j.U(0), j.U(6), j.U(18), j.U(30), Ice);
  j.p.back.Replace(Ice, Ice);
  for (int y = 0; y < S; ++y) {
    for (int x = 0; x < S; ++x) {
      // Wings are first filled solid, then each ice pixel is set again at strength 150 to make
      // them translucent. The test is by colour, so this has to run while the back layer holds
      // nothing but wings.
      if (j.p.back.At(x, y) == Ice) j.p.back.Set(x, y, Ice, 150);
    }
  }
  // Striped thorax.
  j.p.mid.FillEllipse(mid - j.U(10), j.U(30), mid + j.U(10) - 1, S + j.U(10), Gold);
  for (int y = j.U(34); y < S; y += j.U(5)) j.p.mid.FillRect(0, y, S, j.U(2), Ink);
  // Head, compound eyes and mandibles.
  j.p.front.FillEllipse(mid - j.U(11), j.U(10), mid + j.U(11) - 1, j.U(34), j.lk.main);
  for (int side = 0; side < 2; ++side) {
    const int x0 = side ? j.M(j.U(22)) : j.U(13), x1 = side ? j.M(j.U(13)) : j.U(22);
    j.p.top.FillEllipse(x0 - j.U(1), j.U(12), x1 - j.U(1), j.U(28), j.lk.eye);
    for (int y = j.U(14); y < j.U(27); y += 2) {
      // Facets are darker dots on every second row and column, shifted by one on alternate rows: y
      // 14 gives shift 1, y 16 gives 0.
      for (int x = x0; x < x1 - 1; x += 2) j.p.top.Set(x + (y / 2) % 2, y, j.D(j.lk.eye));
    }
    j.p.top.Set(x0 + 1, j.U(14), White);
  }
  j.p.top.FillPolygon({{mid - j.U(6), j.U(32)}, {mid - 1, j.U(32)}, {mid - j.U(2), j.U(39)}}, Amber);
  j.p.top.FillPolygon({{mid, j.U(32)}, {mid + j.U(6) - 1, j.U(32)}, {mid + j.U(1), j.U(39)}}, Amber);
  // The antennae are in the mid layer, so their lower ends disappear behind the head.
  j.p.mid.Line(mid - j.U(4), j.U(11), mid - j.U(10), j.U(1), Ink);
  j.p.mid.Line(j.M(mid - j.U(4)), j.U(11), j.M(mid - j.U(10)), j.U(1), Ink);
}

// ---- gangs --------------------------------------------------------------------------------------

void GasMask(Canvas& c, const Face& f, uint8_t rubber) {
  // The mask starts three rows below the eyes and ends one row below the chin, so it hides nose
  // and mouth. All measures come from the face, in the fixed 48 pixel frame, so it fits any head
  // width.
  const int y = f.eyeY + 3;
  c.FillEllipse(24 - f.halfW + 1, y, 23 + f.halfW - 1, f.chin + 1, rubber);
  c.FillCircle(24 - f.halfW + 2, f.chin - 1, 3, Steel);
  c.FillCircle(23 + f.halfW - 2, f.chin - 1, 3, Steel);
  c.FillCircle(24 - f.halfW + 2, f.chin - 1, 1, Ink);
  c.FillCircle(23 + f.halfW - 2, f.chin - 1, 1, Ink);
  c.FillRect(22, y + 2, 4, 3, Ink);
}

void Gang(const Job& j, const std::string& form) {
  Entry e = j.e;
  // Gives the form's default only where the entry says nothing, so options written in the data
  // win. It works on the local copy and must run before MakeFace, which reads the result.
  auto pin = [&](const char* key, const char* value) {
    if (e.options.count(key) == 0) e.options[key] = value;
  };
  pin("look", j.d.Chance(70) ? "strong" : "soft");
  if (form == "thug") pin("hair", j.d.Pick<const char*>({"bald", "buzz", "crop"}));
  if (form == "punk") pin("hair", "mohawk");
  if (form == "punk") pin("hairColor", j.d.Pick<const char*>({"magenta", "lime", "cyan", "red"}));
  if (form == "kingpin") {
    pin("hair", "side");
    pin("hairColor", "night");
    pin("look", "strong");
    pin("mark", "scar");
    pin("beard", "none");
  }
  if (form == "warlord") {
    pin("hair", "mohawk");
    pin("hairColor", "red");
    pin("mark", "paint");
  }
  if (form == "raider") pin("hair", j.d.Pick<const char*>({"long", "afro", "spiky"}));
  Face f = FacePainter::MakeFace(j.d, e, HeroClass::None);
  f.brow = 1;
  f.mouth = form == "kingpin" ? 2 : j.d.Pick({0, 3, 3});
  // A half-width of 23 around the centre takes a boss's shoulders almost to both edges of the 48
  // pixel bust.
  f.shoulderHalf = j.st.boss ? 23 : f.shoulderHalf;
  if (j.d.Chance(30) || form == "warlord") f.iris = j.lk.eye;

  // Separate canvases let each part be drawn in any order and still stack properly at the end.
  // They stay at 48 for a boss too, so code here must use 47 - x and not the Job's M().
  Canvas back(48, 48), body(48, 48), head(48, 48), hair(48, 48), gear(48, 48);
  FacePainter::DrawHead(head, f);
  FacePainter::DrawEyes(head, f);
  FacePainter::DrawNoseAndMouth(head, f);
  FacePainter::DrawBeard(head, f);
  FacePainter::DrawMark(head, f, j.d);
  FacePainter::DrawNeck(body, f);
  bool hairShown = true;
  const uint8_t cloth = j.lk.main;
  if (form == "thug") {
    FacePainter::DrawTorso(body, f, f.skin.base);
    body.FillRect(24 - 9, 39, 18, 9, Mist);
    // Skin over the top rows of the vest cuts its neckline; the torso beneath was painted in skin
    // colour so that the arms look bare.
    body.FillRect(24 - 5, 38, 10, 2, f.skin.base);
    for (int k = 0; k < 3; ++k) body.Set(18 + k * 5, 43 + (k % 2), Fog);
    gear.HLine(24 - f.neckHalf - 1, 23 + f.neckHalf + 1, 39, Gold);
    gear.Set(23, 40, Gold);
    gear.Set(24, 40, Gold);
    body.FillRect(6, 41, 4, 3, Blue);
  } else if (form == "punk") {
    FacePainter::DrawTorso(body, f, Night);
    body.FillPolygon({{20, 38}, {27, 38}, {24, 47}, {23, 47}}, j.lk.accent);
    for (int side = 0; side < 2; ++side) {
      for (int k = 0; k < 4; ++k) {
        const int x = 8 + k * 3;
        const int xx = side ? 47 - x : x;
        gear.FillPolygon({{xx - 1, 40 - (k % 2)}, {xx + 1, 40 - (k % 2)}, {xx, 36 - (k % 2)}}, Fog);
      }
    }
    head.Set(24 + f.halfW, f.eyeY + 2, Fog);
    head.Set(23 - f.eyeGap - f.eyeW, f.eyeY - 3, Fog);
  } else if (form == "enforcer") {
    FacePainter::DrawTorso(body, f, cloth);
    body.FillRect(16, 40, 16, 8, j.D(cloth));
    body.FillPolygon({{22, 41}, {25, 41}, {25, 44}, {23, 45}, {22, 44}}, Gold);
    // Riot helmet, visor down.
    gear.FillEllipse(24 - f.halfW - 2, f.top - 3, 23 + f.halfW + 2, f.eyeY + 8, cloth);
    // Cuts the visor opening out of the helmet so that the next loop can fill it with translucent
    // night; without the cut the eyes would stay hidden behind solid helmet cloth.
    gear.FillRect(24 - f.halfW - 1, f.eyeY - 3, 2 * f.halfW + 2, 7, Clear);
    for (int y = f.eyeY - 3; y <= f.eyeY + 3; ++y) gear.HLine(24 - f.halfW, 23 + f.halfW, y, Night, 210);
    gear.HLine(24 - f.halfW, 23 + f.halfW, f.eyeY - 3, Steel);
    // Comes after the visor because the mask's top row overlaps the visor's lowest one.
    GasMask(gear, f, Slate);
    hairShown = false;
  } else if (form == "sniper") {
    FacePainter::DrawTorso(body, f, cloth);
    back.FillRect(31, 8, 3, 32, Steel);
    back.FillRect(30, 6, 5, 4, Ash);
    gear.FillEllipse(24 - f.halfW - 3, f.top - 4, 23 + f.halfW + 3, f.chin + 9, cloth);
    for (int y = f.top + 1; y <= f.chin + 3; ++y) {
      // The opening follows the head's own width, one pixel narrower on each side so the hood
      // overlaps the skin. Rows below the chin reuse the chin's width, and the floor of 2 keeps
      // the opening from closing.
      const int hw = std::max(FacePainter::HeadHalf(f, std::min(y, f.chin)) - 1, 2);
      gear.HLine(24 - hw, 23 + hw, y, Clear);
    }
    for (int y = f.eyeY + 3; y <= f.chin + 3; ++y) {
      // The scarf is one pixel wider than the head on each side, so it wraps over the jaw and
      // closes the lower part of the opening just cut.
      const int hw = FacePainter::HeadHalf(f, std::min(y, f.chin)) + 1;
      gear.HLine(24 - hw, 23 + hw, y, j.D(cloth));
    }
    for (int side = 0; side < 2; ++side) {
      const int cx = side ? 27 : 20;
      gear.FillEllipse(cx - 3, f.eyeY - 2, cx + 3, f.eyeY + 3, Ink);
      gear.FillEllipse(cx - 2, f.eyeY - 1, cx + 2, f.eyeY + 2, j.lk.eye);
    }
    // The hood replaces the hair; drawn as well, hair would show outside the cloth.
    hairShown = false;
  } else if (form == "raider") {
    FacePainter::DrawTorso(body, f, cloth);
    gear.FillEllipse(2, 35, 16, 47, Steel);
    gear.FillPolygon({{4, 37}, {6, 30}, {8, 37}}, Fog);
    gear.FillPolygon({{10, 36}, {12, 29}, {14, 36}}, Fog);
    GasMask(gear, f, Ash);
    for (int side = 0; side < 2; ++side) {
      const int cx = side ? 27 : 20;
      gear.FillEllipse(cx - 3, f.eyeY - 2, cx + 2, f.eyeY + 2, Brown);
      gear.FillEllipse(cx - 2, f.eyeY - 1, cx + 1, f.eyeY + 1, Gold);
    }
  } else if (form == "kingpin") {
    FacePainter::DrawTorso(body, f, Night);
    body.FillPolygon({{19, 38}, {28, 38}, {25, 47}, {22, 47}}, Wine);
    body.FillPolygon({{22, 38}, {25, 38}, {24, 47}, {23, 47}}, j.lk.accent);
    body.Line(19, 38, 14, 47, Slate);
    body.Line(28, 38, 33, 47, Slate);
    gear.Line(16, 38, 23, 44, Gold);
    gear.Line(31, 38, 24, 44, Gold);
    // The cyber arm's shoulder.
    gear.FillEllipse(33, 37, 47, 47, Steel);
    gear.HLine(35, 45, 41, Fog);
    gear.Set(39, 44, j.lk.eye);
    // A cigar with its smoke.
    const int my = std::min(f.mouthY, f.chin - 3);
    gear.FillRect(26, my, 7, 2, Brown);
    gear.Set(33, my, Red);
    gear.Set(33, my + 1, Gold);
    // Smoke rises as four separate pixels, each one column right and two rows up from the last,
    // partly transparent.
    for (int k = 0; k < 4; ++k) gear.Set(34 + k, my - 2 - k * 2, Fog, 160);
  } else if (form == "warlord") {
    FacePainter::DrawTorso(body, f, Steel);
    body.FillCircle(24, 44, 3, Mist);
    body.Set(23, 44, Ink);
    body.Set(25, 44, Ink);
    for (int side = 0; side < 2; ++side) {
      const int x = side ? 36 : 2;
      gear.FillEllipse(x, 34, x + 11, 47, j.lk.accent);
      for (int k = 0; k < 3; ++k) {
        const int sx = x + 2 + k * 3;
        // Spikes lean away from the neck: the tip shifts one column left on the left shoulder and
        // right on the right one.
        gear.FillPolygon({{sx - 1, 36}, {sx + 1, 36}, {sx + (side ? 1 : -1), 28 + k}}, Mist);
      }
    }
    GasMask(gear, f, Slate);
  }
  if (hairShown) {
    FacePainter::DrawHairBack(back, f, j.d);
    FacePainter::DrawHairFront(hair, f, j.d);
  }
  // Faces stay 48 pixels tall; a boss's picture frames them lower and wider.
  const int ox = (j.st.S - 48) / 2, oy = j.st.S - 48;
  if (j.st.boss) {
    // The bust covers only the middle 48 columns of a 64 picture. This wide mantle fills the
    // eight-pixel margins at the bottom, and is drawn before the back canvas so that hair lies
    // over it.
    j.p.back.FillEllipse(0, j.st.S - 18, j.st.S - 1, j.st.S + 20, form == "kingpin" ? Night : j.lk.accent);
  }
  j.p.back.Blit(back, ox, oy);
  j.p.mid.Blit(body, ox, oy);
  j.p.front.Blit(head, ox, oy);
  // Head and hair share the front layer, so they are outlined as one shape. Hair must follow the
  // head or the scalp would cover it.
  j.p.front.Blit(hair, ox, oy);
  j.p.top.Blit(gear, ox, oy);
}

// ---- the phantom ----------------------------------------------------------------------------------

void Phantom(const Job& j) {
  const int S = j.st.S, mid = j.st.Mid();
  // A cloak that thins into smoke towards the bottom.
  Canvas cloak(S, S);
  cloak.FillPolygon({{mid, j.U(2)}, {j.M(j.U(8)), j.U(14)}, {j.M(j.U(2)), S}, {j.U(2), S}, {j.U(8), j.U(14)}},
                    j.lk.main);
  cloak.FillEllipse(j.U(10), j.U(2), j.M(j.U(10)), j.U(30), j.lk.main);
  for (int y = j.U(34); y < S; ++y) {
    for (int x = 0; x < S; ++x) {
      if (!cloak.Filled(x, y)) continue;
      // Fade grows from 0 at row 34 units to 236 in the last row of a 48 picture.
      const int fade = (y - j.U(34)) * 255 / std::max(S - j.U(34), 1);
      // The left side is a fixed scatter of seven values from 0 to 240, so holes repeat exactly
      // without dice. At row 41 fade is 127 and four of the seven values are erased; in the bottom
      // row six are, leaving only wisps.
      if (((x * 3 + y * 5) % 7) * 40 < fade) cloak.Set(x, y, Clear);
    }
  }
  // Cuts evenly spaced notches into the hem. It is done on the separate cloak canvas, before the
  // blit, so Merge inks around notches and holes alike.
  for (int x = j.U(6); x < j.M(j.U(6)); x += j.U(5)) cloak.FillRect(x, S - j.U(6), j.U(2), j.U(6), Clear);
  j.p.mid.Blit(cloak, 0, 0);
  // The dark of the hood and the pale mask.
  j.p.front.FillEllipse(mid - j.U(10), j.U(9), mid + j.U(10) - 1, j.U(33), Ink);
  j.p.top.FillEllipse(mid - j.U(7), j.U(11), mid + j.U(7) - 1, j.U(31), Mist);
  j.p.top.FillEllipse(mid - j.U(6), j.U(17), mid - j.U(1), j.U(21), Ink);
  j.p.top.FillEllipse(mid + j.U(1) - 1, j.U(17), mid + j.U(6) - 1, j.U(21), Ink);
  j.p.top.Line(mid + j.U(2), j.U(11), mid - 1, j.U(16), Fog);
  j.p.top.Line(mid - 1, j.U(16), mid + 1, j.U(19), Fog);
  j.p.top.HLine(mid - j.U(2), mid + j.U(2) - 1, j.U(27), Fog);
  GlowEye(j, mid - j.U(4), j.U(19), 1);
  GlowEye(j, mid + j.U(4) - 1, j.U(19), 1);
  // Spirit flames circling.
  for (int k = 0; k < 6; ++k) {
    // 1.047 is close to a sixth of a full turn, so six flames go round evenly; 0.3 tilts the ring.
    // The first lands 18 columns right of the centre and 4 rows below its middle in a 48 picture.
    const double a = k * 1.047 + 0.3;
    const int x = mid + static_cast<int>(std::lround(std::cos(a) * j.U(19)));
    const int y = j.U(24) + static_cast<int>(std::lround(std::sin(a) * j.U(15)));
    j.p.glow.FillPolygon({{x - 2, y + 2}, {x + 2, y + 2}, {x, y - 4}}, j.lk.eye, 200);
    j.p.glow.Set(x, y, White, 220);
  }
}

// ---- backdrops and the boss's aura ---------------------------------------------------------------

void Backdrop(Canvas& c, const Stage& st, const std::string& archetype, const Dice& d, uint8_t aura) {
  const int S = st.S;
  if (archetype == "gang") {
    c.GradientV(0, 0, S, S, {Night, Wine, Wine});
    for (int y = 2; y < S; y += 6) {
      c.HLine(0, S - 1, y, Umber);
      // Brick courses are six rows high with joints every ten columns. Every other course starts
      // at column 5 instead of 0, so the joints are staggered.
      for (int x = (y / 6) % 2 * 5; x < S; x += 10) c.VLine(x, y, y + 5, Umber);
    }
    // A sprayed tag on the bricks, kept thin and dark so it stays behind the figure.
    const uint8_t paint = d.Pick<uint8_t>({Violet, Teal, Crimson});
    int tx = d.Range(2, 8), ty = d.Range(4, 12);
    for (int k = 0; k < 5; ++k) {
      // Each stroke starts where the last one ended and moves right, going down on even k and up
      // on odd, which gives a connected zigzag.
      const int nx = tx + d.Range(2, 5), ny = ty + (k % 2 ? -d.Range(2, 5) : d.Range(2, 5));
      c.Line(tx, ty, nx, ny, paint);
      tx = nx;
      ty = ny;
    }
  } else if (archetype == "robot") {
    c.GradientV(0, 0, S, S, {Night, Navy, Slate});
    for (int k = 4; k < S; k += 8) {
      c.VLine(k, 0, S, Navy);
      c.HLine(0, S, k, Navy);
    }
    for (int x = 0; x < S; ++x) {
      for (int y = S - 5; y < S; ++y) c.Set(x, y, ((x + y) / 3) % 2 ? Gold : Ink);
    }
  } else if (archetype == "mutant") {
    c.GradientV(0, 0, S, S, {Plum, Forest, Forest, Green});
    for (int k = 0; k < 10; ++k) {
      const int x = d.Range(2, S - 2), y = d.Range(2, S - 2), r = d.Range(1, 4);
      c.Ellipse(x - r, y - r, x + r, y + r, Lime);
    }
  } else if (archetype == "beast") {
    c.GradientV(0, 0, S, S, {Umber, Rust, Rust});
    // The scratches run 12 columns to the left as they go down, so starting in the right half
    // keeps their lower ends inside the picture.
    const int x0 = d.Range(S / 2, S - 8);
    for (int k = 0; k < 3; ++k) {
      c.Line(x0 + k * 4, 2, x0 + k * 4 - 12, 22, Wine);
      c.Line(x0 + k * 4 + 1, 2, x0 + k * 4 - 11, 22, Wine);
    }
  } else {
    // Only the phantom gets here, as PaintEnemy turns away unknown archetypes beforehand.
    c.GradientV(0, 0, S, S, {Ink, Night, Plum});
    for (int k = 0; k < 14; ++k) c.Set(d.Range(0, S), d.Range(0, S), k % 3 ? Steel : Mist);
  }
  if (st.boss) {
    // Rays from behind the boss.
    Canvas rays(S, S);
    for (int k = 0; k < 12; ++k) {
      // 0.5236 is about a twelfth of a turn. A ray spans 0.13 to either side, 0.26 in all, so rays
      // and gaps are about equally wide.
      const double a = k * 0.5236, w = 0.13;
      const int cx = S / 2, cy = S / 2;
      // The outer corners lie a full picture size from the centre, beyond the picture's own
      // corners, so each ray runs to the edge without a visible end.
      rays.FillPolygon({{cx, cy},
                        {cx + static_cast<int>(std::lround(std::cos(a - w) * S)),
                         cy + static_cast<int>(std::lround(std::sin(a - w) * S))},
                        {cx + static_cast<int>(std::lround(std::cos(a + w) * S)),
                         cy + static_cast<int>(std::lround(std::sin(a + w) * S))}},
                       aura, 70);
    }
    c.Blit(rays, 0, 0);
  }
  Canvas vignette(S, S);
  for (int y = 0; y < S; ++y) {
    for (int x = 0; x < S; ++x) {
      const int edge = std::min({x, y, S - 1 - x, S - 1 - y});
      // The frame darkens in three steps: strength 110 on the border pixels, then 80, then 50.
      if (edge < 3) vignette.Set(x, y, Ink, static_cast<uint8_t>(110 - edge * 30));
    }
  }
  c.Blit(vignette, 0, 0);
}

// A second ring of colour outside the ink outline, and sparks, mark a boss.
void Aura(Canvas& figure, uint8_t color) {
  Canvas ring = figure;
  // Outlining a copy finds the ring of pixels just outside the figure. Only those are taken over,
  // so the figure's own pixels remain untouched; the figure must already have its ink outline.
  ring.Outline(color);
  for (int y = 0; y < ring.Height(); ++y) {
    for (int x = 0; x < ring.Width(); ++x) {
      if (!figure.Filled(x, y) && ring.Filled(x, y)) figure.Set(x, y, color, 200);
    }
  }
}

// An empty list means an unknown archetype. The lists are static, so the returned reference stays
// valid. They hold only what the dice may choose: kingpin, warlord and overseer are left out and
// must be named in the entry. A new form needs a name here and a drawing call in PaintEnemy or a
// branch in Gang.
const std::vector<std::string>& Forms(const std::string& archetype) {
  static const std::vector<std::string> kGang = {"thug", "punk", "enforcer", "sniper", "raider"};
  static const std::vector<std::string> kRobot = {"humanoid", "drone", "sentry", "mech", "spider", "welder"};
  static const std::vector<std::string> kMutant = {"mutant", "blob", "brute", "spitter", "stalker"};
  static const std::vector<std::string> kBeast = {"hound", "rat", "scorpion", "vulture", "serpent", "hornet"};
  static const std::vector<std::string> kPhantom = {"phantom"};
  static const std::vector<std::string> kNone;
  if (archetype == "gang") return kGang;
  if (archetype == "robot") return kRobot;
  if (archetype == "mutant") return kMutant;
  if (archetype == "beast") return kBeast;
  if (archetype == "phantom") return kPhantom;
  return kNone;
}

// Rolls the colours in the order main, accent, eye; braces guarantee that left-to-right order.
// Some forms then replace the main colour, and a phantom uses no dice at all.
Look LookFor(const std::string& archetype, const std::string& form, const Dice& d) {
  Look lk;
  if (archetype == "gang") {
    lk = {d.Pick<uint8_t>({Slate, Navy, Wine, Forest, Umber, Steel}),
          d.Pick<uint8_t>({Red, Magenta, Gold, Cyan}), d.Pick<uint8_t>({Red, Gold, Magenta})};
  } else if (archetype == "robot") {
    // Red is listed twice among the eye colours and so fills two of the four places.
    lk = {d.Pick<uint8_t>({Ash, Steel, Fog, Amber, Teal}), d.Pick<uint8_t>({Gold, Red, Cyan}),
          d.Pick<uint8_t>({Red, Red, Magenta, Gold})};
    if (form == "humanoid") lk.main = Ash;
  } else if (archetype == "mutant") {
    lk = {d.Pick<uint8_t>({Lime, Green, Violet, Coral, Teal}), d.Pick<uint8_t>({Gold, Lime, Magenta}),
          d.Pick<uint8_t>({Red, Gold, Magenta, White})};
  } else if (archetype == "beast") {
    lk = {d.Pick<uint8_t>({Brown, Umber, Ash, Steel, Rust, Tan}), d.Pick<uint8_t>({Coral, Crimson, Tan}),
          d.Pick<uint8_t>({Gold, Red, Lime})};
    if (form == "rat") lk.main = d.Pick<uint8_t>({Ash, Steel, Brown});
    if (form == "scorpion") lk.main = d.Pick<uint8_t>({Amber, Crimson, Rust});
    if (form == "serpent") lk.main = d.Pick<uint8_t>({Green, Teal, Gold});
    if (form == "hornet") lk.main = d.Pick<uint8_t>({Amber, Umber, Crimson});
  } else {
    lk = {Slate, Violet, Cyan};
  }
  return lk;
}

}  // namespace

Canvas EnemyPainter::PaintEnemy(const ArtData& data, const Entry& entry) {
  const std::string& name = entry.Word(0);
  const std::string& archetype = entry.Word(1);
  const std::vector<std::string>& forms = Forms(archetype);
  if (forms.empty()) {
    engine::Log::Error(entry.origin, ":", entry.line, ": unknown archetype \"", archetype, "\" for ", name,
                       " (gang, robot, mutant, beast or phantom)");
    return Canvas();
  }
  const Dice dice(name);
  // The dice is rolled even if the entry names a form, because the default is an argument of the
  // call. The list can't be empty here, thanks to the return above.
  const std::string form = entry.Option("form", dice.Pick(forms));
  const bool known = std::find(forms.begin(), forms.end(), form) != forms.end() ||
                     (archetype == "gang" && (form == "kingpin" || form == "warlord")) ||
                     (archetype == "robot" && form == "overseer");
  if (!known) {
    engine::Log::Error(entry.origin, ":", entry.line, ": ", archetype, " has no form \"", form, "\" (", name,
                       ")");
    return Canvas();
  }
  Stage st;
  st.boss = entry.Has("boss");
  // The size must be settled before Parts is built and before any form function runs, as both take
  // it from the stage.
  st.S = st.boss ? kBossSize : kSize;
  Look lk = LookFor(archetype, form, dice);
  // Colours named in the entry replace the rolled ones and also the per-form choices in LookFor. A
  // lookup that gives Clear leaves the rolled colour in place.
  if (Palette::Find(entry.Option("color")) != Clear) lk.main = Palette::Find(entry.Option("color"));
  if (Palette::Find(entry.Option("eyes")) != Clear) lk.eye = Palette::Find(entry.Option("eyes"));
  const Brush brush(data.palette);
  Parts parts(st.S);
  const Job job{st, lk, dice, brush, parts, entry};

  // Gang forms are told apart inside Gang; the others are matched by form alone. That works
  // because no form name occurs in two archetypes and the check above rejects mixed pairs, so
  // exactly one drawing function is called.
  if (archetype == "gang") Gang(job, form);
  if (form == "humanoid") RobotHumanoid(job);
  if (form == "drone") RobotDrone(job);
  if (form == "sentry") RobotSentry(job);
  if (form == "mech") RobotMech(job);
  if (form == "spider") RobotSpider(job);
  if (form == "welder") RobotWelder(job);
  if (form == "overseer") RobotOverseer(job);
  if (form == "mutant") MutantHumanoid(job);
  if (form == "blob") MutantBlob(job);
  if (form == "brute") MutantBrute(job);
  if (form == "spitter") MutantSpitter(job);
  if (form == "stalker") MutantStalker(job);
  if (form == "hound") BeastHound(job);
  if (form == "rat") BeastRat(job);
  if (form == "scorpion") BeastScorpion(job);
  if (form == "vulture") BeastVulture(job);
  if (form == "serpent") BeastSerpent(job);
  if (form == "hornet") BeastHornet(job);
  if (form == "phantom") Phantom(job);

  const uint8_t aura = name == "THE_PHANTOM" ? Magenta : archetype == "phantom" ? Cyan : Gold;
  Canvas figure = parts.Merge(brush, st.S);
  // Runs on the merged figure, before the backdrop is involved; on the finished picture there
  // would be no empty pixels left around the figure to colour.
  if (st.boss) Aura(figure, aura);
  Canvas picture(st.S, st.S);
  Backdrop(picture, st, archetype, dice, aura);
  picture.Blit(figure, 0, 0);
  return picture;
}

void EnemyPainter::Paint(const ArtData& data, SpriteBook& book) {
  for (const Entry& entry : data.enemies.Entries()) {
    Canvas picture = PaintEnemy(data, entry);
    // A rejected entry comes back as a canvas of width 0 and is skipped, so one bad line in the
    // data doesn't stop the remaining enemies from being painted.
    if (picture.Width() > 0) book.Add("Enemies/" + entry.Word(0), std::move(picture));
  }
}

}  // namespace artgen
