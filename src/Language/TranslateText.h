#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

// A label whose text is a key: at start it takes the label's text as its key and its font as its
// own, then shows the key's translation in the current language's font.
class TranslateText : public engine::Component {
 public:
  bool autoTranslate = true;
  std::string font;
  engine::Ref<engine::Text> text;
  std::string key;

  void Start() override;
  // Re-applies font and translation; does nothing while inactive or without a label.
  void UpdateText();
  // UpdateText on every TranslateText of every scene, inactive ones included (those keep waiting
  // for their own start).
  static void UpdateAll(engine::World& world);

 private:
  bool started_ = false;
};
