#pragma once

#include <memory>
#include <vector>

#include "Cards/CardTarget.h"
#include "Data/CrewData.h"
#include "Data/CrewMember.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class Tooltip;

// A hero card of the crew hand: clicked or dragged onto a crew slot to place its hero.
class ActorCard : public engine::Behaviour,
                  public engine::PointerEnterHandler,
                  public engine::SelectHandler,
                  public engine::DeselectHandler {
 public:
  // Null until Init.
  CrewMember* crewMember = nullptr;
  CrewDataPtr crewData;
  // While this is null the card can be neither clicked nor dragged to a target.
  std::shared_ptr<const CardTarget> heroTargets;
  // The first shows health and XP, the following ones an implant each.
  std::vector<engine::Ref<Tooltip>> tooltips;
  engine::Ref<engine::Node> injuredBox;
  engine::Ref<engine::Node> icon;
  engine::Ref<engine::Node> nameText;
  engine::Ref<engine::Node> accessibleButton;

  void Init(CrewMember& member);
  void SetAccessibleLabel();
  // A reader switched on after the deal still hears the whole label.
  void Update() override;
  void HandleClick();
  void OnDragStart();
  bool OnDragEnd();
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  engine::Routine ShowTooltips();
  void HideTooltips();
  bool IsInjured() const;
  std::string accessibleLabel;

 private:
  // The implant tooltips come one frame after another; hiding stops the ones still to come.
  void StartShowing();
  engine::RoutineHandle showing_;
};
