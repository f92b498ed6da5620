#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

class SaveData;

// Shows the one of six objects that belongs to the current language (a picture with words in it).
class TranslateObject : public engine::Component {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> enObj, deObj, cnObj, jpObj, prObj, esObj;

  void Start() override;
};
