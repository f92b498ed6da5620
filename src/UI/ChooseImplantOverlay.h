#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class ImplantBox;
class SaveData;
class VictoryState;

// The choice of one implant out of three, after a sector boss or from an implant voucher. The
// chosen implant waits in the run until it is installed on a hero in the crew view. Chosen in the
// shop, it is saved at once.
class ChooseImplantOverlay : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> root;  // what opens and closes
  std::array<engine::Ref<ImplantBox>, 3> implantBoxes;
  std::array<engine::Ref<engine::Node>, 3> selectButtons;
  engine::Ref<VictoryState> victoryState;  // set when opened after a boss battle
  std::vector<std::string> offers;         // the implants on offer, in box order

  void Open();
  // After a battle: the victory screen counts its credits once an implant is chosen.
  void Open(VictoryState& state);
  void SelectImplant(const std::string& name);
  bool IsOpen() const;

 private:
  void Show(std::vector<std::string> names);
};
