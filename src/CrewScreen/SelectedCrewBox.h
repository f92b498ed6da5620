#pragma once

#include "Data/CrewData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class ClassOverlay;

// One of the three chosen heroes on the crew and quest screens: portrait, name and class. A click
// opens the class page of the hero's class.
class SelectedCrewBox : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> button;
  engine::Ref<ClassOverlay> classOverlay;
  engine::Ref<engine::Node> crewImage;
  engine::Ref<engine::Node> crewNameText;
  engine::Ref<engine::Node> crewClassText;
  // Read by the screen reader in place of the visible texts; never drawn.
  engine::Ref<engine::Node> accessibleLabel;
  CrewDataPtr crewData;

  void Start() override;
  // Shows `crew`; none empties the box.
  void Init(const CrewDataPtr& crew);
  void HandleClick();
};
