#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace artgen {

// The colours every painter draws with. Their values and ramps come from data/palette.txt; the names
// are fixed so that painters can say what they mean ("skin shadow is the ramp step below tan").
inline constexpr uint8_t Clear = 0;
inline constexpr uint8_t Ink = 1;
inline constexpr uint8_t Night = 2;
inline constexpr uint8_t Slate = 3;
inline constexpr uint8_t Steel = 4;
inline constexpr uint8_t Ash = 5;
inline constexpr uint8_t Fog = 6;
inline constexpr uint8_t Mist = 7;
inline constexpr uint8_t White = 8;
inline constexpr uint8_t Wine = 9;
inline constexpr uint8_t Crimson = 10;
inline constexpr uint8_t Red = 11;
inline constexpr uint8_t Coral = 12;
inline constexpr uint8_t Rust = 13;
inline constexpr uint8_t Amber = 14;
inline constexpr uint8_t Gold = 15;
inline constexpr uint8_t Butter = 16;
inline constexpr uint8_t Forest = 17;
inline constexpr uint8_t Green = 18;
inline constexpr uint8_t Lime = 19;
inline constexpr uint8_t Mint = 20;
inline constexpr uint8_t Navy = 21;
inline constexpr uint8_t Blue = 22;
inline constexpr uint8_t Sky = 23;
inline constexpr uint8_t Ice = 24;
inline constexpr uint8_t Plum = 25;
inline constexpr uint8_t Violet = 26;
inline constexpr uint8_t Orchid = 27;
inline constexpr uint8_t Magenta = 28;
inline constexpr uint8_t Teal = 29;
inline constexpr uint8_t Cyan = 30;
inline constexpr uint8_t Umber = 31;
inline constexpr uint8_t Brown = 32;
inline constexpr uint8_t Tan = 33;
inline constexpr uint8_t Peach = 34;
inline constexpr uint8_t ColCount = 35;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

class Palette {
 public:
  // Reads "name #rrggbb darker lighter" lines. Every named colour must appear exactly once; a bad or
  // missing line is logged and makes the result false.
  bool Parse(std::string_view text, std::string_view origin);
  bool Load(const std::string& path);

  const Rgb& Color(uint8_t index) const { return colors_[index < ColCount ? index : 0]; }
  // One ramp step darker or lighter; a colour at the end of its ramp stays itself.
  uint8_t Darker(uint8_t index, int steps = 1) const;
  uint8_t Lighter(uint8_t index, int steps = 1) const;

  static std::string_view Name(uint8_t index);
  // The colour named `name`, or Clear when there is none.
  static uint8_t Find(std::string_view name);

 private:
  std::array<Rgb, ColCount> colors_{};
  std::array<uint8_t, ColCount> darker_{};
  std::array<uint8_t, ColCount> lighter_{};
};

}  // namespace artgen
