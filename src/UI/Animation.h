#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"

// Text animations.
class Animation {
 public:
  // Types `text` into `label` a character at a time; tags appear whole and the hidden rest keeps
  // its place. A timed sequence: callers start it and may wait for it.
  static engine::Routine Text(engine::Node* label, std::string text);
  // The visible part after `shown` characters, as the typewriter writes it.
  static std::string Frame(std::string_view text, size_t shown);
  static std::string RemoveColorTags(std::string_view text);
};
