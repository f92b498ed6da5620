#pragma once

#include "engine/ui/Text.h"

// Fits a label's text into its box without cutting it: first the largest type size, from `maxSize`
// down to `minSize`, that keeps the text on one line; then the largest that wraps it into lines
// that all fit, broken only between words (or between CJK characters). Used for texts a language
// may make long: card names, button labels.
class TextFit {
 public:
  // True when the text fits; otherwise it is left wrapped at `minSize` (and logged).
  static bool Fit(engine::Text& label, float maxSize, float minSize);
  // Whether the label's current layout lies inside its box, each line broken only where a line
  // may break.
  static bool Fits(const engine::Text& label);
  // The same for a label that may run past its own box into a larger one of `box` size around it
  // (a tooltip's text in a box that grows with its lines).
  static bool Fits(const engine::Text& label, engine::Vec2 box);

  // A card's name: at most this size, and no smaller than the least size that still reads.
  static constexpr float kNameSize = 6;
  static constexpr float kNameMinSize = 4;
};
