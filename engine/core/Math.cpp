/*
 * Parses hex colours and builds inverse and rotation transforms, the parts of the maths types that
 * are not inline.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  const size_t length = std::strlen(text + 1);
  if (length != 6 && length != 8) return false;
  // Alpha stays 1 when only six digits are given.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < length / 2; ++i) {
    const int hi = HexDigit(text[1 + i * 2]);
    const int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    // "80" gives (8 * 16 + 0) / 255, about 0.502, and "ff" gives exactly 1.
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

Affine2 Affine2::Inverse() const {
  const float det = Determinant();
  if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The inverse has to cancel the translation too, so the offset is negated and run through r's
  // own matrix part: for scale 2 and tx 10, r.tx is -(0.5 * 10) = -5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2 Affine2::Rotate(float degrees) {
  // Most nodes are not turned: skip the trigonometry, with the very values it gives for +0.
  if (degrees == 0 && !std::signbit(degrees)) return {1, 0, -0.0f, 1, 0, 0};
  const float rad = degrees * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace engine
