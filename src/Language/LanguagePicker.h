#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// The six language buttons. Picking one switches every label to it, saves the setting and closes
// the picker.
class LanguagePicker : public engine::Component {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> englishButton;
  engine::Ref<engine::Node> germanButton;
  engine::Ref<engine::Node> chineseButton;
  engine::Ref<engine::Node> japeneseButton;
  engine::Ref<engine::Node> portugueseButton;
  engine::Ref<engine::Node> spanishButton;

  void Start() override;
  void UpdateLanuage(std::string_view locale);
  // Tells the screen reader the language of the current locale; nothing for an unknown one.
  static void UpdateScreenReaderLanguage(const SaveData& saveData);
  // The screen reader's name of a locale's language; empty for an unknown locale.
  static std::string_view ReaderLanguage(std::string_view locale);
};
