/*
 * Generates the game's sprites from the art data and either lists their names and sizes or paints
 * them on one labelled sheet. RunArtCommand checks the sub-command and its options before anything
 * is loaded, so a usage mistake costs no generating. DrawSheet then works in two passes: the first
 * places the cells and headers and finds the sheet's height, the second paints them at those
 * positions. Logged errors count towards the exit status even when the picture was written.
 */
#include "ArtCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "artgen/ArtData.h"
#include "artgen/ArtGenerator.h"
#include "artgen/LogCounter.h"
#include "artgen/PixelFont.h"
#include "artgen/PngWriter.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kUsage =
    "Usage: vexlane-tool art sheet OUT.png [--data DIR] [--scale N] [--filter PREFIX] [--width PIXELS]\n"
    "       vexlane-tool art list [--data DIR]";

struct Options {
  std::string data = VEX_ARTGEN_DATA;
  std::string out;
  std::string filter;
  int scale = 1;
  // Zero stands for the default of 1200 pixels times the scale.
  int width = 0;
};

bool ParseNumber(const char* text, int low, int high, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  // The whole text has to be a number, so "12px" fails, as does an empty text. On failure `value`
  // keeps what it had, and the range is tested before the cast to int.
  if (end == text || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

// The folder part of a name heads its group on the sheet; cells are labelled with the rest.
std::string_view Group(std::string_view name) {
  // The cut is at the first slash: "a/b/c" belongs to group "a" and is labelled "b/c". The result
  // is a view into the name, so the name must outlive it.
  const auto slash = name.find('/');
  return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
}

std::string_view Label(std::string_view name) {
  const auto slash = name.find('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

int DrawSheet(const artgen::SpriteBook& book, const artgen::Palette& palette, const Options& o) {
  using artgen::PixelFont;
  std::vector<const artgen::Sprite*> sprites;
  for (const artgen::Sprite& s : book.Sprites()) {
    // Searching backwards from position 0 can match just the beginning, which makes this a prefix
    // test. An empty filter matches everything.
    if (s.name.rfind(o.filter, 0) == 0) sprites.push_back(&s);
  }
  if (sprites.empty()) {
    engine::Log::Error("No generated sprite begins with \"", o.filter, "\"");
    return 1;
  }
  const int scale = o.scale;
  const int pad = 4 * scale;
  const int labelHeight = PixelFont::kLineHeight * scale;
  int widest = 0;
  for (const artgen::Sprite* s : sprites) widest = std::max(widest, s->canvas.Width() * scale);
  // A requested width too small for the widest sprite and its margins is raised to fit.
  const int sheetWidth = std::max(o.width > 0 ? o.width : 1200 * scale, widest + 2 * pad);

  // Lay the cells out in shelves, starting a new shelf with every group.
  struct Cell {
    const artgen::Sprite* sprite;
    int x, y;
  };
  struct Header {
    std::string text;
    int y;
  };
  std::vector<Cell> cells;
  std::vector<Header> headers;
  int x = pad, y = pad, shelf = 0;
  // A start value unlike any group, the empty one included, so that the first sprite opens a
  // header.
  std::string_view group = "\x01";
  for (const artgen::Sprite* s : sprites) {
    // A cell is as wide as its sprite or its label, whichever is wider, so neighbouring labels do
    // not overlap.
    const int w = std::max(s->canvas.Width() * scale, PixelFont::Measure(Label(s->name)) * scale);
    const int h = s->canvas.Height() * scale + labelHeight + scale;
    if (Group(s->name) != group) {
      group = Group(s->name);
      // `y` is the top of the current shelf and `shelf` its tallest cell so far, so their sum is
      // where the shelf ends. Groups are noticed by change alone: a group that returns later gets
      // a second header.
      y += shelf + (headers.empty() ? 0 : pad * 2);
      headers.push_back({std::string(group.empty() ? "(top)" : group), y});
      y += labelHeight + pad;
      x = pad;
      shelf = 0;
    } else if (x + w + pad > sheetWidth) {
      y += shelf + pad;
      x = pad;
      shelf = 0;
    }
    cells.push_back({s, x, y});
    x += w + pad;
    shelf = std::max(shelf, h);
  }
  // The last shelf was never closed in the loop, so its height is added here.
  const int sheetHeight = y + shelf + pad;

  const artgen::Rgb back{24, 22, 36}, checkA{40, 38, 56}, checkB{50, 48, 68}, text{205, 211, 222},
      heading{248, 184, 0};
  artgen::RgbaImage sheet(sheetWidth, sheetHeight, back);
  auto drawText = [&](int tx, int ty, std::string_view words, artgen::Rgb color) {
    // The words are drawn on a small canvas at their natural size and then enlarged by hand. White
    // merely marks the filled pixels; the color asked for is applied when copying.
    artgen::Canvas label(PixelFont::Measure(words) + 1, PixelFont::kLineHeight);
    PixelFont::Draw(label, 0, 0, words, artgen::White);
    for (int j = 0; j < label.Height() * scale; ++j) {
      for (int i = 0; i < label.Width() * scale; ++i) {
        // Whole division repeats the source pixels: at scale 3, columns 0 to 2 all read column 0.
        if (label.Filled(i / scale, j / scale)) sheet.FillRect(tx + i, ty + j, 1, 1, color);
      }
    }
  };
  for (const Header& h : headers) drawText(pad, h.y, h.text, heading);
  for (const Cell& c : cells) {
    const artgen::Canvas& canvas = c.sprite->canvas;
    // A checker behind each sprite shows where it is transparent.
    const int cs = 4 * scale;
    for (int j = 0; j < canvas.Height() * scale; j += cs) {
      for (int i = 0; i < canvas.Width() * scale; i += cs) {
        // Squares at the right and bottom edges are cut so that the checker ends where the sprite
        // does.
        const int w = std::min(cs, canvas.Width() * scale - i), h = std::min(cs, canvas.Height() * scale - j);
        sheet.FillRect(c.x + i, c.y + j, w, h, ((i + j) / cs) % 2 ? checkA : checkB);
      }
    }
    sheet.Draw(canvas, palette, c.x, c.y, scale);
    drawText(c.x, c.y + canvas.Height() * scale + scale, Label(c.sprite->name), text);
  }
  if (!artgen::PngWriter::Write(o.out, sheet)) return 1;
  engine::Log::Info("Wrote ", cells.size(), " sprites to ", o.out);
  return 0;
}

}  // namespace

int RunArtCommand(int argc, char** argv) {
  if (argc < 2) {
    engine::Log::Error(kUsage);
    return 2;
  }
  const std::string_view command = argv[1];
  Options o;
  int i = 2;
  if (command == "sheet") {
    // A leading dash means the file name was forgotten, and without this test an option would
    // become the output file.
    if (argc < 3 || argv[2][0] == '-') {
      engine::Log::Error(kUsage);
      return 2;
    }
    o.out = argv[2];
    i = 3;
  } else if (command != "list") {
    engine::Log::Error(kUsage);
    return 2;
  }
  // Both sub-commands accept the same options, though list makes use of the data folder alone.
  for (; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue) {
      o.data = argv[++i];
    } else if (arg == "--filter" && hasValue) {
      o.filter = argv[++i];
    } else if (arg == "--scale" && hasValue && ParseNumber(argv[i + 1], 1, 8, o.scale)) {
      ++i;
    } else if (arg == "--width" && hasValue && ParseNumber(argv[i + 1], 64, 16384, o.width)) {
      ++i;
    } else {
      engine::Log::Error("Unknown or bad argument ", arg, "\n", kUsage);
      return 2;
    }
  }

  // Created before loading so that errors in the data are counted.
  artgen::LogCounter counter;
  artgen::ArtData data;
  data.Load(o.data);
  const artgen::SpriteBook book = artgen::ArtGenerator::Generate(data);
  int status = 0;
  if (command == "list") {
    for (const artgen::Sprite& s : book.Sprites()) {
      std::printf("%s %dx%d\n", s.name.c_str(), s.canvas.Width(), s.canvas.Height());
    }
  } else {
    status = DrawSheet(book, data.palette, o);
  }
  // A failed sheet keeps its own status; otherwise an error logged on the way still gives 1.
  return status != 0 ? status : (counter.Errors() == 0 ? 0 : 1);
}
