#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"
#include "engine/render/sdl/SdlInput.h"
#include "engine/render/sdl/SdlLibrary.h"
#include "engine/render/sdl/WorldInputSink.h"

namespace engine {
class World;
}

// Random input for a soak of the whole game: clicks, drags, wheel turns, taps, keys, text and a
// pad, pushed into SDL's own event queue (the pad is SDL's virtual joystick, plugged in and out
// now and then) and read back through SdlInput and WorldInputSink as the window's events are.
// Half the pointer input aims at a control that is on screen, so the walk gets past each screen
// instead of clicking empty canvas; the rest lands anywhere. The input draws from a generator of
// its own, so one seed gives one walk on the virtual clock.
//
//   Monkey monkey(world, seed);
//   while (...) monkey.Frame(1.0 / 60);
//   std::puts(monkey.Report().c_str());
class Monkey {
 public:
  Monkey(engine::World& world, uint32_t seed);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // False when SDL's event queue or the virtual pad could not be had.
  bool IsReady() const { return ready_; }

  // The next step of the current gesture into SDL's queue, the queue handed to the world, then one
  // frame of `seconds`.
  void Frame(double seconds);

  int64_t GetFrames() const { return frames_; }
  int64_t GetInputs() const { return inputs_; }
  // Times each scene was entered, by name.
  const std::map<std::string, int>& GetScenes() const { return scenes_; }
  // Runs that reached their end: back at the start screen from a lost battle or from the credits.
  int GetRunsEnded() const { return runsEnded_; }
  // True once for each run that ended since the last call.
  bool TakeRunEnded();
  // A draw in [0, bound) from the walk's generator, for choices its driver makes.
  uint32_t Draw(uint32_t bound) { return bound ? Next() % bound : 0; }
  // Counts a run its driver started in a scene of its own choosing.
  void CountRestart() { ++restarts_; }
  // One line: frames, virtual time, inputs by kind, runs ended and started, scenes entered and the
  // longest stay in one (a walk stuck in a screen shows there).
  std::string Report() const;

 private:
  // One frame's worth of a gesture.
  struct Step {
    enum class Kind : uint8_t {
      Idle,
      MouseMove,
      MouseDown,
      MouseUp,
      Wheel,
      FingerDown,
      FingerMove,
      FingerUp,
      Leave,
      KeyDown,
      KeyUp,
      Text,
      PadDown,
      PadUp,
      PadAxis,
      PadPlug,
    };
    Kind kind = Kind::Idle;
    int a = 0;  // button, key, axis or wheel steps
    int b = 0;  // axis value
    engine::Vec2 at;
  };

  uint32_t Next();
  int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(bound)); }
  float Unit() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }

  void Plan();
  // A point on a control that can be operated now, or anywhere on the canvas.
  engine::Vec2 PickPoint(bool aimed);
  void PlanPointer(Step::Kind down, Step::Kind move, Step::Kind up, int button, bool drag);
  void Push(const Step& step);
  void Send(const Step& step);
  void PlugPad(bool in);
  void Observe();

  class WalkPlatform;

  engine::World& world_;
  uint64_t state_;
  WalkPlatform* platform_ = nullptr;
  std::unique_ptr<engine::Platform> outer_;
  std::unique_ptr<engine::SdlLibrary> sdl_;
  engine::WorldInputSink sink_;
  engine::SdlInput input_;
  bool ready_ = false;
  SDL_Joystick* pad_ = nullptr;
  int padIndex_ = -1;

  std::vector<Step> plan_;  // the current gesture, last step first
  SDL_Point mouse_{0, 0};   // where the mouse was last moved, in window points
  int64_t frames_ = 0;
  int64_t inputs_ = 0;
  int64_t pointer_ = 0, keys_ = 0, padInputs_ = 0, touches_ = 0, texts_ = 0;
  double seconds_ = 0;
  std::string scene_;
  std::map<std::string, int> scenes_;
  int runsEnded_ = 0;
  bool runEnded_ = false;
  double entered_ = 0;  // when the current scene was entered, in seconds of play
  double longestStay_ = 0;
  std::string longestScene_;
  int restarts_ = 0;
};
