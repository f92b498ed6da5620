#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// The story told before the first run, four pages typed out one after the other; the last Next
// goes on to the sector news.
class IntroScreen : public engine::Behaviour {
 public:
  static constexpr int kPages = 4;

  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> nextButton;
  engine::Ref<engine::Node> text;  // rich-text label
  int index = 1;                   // the page shown
  // A picture per page, the rest hidden (may be empty).
  std::vector<engine::Ref<engine::Node>> pictures;

  // The text of a page in the current language; empty for a page the story does not have.
  static std::string PageText(int page);

  void Start() override;
  void HandleNext();
  engine::Routine AnimateText();

 private:
  void ShowPage();
  engine::RoutineHandle animation_;
  bool leaving_ = false;
};
