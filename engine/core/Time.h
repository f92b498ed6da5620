#pragma once

#include <cstdint>

namespace engine {

// The world's clock readings for the current frame.
struct TimeState {
  double time = 0;          // scaled seconds since the world started
  double unscaledTime = 0;  // real (or virtual) seconds, unaffected by the time scale
  double fixedTime = 0;     // scaled time of the last fixed step
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;  // the pause: 0 stops scaled time, 1 lets it run
  float speed = 1;      // the game's pace, applied on top of the time scale
  float fixedDeltaTime = 0.02f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

// The current world's time, for game code (`Time::deltaTime()`).
class Time {
 public:
  static double time();
  static double unscaledTime();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  // The game's pace: scaled time runs at timeScale × speed.
  static float speed();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
};

// Where a world's frame lengths come from: the game asks the real clock each frame; tests and
// tools step a virtual clock by chosen amounts.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds
};

class RealClock : public Clock {
 public:
  double Now() const override;
};

class VirtualClock : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace engine
