#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TextLayout;

enum class Material : uint8_t { Default, Grey, Foil };

// One frame's drawing, in hierarchy order, built by the UI and played by a renderer. Everything is
// in canvas units (576 x 324, y up); the renderer scales to its output.
struct DrawCommand {
  enum class Kind : uint8_t { Quad, Text, PushClip, PopClip };
  Kind kind = Kind::Quad;
  Affine2 transform;  // the node's local space -> canvas
  Rect rect;          // quad: the area in local space; clip: the clip area in canvas space
  Color color;        // tint, with the final alpha (canvas groups included)
  int sprite = -1;    // SpriteRegistry id; -1 draws a plain colour
  Material material = Material::Default;
  bool sliced = false;               // nine-slice with `border`
  float border[4] = {};              // left, bottom, right, top, in sprite pixels
  float pixelsPerUnit = 1;           // sprite pixels per canvas unit (for borders)
  Rect uv{{0, 0}, {1, 1}};           // part of the sprite to show (fill amount), y up
  const TextLayout* text = nullptr;  // Text: glyphs in local space, valid until the frame ends
};

class DrawList {
 public:
  void Clear() { commands_.clear(); }
  DrawCommand& Add(DrawCommand::Kind kind) {
    commands_.emplace_back();
    commands_.back().kind = kind;
    return commands_.back();
  }
  const std::vector<DrawCommand>& Commands() const { return commands_; }

 private:
  std::vector<DrawCommand> commands_;
};

// Plays a draw list: the SDL window, the off-screen screenshot target.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const DrawList& list) = 0;
};

}  // namespace engine
