#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// The run's backdrop: of its pictures only the one the run drew (`bgIndex`) shows, scaled to the
// canvas height with a margin so no edge is ever seen.
class Backgrounds : public engine::Component {
 public:
  static constexpr float kReferenceHeight = 324;

  SaveData* saveData = nullptr;
  std::vector<engine::Ref<engine::Node>> backgrounds;
  engine::Ref<engine::Node> canvasRect;     // may be absent
  engine::Ref<engine::Node> rectTransform;  // may be absent

  // (canvas height / 324) + 0.2.
  static float ScaleFor(float canvasHeight) { return canvasHeight / kReferenceHeight + 0.2f; }

  void Start() override;
};
