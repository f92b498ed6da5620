/*
 * Paints the interface's pictures in code and adds each to the sprite book under a slash-separated
 * name: buttons, panels, sliders, toggles, the logo, icons, transition panels, crowns, rank badges
 * and flags. Paint drives it all. It makes a Brush from the palette and a Lettering from the
 * grids, then calls small helpers that each return a fresh canvas and share no state. Many of
 * those start from one cut-corner box and draw over it, so later strokes win and the order of
 * drawing matters. The grids need to be loaded beforehand, as the lettering and the check mark
 * come from them.
 */
#include "artgen/InterfacePainter.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "artgen/Brush.h"
#include "artgen/Lettering.h"

namespace artgen {

namespace {

// A box with its corner pixels cut: ink edge, `fill` inside.
Canvas RoundBox(int w, int h, uint8_t fill) {
  Canvas c(w, h);
  c.FillRect(0, 0, w, h, fill);
  c.Rect(0, 0, w, h, Ink);
  // Rect has just inked the corners, so they can only be cut after it. The edge takes the
  // outermost ring, which leaves 1 to w - 2 and 1 to h - 2 for callers to draw in.
  c.Set(0, 0, Clear);
  c.Set(w - 1, 0, Clear);
  c.Set(0, h - 1, Clear);
  c.Set(w - 1, h - 1, Clear);
  return c;
}

// The name becomes part of the sprite's key; light goes to the upper rim, base to the face and
// dark to the two rows at the foot.
struct ButtonStyle {
  const char* name;
  uint8_t light, base, dark;
};

// First picks three colours for the state, then draws the rims with them. A state that matches
// none of the tests, such as "Normal", gets the style's own colours and the raised look.
Canvas Button(const ButtonStyle& s, const std::string& state) {
  constexpr int w = 32, h = 16;
  uint8_t light = s.light, base = s.base, dark = s.dark;
  // A highlight brightens the rims only: the face keeps the dark ground its white label needs to
  // stay readable (4.5 : 1 or better, with the screen filter too).
  if (state == "Highlighted") {
    // For "Primary" this gives a White upper rim and a Cyan lower one around the unchanged Teal
    // face.
    light = White;
    dark = s.light;
  }
  if (state == "Disabled") {
    // All three colours are replaced, so disabled buttons look the same in every style.
    light = Steel;
    base = Slate;
    dark = Night;
  }
  Canvas c = RoundBox(w, h, base);
  // Pressing moves the dark rows from the foot to the top, so the face seems sunk instead of
  // raised.
  if (state == "Pressed") {
    c.HLine(1, w - 2, 1, dark);
    c.HLine(1, w - 2, 2, dark);
    c.HLine(1, w - 2, h - 2, base);
  } else {
    c.HLine(2, w - 3, 1, light);
    c.Set(1, 2, light);
    c.HLine(1, w - 2, h - 2, dark);
    c.HLine(1, w - 2, h - 3, dark);
  }
  // Drawn over the raised look: the ring hides the light row 1 and the dark row 14, while the
  // second dark row, 13, still shows inside it.
  if (state == "Selected") {
    c.Rect(1, 1, w - 2, h - 2, Gold);
    c.Set(1, 1, Butter);
    c.Set(w - 2, 1, Butter);
  }
  return c;
}

// Builds a box with two rings, ink outside and `edge` within, and `top` as a lit line along the
// inner ring's upper side.
Canvas Panel(uint8_t fill, uint8_t edge, uint8_t top, int size = 24) {
  Canvas c = RoundBox(size, size, fill);
  c.Rect(1, 1, size - 2, size - 2, edge);
  c.HLine(2, size - 3, 1, top);
  // Putting the fill back in the inner ring's corners rounds that ring as well, in step with the
  // cut corners outside.
  c.Set(1, 1, fill);
  c.Set(size - 2, 1, fill);
  c.Set(1, size - 2, fill);
  c.Set(size - 2, size - 2, fill);
  return c;
}

Canvas Popup() {
  constexpr int s = 24;
  Canvas c = Panel(Slate, Steel, Ash, s);
  // Gold corner plates.
  for (const auto& [x, y] :
       {std::pair{1, 1}, std::pair{s - 6, 1}, std::pair{1, s - 6}, std::pair{s - 6, s - 6}}) {
    // A plate covers 5 pixels from 1 or from s - 6 = 18, so it spans 1 to 5 or 18 to 22 and stays
    // just inside the ink edge.
    c.FillRect(x, y, 5, 5, Gold);
    c.Rect(x, y, 5, 5, Amber);
    c.Set(x + 2, y + 2, Butter);
  }
  c.Rect(0, 0, s, s, Ink);
  // Redrawing the full edge inks the corner pixels again, so they have to be cleared a second
  // time.
  c.Set(0, 0, Clear);
  c.Set(s - 1, 0, Clear);
  c.Set(0, s - 1, Clear);
  c.Set(s - 1, s - 1, Clear);
  return c;
}

Canvas Banner() {
  constexpr int s = 24;
  Canvas c(s, s);
  // Rows 0, 1, 22 and 23 stay empty. Each band below runs the full width with no side edges, so
  // all columns are alike.
  c.FillRect(0, 2, s, s - 4, Crimson);
  c.HLine(0, s - 1, 2, Ink);
  c.HLine(0, s - 1, s - 3, Ink);
  c.HLine(0, s - 1, 3, Gold);
  c.HLine(0, s - 1, s - 4, Gold);
  c.HLine(0, s - 1, 4, Red);
  c.HLine(0, s - 1, s - 5, Wine);
  return c;
}

Canvas Crown(const Brush& b, uint8_t base, uint8_t gem) {
  Canvas c(16, 13);
  Canvas crown(16, 13);
  crown.FillPolygon({{1, 3}, {4, 7}, {8, 1}, {11, 7}, {14, 3}, {14, 10}, {1, 10}}, base);
  crown.HLine(1, 14, 10, b.Darker(base));
  crown.HLine(1, 14, 11, b.Darker(base));
  b.Shade(crown);
  // The gems go on after the shading so that they keep their flat colour, and before the outline,
  // which closes the finished shape.
  crown.FillRect(7, 7, 2, 2, gem);
  crown.Set(4, 9, gem);
  crown.Set(11, 9, gem);
  crown.Outline(Ink);
  c.Blit(crown, 0, 0);
  return c;
}

Canvas Rank(const Lettering& font, char letter, uint8_t fill, uint8_t shade, uint8_t glow) {
  Canvas c(32, 32);
  // A rough-cut badge behind the letter, then the letter four times its size with a drop shadow.
  c.FillPolygon({{16, 0}, {31, 8}, {31, 23}, {16, 31}, {0, 23}, {0, 8}}, Night);
  // Three nested hexagons, Night, glow, Night, leave the glow visible only as a ring about two
  // pixels wide.
  c.FillPolygon({{16, 2}, {29, 9}, {29, 22}, {16, 29}, {2, 22}, {2, 9}}, glow);
  c.FillPolygon({{16, 4}, {27, 10}, {27, 21}, {16, 27}, {4, 21}, {4, 10}}, Night);
  const std::string text(1, letter);
  Canvas letterLayer(32, 32);
  // The shadow is the same letter in plain ink, centred one pixel further right and down than the
  // front one.
  font.DrawBig(letterLayer, 17, 17, text, 3, Ink, Ink, Ink);
  c.Blit(letterLayer, 0, 0);
  Canvas front(32, 32);
  font.DrawBig(front, 16, 16, text, 3, fill, shade, Ink);
  c.Blit(front, 0, 0);
  return c;
}

// The locale strings here must match the list in Paint. An unknown locale draws no field and
// returns just the ink frame with its corners cut.
Canvas Flag(const std::string& locale) {
  constexpr int w = 18, h = 12;
  Canvas c(w, h);
  if (locale == "en") {
    c.Fill(Navy);
    // Three lines side by side make each white diagonal. With t = -1 or 1 an end lies one row
    // outside the canvas, so this relies on drawing there being harmless. The thin red diagonals
    // and then the crosses go on top, white before red.
    for (int t = -1; t <= 1; ++t) {
      c.Line(0, t, w - 1, h - 1 + t, White);
      c.Line(0, h - 1 + t, w - 1, t, White);
    }
    c.Line(0, 0, w - 1, h - 1, Red);
    c.Line(0, h - 1, w - 1, 0, Red);
    c.FillRect(7, 0, 4, h, White);
    c.FillRect(0, 4, w, 4, White);
    c.FillRect(8, 0, 2, h, Red);
    c.FillRect(0, 5, w, 2, Red);
  } else if (locale == "de") {
    c.FillRect(0, 0, w, 4, Ink);
    c.FillRect(0, 4, w, 4, Red);
    c.FillRect(0, 8, w, 4, Gold);
  } else if (locale == "cn") {
    c.Fill(Red);
    c.FillPolygon({{4, 1}, {5, 3}, {7, 3}, {5, 4}, {6, 6}, {4, 5}, {2, 6}, {3, 4}, {1, 3}, {3, 3}}, Gold);
    for (const auto& [x, y] : {std::pair{8, 1}, std::pair{9, 3}, std::pair{9, 5}, std::pair{8, 7}})
      c.Set(x, y, Gold);
  } else if (locale == "jp") {
    c.Fill(White);
    c.FillCircle(w / 2, h / 2, 3, Red);
    c.FillRect(8, 5, 2, 2, Red);
  } else if (locale == "pr") {
    c.FillRect(0, 0, 7, h, Green);
    c.FillRect(7, 0, w - 7, h, Red);
    c.FillCircle(7, h / 2, 3, Gold);
    c.FillRect(6, 4, 3, 4, White);
    c.FillRect(6, 5, 3, 2, Red);
  } else if (locale == "es") {
    c.FillRect(0, 0, w, 3, Red);
    c.FillRect(0, 3, w, 6, Gold);
    c.FillRect(0, 9, w, 3, Red);
    c.FillRect(4, 4, 3, 4, Crimson);
    c.Set(5, 4, Amber);
  }
  c.Rect(0, 0, w, h, Ink);
  Canvas framed(w, h);
  framed.Blit(c, 0, 0);
  framed.Set(0, 0, Clear);
  framed.Set(w - 1, 0, Clear);
  framed.Set(0, h - 1, Clear);
  framed.Set(w - 1, h - 1, Clear);
  return framed;
}

Canvas Logo(const Lettering& font) {
  const std::string title = "VEXLANE";
  const int textW = font.Measure(title);
  const int scale = 3;
  // The margin is 12 pixels left and right and 10 above and below the enlarged word, which leaves
  // room for the shadow, two pixels off centre.
  Canvas c(textW * scale + 24, Lettering::kHeight * scale + 20);
  // A lane of speed stripes behind the word.
  for (int k = 0; k < 5; ++k) {
    const int y = 6 + k * 5;
    // Each stripe starts 3 pixels further right and ends 5 pixels sooner than the one above, which
    // gives the lane its slant.
    c.HLine(k * 3, c.Width() - 1 - k * 5, y, k % 2 ? Magenta : Cyan);
  }
  Canvas shadow(c.Width(), c.Height());
  font.DrawBig(shadow, c.Width() / 2 + 2, c.Height() / 2 + 2, title, scale, Plum, Plum, Plum);
  c.Blit(shadow, 0, 0);
  Canvas word(c.Width(), c.Height());
  font.DrawBig(word, c.Width() / 2, c.Height() / 2, title, scale, Butter, Amber, Ink);
  // Light the top of the letters.
  for (int y = 0; y < word.Height(); ++y) {
    for (int x = 0; x < word.Width(); ++x) {
      // Works on the word's own layer, so stripes and shadow are left alone. A Butter pixel right
      // under ink turns White; the next test reads the pixel again, so it stays White even in the
      // lower half, where the remaining Butter becomes Gold.
      if (word.At(x, y) == Butter && word.At(x, y - 1) == Ink) word.Set(x, y, White);
      if (word.At(x, y) == Butter && y > c.Height() / 2) word.Set(x, y, Gold);
    }
  }
  c.Blit(word, 0, 0);
  return c;
}

// The application icon: the logo's V on a card over the lane's speed stripes. Painted on a 32 grid
// (16 for the smallest size) and scaled by whole steps, so every size keeps crisp pixels.
Canvas AppIcon(int size) {
  Canvas c = RoundBox(size, size, Night);
  // Whole-number division: 16 gives 1 and 32 gives 2. Other sizes that are not multiples of 16
  // would leave the drawing smaller than its box.
  const int u = size / 16;  // one step of the 16 grid
  // The stripes fall on rows 4, 6, 8, 10 at size 16 and on 9, 13, 17, 21 at size 32. The card then
  // covers their middle, so they show only at its sides.
  for (int k = 0; k < 4; ++k)
    c.HLine(1, size - 2, 4 * u + k * 2 * u + (u > 1 ? 1 : 0), k % 2 ? Magenta : Cyan);
  Canvas card = RoundBox(10 * u, 13 * u, Navy);
  card.Rect(1, 1, 10 * u - 2, 13 * u - 2, Steel);
  c.Blit(card, 3 * u, 2 * u);
  Canvas v(size, size);
  v.FillPolygon({{4 * u, 4 * u},
                 {6 * u + u / 2, 4 * u},
                 {8 * u, 9 * u},
                 {9 * u + u / 2, 4 * u},
                 {12 * u, 4 * u},
                 {9 * u, 13 * u},
                 {7 * u, 13 * u}},
                Butter);
  v.Rim(Butter, 0, -1, 1, White);
  v.Rim(Butter, 0, 1, u, Amber);
  v.Outline(Ink);
  c.Blit(v, 0, 0);
  return c;
}

Canvas Transition(uint8_t dark, uint8_t mid, uint8_t edge) {
  constexpr int w = 48, h = 324;
  Canvas c(w, h);
  c.GradientV(0, 0, w, h, {dark, mid, dark});
  // Each mark is a small V: its arms start at columns 18 and 29 and meet at 23 and 24 five rows
  // lower. As 324 is 27 times 12, the marks repeat evenly over the whole height.
  for (int y = 0; y < h; y += 12) {
    for (int k = 0; k < 6; ++k) {
      c.Set(18 + k, y + k, mid);
      c.Set(29 - k, y + k, mid);
    }
  }
  c.VLine(0, 0, h - 1, edge);
  c.VLine(w - 1, 0, h - 1, Ink);
  return c;
}

}  // namespace

void InterfacePainter::Paint(const ArtData& data, SpriteBook& book) {
  const Brush b(data.palette);
  const Lettering font(data.grids);
  for (const ButtonStyle& s :
       {ButtonStyle{"Default", Ash, Steel, Slate}, ButtonStyle{"Primary", Cyan, Teal, Forest},
        ButtonStyle{"Danger", Red, Crimson, Wine}, ButtonStyle{"Gold", Gold, Rust, Umber}}) {
    for (const char* state : {"Normal", "Highlighted", "Pressed", "Disabled", "Selected"}) {
      book.Add(std::string("UI/Button/") + s.name + "/" + state, Button(s, state));
    }
  }
  book.Add("UI/Panel/Dark", Panel(Night, Slate, Steel));
  book.Add("UI/Panel/Light", Panel(Mist, Fog, White));
  book.Add("UI/Panel/Tooltip", Panel(Ink, Steel, Ash));
  book.Add("UI/Panel/Inset", Panel(Ink, Night, Ink));
  book.Add("UI/Panel/Banner", Banner());
  book.Add("UI/Panel/Popup", Popup());
  Canvas overlay(8, 8);
  // Coverage 180 of 255 is about 71 %, so what lies under the overlay still shows through.
  overlay.Fill(Ink, 180);
  book.Add("UI/Panel/Overlay", overlay);
  book.Add("UI/Bonus/Red", Panel(Crimson, Red, Coral, 12));
  book.Add("UI/Bonus/Blue", Panel(Navy, Blue, Sky, 12));
  book.Add("UI/Bonus/Green", Panel(Forest, Green, Lime, 12));
  book.Add("UI/Bonus/Yellow", Panel(Amber, Gold, Butter, 12));

  Canvas track = RoundBox(16, 6, Ink);
  track.HLine(1, 14, 4, Slate);
  book.Add("UI/Slider/Track", track);
  Canvas fill = RoundBox(16, 6, Teal);
  fill.HLine(1, 14, 1, Cyan);
  book.Add("UI/Slider/Fill", fill);
  Canvas handle = RoundBox(8, 12, Mist);
  handle.HLine(1, 6, 1, White);
  handle.HLine(1, 6, 10, Fog);
  handle.VLine(3, 4, 7, Fog);
  handle.VLine(4, 4, 7, Fog);
  book.Add("UI/Slider/Handle", handle);
  for (const bool on : {true, false}) {
    Canvas t = RoundBox(20, 12, on ? Teal : Slate);
    // The knob is 8 wide and covers columns 10 to 17 when on and 2 to 9 when off, two pixels from
    // its end of the 20-wide box either way.
    t.FillRect(on ? 10 : 2, 2, 8, 8, on ? Mist : Ash);
    t.HLine(on ? 10 : 2, on ? 17 : 9, 2, on ? White : Fog);
    book.Add(on ? "UI/Toggle/On" : "UI/Toggle/Off", t);
    Canvas box = RoundBox(12, 12, Night);
    box.Rect(1, 1, 10, 10, Steel);
    if (on) {
      // If the grid is missing, Get logs it and returns an empty canvas, so the box is still
      // added, just without its tick.
      Canvas tick = data.grids.Get("Icon/Check");
      Brush::Stamp(box, tick, 3, 3);
    }
    book.Add(on ? "UI/Check/On" : "UI/Check/Off", box);
  }
  book.Add("UI/Scroll/Track", RoundBox(6, 16, Night));
  Canvas scrollHandle = RoundBox(6, 16, Ash);
  scrollHandle.VLine(1, 1, 14, Fog);
  book.Add("UI/Scroll/Handle", scrollHandle);
  Canvas focus(16, 16);
  // Each tuple is a corner and the direction that leads inwards from it, so one loop draws all
  // four brackets; the middle of each side stays empty.
  for (const auto& [x, y, dx, dy] : {std::tuple{0, 0, 1, 1}, std::tuple{15, 0, -1, 1},
                                     std::tuple{0, 15, 1, -1}, std::tuple{15, 15, -1, -1}}) {
    // Gold runs along the border and ink one pixel inside. At the first corner, k = 0 inks (1, 0)
    // and (0, 1), and k = 1 paints both gold again, so the steps must run upwards. The inner
    // corner pixel is set after the loop because k = 1 inks it.
    for (int k = 0; k < 5; ++k) {
      focus.Set(x + dx * k, y, Gold);
      focus.Set(x, y + dy * k, Gold);
      focus.Set(x + dx * k, y + dy, Ink);
      focus.Set(x + dx, y + dy * k, Ink);
    }
    focus.Set(x + dx, y + dy, Butter);
  }
  book.Add("UI/Focus", focus);
  book.Add("UI/Logo", Logo(font));
  // The desktop's icon sizes; 16 is painted on its own, the rest are the 32 scaled up.
  book.Add("App/Icon16", AppIcon(16));
  const Canvas icon = AppIcon(32);
  for (const int factor : {1, 2, 4, 8})
    book.Add("App/Icon" + std::to_string(32 * factor), icon.Scaled(factor));
  book.Add("Transition/Panel", Transition(Night, Navy, Cyan));
  book.Add("Transition/Panel_Alt", Transition(Ink, Plum, Magenta));

  book.Add("Crowns/White", Crown(b, Mist, Sky));
  book.Add("Crowns/Gold", Crown(b, Gold, Red));
  book.Add("Crowns/Blue", Crown(b, Sky, Magenta));
  book.Add("Crowns/Red", Crown(b, Red, Gold));
  book.Add("Crowns/None", Crown(b, Slate, Steel));

  struct RankStyle {
    char letter;
    uint8_t fill, shade, glow;
  };
  for (const RankStyle& r :
       {RankStyle{'S', Butter, Gold, Amber}, RankStyle{'A', Coral, Red, Crimson},
        RankStyle{'B', Orchid, Violet, Plum}, RankStyle{'C', Ice, Sky, Blue},
        RankStyle{'D', Mint, Lime, Green}, RankStyle{'E', Mist, Fog, Ash}, RankStyle{'F', Fog, Ash, Steel}}) {
    book.Add(std::string("Ranks/") + r.letter, Rank(font, r.letter, r.fill, r.shade, r.glow));
  }
  for (const char* locale : {"en", "de", "cn", "jp", "pr", "es"})
    book.Add(std::string("Flags/") + locale, Flag(locale));
}

}  // namespace artgen
