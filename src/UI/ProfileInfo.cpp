/*
 * Counts frames and, once updateInterval has passed, writes the frame rate and memory figures to
 * three labels. The count and the start time are reset together, so each rate covers just its own
 * span.
 */
#include "UI/ProfileInfo.h"

#include <cmath>

#include "UI/Display.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryUsage.h"

namespace {
// Adding half a MiB before the shift rounds to the nearest: 1.5 MiB reads as 2, 1.4 as 1.
std::string MiB(uint64_t bytes) {
  return std::to_string((bytes + (1u << 19)) >> 20) + " MiB";
}
}  // namespace

void ProfileInfo::Start() {
  lastUpdateTime = engine::Time::unscaledTime();
  frames = 0;
}

void ProfileInfo::Update() {
  const double now = engine::Time::unscaledTime();
  const double elapsed = now - lastUpdateTime;
  // The frames counted are those since the last refresh, this one not yet among them.
  if (elapsed >= updateInterval) {
    const engine::MemoryUsage usage = engine::MemoryUsage::Read();
    Display::SetText(fpsText, FpsLine(frames, elapsed));
    Display::SetText(gpuText, GpuLine(usage));
    Display::SetText(memoryText, MemoryLine(usage));
    frames = 0;
    lastUpdateTime = now;
  }
  // The refreshing frame is counted after the reset, so it opens the next span.
  ++frames;
}

std::string ProfileInfo::FpsLine(int frames, double seconds) {
  // Halves go to the even neighbour (the default rounding mode).
  const double fps = seconds > 0 ? std::nearbyint(frames / seconds) : 0;
  return "FPS: " + std::to_string(static_cast<long long>(fps));
}

std::string ProfileInfo::GpuLine(const engine::MemoryUsage& usage) {
  // A graphics figure of zero is shown as unknown rather than as 0 MiB.
  const std::string gpu = usage.graphicsMemory ? MiB(usage.graphicsMemory) : std::string("unknown");
  return "GPU memory: " + gpu + ",  Sys Memory: " + MiB(usage.systemMemory);
}

std::string ProfileInfo::MemoryLine(const engine::MemoryUsage& usage) {
  return "Allocated: " + MiB(usage.allocated) + ", " + "Reserved: " + MiB(usage.reserved) + ", " + "Unused " +
         MiB(usage.unusedReserved);
}
