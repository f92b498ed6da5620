#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// A card's or hero card's own tooltip box, sized to its text one frame after it is set.
class Tooltip : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> text;
  float verticalPadding = 10;
  engine::Ref<engine::Node> raycastGroup;
  float xx = 0;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void Show(std::string_view message, bool flipped);
  void Hide();
  bool IsShown() const;
  // The height of the box around `text` as laid out: its lines' own height and the padding.
  static float HeightFor(const engine::Node* text, float padding);
  // The message without the line breaks a description may end in, which would size the box for an
  // empty last line and set the text off its middle.
  static std::string_view Trimmed(std::string_view message);
  // The upright box the node covers on the canvas, in canvas units.
  static engine::Rect CanvasBounds(const engine::Node& box);
  // How far the box reaches past the canvas edges (0 when it lies inside), in canvas units.
  static float Overflow(const engine::Node& box);
  // Moves the box by the least that brings it inside the canvas (or as far in as its size allows).
  static void KeepInCanvas(engine::Node& box);

 private:
  engine::Routine Appear(bool flipped);
  engine::RoutineHandle running_;
  bool started_ = false;
  bool shown_ = false;  // placed and faded in
};
