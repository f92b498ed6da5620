#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The game executable's options. Parse fills the fields or says what was wrong; the program
// prints Usage() with the error and exits 2.
class CommandLine {
 public:
  bool help = false;
  bool version = false;
  bool headless = false;
  bool realClock = false;
  bool profile = false;    // show frames per second and memory in a corner           // headless only: run on
                           // the real clock instead of the virtual one
  std::string screenshot;  // write a PNG of the scene after `after` seconds and exit
  double after = 1.0;      // virtual seconds of play before the screenshot
  std::optional<double> quitAfter;  // seconds of play before quitting
  // With --headless: wall-clock seconds of random input across the scenes (--seed picks the walk).
  std::optional<double> monkey;
  // A recorded run (the bot's `--record` file) played on screen through the player's input path.
  std::string replay;
  std::optional<double> speed;  // with --replay: how fast it is shown instead of the player's game speed
  std::string scene;
  std::string newRun;    // a difficulty: start a fresh standard run and open its first battle
  bool opening = false;  // with --new-run: place the crew and play the first weapon, as a player would
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string resources;  // the game's resources folder instead of the built one beside the program
  std::optional<bool> crt;
  std::string layout = "auto";  // "phone", "desktop" or "auto" (the screen decides)
  // "portrait", "landscape" or "auto": how a phone layout's screen is held (auto: upright for a
  // screenshot, else the screen's own shape)
  std::string orientation = "auto";
  // Buttons pressed in order, by node path, once the scene is up (to look at overlays).
  std::vector<std::string> clicks;
  // The node the pointer rests on for the screenshot (to look at tooltips).
  std::string hover;

  // Arguments without the program name. False with `error` set on an unknown option, a missing
  // value or a value that does not parse.
  bool Parse(std::span<const char* const> args);
  const std::string& GetError() const { return error_; }
  static const char* Usage();

 private:
  std::string error_;
};

}  // namespace engine
