#include "artgen/NewsPainter.h"

#include <string>

#include "artgen/Brush.h"
#include "artgen/Dice.h"
#include "artgen/FacePainter.h"

namespace artgen {

namespace {

constexpr int kTvW = 96, kTvH = 56;

void Bezel(Canvas& c) {
  c.FillRect(0, 0, kTvW, kTvH, Steel);
  c.Rect(0, 0, kTvW, kTvH, Ink);
  c.HLine(1, kTvW - 2, 1, Ash);
  c.Rect(3, 3, kTvW - 6, kTvH - 12, Ink);
  for (int x = 8; x < 30; x += 3) c.VLine(x, kTvH - 7, kTvH - 3, Slate);
  c.FillCircle(kTvW - 10, kTvH - 5, 2, Slate);
  c.Set(kTvW - 10, kTvH - 5, Lime);
}

// The picture inside the bezel for one frame of the report.
void Screen(Canvas& c, int frame) {
  const int x0 = 4, y0 = 4, w = kTvW - 8, h = kTvH - 14;
  const Dice d("News/Broadcast/" + std::to_string(frame));
  if (frame < 2) {
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) c.Set(x, y, d.Pick<uint8_t>({Night, Slate, Steel, Ash, Mist}));
    }
    return;
  }
  c.GradientV(x0, y0, w, h, {Wine, Crimson, Wine});
  if (frame < 4) {
    // The alert: a warning sign blinking on the red.
    const int cx = x0 + w / 2, cy = y0 + h / 2 - 2;
    if (frame == 2) {
      c.FillPolygon({{cx, cy - 12}, {cx + 14, cy + 11}, {cx - 14, cy + 11}}, Gold);
      c.FillPolygon({{cx, cy - 8}, {cx + 10, cy + 9}, {cx - 10, cy + 9}}, Butter);
      c.FillRect(cx - 1, cy - 4, 3, 8, Ink);
      c.FillRect(cx - 1, cy + 6, 3, 2, Ink);
    }
  } else {
    // The boss's shadow grows out of the dark as the report goes on.
    const int grow = frame - 4;
    const int cx = x0 + w / 2, base = y0 + h;
    const int r = 10 + grow * 2;
    c.FillEllipse(cx - r - 8, base - r, cx + r + 8, base + r, Ink);
    c.FillEllipse(cx - r / 2 - 1, base - r - 14, cx + r / 2, base - r + 6, Ink);
    c.FillPolygon(
        {{cx - r / 2, base - r - 8}, {cx - r / 2 - 6, base - r - 20}, {cx - r / 2 + 3, base - r - 10}}, Ink);
    c.FillPolygon(
        {{cx + r / 2, base - r - 8}, {cx + r / 2 + 6, base - r - 20}, {cx + r / 2 - 3, base - r - 10}}, Ink);
    c.FillRect(cx - 4, base - r - 6, 2, 2, grow % 2 ? Gold : Red);
    c.FillRect(cx + 3, base - r - 6, 2, 2, grow % 2 ? Gold : Red);
  }
  // The ticker along the bottom runs with the frames.
  for (int x = x0; x < x0 + w; ++x) {
    for (int y = y0 + h - 6; y < y0 + h; ++y) c.Set(x, y, ((x + frame * 3 + y) / 4) % 2 ? Gold : Ink);
  }
  // The red "on air" lamp, blinking.
  if (frame % 2 == 0) c.FillCircle(x0 + 5, y0 + 5, 2, Red);
  c.Set(x0 + 4, y0 + 4, Coral);
  for (int y = y0; y < y0 + h; y += 2) {
    for (int x = x0; x < x0 + w; ++x) {
      if (c.At(x, y) == Crimson) c.Set(x, y, Wine);
    }
  }
}

