/*
 * Draws small controller button images pixel by pixel and files them in a sprite book under one
 * path prefix per pad family. The helpers in the unnamed namespace each return a finished canvas:
 * round buttons start from a shared disc, while bumpers, start buttons and whole pads build their
 * own shapes. Paint sets up one brush and one lettering from the art data, then passes them to the
 * helpers along with each family's colours and labels.
 */
#include "artgen/ControllerPainter.h"

#include <string>

#include "artgen/Brush.h"
#include "artgen/Lettering.h"

namespace artgen {

namespace {

Canvas Disc(const Brush& b, uint8_t base) {
  Canvas c(13, 13);
  c.FillEllipse(0, 0, 12, 12, base);
  // The darker ellipse reaches row 12 and the base ellipse drawn over it stops at row 11, so a
  // shadow remains along the lower edge.
  c.FillEllipse(1, 2, 11, 12, b.Darker(base));
  c.FillEllipse(1, 1, 11, 11, base);
  c.Set(3, 2, b.Lighter(base));
  c.Set(2, 3, b.Lighter(base));
  Canvas ring(13, 13);
  ring.Blit(c, 0, 0);
  // Ink only on the rim pixels, inside the 13 x 13 box.
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 13; ++x) {
      // A pixel is rim when one of its four direct neighbours is empty. At the borders this asks
      // for coordinates such as -1 and 13, which must count as empty for the edge pixels to be
      // inked.
      if (c.Filled(x, y) &&
          (!c.Filled(x - 1, y) || !c.Filled(x + 1, y) || !c.Filled(x, y - 1) || !c.Filled(x, y + 1))) {
        ring.Set(x, y, Ink);
      }
    }
  }
  return ring;
}

Canvas LetterButton(const Brush& b, const Lettering& font, uint8_t disc, char letter, uint8_t ink) {
  Canvas c = Disc(b, disc);
  const std::string text(1, letter);
  const int w = font.Measure(text);
  // Integer division puts an odd spare pixel on the right: a width of 6 leaves 7, so the letter
  // starts at column 3.
  font.Draw(c, (13 - w) / 2, 3, text, ink);
  return c;
}

Canvas SymbolButton(const Brush& b, const std::string& symbol, uint8_t color) {
  Canvas c = Disc(b, Night);
  if (symbol == "Cross") {
    c.Line(4, 4, 8, 8, color);
    // Each diagonal is drawn twice, the second time one pixel over, to thicken the stroke.
    c.Line(4, 8, 8, 4, color);
    c.Line(5, 4, 8, 7, color);
    c.Line(4, 7, 7, 4, color);
  } else if (symbol == "Circle") {
    c.Ellipse(3, 3, 9, 9, color);
  } else if (symbol == "Square") {
    // Rect takes a width and height where Ellipse takes corners, so both marks span 3 to 9.
    c.Rect(3, 3, 7, 7, color);
  } else {
    // Any other name ends up here as a triangle, without an error.
    c.Line(6, 3, 3, 8, color);
    c.Line(6, 3, 9, 8, color);
    c.HLine(3, 9, 8, color);
  }
  return c;
}

Canvas Bumper(const Lettering& font, uint8_t body, const std::string& label) {
  Canvas c(19, 11);
  c.FillRect(0, 0, 19, 11, body);
  c.HLine(1, 17, 1, Ash);
  c.Rect(0, 0, 19, 11, Ink);
  // The corners are cleared after the border, which would otherwise ink them again.
  c.Set(0, 0, Clear);
  c.Set(18, 0, Clear);
  c.Set(0, 10, Clear);
  c.Set(18, 10, Clear);
  font.Draw(c, (19 - font.Measure(label)) / 2, 2, label, White);
  return c;
}

Canvas StartButton(uint8_t body, const std::string& mark) {
  Canvas c(13, 11);
  c.FillEllipse(0, 0, 12, 10, body);
  c.Ellipse(0, 0, 12, 10, Ink);
  if (mark == "lines") {
    for (int y = 3; y <= 7; y += 2) c.HLine(4, 8, y, White);
  } else if (mark == "ridge") {
    for (int y = 3; y <= 7; y += 2) c.HLine(4, 8, y, White);
    c.VLine(10, 3, 7, Fog);
  } else if (mark == "minus") {
    c.HLine(4, 8, 5, White);
  } else {
    // Any unmatched mark gives a plus, five pixels each way, centred on (6, 5).
    c.HLine(4, 8, 5, White);
    c.VLine(6, 3, 7, White);
  }
  return c;
}

