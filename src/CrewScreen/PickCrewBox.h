#pragma once

#include <string>

#include "Data/ClassData.h"
#include "Data/CrewData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventHandlers.h"

class ClassSelectOverlay;

// One tile of the class grid: the portrait that stands for its class, greyed until chosen, with a
// lock while the class is locked. It sits on the tile's own button, so it hears the navigation
// highlight.
class PickCrewBox : public engine::Behaviour, public engine::SelectHandler {
 public:
  engine::Ref<engine::Node> crewImage;
  engine::Ref<engine::Node> button;
  engine::Ref<engine::Node> checkButton;
  engine::Ref<engine::Node> checkMark;
  engine::Ref<engine::Node> lockedGroup;
  engine::Ref<engine::Node> unlockedGroup;
  // Holds what the screen reader says for the tile; never drawn.
  engine::Ref<engine::Node> accessibleButton;
  engine::Ref<engine::Node> frameImage;
  std::string whiteFrame;
  std::string greenFrame;
  engine::Material grayMaterial = engine::Material::Grey;
  engine::Ref<engine::Node> hiddenInfoButton;
  ClassDataPtr classData;
  CrewDataPtr crewData;
  engine::Ref<ClassSelectOverlay> classSelectOverlay;
  bool unlocked = false;
  bool selected = false;

  void Start() override;
  void Init(const ClassDataPtr& mClassData, const CrewDataPtr& mCrewData, bool mUnlocked, bool mSelected,
            ClassSelectOverlay& overlay);
  void UpdateLabelText();
  void UpdateUnlocked();
  void OnSelect() override;
  void HandleClick();
  void HandleCheck();
};
