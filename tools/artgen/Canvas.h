#pragma once

#include <cstdint>
#include <vector>

#include "artgen/Palette.h"

namespace artgen {

struct Point {
  int x = 0, y = 0;
};

// An image of palette colours with a coverage value per pixel (255 solid, 0 empty; values between
// are kept for overlays such as the foil sheen). Everything outside the image reads as empty and
// drawing there is ignored, so painters can draw shapes that run off the edge.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  uint8_t At(int x, int y) const { return Inside(x, y) ? color_[Index(x, y)] : Clear; }
  uint8_t AlphaAt(int x, int y) const { return Inside(x, y) ? alpha_[Index(x, y)] : 0; }
  bool Filled(int x, int y) const { return AlphaAt(x, y) != 0; }

  // Clear as the colour erases the pixel.
  void Set(int x, int y, uint8_t color, uint8_t alpha = 255);
  void Fill(uint8_t color, uint8_t alpha = 255);
  void FillRect(int x, int y, int w, int h, uint8_t color, uint8_t alpha = 255);
  void Rect(int x, int y, int w, int h, uint8_t color);
  void HLine(int x0, int x1, int y, uint8_t color, uint8_t alpha = 255);
  void VLine(int x, int y0, int y1, uint8_t color);
  void Line(int x0, int y0, int x1, int y1, uint8_t color);
  // Ellipses are given by their inclusive bounding box, so even and odd sizes both centre exactly.
  void FillEllipse(int x0, int y0, int x1, int y1, uint8_t color, uint8_t alpha = 255);
  void Ellipse(int x0, int y0, int x1, int y1, uint8_t color);
  void FillCircle(int cx, int cy, int r, uint8_t color, uint8_t alpha = 255) {
    FillEllipse(cx - r, cy - r, cx + r, cy + r, color, alpha);
  }
  // Even-odd fill of the polygon through pixel centres.
  void FillPolygon(const std::vector<Point>& points, uint8_t color, uint8_t alpha = 255);
  // Two colours in a checker pattern; `phase` shifts the pattern by one pixel.
  void FillChecker(int x, int y, int w, int h, uint8_t a, uint8_t b, int phase = 0);
  // Top-to-bottom blend through `colors` with an ordered (Bayer) dither between neighbours.
  void GradientV(int x, int y, int w, int h, const std::vector<uint8_t>& colors);

  // Copies the filled pixels of `source` with its top left at (x, y).
  void Blit(const Canvas& source, int x, int y, bool flipX = false);
  void Replace(uint8_t from, uint8_t to);
  // Rings every filled region with `color` on its empty 4-neighbours (8-neighbours when `corners`).
  void Outline(uint8_t color, bool corners = false);
  // Recolours the pixels of `region` whose neighbour `steps` pixels along (dx, dy) is not `region`:
  // the rim light and rim shadow of pixel art, done after a shape is filled flat.
  void Rim(uint8_t region, int dx, int dy, int steps, uint8_t to);
  // Copies the left half onto the right half, for symmetric faces and machines.
  void MirrorLeftToRight();
  void FlipX();
  Canvas Scaled(int factor) const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> color_;
  std::vector<uint8_t> alpha_;
};

// A true-colour image, used where sprites are composed for viewing (the contact sheet).
class RgbaImage {
 public:
  RgbaImage(int width, int height, Rgb fill);
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  void FillRect(int x, int y, int w, int h, Rgb color);
  // Draws `canvas` blended over the image, every pixel as a `scale` by `scale` block.
  void Draw(const Canvas& canvas, const Palette& palette, int x, int y, int scale);

  static RgbaImage FromCanvas(const Canvas& canvas, const Palette& palette);

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace artgen
