#pragma once

#include "engine/core/World.h"

namespace bot {

// How time passes between the bot's inputs. This one is the headless player's: the world is stepped
// on the virtual clock with time skipped forward. The game's replay puts in one of its own that runs
// the game's drawn frames on the real clock, with a pause after each input a watcher can follow.
class Pace {
 public:
  explicit Pace(engine::World& world) : world_(world) {}
  virtual ~Pace() = default;
  Pace(const Pace&) = delete;
  Pace& operator=(const Pace&) = delete;

  // One frame of `seconds` between two inputs (a pointer's move and its press).
  virtual void Frame(double seconds) { world_.Step(seconds); }
  // `gameSeconds` of game time in frames of `frame`: at a faster game speed it takes less of the clock.
  virtual void Wait(double gameSeconds, double frame) {
    world_.Advance(gameSeconds / world_.GetTime().speed, frame);
  }
  // After each click or drag has landed.
  virtual void AfterInput() {}
  // False once the run is to stop where it stands (the watcher closed the window).
  virtual bool Going() const { return true; }

 protected:
  engine::World& world_;
};

}  // namespace bot
