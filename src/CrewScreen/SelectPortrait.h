#pragma once

#include "Data/CrewData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class ClassSelectOverlay;
class SaveData;

// The portrait chooser in the class grid's side panel: one hero of the highlighted class, chosen
// with a click once unlocked, or bought for a coin when the class is unlocked but the portrait is
// not.
class SelectPortrait : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> button;
  engine::Ref<engine::Node> image;
  engine::Ref<engine::Node> text;
  engine::Ref<engine::Node> unlockButton;
  engine::Ref<engine::Node> unlockedGroup;
  engine::Ref<engine::Node> coinGroup;
  engine::Ref<engine::Node> lockedGroup;
  engine::Ref<engine::Node> checkIcon;
  engine::Ref<ClassSelectOverlay> classSelectOverlay;
  CrewDataPtr crewData;
  bool unlocked = false;  // the class and the portrait are both unlocked
  bool selected = false;

  void Start() override;
  void Init(const CrewDataPtr& crew, bool classUnlocked, bool mSelected, const SaveData& saveData,
            ClassSelectOverlay& overlay);
  void HandleUnlock();
  void Select();
};
