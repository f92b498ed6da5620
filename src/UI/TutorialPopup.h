#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// A one-time hint: it shows only to a player whose tutorial list lacks its key.
class TutorialPopup : public engine::Component {
 public:
  std::string tutorialKey;
  SaveData* saveData = nullptr;
  // Where the settings are written the moment a hint is seen; empty: the platform's data folder.
  std::string saveFolder;
  engine::Ref<engine::Node> doneButton;
  engine::Ref<engine::Node> nextButton;
  engine::Ref<engine::Node> firstGroup;
  engine::Ref<engine::Node> secondGroup;

  void Start() override;
  void Open();
  void Next();
  void Close();
  bool IsOpen() const;
};
