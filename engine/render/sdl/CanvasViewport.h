#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where the canvas (y up, in units) lands in an output of pixels (y down): scaled to fit, centred,
// with bars on the two spare sides.
struct CanvasViewport {
  Vec2 canvas{576, 324};
  float scale = 1;  // pixels per canvas unit
  Vec2 offset;      // pixel position of the canvas's top-left corner
  int width = 576;  // size of the canvas area in whole pixels
  int height = 324;

  static CanvasViewport Fit(Vec2 canvasSize, int outputWidth, int outputHeight);

  Vec2 ToPixels(Vec2 point) const {
    return {offset.x + point.x * scale, offset.y + (canvas.y - point.y) * scale};
  }
  Vec2 ToCanvas(Vec2 pixel) const {
    return {(pixel.x - offset.x) / scale, canvas.y - (pixel.y - offset.y) / scale};
  }
  // The same viewport drawn into a target of the canvas area's own size.
  CanvasViewport AtOrigin() const {
    CanvasViewport v = *this;
    v.offset = {};
    return v;
  }
};

}  // namespace engine
