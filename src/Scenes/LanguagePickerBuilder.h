#pragma once

#include "engine/core/Node.h"

class LanguagePicker;
class SaveData;

// The language picker over `canvas`: a dimmed layer and a panel of six buttons, each with its flag
// and the language's own name. Hidden until shown; it is an input group of its own.
class LanguagePickerBuilder {
 public:
  static LanguagePicker& Build(engine::Node& canvas, SaveData& saveData);
};
