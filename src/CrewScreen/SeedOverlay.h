#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"

class CrewScreen;
class InputGroup;

// The seed pad of the crew screen: up to nine digits typed on its keys (pointer, touch or pad) or
// on the keyboard's digit keys, Backspace to take one back. Done hands the seed to the screen;
// no digits means a seed drawn by the game. Cancel leaves the screen's seed as it was.
class SeedOverlay : public engine::Behaviour {
 public:
  static constexpr std::size_t kMaxDigits = 9;

  engine::Ref<InputGroup> inputGroup;
  engine::Ref<engine::Node> valueText;
  std::array<engine::Ref<engine::Node>, 10> digitButtons;
  engine::Ref<engine::Node> eraseButton;
  engine::Ref<engine::Node> doneButton;
  engine::Ref<CrewScreen> crewScreen;
  // The keyboard typed on; the world's input when left empty.
  engine::InputSystem* inputSystem = nullptr;
  std::string digits;

  void Start() override;
  void Update() override;

  void Open(CrewScreen& screen);
  void Type(int digit);
  void Erase();
  void Done();
  // The typed digits as a seed; 0 when there are none.
  int GetValue() const;

 private:
  void Refresh();
  bool wired_ = false;
  std::array<bool, 21> held_{};
};
