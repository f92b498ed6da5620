/*
 * Turns a palette text into 35 colour slots and two neighbour tables that step a colour along its
 * ramp. Load reads the file and hands its text to Parse, which stores each valid line's colour
 * first and resolves the ramp names once the whole text is read. Parse logs a bad line and carries
 * on, so one run can report several faults; after a false result the tables may be partly filled.
 * Darker and Lighter then walk the tables by index.
 */
#include "artgen/Palette.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace artgen {

namespace {

// The position is the colour index, so this order must match the constants in Palette.h: "gold" is
// entry 15, as Gold is.
constexpr std::array<std::string_view, ColCount> kNames = {
    "clear",  "ink",     "night", "slate", "steel", "ash",   "fog",  "mist",   "white",
    "wine",   "crimson", "red",   "coral", "rust",  "amber", "gold", "butter", "forest",
    "green",  "lime",    "mint",  "navy",  "blue",  "sky",   "ice",  "plum",   "violet",
    "orchid", "magenta", "teal",  "cyan",  "umber", "brown", "tan",  "peach"};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Leaves `out` untouched on failure. "#1A2b3c" gives 1*16+10 = 26, 2*16+11 = 43 and 3*16+12 = 60.
bool ParseHex(std::string_view text, Rgb& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  int v[6];
  for (int i = 0; i < 6; ++i) {
    v[i] = HexDigit(text[static_cast<size_t>(i) + 1]);
    if (v[i] < 0) return false;
  }
  out = Rgb{static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2] * 16 + v[3]),
            static_cast<uint8_t>(v[4] * 16 + v[5])};
  return true;
}

}  // namespace

std::string_view Palette::Name(uint8_t index) {
  return index < ColCount ? kNames[index] : std::string_view("?");
}

uint8_t Palette::Find(std::string_view name) {
  // Entry 0 needs no look: "clear" and an unknown name both give Clear, so Parse refuses a line
  // that defines "clear".
  for (size_t i = 1; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<uint8_t>(i);
  }
  return Clear;
}

bool Palette::Parse(std::string_view text, std::string_view origin) {
  std::array<bool, ColCount> seen{};
  bool ok = true;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  // Ramps name colours that may come later in the file, so they are resolved after every colour is read.
  struct Link {
    uint8_t index;
    std::string darker, lighter;
    int line;
  };
  std::vector<Link> links;
  while (std::getline(lines, line)) {
    ++number;
    // Only whole lines are comments: "#" also starts a colour.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    std::string name, hex, darker, lighter, extra;
    words >> name >> hex >> darker >> lighter;
    const uint8_t index = Find(name);
    Rgb rgb;
    // An empty `lighter` means fewer than four words; a successful read of `extra` means more than
    // four.
    if (index == Clear || !ParseHex(hex, rgb) || lighter.empty() || (words >> extra)) {
      engine::Log::Error(origin, ":", number,
                         ": expected \"name #rrggbb darker lighter\" with a known name, got \"", line, "\"");
      ok = false;
      continue;
    }
    if (seen[index]) {
      engine::Log::Error(origin, ":", number, ": colour ", name, " is given twice");
      ok = false;
      continue;
    }
    seen[index] = true;
    colors_[index] = rgb;
    links.push_back({index, darker, lighter, number});
  }
  for (const Link& link : links) {
    const uint8_t d = Find(link.darker), l = Find(link.lighter);
    if (d == Clear || l == Clear) {
      engine::Log::Error(origin, ":", link.line, ": unknown ramp neighbour of ", Name(link.index));
      ok = false;
    }
    // An unknown neighbour falls back to the colour itself, which acts as the end of a ramp.
    darker_[link.index] = d == Clear ? link.index : d;
    lighter_[link.index] = l == Clear ? link.index : l;
  }
  for (size_t i = 1; i < ColCount; ++i) {
    if (!seen[i]) {
      engine::Log::Error(origin, ": colour ", kNames[i], " is missing");
      ok = false;
    }
  }
  return ok;
}

bool Palette::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("Cannot read palette ", path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

uint8_t Palette::Darker(uint8_t index, int steps) const {
  // At a ramp's end the table points back to the same index, so extra steps change nothing; Clear
  // and out-of-range indices come back as given.
  for (int i = 0; i < steps && index != Clear && index < ColCount; ++i) index = darker_[index];
  return index;
}

uint8_t Palette::Lighter(uint8_t index, int steps) const {
  for (int i = 0; i < steps && index != Clear && index < ColCount; ++i) index = lighter_[index];
  return index;
}

}  // namespace artgen
