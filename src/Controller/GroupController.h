#pragma once

#include <memory>
#include <vector>

#include "Controller/PlayerControls.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InputGroup;

// The scene's stack of input groups: only the top one takes input. Its own actions close the top
// group on Cancel and bring controller focus back on the first navigation after a pointer click.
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
  InputGroup* GetActiveGroup() const;
  // Closes the top group when it is not the only one and closes on the key.
  void Cancel();
  void AddActiveGroup(InputGroup& group);
  void RemoveGroup(InputGroup& group);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
