/*
 * Rasterises shapes into a palette image with coverage, and turns such images into true colour.
 * Most drawing ends in Canvas::Set, which clips to the image and overwrites; only Blit weighs a
 * partly covering pixel against what is there, by dithering. The passes that look at neighbours,
 * Outline and Rim, read from a copy so their own output cannot influence them. RgbaImage takes
 * finished canvases, resolves their colours through a Palette and is where real alpha blending
 * happens.
 */
#include "artgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace artgen {

// Negative sizes become zero. The buffers are sized from the clamped members, which relies on
// width_ and height_ being declared before them.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      color_(static_cast<size_t>(width_) * height_, Clear),
      alpha_(static_cast<size_t>(width_) * height_, 0) {}

void Canvas::Set(int x, int y, uint8_t color, uint8_t alpha) {
  if (!Inside(x, y)) return;
  const size_t i = Index(x, y);
  // Keeps the rule that an empty pixel has both colour Clear and coverage 0, whichever of the two
  // the caller passed.
  if (color == Clear || alpha == 0) {
    color_[i] = Clear;
    alpha_[i] = 0;
    return;
  }
  color_[i] = color;
  alpha_[i] = alpha;
}

void Canvas::Fill(uint8_t color, uint8_t alpha) {
  FillRect(0, 0, width_, height_, color, alpha);
}

void Canvas::FillRect(int x, int y, int w, int h, uint8_t color, uint8_t alpha) {
  for (int j = std::max(y, 0); j < std::min(y + h, height_); ++j) {
    for (int i = std::max(x, 0); i < std::min(x + w, width_); ++i) Set(i, j, color, alpha);
  }
}

void Canvas::Rect(int x, int y, int w, int h, uint8_t color) {
  // Needed because HLine and VLine swap reversed ends: a width of 0 would otherwise draw the two
  // columns x - 1 and x.
  if (w <= 0 || h <= 0) return;
  HLine(x, x + w - 1, y, color);
  HLine(x, x + w - 1, y + h - 1, color);
  VLine(x, y, y + h - 1, color);
  VLine(x + w - 1, y, y + h - 1, color);
}

void Canvas::HLine(int x0, int x1, int y, uint8_t color, uint8_t alpha) {
  if (x0 > x1) std::swap(x0, x1);
  for (int x = x0; x <= x1; ++x) Set(x, y, color, alpha);
}

void Canvas::VLine(int x, int y0, int y1, uint8_t color) {
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) Set(x, y, color);
}

// Bresenham's line with both ends drawn, in integers only. From (0, 0) to (3, 1) `err` starts at 2
// and the pixels are (0, 0), (1, 0), (2, 1), (3, 1). Equal ends give a single pixel.
void Canvas::Line(int x0, int y0, int x1, int y1, uint8_t color) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, color);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

namespace {
// Pixel centres and the ellipse are compared in doubled integer coordinates, so the shape is exact
// and identical on every machine.
bool InEllipse(int x, int y, int x0, int y0, int x1, int y1) {
  const int64_t cx = x0 + x1 + 1, cy = y0 + y1 + 1;
  const int64_t rx = x1 - x0 + 1, ry = y1 - y0 + 1;
  const int64_t px = 2 * x + 1 - cx, py = 2 * y + 1 - cy;
  // px and py are twice the distance from the centre, and rx and ry are full widths, which are
  // twice the radii, so the factors cancel. In a 4 x 4 box a corner gives 9 * 16 + 9 * 16 = 288 >
  // 256 and is left out, while its neighbour gives 160 and is kept. The products grow with the
  // fourth power of the size, hence 64 bits.
  return px * px * ry * ry + py * py * rx * rx <= rx * rx * ry * ry;
}
}  // namespace

void Canvas::FillEllipse(int x0, int y0, int x1, int y1, uint8_t color, uint8_t alpha) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (InEllipse(x, y, x0, y0, x1, y1)) Set(x, y, color, alpha);
    }
  }
}

void Canvas::Ellipse(int x0, int y0, int x1, int y1, uint8_t color) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (!InEllipse(x, y, x0, y0, x1, y1)) continue;
      // An edge pixel is inside but has a direct neighbour outside, so the ring never goes beyond
      // what FillEllipse covers for the same box.
      const bool edge = !InEllipse(x - 1, y, x0, y0, x1, y1) || !InEllipse(x + 1, y, x0, y0, x1, y1) ||
                        !InEllipse(x, y - 1, x0, y0, x1, y1) || !InEllipse(x, y + 1, x0, y0, x1, y1);
      if (edge) Set(x, y, color);
    }
  }
}

