#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class Node;

// What the screen reader reads for a button, label or image: by default the node's own label
// (the first text on it or under it); the game may give its own text instead, and a prefix read
// before it.
class AccessibleElement : public Component {
 public:
  std::string text;
  std::string prefix;
  // Off: only `text` is read, never the visible label.
  bool readOwnLabel = true;
  // Its place among its siblings as the reader walks them (ReadingOrder); ties keep their order.
  int readingOrder = 0;
  // The reader passes it by (a control standing in for another one that is shown).
  bool ignored = false;

  // The prefix, then the label or the text (the label when it is read and not empty).
  std::string GetSpokenText() const;

  // What a reader says for `node`: its element's spoken text, or without an element its label;
  // empty for nothing to read.
  static std::string SpokenTextOf(const Node* node);
  // The element of `node`, added when it has none.
  static AccessibleElement& Of(Node& node);
};

}  // namespace engine
