#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class SaveData;

// The boss preview: the current sector's boss, its picture and what makes it dangerous. The news
// screen and the shop both open it.
class BossOverlay : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> root;  // what opens and closes
  engine::Ref<engine::Node> bossName;
  engine::Ref<engine::Node> bossImage;
  engine::Ref<engine::Node> bossEffect;
  engine::Ref<engine::Node> closeButton;

  void Start() override;
  void Open();
  void Close();
  bool IsOpen() const;

  // The boss's effect text: its own first effect, or, for a boss without one (the final boss),
  // the two boss effects the run layout gave it.
  static std::string GetEffectText(const SaveData& saveData);
};
