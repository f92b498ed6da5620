#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A label's text split into runs of one style. Understood tags (names in any case):
//   <color=#rrggbb> <color=#rrggbbaa> <color="#rrggbb"> <color=red> ... </color>
//   <alpha=#xx> (the alpha of what follows, until the next alpha tag or </alpha>)
//   <font="name"> ... </font>   <b> ... </b>   <i> ... </i>   <size=12> <size=150%> ... </size>
// Anything else between "<" and ">" stays in the text as it is written. A colour tag does not
// undo an alpha tag: the alpha multiplies whatever colour follows.
class RichText {
 public:
  struct Style {
    Color color = Color::White();
    bool hasColor = false;  // false: the label's own colour
    float alpha = 1;        // from <alpha>, times the colour's own alpha
    int font = -1;          // index into `fonts`; -1: the label's own font
    float size = 0;         // absolute size; 0: the label's own size
    float sizeScale = 1;    // from <size=N%>
    bool bold = false;
    bool italic = false;
    bool operator==(const Style&) const = default;
  };
  struct Run {
    uint32_t begin = 0, end = 0;  // indices into `chars`
    Style style;
  };

  // Parses UTF-8 `source` (invalid bytes become U+FFFD); without `tags` every "<" is plain text.
  void Parse(std::string_view source, bool tags = true);

  std::u32string chars;
  std::vector<Run> runs;
  std::vector<std::string> fonts;  // font names used by <font> tags

  // One code point from UTF-8 at `at`, advancing it.
  static char32_t DecodeUtf8(std::string_view text, size_t& at);

 private:
  bool ApplyTag(std::string_view tag, Style& style);
  void Append(char32_t c, const Style& style);

  std::vector<std::pair<Color, bool>> colors_;  // what each open colour tag replaced
  std::vector<int> fontStack_;
  std::vector<std::pair<float, float>> sizes_;
  int bold_ = 0;
  int italic_ = 0;
};

}  // namespace engine
