/*
 * Draws a 52-card deck and one back, and files each picture under its name in the sprite book.
 * Paint starts a face from Blank, adds a corner index and its half-turned copy, then fills the
 * middle: a doubled pip for the ace, Layout's pips for 2 to 10, or a Court figure. Later steps
 * paint over earlier ones, so their order matters.
 */
#include "artgen/PlayingCardPainter.h"

#include <string>
#include <utility>
#include <vector>

#include "artgen/Brush.h"
#include "artgen/Lettering.h"

namespace artgen {

namespace {

constexpr int kW = PlayingCardPainter::kWidth, kH = PlayingCardPainter::kHeight;

// A half turn, not a mirror: (0, 0) lands on (39, 55) of a 40 x 56 canvas. Unfilled pixels stay
// unfilled in the result.
Canvas Turned(const Canvas& c) {
  Canvas out(c.Width(), c.Height());
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      if (c.Filled(x, y)) out.Set(c.Width() - 1 - x, c.Height() - 1 - y, c.At(x, y), c.AlphaAt(x, y));
    }
  }
  return out;
}

Canvas Blank(uint8_t face, uint8_t edge) {
  Canvas c(kW, kH);
  c.FillRect(0, 0, kW, kH, face);
  c.Rect(0, 0, kW, kH, Ink);
  c.Rect(1, 1, kW - 2, kH - 2, edge);
  // Clearing the corner pixels and inking the ones diagonally inside them rounds the card; both
  // must follow the two frames, which cover those pixels.
  for (const auto& [x, y] :
       {std::pair{0, 0}, std::pair{kW - 1, 0}, std::pair{0, kH - 1}, std::pair{kW - 1, kH - 1}}) {
    c.Set(x, y, Clear);
  }
  c.Set(1, 1, Ink);
  c.Set(kW - 2, 1, Ink);
  c.Set(1, kH - 2, Ink);
  c.Set(kW - 2, kH - 2, Ink);
  return c;
}

Canvas Pip(const GridLibrary& grids, const std::string& suit, uint8_t color, bool big) {
  const Canvas g = grids.Get((big ? "SuitBig/" : "Suit/") + suit);
  Canvas c(g.Width(), g.Height());
  Brush::StampSolid(c, g, 0, 0, color);
  return c;
}

void Place(Canvas& card, const Canvas& pip, int cx, int cy) {
  // Pips below the middle row 28 stand on their heads; one on row 28 stays upright. The
  // conditional yields a temporary either way, and the reference keeps it alive to the end of the
  // function.
  const Canvas& p = cy > kH / 2 ? Turned(pip) : pip;
  card.Blit(p, cx - p.Width() / 2, cy - p.Height() / 2);
}

// Pip centres for 2 to 10; the default is the ten. Rows pair up about 28 (15 with 41, 21 with 35,
// 24 with 32, 19 with 37), except in the seven, whose extra pip sits above only.
std::vector<std::pair<int, int>> Layout(int n) {
  const int l = 15, m = 20, r = 25;
  const int t = 15, b = 41, c = 28;
  switch (n) {
    case 2:
      return {{m, t}, {m, b}};
    case 3:
      return {{m, t}, {m, c}, {m, b}};
    case 4:
      return {{l, t}, {r, t}, {l, b}, {r, b}};
    case 5:
      return {{l, t}, {r, t}, {m, c}, {l, b}, {r, b}};
    case 6:
      return {{l, t}, {r, t}, {l, c}, {r, c}, {l, b}, {r, b}};
    case 7:
      return {{l, t}, {r, t}, {m, 21}, {l, c}, {r, c}, {l, b}, {r, b}};
    case 8:
      return {{l, t}, {r, t}, {m, 21}, {l, c}, {r, c}, {m, 35}, {l, b}, {r, b}};
    case 9:
      return {{l, t}, {r, t}, {l, 24}, {r, 24}, {m, c}, {l, 32}, {r, 32}, {l, b}, {r, b}};
    default:
      return {{l, t}, {r, t}, {m, 19}, {l, 24}, {r, 24}, {l, 32}, {r, 32}, {m, 37}, {l, b}, {r, b}};
  }
}

