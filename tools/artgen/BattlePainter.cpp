/*
 * Draws the battle read-outs and the shared icons as small palette canvases and adds each to the
 * SpriteBook under a fixed name. Paint is the entry point: it wraps the palette in a Brush, takes
 * the pixel grids from the data and calls the helpers above it, which share no state and each
 * return a finished Canvas. A part that needs its own ink line inside a larger picture is outlined
 * on a separate canvas and then laid over, because Outline only draws on empty pixels. Most shapes
 * are placed by hand for one canvas size, so a new size means moving them too.
 */
#include "artgen/BattlePainter.h"

#include <string>
#include <tuple>
#include <vector>

#include "artgen/Brush.h"
#include "artgen/Lettering.h"

namespace artgen {

namespace {

constexpr int kF = BattlePainter::kFrameSize;

// One bevel ramp: `light` goes on the top and left edges, `dark` on the bottom and right, `base`
// fills between.
struct Ring {
  uint8_t light, base, dark;
};

// A frame ring around a transparent middle: ink, a bevelled band, ink again; the corners carry
// brackets so the frame reads at a glance and still stretches cleanly (nothing but plain band
// between the corners).
Canvas SlotFrame(const Ring& r, bool boss) {
  Canvas c(kF, kF);
  // With the ink lines on both sides the frame is 5 pixels thick, or 6 for a boss, which just fits
  // the nine-slice border of 6. A thicker band would reach into the part that stretches.
  const int band = boss ? 4 : 3;
  c.FillRect(0, 0, kF, kF, r.base);
  // Filling with Clear erases, so this cuts the hole; the inner ink line is then drawn on the
  // hole's outermost pixels, leaving 14 x 14 empty pixels for a normal frame and 12 x 12 for a
  // boss.
  c.FillRect(1 + band, 1 + band, kF - 2 - 2 * band, kF - 2 - 2 * band, Clear);
  c.Rect(0, 0, kF, kF, Ink);
  c.Rect(1 + band, 1 + band, kF - 2 - 2 * band, kF - 2 - 2 * band, Ink);
  c.HLine(1, kF - 2, 1, r.light);
  c.VLine(1, 1, kF - 2, r.light);
  c.HLine(1, kF - 2, kF - 2, r.dark);
  // Starts at row 2 so the light top edge keeps its last pixel; the dark bottom edge has already
  // taken the lower left one.
  c.VLine(kF - 2, 2, kF - 2, r.dark);
  c.Set(0, 0, Clear);
  c.Set(kF - 1, 0, Clear);
  c.Set(0, kF - 1, Clear);
  c.Set(kF - 1, kF - 1, Clear);
  // Corner brackets.
  for (const auto& [x, y, dx, dy] : {std::tuple{2, 2, 1, 1}, std::tuple{kF - 3, 2, -1, 1},
                                     std::tuple{2, kF - 3, 1, -1}, std::tuple{kF - 3, kF - 3, -1, -1}}) {
    // (dx, dy) points inward from each corner, so one body draws all four brackets: a white pixel
    // with a light arm along each side.
    c.Set(x, y, White);
    c.Set(x + dx, y, r.light);
    c.Set(x, y + dy, r.light);
    // The spike lands two pixels outward, on the very corner erased above: (2, 2) gives (0, 0). It
    // must therefore be drawn after the corners are cleared.
    if (boss) {
      // Spikes out of the corners for a boss.
      c.Set(x - dx * 2, y - dy * 2, r.light);
      c.Set(x + dx, y + dy, Ink);
    }
  }
  if (boss) {
    // Studs at columns 8 and 12 replace the ink of the outer line, light on top and dark below
    // like the bevel.
    for (int k = 8; k < kF - 8; k += 4) {
      c.Set(k, 0, r.light);
      c.Set(k, kF - 1, r.dark);
    }
  }
  return c;
}

Canvas EmptySlot(uint8_t dash, uint8_t fill) {
  constexpr int s = 48;
  Canvas c(s, s);
  // Coverage 110 leaves the inside see-through, while the dashes and the plus are solid.
  c.FillRect(2, 2, s - 4, s - 4, fill, 110);
  for (int k = 3; k < s - 3; ++k) {
    // Groups of three pixels alternate: 3 to 5 are drawn, 6 to 8 skipped, and so on to the last
    // dash at 39 to 41.
    if ((k / 3) % 2 == 0) continue;
    c.Set(k, 1, dash);
    c.Set(k, s - 2, dash);
    c.Set(1, k, dash);
    c.Set(s - 2, k, dash);
  }
  // Two bars of 2 x 14 cross in the exact middle: with an even size of 48 the centre lies between
  // pixels 23 and 24.
  c.FillRect(s / 2 - 1, s / 2 - 7, 2, 14, dash);
  c.FillRect(s / 2 - 7, s / 2 - 1, 14, 2, dash);
  return c;
}

Canvas DeadOverlay(const GridLibrary& grids, int s) {
  Canvas c(s, s);
  c.Fill(Ink, 140);
  // The skull is scaled before it is outlined, so its ink line stays one pixel thick at either
  // size.
  Canvas skull = grids.Get("Icon/Skull").Scaled(s >= 64 ? 4 : 3);
  skull.Outline(Ink);
  // Stamp overwrites colour and coverage instead of blending, so the skull comes out solid on the
  // translucent veil.
  Brush::Stamp(c, skull, (s - skull.Width()) / 2, (s - skull.Height()) / 2, {{Mist, Fog}});
  return c;
}

Canvas Box(uint8_t fill, uint8_t edge) {
  Canvas c(12, 12);
  c.FillRect(1, 1, 10, 10, fill);
  c.Rect(0, 0, 12, 12, Ink);
  c.HLine(1, 10, 1, edge);
  c.Set(0, 0, Clear);
  c.Set(11, 0, Clear);
  c.Set(0, 11, Clear);
  c.Set(11, 11, Clear);
  return c;
}

// The canvas is one pixel larger on every side than the grid, because Outline cannot draw beyond
// the canvas and would lose the line wherever the grid reaches its edge. Swaps apply before the
// ink is added.
Canvas Icon(const GridLibrary& grids, const std::string& grid, std::initializer_list<Swap> swaps = {}) {
  const Canvas g = grids.Get(grid);
  Canvas c(g.Width() + 2, g.Height() + 2);
  Brush::Stamp(c, g, 1, 1, swaps);
  c.Outline(Ink);
  return c;
}

Canvas EnergyIcon(const Brush& b, const GridLibrary& grids, uint8_t base) {
  constexpr int s = 16;
  Canvas gem(s, s);
  gem.FillPolygon({{7, 1}, {13, 4}, {13, 11}, {8, 14}, {2, 11}, {2, 4}}, base);
  b.Shade(gem);
  // The top facet is added after shading so that it stays one flat, lighter colour.
  gem.FillPolygon({{7, 2}, {12, 5}, {7, 7}, {3, 5}}, b.Lighter(base));
  gem.Outline(Ink);
  Canvas bolt = grids.Get("Icon/Bolt");
  Canvas mark(s, s);
  // A Mist gem takes a Gold bolt, as a White one would hardly stand out on it.
  Brush::Stamp(mark, bolt, 5, 4, {{Butter, base == Mist ? Gold : White}});
  mark.Outline(Ink);
  gem.Blit(mark, 0, 0);
  return gem;
}

Canvas DrawButton(const Brush& b, const GridLibrary& grids, uint8_t base, uint8_t card, bool pressed) {
  constexpr int s = 28;
  Canvas c(s, s);
  // A pressed button moves its face and icon down one pixel while the dark disc behind stays put,
  // so the visible lip below shrinks from two rows to one.
  const int dy = pressed ? 1 : 0;
  c.FillCircle(13, 14, 13, b.Darker(base, 2));
  c.FillCircle(13, 13 + dy, 12, base);
  c.FillCircle(13, 13 + dy, 10, b.Darker(base));
  // Uses the bounding box of the radius 12 face, so the light ring falls exactly on its rim; a
  // thin band of `base` remains between it and the darker centre.
  c.Ellipse(1, 1 + dy, 25, 25 + dy, b.Lighter(base));
  c.Outline(Ink);
  Canvas icon(s, s);
  icon.FillRect(7, 7 + dy, 10, 13, card);
  icon.FillRect(9, 9 + dy, 6, 5, b.Darker(card));
  icon.Outline(Ink);
  Canvas plus = grids.Get("Icon/Plus");
  // The plus is stamped after the card is outlined, so no ink is added around it.
  Brush::Stamp(icon, plus, 15, 15 + dy);
  c.Blit(icon, 0, 0);
  return c;
}

Canvas DeckPile() {
  Canvas c(22, 30);
  // Draws from back to front: the rear card sits at (4, 0), the next at (2, 2) and the front one
  // at (0, 4), each covering part of the one before.
  for (int k = 2; k >= 0; --k) {
    const int x = k * 2, y = 4 - k * 2;
    c.FillRect(x, y, 16, 24, Navy);
    c.Rect(x, y, 16, 24, Ink);
    c.Rect(x + 1, y + 1, 14, 22, Gold);
    c.FillRect(x + 6, y + 9, 4, 6, Amber);
  }
  return c;
}

Canvas LevelUpBadge(const Brush& b, const GridLibrary& grids) {
  Canvas c(15, 13);
  c.FillRect(1, 1, 13, 11, Gold);
  b.Shade(c);
  // Only direct neighbours get ink, so the four corner pixels stay empty and the badge looks
  // rounded.
  c.Outline(Ink);
  Canvas arrow = grids.Get("Icon/Level");
  Canvas mark(15, 13);
  Brush::Stamp(mark, arrow, 4, 3, {{Gold, White}});
  mark.Outline(Amber);
  c.Blit(mark, 0, 0);
  return c;
}

}  // namespace

void BattlePainter::Paint(const ArtData& data, SpriteBook& book) {
  const Brush b(data.palette);
  const GridLibrary& g = data.grids;

  book.Add("Battle/Slot/Frame", SlotFrame({White, Mist, Fog}, false));
  book.Add("Battle/Slot/Frame_Blue", SlotFrame({Ice, Sky, Blue}, false));
  book.Add("Battle/Slot/Frame_Active", SlotFrame({Butter, Gold, Amber}, false));
  book.Add("Battle/Slot/Frame_Selected", SlotFrame({Mint, Lime, Green}, false));
  book.Add("Battle/Slot/BossFrame", SlotFrame({Coral, Red, Crimson}, true));
  book.Add("Battle/Slot/BossFrame_Yellow", SlotFrame({Butter, Gold, Amber}, true));
  book.Add("Battle/Slot/BossFrame_Active", SlotFrame({White, Butter, Gold}, true));
  book.Add("Battle/Slot/Empty", EmptySlot(Steel, Night));
  book.Add("Battle/Slot/Empty_Active", EmptySlot(Gold, Night));
  book.Add("Battle/Dead", DeadOverlay(g, 48));
  book.Add("Battle/Dead_Boss", DeadOverlay(g, 64));
  book.Add("Battle/Box", Box(Night, Slate));
  book.Add("Battle/Box_Implant", Box(Plum, Violet));
  book.Add("Battle/Box_Counter", Box(Wine, Crimson));

  Canvas xpBack(12, 5);
  xpBack.FillRect(0, 0, 12, 5, Ink);
  xpBack.FillRect(1, 1, 10, 3, Slate);
  book.Add("Battle/XpBar/Back", xpBack);
  // Sized to the 10 x 3 slate inside of the bar's back, which leaves its one-pixel ink border
  // visible when placed at (1, 1).
  Canvas xpFill(10, 3);
  xpFill.HLine(0, 9, 0, Butter);
  xpFill.HLine(0, 9, 1, Gold);
  xpFill.HLine(0, 9, 2, Amber);
  book.Add("Battle/XpBar/Fill", xpFill);
  book.Add("Battle/LevelUp", LevelUpBadge(b, g));

  Canvas dash(4, 2);
  dash.HLine(0, 3, 0, Coral);
  dash.HLine(0, 3, 1, Red);
  book.Add("Battle/Target/Dash", dash);
  Canvas dot(3, 3);
  dot.Fill(Red);
  dot.Set(0, 0, Coral);
  book.Add("Battle/Target/Dot", dot);
  Canvas arrow(9, 9);
  arrow.FillPolygon({{1, 1}, {7, 4}, {1, 7}}, Red);
  arrow.Set(2, 3, Coral);
  arrow.Outline(Ink);
  book.Add("Battle/Target/Arrow", arrow);

  book.Add("Battle/Energy/White", EnergyIcon(b, g, Mist));
  book.Add("Battle/Energy/Red", EnergyIcon(b, g, Red));
  book.Add("Battle/Energy/Green", EnergyIcon(b, g, Green));
  book.Add("Battle/Energy/Blue", EnergyIcon(b, g, Blue));
  book.Add("Battle/Energy/Yellow", EnergyIcon(b, g, Gold));

  book.Add("Battle/DrawButton/Normal", DrawButton(b, g, Teal, Mist, false));
  book.Add("Battle/DrawButton/Highlighted", DrawButton(b, g, Cyan, White, false));
  book.Add("Battle/DrawButton/Pressed", DrawButton(b, g, Teal, Fog, true));
  book.Add("Battle/DrawButton/Disabled", DrawButton(b, g, Steel, Ash, false));
  book.Add("Battle/DrawLock", Icon(g, "Icon/Lock"));
  book.Add("Battle/Deck", DeckPile());

  book.Add("Icons/Health", Icon(g, "Icon/Heart"));
  book.Add("Icons/BossHealth", Icon(g, "Icon/BossHeart", {{Red, Magenta}, {Coral, Orchid}, {Crimson, Wine}}));
  book.Add("Icons/Block", Icon(g, "Icon/Shield"));
  book.Add("Icons/Burn", Icon(g, "Icon/Flame"));
  book.Add("Icons/Freeze", Icon(g, "Icon/Snowflake"));
  book.Add("Icons/Implant", Icon(g, "Icon/Chip"));
  book.Add("Icons/Damage", Icon(g, "Icon/Sword"));
  book.Add("Icons/Charges", Icon(g, "Icon/Battery"));
  book.Add("Icons/Hourglass", Icon(g, "Icon/Hourglass"));
  book.Add("Icons/Skull", Icon(g, "Icon/Skull"));
  book.Add("Icons/Lock", Icon(g, "Icon/Lock"));
  book.Add("Icons/Coin", Icon(g, "Icon/Coin"));
  book.Add("Icons/Credits", Icon(g, "Icon/Credits"));
  book.Add("Icons/Check", Icon(g, "Icon/Check"));
  book.Add("Icons/Cross", Icon(g, "Icon/Cross"));
  book.Add("Icons/Energy", Icon(g, "Icon/Bolt"));
  book.Add("Icons/Star", Icon(g, "Icon/Star"));
  book.Add("Icons/Gear", Icon(g, "Icon/Gear"));
  book.Add("Icons/Plus", Icon(g, "Icon/Plus"));
  book.Add("Icons/Minus", Icon(g, "Icon/Minus"));
  book.Add("Icons/Card", Icon(g, "Icon/Card"));
  book.Add("Icons/Eye", Icon(g, "Icon/Eye"));
  book.Add("Icons/Target", Icon(g, "Icon/Target"));
  book.Add("Icons/Alert", Icon(g, "Icon/Alert"));
  book.Add("Icons/Info", Icon(g, "Icon/Info"));
  book.Add("Icons/Chat", Icon(g, "Icon/Chat"));
  book.Add("Icons/Globe", Icon(g, "Icon/Globe"));
  book.Add("Icons/Music", Icon(g, "Icon/Music"));
  book.Add("Icons/Sound", Icon(g, "Icon/Sound"));
  book.Add("Icons/Level", Icon(g, "Icon/Level"));
  book.Add("Icons/Arrow/Right", Icon(g, "Icon/Arrow"));
  // Mirrors the finished icon, outline included, so both arrows match pixel for pixel.
  Canvas left = Icon(g, "Icon/Arrow");
  left.FlipX();
  book.Add("Icons/Arrow/Left", left);
}

}  // namespace artgen
