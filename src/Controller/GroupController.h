#pragma once

#include <memory>
#include <vector>

#include "Controller/PlayerControls.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

class InputGroup;

// The scene's stack of input groups: only the top one takes input. Its own actions close the top
// group on Cancel and bring controller focus back on the first navigation after a pointer click.
//
// With the screen reader on, the reader's focus is the player's: the arrow keys, the d-pad and the
// stick, Tab and Shift+Tab walk it through the controls in reading order, and Return, Space or the
// pad's confirm button press the control it is on.
//
// It lives on the scene's root node, so it is awake before any group below it shows itself; the
// scene puts its initial group in `activeGroups` when it builds it.
class GroupController : public engine::Component {
 public:
  static GroupController* instance;

  std::vector<engine::Ref<InputGroup>> activeGroups;  // the last one is the top
  // Its action instance's input; the world's input service when left empty (no actions when that
  // has no resources folder).
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;
  std::unique_ptr<PlayerControls> controls;

  void HandleNavigate();
  // One step of the screen reader's focus (+1 forward, -1 back) in reading order.
  void MoveReaderFocus(int steps);
  // Presses the control the screen reader is on.
  void ActivateReaderFocus();
  InputGroup* GetActiveGroup() const;
  // Closes the top group when it is not the only one and closes on the key.
  void Cancel();
  void AddActiveGroup(InputGroup& group);
  void RemoveGroup(InputGroup& group);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnNavigate(engine::Vec2 value);

  engine::InputSystem* input_ = nullptr;
  bool tabHeld_ = false;
  bool confirmHeld_ = false;
  engine::MoveDirection readerDirection_ = engine::MoveDirection::None;
  std::vector<engine::Node*> order_;  // kept for its storage: steps allocate nothing once warm
};