void Canvas::FillPolygon(const std::vector<Point>& points, uint8_t color, uint8_t alpha) {
  if (points.size() < 3) return;
  int minY = points[0].y, maxY = points[0].y;
  for (const Point& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  std::vector<double> crossings;
  for (int y = minY; y <= maxY; ++y) {
    const double cy = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      const double ay = a.y + 0.5, by = b.y + 0.5;
      // Each edge includes its upper end and excludes its lower one, so a vertex where the outline
      // passes through a row counts once and crossings come in pairs. Horizontal edges never
      // match, which also avoids dividing by zero. For the triangle (1, 1), (7, 4), (1, 7), row 4
      // crosses at 1.5 and 7.5 and fills pixels 1 to 7.
      if ((ay <= cy && by > cy) || (by <= cy && ay > cy)) {
        crossings.push_back(a.x + 0.5 + (cy - ay) / (by - ay) * (b.x - a.x));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A span covers the pixels whose centres lie inside it.
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      for (int x = from; x <= to; ++x) Set(x, y, color, alpha);
    }
  }
  // Vertices and edges are always drawn so thin slivers keep their outline.
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    // Line can only draw solid pixels, so translucent fills go without it. In a solid fill these
    // lines also supply the lowest row, which has no crossings.
    if (alpha == 255) Line(a.x, a.y, b.x, b.y, color);
  }
}

void Canvas::FillChecker(int x, int y, int w, int h, uint8_t a, uint8_t b, int phase) {
  for (int j = y; j < y + h; ++j) {
    // The pattern follows canvas coordinates, not the rectangle's corner, so adjoining areas with
    // the same phase join without a seam.
    for (int i = x; i < x + w; ++i) Set(i, j, ((i + j + phase) & 1) ? b : a);
  }
}

void Canvas::GradientV(int x, int y, int w, int h, const std::vector<uint8_t>& colors) {
  if (colors.empty() || h <= 0) return;
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int steps = static_cast<int>(colors.size()) - 1;
  for (int j = 0; j < h; ++j) {
    // Position along the gradient in 1/16ths of a colour step.
    const int pos = steps == 0 ? 0 : j * steps * 16 / std::max(h - 1, 1);
    const int band = std::min(pos / 16, steps);
    const int frac = pos - band * 16;
    for (int i = 0; i < w; ++i) {
      const int px = x + i, py = y + j;
      const bool next = band < steps && frac > kBayer[py & 3][px & 3];
      Set(px, py, colors[static_cast<size_t>(next ? band + 1 : band)]);
    }
  }
}

void Canvas::Blit(const Canvas& source, int x, int y, bool flipX) {
  // Partly covering pixels over solid ones are dithered in (an ordered dither by coverage), so a
  // glow or haze over a picture stays in the palette and the picture stays solid.
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int j = 0; j < source.height_; ++j) {
    for (int i = 0; i < source.width_; ++i) {
      const int sx = flipX ? source.width_ - 1 - i : i;
      const uint8_t a = source.AlphaAt(sx, j);
      if (a == 0) continue;
      const int px = x + i, py = y + j;
      // Solid pixels, and any pixel landing on an empty one, are copied with their own coverage.
      if (a == 255 || AlphaAt(px, py) == 0) {
        Set(px, py, source.At(sx, j), a);
      } else if (a * 16 > (kBayer[py & 3][px & 3] + 1) * 255 - 128) {
        Set(px, py, source.At(sx, j), AlphaAt(px, py));
      }
    }
  }
}

void Canvas::Replace(uint8_t from, uint8_t to) {
  for (size_t i = 0; i < color_.size(); ++i) {
    // Empty pixels are skipped, so Clear as `from` changes nothing; Clear as `to` must also reset
    // the coverage to keep the pixel properly empty.
    if (alpha_[i] != 0 && color_[i] == from) {
      color_[i] = to;
      if (to == Clear) alpha_[i] = 0;
    }
  }
}

void Canvas::Outline(uint8_t color, bool corners) {
  // Without the copy, ink just drawn would count as filled and spread across the image. The line
  // exists only inside the canvas, so a shape needs an empty pixel around it to be ringed fully.
  const Canvas before = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (before.Filled(x, y)) continue;
      bool touch = before.Filled(x - 1, y) || before.Filled(x + 1, y) || before.Filled(x, y - 1) ||
                   before.Filled(x, y + 1);
      if (corners && !touch) {
        touch = before.Filled(x - 1, y - 1) || before.Filled(x + 1, y - 1) || before.Filled(x - 1, y + 1) ||
                before.Filled(x + 1, y + 1);
      }
      if (touch) Set(x, y, color);
    }
  }
}