// A court card's figure in the middle window: the jack a cadet, the queen a captain, the king an
// admiral, robed in the suit's colour.
void Court(Canvas& card, const Brush& b, char rank, uint8_t robe, uint8_t trim) {
  Canvas w(kW, kH);
  w.FillRect(9, 11, 22, 34, Mist);
  w.Rect(9, 11, 22, 34, trim);
  Canvas fig(kW, kH);
  fig.FillEllipse(10, 30, 29, 50, robe);
  fig.FillRect(18, 25, 4, 6, Tan);
  fig.FillEllipse(14, 16, 25, 28, Peach);
  fig.Set(17, 21, Ink);
  fig.Set(22, 21, Ink);
  fig.HLine(18, 21, 25, Crimson);
  if (rank == 'J') {
    fig.FillRect(13, 14, 14, 4, robe);
    fig.HLine(12, 27, 17, Ink);
  } else if (rank == 'Q') {
    // The hair ellipse covers the face, so the face, eyes and mouth are drawn again on top.
    fig.FillEllipse(12, 14, 27, 22, Gold);
    fig.FillEllipse(14, 17, 25, 28, Peach);
    fig.Set(17, 21, Ink);
    fig.Set(22, 21, Ink);
    fig.HLine(18, 21, 25, Crimson);
    fig.FillRect(11, 20, 3, 12, Gold);
    fig.FillRect(26, 20, 3, 12, Gold);
    fig.Set(19, 14, trim);
  } else {
    fig.FillPolygon({{13, 17}, {13, 11}, {16, 14}, {19, 10}, {22, 14}, {25, 11}, {25, 17}}, Gold);
    fig.Set(19, 13, Red);
    // The beard hides the mouth on row 25, so the mouth is drawn once more.
    fig.FillEllipse(15, 24, 24, 31, Fog);
    fig.HLine(18, 21, 25, Crimson);
  }
  fig.FillRect(18, 34, 4, 8, trim);
  b.Shade(fig);
  fig.Outline(Ink);
  // The figure is cut to the window.
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // The window's frame lies on columns 9 and 30 and rows 11 and 44; the strict bounds keep the
      // figure inside it.
      if (x > 9 && x < 30 && y > 11 && y < 44 && fig.Filled(x, y)) w.Set(x, y, fig.At(x, y));
    }
  }
  card.Blit(w, 0, 0);
}

}  // namespace

void PlayingCardPainter::Paint(const ArtData& data, SpriteBook& book) {
  const Brush b(data.palette);
  const Lettering font(data.grids);
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (const char* suit : {"Hearts", "Spades", "Clubs", "Diamonds"}) {
    const bool red = std::string(suit) == "Hearts" || std::string(suit) == "Diamonds";
    const uint8_t ink = red ? Red : Night;
    for (int i = 0; i < 13; ++i) {
      const std::string rank = ranks[i];
      Canvas card = Blank(White, Mist);
      // The corner index, and the same turned round in the opposite corner.
      Canvas index(11, 16);
      const int rw = font.Measure(rank);
      font.Draw(index, (11 - rw) / 2, 0, rank, ink);
      const Canvas pip = Pip(data.grids, suit, ink, false);
      index.Blit(pip, 3, 9);
      card.Blit(index, 2, 3);
      // 40 - 2 - 11 = 27 and 56 - 3 - 16 = 37, which gives this copy the same margins as the
      // first.
      card.Blit(Turned(index), kW - 13, kH - 19);
      if (i == 0) {
        const Canvas big = Pip(data.grids, suit, ink, true).Scaled(2);
        card.Blit(big, (kW - big.Width()) / 2, (kH - big.Height()) / 2);
      } else if (i >= 10) {
        Court(card, b, rank[0], red ? Crimson : Navy, red ? Gold : Sky);
      } else {
        const Canvas mid = Pip(data.grids, suit, ink, false);
        for (const auto& [x, y] : Layout(i + 1)) Place(card, mid, x, y);
      }
      book.Add(std::string("PlayingCards/") + suit + "/" + rank, std::move(card));
    }
  }
  Canvas back = Blank(Crimson, Gold);
  for (int y = 4; y < kH - 4; ++y) {
    for (int x = 4; x < kW - 4; ++x) {
      // 60 is a multiple of 6, so it keeps the difference positive (at least 4 - 51 + 60 = 13)
      // without moving the lines.
      if ((x + y) % 6 == 0 || (x - y + 60) % 6 == 0) back.Set(x, y, Wine);
    }
  }
  back.Rect(3, 3, kW - 6, kH - 6, Amber);
  back.FillPolygon({{13, 20}, {17, 20}, {20, 30}, {23, 20}, {27, 20}, {21, 36}, {19, 36}}, Gold);
  back.FillPolygon({{14, 21}, {16, 21}, {20, 33}, {19, 33}}, Butter);
  back.Rect(10, 16, 20, 24, Gold);
  book.Add("PlayingCards/Back", std::move(back));
}

}  // namespace artgen
