#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
struct MemoryUsage;
}

// A diagnostics corner that lives across scenes: frames per second and memory, refreshed every
// `updateInterval` seconds of real time (a paused game still shows how fast it draws).
class ProfileInfo : public engine::Component {
 public:
  engine::Ref<engine::Node> fpsText;
  engine::Ref<engine::Node> memoryText;
  engine::Ref<engine::Node> gpuText;
  float updateInterval = 0.5f;
  double lastUpdateTime = 0;
  int frames = 0;

  void Start() override;
  void Update() override;

  // The shown lines for `frames` frames over `seconds` and the memory figures.
  static std::string FpsLine(int frames, double seconds);
  static std::string GpuLine(const engine::MemoryUsage& usage);
  static std::string MemoryLine(const engine::MemoryUsage& usage);
};
