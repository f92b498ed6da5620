/*
 * Fits a canvas into an output at one uniform scale, so its shape is kept and the spare space
 * becomes equal bars.
 */
#include "engine/render/sdl/CanvasViewport.h"

#include <cmath>

namespace engine {

CanvasViewport CanvasViewport::Fit(Vec2 canvasSize, int outputWidth, int outputHeight) {
  CanvasViewport v;
  v.canvas = canvasSize;
  // Zero or negative sizes keep scale 1, so ToCanvas never divides by zero.
  if (canvasSize.x <= 0 || canvasSize.y <= 0 || outputWidth <= 0 || outputHeight <= 0) return v;
  // 576 x 324 in 1152 x 800: min(2, 2.47) = 2, area 1152 x 648, offset (0, 76).
  v.scale = std::min(static_cast<float>(outputWidth) / canvasSize.x,
                     static_cast<float>(outputHeight) / canvasSize.y);
  v.width = std::max(1, static_cast<int>(std::lround(canvasSize.x * v.scale)));
  v.height = std::max(1, static_cast<int>(std::lround(canvasSize.y * v.scale)));
  // Whole-pixel offsets keep the pixel grid of the art on the output's grid.
  v.offset = {static_cast<float>((outputWidth - v.width) / 2),
              static_cast<float>((outputHeight - v.height) / 2)};
  return v;
}

}  // namespace engine