Canvas Pad(const Brush& b, uint8_t body, uint8_t a, uint8_t bb, uint8_t x, uint8_t y) {
  Canvas c(24, 16);
  c.FillEllipse(0, 5, 9, 15, body);
  c.FillEllipse(14, 5, 23, 15, body);
  c.FillRect(4, 2, 16, 9, body);
  // Shading comes before the controls are drawn, so they keep their exact colours.
  b.Shade(c);
  c.FillRect(4, 6, 5, 1, Ink);
  c.FillRect(6, 4, 1, 5, Ink);
  // The four dots surround (18, 6): y above, x left, bb right, a below.
  c.Set(18, 4, y);
  c.Set(16, 6, x);
  c.Set(20, 6, bb);
  c.Set(18, 8, a);
  c.FillRect(10, 10, 2, 2, Ink);
  c.FillRect(13, 10, 2, 2, Ink);
  c.Outline(Ink);
  // Copying onto a fresh canvas fixes the result at 24 x 16, whatever size the outlined one has.
  Canvas fit(24, 16);
  fit.Blit(c, 0, 0);
  return fit;
}

}  // namespace

void ControllerPainter::Paint(const ArtData& data, SpriteBook& book) {
  const Brush b(data.palette);
  const Lettering font(data.grids);
  const std::string xbox = "Controller/Xbox/", ps = "Controller/PlayStation/",
                    generic = "Controller/Generic/";
  book.Add(xbox + "A", LetterButton(b, font, Green, 'A', White));
  book.Add(xbox + "B", LetterButton(b, font, Red, 'B', White));
  book.Add(xbox + "X", LetterButton(b, font, Blue, 'X', White));
  book.Add(xbox + "Y", LetterButton(b, font, Gold, 'Y', Ink));
  book.Add(xbox + "LB", Bumper(font, Slate, "LB"));
  book.Add(xbox + "RB", Bumper(font, Slate, "RB"));
  book.Add(xbox + "Start", StartButton(Steel, "lines"));
  // The controls a player may bind an action to besides the face buttons and bumpers.
  book.Add(xbox + "LT", Bumper(font, Slate, "LT"));
  book.Add(xbox + "RT", Bumper(font, Slate, "RT"));
  book.Add(xbox + "View", StartButton(Steel, "minus"));
  book.Add(xbox + "LS", Bumper(font, Ash, "LS"));
  book.Add(xbox + "RS", Bumper(font, Ash, "RS"));
  book.Add(xbox + "Pad", Pad(b, Ash, Green, Red, Blue, Gold));

  book.Add(ps + "Cross", SymbolButton(b, "Cross", Sky));
  book.Add(ps + "Circle", SymbolButton(b, "Circle", Red));
  book.Add(ps + "Square", SymbolButton(b, "Square", Orchid));
  book.Add(ps + "Triangle", SymbolButton(b, "Triangle", Cyan));
  book.Add(ps + "L1", Bumper(font, Navy, "L1"));
  book.Add(ps + "R1", Bumper(font, Navy, "R1"));
  book.Add(ps + "Options", StartButton(Navy, "ridge"));
  book.Add(ps + "L2", Bumper(font, Navy, "L2"));
  book.Add(ps + "R2", Bumper(font, Navy, "R2"));
  book.Add(ps + "Share", StartButton(Navy, "minus"));
  book.Add(ps + "L3", Bumper(font, Ash, "L3"));
  book.Add(ps + "R3", Bumper(font, Ash, "R3"));
  // The colours run bottom, right, left, top, and repeat those of the Cross, Circle, Square and
  // Triangle buttons above; change them together.
  book.Add(ps + "Pad", Pad(b, Navy, Sky, Red, Orchid, Cyan));

  book.Add(generic + "A", LetterButton(b, font, Mist, 'A', Ink));
  book.Add(generic + "B", LetterButton(b, font, Mist, 'B', Ink));
  book.Add(generic + "X", LetterButton(b, font, Mist, 'X', Ink));
  book.Add(generic + "Y", LetterButton(b, font, Mist, 'Y', Ink));
  book.Add(generic + "L", Bumper(font, Steel, "L"));
  book.Add(generic + "R", Bumper(font, Steel, "R"));
  book.Add(generic + "Plus", StartButton(Steel, "plus"));
  book.Add(generic + "ZL", Bumper(font, Steel, "ZL"));
  book.Add(generic + "ZR", Bumper(font, Steel, "ZR"));
  book.Add(generic + "Minus", StartButton(Steel, "minus"));
  book.Add(generic + "LS", Bumper(font, Ash, "LS"));
  book.Add(generic + "RS", Bumper(font, Ash, "RS"));
  book.Add(generic + "Pad", Pad(b, Red, Ink, Ink, Ink, Ink));
}

}  // namespace artgen