Canvas Broadcast(int frame) {
  Canvas c(kTvW, kTvH);
  Bezel(c);
  // The picture is painted apart and cut to the screen, so nothing spills onto the bezel.
  Canvas picture(kTvW, kTvH);
  Screen(picture, frame);
  for (int y = 4; y < kTvH - 10; ++y) {
    for (int x = 4; x < kTvW - 4; ++x) {
      if (picture.Filled(x, y)) c.Set(x, y, picture.At(x, y));
    }
  }
  return c;
}

Canvas Anchor(const ArtData& data, int frame) {
  constexpr int w = 64, h = 48;
  const Brush b(data.palette);
  Canvas c(w, h);
  // The studio: a wall screen with the sector grid, and the desk.
  c.GradientV(0, 0, w, h, {Navy, Blue, Navy});
  c.FillRect(4, 4, 24, 18, Ink);
  c.FillRect(5, 5, 22, 16, Teal);
  for (int x = 6; x < 27; x += 4) c.VLine(x, 5, 20, Cyan);
  for (int y = 7; y < 21; y += 4) c.HLine(5, 26, y, Cyan);
  c.FillRect(14, 9, 4, 4, Red);

  Entry e;
  e.words = {"ANCHOR", "NEWS_ANCHOR"};
  e.options = {{"look", "strong"}, {"hair", "side"},  {"hairColor", "gold"},
               {"skin", "medium"}, {"beard", "none"}, {"mark", "none"}};
  const Dice d("News/Anchor");
  Face f = FacePainter::MakeFace(d, e, HeroClass::None);
  f.mouth = 1;
  f.brow = 2;
  Canvas head(48, 48), body(48, 48), hair(48, 48);
  FacePainter::DrawHead(head, f);
  FacePainter::DrawEyes(head, f);
  FacePainter::DrawNoseAndMouth(head, f);
  // Talking: the mouth opens and closes; one frame blinks.
  const int my = std::min(f.mouthY, f.chin - 3);
  if (frame == 1 || frame == 4) {
    head.FillRect(21, my, 6, 3, Wine);
    head.HLine(22, 25, my, White);
  } else if (frame == 2) {
    head.FillRect(22, my, 4, 2, Wine);
  }
  if (frame == 3) {
    for (int x = 0; x < 48; ++x) {
      for (int y = f.eyeY; y <= f.eyeY + 1; ++y) {
        if (head.At(x, y) == White || head.At(x, y) == f.iris) head.Set(x, y, f.skin.shadow);
      }
    }
  }
  FacePainter::DrawNeck(body, f);
  FacePainter::DrawTorso(body, f, Night);
  body.FillPolygon({{19, 38}, {28, 38}, {25, 47}, {22, 47}}, White);
  body.FillPolygon({{22, 38}, {25, 38}, {24, 46}, {23, 46}}, Red);
  FacePainter::DrawHairFront(hair, f, d);
  b.Shade(body);
  body.Outline(Ink);
  head.Outline(Ink);
  b.Shade(hair);
  hair.Outline(Ink);
  c.Blit(body, 14, -3);
  c.Blit(head, 14, -3);
  c.Blit(hair, 14, -3);
  // A microphone on the desk, and the desk in front of everything.
  c.FillRect(55, 30, 2, 8, Steel);
  c.FillEllipse(53, 26, 58, 31, Ash);
  c.Set(54, 27, Fog);
  c.FillRect(0, 38, w, 10, Steel);
  c.HLine(0, w - 1, 38, Fog);
  c.HLine(0, w - 1, 39, Ash);
  c.FillRect(0, 42, w, 2, Cyan);
  c.HLine(0, w - 1, 47, Slate);
  return c;
}

}  // namespace

void NewsPainter::Paint(const ArtData& data, SpriteBook& book) {
  for (int f = 0; f < 8; ++f) book.Add("News/Broadcast/" + std::to_string(f), Broadcast(f));
  for (int f = 0; f < 6; ++f) book.Add("News/Anchor/" + std::to_string(f), Anchor(data, f));
}

}  // namespace artgen
