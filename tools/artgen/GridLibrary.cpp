/*
 * Turns text pixel grids into canvases and keeps them by name. LoadFolder feeds each text file to
 * Parse, which reads line by line, holding the open grid's rows until a blank line or the end of
 * the text closes it. Only a grid that passes every check enters the map behind Find, Get and
 * Names. Errors are logged and make the result false, but reading goes on, so one run reports
 * problems from several grids and files.
 */
#include "artgen/GridLibrary.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace artgen {

namespace {

// `set` tells a character that a legend made clear from one that no legend has named; both have
// alpha 0.
struct Pen {
  uint8_t color = Clear;
  uint8_t alpha = 0;
  bool set = false;
};

// Drops the carriage return that a binary read leaves on the line. Trailing blanks go too, so they
// don't count towards a row's width, and a line of spaces ends a grid.
std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

}  // namespace

// The legend is local to the call, so its colours don't carry over from one file to the next.
// While a grid is open every non-blank line is a row, even one that starts with "#" or "legend".
bool GridLibrary::Parse(std::string_view text, std::string_view origin) {
  std::array<Pen, 256> legend{};
  legend[static_cast<unsigned char>('.')] = Pen{Clear, 0, true};
  bool ok = true;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  std::string name;
  int nameLine = 0;
  std::vector<std::string> rows;

  // Checks and stores the open grid, then clears the state for the next. With no grid open it does
  // nothing, so the call after the loop is harmless when a blank line has already closed the last
  // one.
  auto finish = [&]() {
    if (name.empty()) return;
    const size_t width = rows.empty() ? 0 : rows[0].size();
    bool good = !rows.empty();
    for (size_t r = 0; r < rows.size() && good; ++r) {
      if (rows[r].size() != width) {
        engine::Log::Error(origin, ":", nameLine + 1 + static_cast<int>(r), ": row of grid ", name, " is ",
                           rows[r].size(), " wide, the first row ", width);
        good = false;
      }
      for (char c : rows[r]) {
        if (good && !legend[static_cast<unsigned char>(c)].set) {
          engine::Log::Error(origin, ":", nameLine + 1 + static_cast<int>(r), ": grid ", name,
                             " uses character '", c, "' that no legend names");
          good = false;
        }
      }
    }
    if (rows.empty()) engine::Log::Error(origin, ":", nameLine, ": grid ", name, " has no rows");
    // The first definition stays; a later one with the same name is rejected.
    if (good && grids_.count(name) != 0) {
      engine::Log::Error(origin, ":", nameLine, ": grid ", name, " is defined twice");
      good = false;
    }
    if (good) {
      Canvas canvas(static_cast<int>(width), static_cast<int>(rows.size()));
      for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < width; ++c) {
          const Pen& ink = legend[static_cast<unsigned char>(rows[r][c])];
          canvas.Set(static_cast<int>(c), static_cast<int>(r), ink.color, ink.alpha);
        }
      }
      grids_.emplace(name, std::move(canvas));
    } else {
      ok = false;
    }
    name.clear();
    rows.clear();
  };

  while (std::getline(lines, line)) {
    ++number;
    line = TrimRight(line);
    if (!name.empty()) {
      if (!line.empty()) {
        rows.push_back(line);
        continue;
      }
      finish();
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "grid") {
      words >> name;
      nameLine = number;
      if (name.empty()) {
        engine::Log::Error(origin, ":", number, ": grid without a name");
        ok = false;
      }
    } else if (keyword == "legend") {
      std::string symbol, colorName;
      int alpha = 255;
      words >> symbol >> colorName;
      // A failed read can leave 0 in alpha, so full coverage is put back.
      if (!(words >> alpha)) alpha = 255;
      const uint8_t color = colorName == "clear" ? Clear : Palette::Find(colorName);
      // Find's Clear result counts as an unknown colour, so emptiness has to be spelled "clear".
      if (symbol.size() != 1 || (color == Clear && colorName != "clear") || alpha < 1 || alpha > 255) {
        engine::Log::Error(origin, ":", number,
                           ": expected \"legend <character> <colour> [coverage]\", got \"", line, "\"");
        ok = false;
        continue;
      }
      legend[static_cast<unsigned char>(symbol[0])] =
          Pen{color, static_cast<uint8_t>(color == Clear ? 0 : alpha), true};
    } else {
      engine::Log::Error(origin, ":", number, ": unknown line \"", line, "\"");
      ok = false;
    }
  }
  finish();
  return ok;
}

bool GridLibrary::LoadFolder(const std::string& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  if (error) {
    engine::Log::Error("Cannot read the grid folder ", folder, ": ", error.message());
    return false;
  }
  // Directory order is unspecified; sorting makes it predictable which of two duplicate grids
  // wins.
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      engine::Log::Error("Cannot read ", file.string());
      ok = false;
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Parse stands left of && so that it still runs after an earlier file has failed.
    ok = Parse(text.str(), file.filename().string()) && ok;
  }
  return ok;
}

// The pointer refers into the map, whose entries don't move when later grids are added.
const Canvas* GridLibrary::Find(std::string_view name) const {
  const auto it = grids_.find(name);
  return it == grids_.end() ? nullptr : &it->second;
}

Canvas GridLibrary::Get(std::string_view name) const {
  if (const Canvas* grid = Find(name)) return *grid;
  engine::Log::Error("Missing pixel grid ", name);
  return Canvas();
}

std::vector<std::string> GridLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, grid] : grids_) names.push_back(name);
  return names;
}

}  // namespace artgen