void Canvas::Rim(uint8_t region, int dx, int dy, int steps, uint8_t to) {
  const Canvas before = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!before.Filled(x, y) || before.At(x, y) != region) continue;
      // Any distance up to `steps` counts, so the recoloured band is up to `steps` pixels wide,
      // not just a line at that distance.
      for (int s = 1; s <= steps; ++s) {
        const int nx = x + dx * s, ny = y + dy * s;
        if (!before.Filled(nx, ny) || before.At(nx, ny) != region) {
          Set(x, y, to, before.AlphaAt(x, y));
          break;
        }
      }
    }
  }
}

void Canvas::MirrorLeftToRight() {
  for (int y = 0; y < height_; ++y) {
    // With an odd width the middle column stays as it is: for width 5, columns 0 and 1 go to 4 and
    // 3.
    for (int x = 0; x < width_ / 2; ++x) {
      const size_t from = Index(x, y), to = Index(width_ - 1 - x, y);
      color_[to] = color_[from];
      alpha_[to] = alpha_[from];
    }
  }
}

void Canvas::FlipX() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_ / 2; ++x) {
      std::swap(color_[Index(x, y)], color_[Index(width_ - 1 - x, y)]);
      std::swap(alpha_[Index(x, y)], alpha_[Index(width_ - 1 - x, y)]);
    }
  }
}

// Repeats each pixel as a square block, coverage included; factors below 1 count as 1.
Canvas Canvas::Scaled(int factor) const {
  factor = std::max(factor, 1);
  Canvas out(width_ * factor, height_ * factor);
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) {
      const size_t from = Index(x / factor, y / factor);
      out.Set(x, y, color_[from], alpha_[from]);
    }
  }
  return out;
}

RgbaImage::RgbaImage(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {
  FillRect(0, 0, width_, height_, fill);
}

void RgbaImage::FillRect(int x, int y, int w, int h, Rgb color) {
  for (int j = std::max(y, 0); j < std::min(y + h, height_); ++j) {
    for (int i = std::max(x, 0); i < std::min(x + w, width_); ++i) {
      uint8_t* p = &pixels_[(static_cast<size_t>(j) * width_ + i) * 4];
      p[0] = color.r;
      p[1] = color.g;
      p[2] = color.b;
      p[3] = 255;
    }
  }
}

// A scale of zero or less runs no loop, so the divisions below never see zero. The image's alpha
// byte is left alone, as the constructor and FillRect set it to 255.
void RgbaImage::Draw(const Canvas& canvas, const Palette& palette, int x, int y, int scale) {
  for (int j = 0; j < canvas.Height() * scale; ++j) {
    const int py = y + j;
    if (py < 0 || py >= height_) continue;
    for (int i = 0; i < canvas.Width() * scale; ++i) {
      const int px = x + i;
      if (px < 0 || px >= width_) continue;
      const int a = canvas.AlphaAt(i / scale, j / scale);
      if (a == 0) continue;
      const Rgb& c = palette.Color(canvas.At(i / scale, j / scale));
      uint8_t* p = &pixels_[(static_cast<size_t>(py) * width_ + px) * 4];
      // Dividing by 255 makes full coverage give exactly the palette colour.
      p[0] = static_cast<uint8_t>((c.r * a + p[0] * (255 - a)) / 255);
      p[1] = static_cast<uint8_t>((c.g * a + p[1] * (255 - a)) / 255);
      p[2] = static_cast<uint8_t>((c.b * a + p[2] * (255 - a)) / 255);
    }
  }
}

RgbaImage RgbaImage::FromCanvas(const Canvas& canvas, const Palette& palette) {
  RgbaImage image(canvas.Width(), canvas.Height(), Rgb{});
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      uint8_t* p = &image.pixels_[(static_cast<size_t>(y) * image.width_ + x) * 4];
      const uint8_t a = canvas.AlphaAt(x, y);
      // The constructor made every pixel opaque, so empty ones must be zeroed here. Coverage is
      // otherwise stored as plain alpha, with the colour not multiplied by it.
      if (a == 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      const Rgb& c = palette.Color(canvas.At(x, y));
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = a;
    }
  }
  return image;
}

}  // namespace artgen
