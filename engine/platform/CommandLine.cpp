/*
 * Turns the program's arguments into the option fields of CommandLine. Parse walks the arguments
 * once from left to right, hands numeric texts to the two strict helpers, and then checks the
 * rules that tie options to each other. The first mistake stops it with false and a message in
 * error_, while fields set by earlier arguments keep their new values. Usage holds the help text,
 * written by hand apart from the parsing, so an added or changed option has to be edited in both
 * places.
 */
#include "engine/platform/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Accepts only a finite, non-negative number that fills the whole text, and leaves `out` untouched
// on failure. "1.5" gives 1.5; "1.5s" fails because strtod stops at the "s".
bool ParseSeconds(const std::string& text, double& out) {
  // For an empty text strtod converts nothing and leaves `end` on the terminator, which would pass
  // the test below as 0.
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so a leftover value would look like a
  // failure here.
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // "inf" and "nan" parse without setting errno, so they need the isfinite test; "1e999" is caught
  // by errno.
  if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0) return false;
  out = value;
  return true;
}

bool ParseSeed(const std::string& text, uint32_t& out) {
  // strtoull accepts a sign and negates in unsigned arithmetic, so a text that starts with one is
  // turned away before the conversion.
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // The value is held in a wider type, so 4294967296 is seen as too large here instead of being
  // cut to 0 by the cast below.
  if (errno != 0 || *end != '\0' || value > 0xffffffffull) return false;
  out = static_cast<uint32_t>(value);
  return true;
}

}  // namespace

const char* CommandLine::Usage() {
  return "Usage: vexlane [options]\n"
         "  --headless            run without a window or sound device (virtual clock)\n"
         "  --real-clock          with --headless: run on the real clock\n"
         "  --screenshot FILE     render the scene off-screen at 1152x648 (648x1152 for the phone layout\n"
         "                        held upright) to a PNG file and exit\n"
         "  --after SECONDS       seconds of play before the screenshot (default 1)\n"
         "  --quit-after SECONDS  quit after this many seconds of play\n"
         "  --monkey SECONDS      with --headless: send random pointer, key and pad input for this many\n"
         "                        seconds of real time, then report the scenes reached (--seed repeats a "
         "walk)\n"
         "  --replay FILE         play the runs recorded in FILE (vexlane-tool run play --record) on\n"
         "                        screen, in a scratch profile; with --headless, exit 1 unless each\n"
         "                        reaches its recorded end; with --screenshot, the picture is taken\n"
         "                        --after SECONDS into the replay\n"
         "  --speed X             with --replay: show the runs at X times the pace they were recorded at\n"
         "                        (0.1 to 10) instead of the game speed of the settings\n"
         "  --scene NAME          start in the scene NAME\n"
         "  --new-run DIFFICULTY  start a fresh run (NORMAL, HARD, EXPERT, NIGHTMARE) in its first battle;\n"
         "                        with --scene CreditsScene, the run already won\n"
         "  --opening             with --new-run: place the crew and play a weapon (for pictures of play)\n"
         "  --seed N              seed the random generator with N (0 to 4294967295)\n"
         "  --data-dir DIR        keep the save file and settings in DIR\n"
         "  --resources DIR       read the game's content, texts, controls, art and sound from DIR\n"
         "  --layout phone|desktop|auto  show the phone or the desktop layout, or let the screen decide\n"
         "  --orientation portrait|landscape|auto  hold the phone layout's screen upright or sideways\n"
         "  --crt on|off          switch the CRT screen filter on or off, whatever the settings say\n"
         "  --click PATH          press the button at the node path PATH once the scene is up (repeatable)\n"
         "  --hover PATH          with --screenshot: point at the node at PATH just before the picture\n"
         "  --profile             show frames per second and memory in the top left corner\n"
         "  --help                show this text\n"
         "  --version             print the game's version and exit\n";
}

