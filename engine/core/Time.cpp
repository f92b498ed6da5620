/*
 * Gives game code static access to the current world's clock readings, with default readings while
 * there is no world, and reads the steady clock for real frame lengths.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/World.h"

namespace engine {

namespace {
const TimeState& Current() {
  static const TimeState none;
  World* world = World::Current();
  return world ? world->GetTime() : none;
}
}  // namespace

double Time::time() {
  return Current().time;
}
double Time::unscaledTime() {
  return Current().unscaledTime;
}
float Time::deltaTime() {
  const TimeState& t = Current();
  // Lets code shared by FixedUpdate and Update get the right step length from one call.
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
  return Current().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return Current().fixedDeltaTime;
}
float Time::timeScale() {
  return Current().timeScale;
}
float Time::speed() {
  return Current().speed;
}
void Time::SetTimeScale(float scale) {
  if (World* world = World::Current()) world->SetTimeScale(scale);
}
int64_t Time::frameCount() {
  return Current().frameCount;
}

double RealClock::Now() const {
  using namespace std::chrono;
  // The epoch is arbitrary, so only the difference between two readings means anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
