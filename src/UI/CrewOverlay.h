#pragma once

#include <functional>
#include <vector>

#include "Cards/CardEffect.h"
#include "Data/CrewData.h"
#include "Data/CrewMember.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class ImplantBox;
class SaveData;

// A hero's details, opened from the crew view: health, level, experience, run statistics, the
// installed implant and the implants waiting in the run, each of which can be installed on this
// hero. A hero carries one implant: installing over one asks first, and the old one is lost.
// In the shop an install is saved at once.
class CrewOverlay : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> root;  // what opens and closes
  engine::Ref<engine::Node> nameText;
  engine::Ref<engine::Node> levelText;
  engine::Ref<engine::Node> portrait;
  engine::Ref<engine::Node> healthText;
  engine::Ref<engine::Node> classText;
  engine::Ref<engine::Node> xpText;
  engine::Ref<engine::Node> killsText;
  engine::Ref<engine::Node> deathsText;
  engine::Ref<engine::Node> injuredLabel;
  engine::Ref<engine::Node> injuredBox;
  std::vector<engine::Ref<ImplantBox>> implantBoxes;  // the hero's installed implant
  engine::Ref<engine::Node> implantTemplate;          // a hidden ImplantBox row to copy
  engine::Ref<engine::Node> inventoryParent;
  engine::Ref<engine::Node> emptyText;
  engine::Ref<engine::Node> scrollArea;  // the scrolled content; its height follows the list
  engine::Ref<engine::Node> sureOverlay;
  engine::Ref<engine::Node> installButton;  // of the confirmation
  engine::Ref<engine::Node> cancelButton;
  engine::Ref<engine::Node> classInfoButton;
  engine::Ref<engine::Node> closeButton;
  CrewMember* crewMember = nullptr;  // the run record's member; the crew list never changes size here
  CrewDataPtr crewData;
  // Opens the class information page for the shown hero; set by the scene that has that overlay.
  std::function<void(const CrewDataPtr&)> classOverlay;
  bool mobile = false;

  void Start() override;

  void OpenInventory(CrewMember& member);
  // Installs at once when forced or when the hero has none; otherwise asks before replacing.
  void InstallImplant(const CardEffectPtr& implant, bool forced);
  void OpenClassOverlay();
  void Cancel();
  void Close();
  bool IsOpen() const;

 private:
  void RenderImplants();
  std::vector<engine::Ref<engine::Node>> rows_;
};
