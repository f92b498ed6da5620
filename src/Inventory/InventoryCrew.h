#pragma once

#include "Data/CrewData.h"
#include "Data/CrewMember.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class CrewOverlay;
class XpBar;

// One row of the crew view: a crew member's portrait, name, health, level and experience, and
// whether it carries an implant. Its view button opens the member's details.
class InventoryCrew : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> portrait;
  engine::Ref<engine::Node> nameText;
  engine::Ref<engine::Node> viewButton;
  engine::Ref<engine::Node> healthText;
  engine::Ref<engine::Node> healthIcon;
  engine::Ref<engine::Node> levelText;
  engine::Ref<engine::Node> injuredLabel;
  engine::Ref<engine::Node> injuredBox;
  engine::Ref<XpBar> xpBar;
  engine::Ref<engine::Node> implantIcon;
  engine::Ref<engine::Node> accessibleLabel;
  engine::Ref<CrewOverlay> crewOverlay;
  CrewMember* crewMember = nullptr;  // the run record's member
  CrewDataPtr crewData;

  void Init(CrewMember& member);
  void View();
};