// Only error_ is reset here; the option fields keep what they held, so a second call on the same
// object adds to the first. Of a repeated option the last value counts, except for --click, which
// collects them.
bool CommandLine::Parse(std::span<const char* const> args) {
  error_.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    // A null argument becomes an empty option name and ends in the "unknown option" branch.
    std::string option = args[i] ? args[i] : "";
    std::optional<std::string> inlineValue;
    // Splits "--name=value" at the first "=", so "--data-dir=/a=b" gives the value "/a=b". The
    // value is copied out before the resize cuts it off. Short options such as "-h" are not split.
    if (const size_t equals = option.find('='); option.starts_with("--") && equals != std::string::npos) {
      inlineValue = option.substr(equals + 1);
      option.resize(equals);
    }
    auto flag = [&](bool& field) {
      if (inlineValue) {
        error_ = "option " + option + " takes no value";
        return false;
      }
      field = true;
      return true;
    };
    // Takes the text after "=", even an empty one, or else the next argument as it stands, dashes
    // included. `i` is captured by reference, so the increment makes the loop skip the consumed
    // argument: with "--seed 42" the loop goes on after "42".
    auto value = [&](std::string& out) {
      if (inlineValue) {
        out = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size() || !args[i + 1]) {
        error_ = "option " + option + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (option == "--help" || option == "-h") {
      if (!flag(help)) return false;
    } else if (option == "--version") {
      if (!flag(version)) return false;
    } else if (option == "--headless") {
      if (!flag(headless)) return false;
    } else if (option == "--profile") {
      if (!flag(profile)) return false;
    } else if (option == "--real-clock") {
      if (!flag(realClock)) return false;
    } else if (option == "--screenshot") {
      if (!value(screenshot)) return false;
      // "--screenshot=" gets through value() with an empty text, and an empty field is the same as
      // the option not being given.
      if (screenshot.empty()) {
        error_ = "--screenshot needs a file name";
        return false;
      }
    } else if (option == "--after" || option == "--quit-after" || option == "--monkey") {
      if (!value(text)) return false;
      double seconds = 0;
      if (!ParseSeconds(text, seconds)) {
        error_ = option + " needs a number of seconds, not \"" + text + "\"";
        return false;
      }
      // The three options share one parser and message, so an option added to the condition above
      // also needs its own case here, or it lands in quitAfter.
      if (option == "--after") {
        after = seconds;
      } else if (option == "--monkey") {
        monkey = seconds;
      } else {
        quitAfter = seconds;
      }
    } else if (option == "--replay") {
      if (!value(replay)) return false;
      // The checks after the loop read an empty `replay` as no replay, so an empty name must not
      // get past this point.
      if (replay.empty()) {
        error_ = "--replay needs a file";
        return false;
      }
    } else if (option == "--speed") {
      if (!value(text)) return false;
      double factor = 0;
      // ParseSeconds serves as a general number parser here. It has already refused NaN, for which
      // both range comparisons would be false. The bounds 0.1 and 10 themselves are accepted.
      if (!ParseSeconds(text, factor) || factor < 0.1 || factor > 10) {
        error_ = "--speed needs a factor from 0.1 to 10, not \"" + text + "\"";
        return false;
      }
      speed = factor;
    } else if (option == "--scene") {
      if (!value(scene)) return false;
    } else if (option == "--new-run") {
      if (!value(newRun)) return false;
    } else if (option == "--opening") {
      if (!flag(opening)) return false;
    } else if (option == "--seed") {
      if (!value(text)) return false;
      // Parsed into a local first, so `seed` stays unset when the text is bad.
      uint32_t parsed = 0;
      if (!ParseSeed(text, parsed)) {
        error_ = "--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
        return false;
      }
      seed = parsed;
    } else if (option == "--data-dir") {
      if (!value(dataDir)) return false;
      if (dataDir.empty()) {
        error_ = "--data-dir needs a folder";
        return false;
      }
    } else if (option == "--resources") {
      if (!value(resources)) return false;
      if (resources.empty()) {
        error_ = "--resources needs a folder";
        return false;
      }
    } else if (option == "--layout") {
      if (!value(layout)) return false;
      // The word is already stored in the field when it is checked, so after a failure the field
      // holds the refused word.
      if (layout != "phone" && layout != "desktop" && layout != "auto") {
        error_ = "--layout takes phone, desktop or auto, not \"" + layout + "\"";
        return false;
      }
    } else if (option == "--orientation") {
      if (!value(orientation)) return false;
      if (orientation != "portrait" && orientation != "landscape" && orientation != "auto") {
        error_ = "--orientation takes portrait, landscape or auto, not \"" + orientation + "\"";
        return false;
      }
    } else if (option == "--crt") {
      if (!value(text)) return false;
      if (text != "on" && text != "off") {
        error_ = "--crt takes on or off, not \"" + text + "\"";
        return false;
      }
      // The optional keeps "off" (a stored false) apart from the option not being given (no
      // value).
      crt = text == "on";
    } else if (option == "--click") {
      if (!value(text)) return false;
      if (text.empty()) {
        error_ = "--click needs a node path";
        return false;
      }
      // Appended in the order of the command line, which is the order of the presses.
      clicks.push_back(text);
    } else if (option == "--hover") {
      if (!value(text)) return false;
      if (text.empty()) {
        error_ = "--hover needs a node path";
        return false;
      }
      hover = text;
    } else {
      error_ = "unknown option " + option;
      return false;
    }
  }
  // Rules between options wait until the loop is done, so "--monkey 5 --headless" and the reverse
  // order both work. The optional is tested for being set, not for its value: "--monkey 0" needs
  // --headless too.
  if (monkey && !headless) {
    error_ = "--monkey needs --headless";
    return false;
  }
  if (speed && replay.empty()) {
    error_ = "--speed needs --replay";
    return false;
  }
  // A replay starts its runs on the crew screen of a scratch profile, as the bot does, in the
  // desktop layout the bot clicks.
  if (!replay.empty() && (monkey || !scene.empty() || !newRun.empty() || layout == "phone")) {
    // Among the layouts only "phone" clashes with a replay; "desktop" and "auto" pass.
    error_ = "--replay cannot be given with --monkey, --scene, --new-run or --layout phone";
    return false;
  }
  return true;
}

}  // namespace engine
