#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Data/ClassData.h"
#include "Data/CrewData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

class ClassOverlay;
class CrewScreen;
class InputGroup;
class PickCrewBox;
class PlayerControls;
class SaveData;
class SelectPortrait;

// The class grid of the crew screen: one tile per class to pick heroes from, a side panel for the
// highlighted class with its portraits, and the only place where coins are spent (2 for a class,
// 1 for a further portrait). It closes only with exactly three heroes chosen.
class ClassSelectOverlay : public engine::Behaviour {
 public:
  static constexpr int classCost = 2;
  static constexpr int portraitCost = 1;

  SaveData* saveData = nullptr;
  engine::Ref<InputGroup> inputGroup;  // on `overlay`; Cancel is this overlay's own, for the three-hero rule
  engine::Ref<CrewScreen> crewScreen;
  engine::Ref<engine::Node> overlay;  // shown while open
  std::vector<engine::Ref<PickCrewBox>> pickCrewBoxes;
  engine::Ref<engine::Node> selectedText;
  engine::Ref<engine::Node> coinText;
  engine::Ref<engine::Node> doneButton;
  engine::Ref<engine::Node> whiteCrown;
  engine::Ref<engine::Node> goldCrown;
  engine::Ref<engine::Node> blueCrown;
  engine::Ref<engine::Node> redCrown;

  // The side panel.
  engine::Ref<engine::Node> panelOverlay;
  engine::Ref<engine::Node> titleText;
  engine::Ref<engine::Node> subText;
  engine::Ref<::SelectPortrait> selectPortrait;
  engine::Ref<engine::Node> infoButton;
  engine::Ref<engine::Node> unlockButton;
  engine::Ref<engine::Node> panelLockedGroup;
  engine::Ref<engine::Node> nextButton;
  engine::Ref<engine::Node> lastButton;
  engine::Ref<engine::Node> closePanelButton;
  engine::Ref<engine::Node> whiteCrownIcon;
  engine::Ref<engine::Node> goldCrownIcon;
  engine::Ref<engine::Node> blueCrownIcon;
  engine::Ref<engine::Node> redCrownIcon;

  engine::Ref<ClassOverlay> classOverlay;
  ClassDataPtr selectedClass;
  int portraitIndex = 0;
  // NORMAL, HARD, EXPERT and NIGHTMARE crowns, each counting the classes won there or higher.
  std::array<int, 4> crowns = {0, 0, 0, 0};

  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;
  std::unique_ptr<PlayerControls> controls;

  ClassSelectOverlay();
  ~ClassSelectOverlay() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Open(CrewScreen& screen);
  void Close();
  bool IsOpen() const;
  void CountCrowns();
  void RefreshPickCrew();
  void UpdateSelectedText();
  void UpdateCoinText();
  void UpdatePanel(const ClassDataPtr& classData);
  void OpenPanelOverlay(const ClassDataPtr& classData);
  void UpdatePortraitBox();
  CrewDataPtr GetSelectedPortrait(const ClassData& classData) const;
  void ToggleCrew(const CrewDataPtr& crew);
  // Chooses `crew` for its class, replacing the class's hero; with `toggle` a chosen hero is
  // removed instead. The portrait becomes the class's default.
  void SelectPortrait(const CrewDataPtr& crew, bool toggle);
  void ChangePortrait(int increment);
  bool UnlockClass();
  bool UnlockCrewMember(const CrewDataPtr& crew);
  void HandleSecondary();
  void HandleTertiary();
  void OpenClassOverlay();

  bool IsUnlocked(const ClassData& classData) const;
  bool IsSelected(const CrewDataPtr& crew) const;
  // A game controller is connected (or the platform is one); tiles and buttons are then focused.
  bool HasController() const;

 private:
  void Save() const;
  bool wired_ = false;
};
