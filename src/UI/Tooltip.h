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
  float verticalPadding = 20;
  engine::Ref<engine::Node> raycastGroup;
  float xx = 0;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void Show(std::string_view message, bool flipped);
  void Hide();
  bool IsShown() const;
  static float HeightFor(int lines, float padding) { return static_cast<float>(lines) * 12.25f + padding; }
  static int CountLines(const engine::Node* text);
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
