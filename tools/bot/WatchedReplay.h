#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/ScenePlayer.h"

namespace engine {
class DesktopPlatform;
class World;
}  // namespace engine

namespace bot {

// Recorded runs (the file `run play --record` writes) played again where a person can watch them:
// the headless replay's ScenePlayer and decisions, frame for frame. The bot's choices depend on what
// the scene offers at the frame it looks, so the run is stepped exactly as it was recorded, on the
// frames of the virtual clock at 1x game speed; what the watcher's speed changes is how long each
// frame stays on screen. After each click or drag the picture holds a moment, the world standing
// still, so a person can follow. It plays in a scratch profile that takes only the player's
// presentation settings (language, volumes, screen filter, colour labels, window), so their own
// save file is only read.
class WatchedReplay {
 public:
  // One frame of the game: its input, `step` seconds of the world's clock (0: the world stands
  // still), drawn and shown for `show` seconds of real time where there is a screen. False once the
  // replay is to stop (the window closed, Escape, the picture taken).
  using Frame = std::function<bool(double step, double show)>;
  // Seconds of real time the picture holds after each input at 1x; shorter at a faster speed.
  static constexpr double kPause = 0.25;
  // Seconds of real time a run's end stays on screen at 1x before the next run or the start screen.
  static constexpr double kEndHold = 3;

  enum class Result {
    Reached,  // every run reached the end its file records
    Refused,  // the file could not be read, or a run could not be played as recorded (logged)
    Stopped,  // the frames stopped first
  };

  WatchedReplay(engine::World& world, engine::DesktopPlatform& platform, std::filesystem::path resources,
                Frame frame);

  // Plays every run of `file` in order, shown at `speed` times the recorded pace when given, else at
  // the player's game speed. The first run that does not play as recorded is logged with the file, its
  // line and the decision, and the replay stops there. The player's data folder is in place again on
  // return, the scratch profile gone.
  Result Play(const std::filesystem::path& file, std::optional<double> speed);

  struct Recorded {
    int line = 0;  // in the file, from 1
    RunOutcome run;
  };
  // The runs of a recorded file, each checked for what the crew screen can start; none, logged with
  // the file and line, when the file cannot be read or a line is not a playable run.
  static std::optional<std::vector<Recorded>> ReadRuns(const std::filesystem::path& file);
  // Whether `replayed` came to the end `recorded` says: the result, where it ended, its battles,
  // turns, cards, credits and decisions (its game time is longer by the pauses).
  static bool SameEnd(const RunOutcome& recorded, const RunOutcome& replayed);

 private:
  Result PlayRuns(const std::filesystem::path& file, const std::vector<Recorded>& runs, double speed);

  engine::World& world_;
  engine::DesktopPlatform& platform_;
  std::filesystem::path resources_;
  Frame frame_;
};

}  // namespace bot
