#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The on/off switch the settings share: its label reads "On" in green or "Off" in faded white.
class ToggleButton : public engine::Component {
 public:
  static constexpr engine::Color onColor{0.2588235f, 0.7137255f, 0.3176471f, 1};
  static constexpr engine::Color offColor{1, 1, 1, 0.5f};

  engine::Ref<engine::Node> text;
  // A switch picture beside the label, when the scene gives one.
  engine::Ref<engine::Node> image;
  std::string onSprite;
  std::string offSprite;

  // Shows the state and says it aloud, cutting off what the reader was saying.
  void UpdateState(bool on);
  // Shows the state without a word: a screen that opens says nothing for each of its switches.
  void ShowState(bool on);
  bool IsOn() const { return on_; }

 private:
  bool on_ = false;
};
