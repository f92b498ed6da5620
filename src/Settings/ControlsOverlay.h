#pragma once

#include <array>
#include <string>
#include <vector>

#include "Controller/InputBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"

class InputGroup;
namespace engine {
class InputService;
}
class SaveData;

// The settings' list of controls: every action with its keys and the button of the pad in hand.
// Pressing a key cell (or a pad cell) waits for the next key (or pad button), which the action then
// takes, saved at once and followed by every screen. A control that is kept for the menus, or that
// another action has, is refused with a message on screen and to the reader. Escape, the pad's back
// button or a click on any cell gives up the wait (Return and the pad's confirm button are kept
// controls, so they are refused like any other); Reset gives every action its own controls back.
class ControlsOverlay : public engine::Component {
 public:
  struct Cell {
    std::string action;
    InputBindings::SLOT slot = InputBindings::SLOT::KEY;
    engine::Ref<engine::Node> button;
    bool fixed = false;  // shown, never changed
  };

  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> overlay;
  engine::Ref<engine::Node> openButton;
  engine::Ref<engine::Node> closeButton;
  engine::Ref<engine::Node> resetButton;
  engine::Ref<engine::Node> message;
  engine::Ref<engine::Node> padHeader;
  // A line elsewhere on the screen naming the reader's keys ("SCREEN_READER_KEYS").
  engine::Ref<engine::Node> readerKeys;
  engine::Ref<InputGroup> group;
  std::vector<Cell> cells;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Open();
  void Close();
  void Reset();
  // Starts waiting for cell `index`'s new control; while one waits, a click on any cell gives up.
  void Press(size_t index);
  void CancelCapture();
  bool IsCapturing() const { return capturing_ >= 0; }
  // Shows every cell's controls as bound now, for the pad in hand.
  void Refresh();

 private:
  void NoteHeld(engine::InputService& input);
  void BeginWatching();
  // The game's actions hear no key from the press that starts a wait to the release of the one
  // that ends it: the wait's key is its own, not also the reader's step or the reader's F2.
  void HoldInput(bool hold);
  bool AnythingHeld() const;
  void Finish(const std::string& path);
  void Say(const std::string& text);
  std::string CellName(const Cell& cell) const;

  int capturing_ = -1;
  bool watching_ = false;  // held controls noted: the next new press counts
  bool holding_ = false;   // the game's actions are deaf until every control is let go
  std::array<bool, engine::kKeyCount> heldKeys_{};
  std::array<bool, 12> heldPad_{};
  engine::DeviceLayout shownPad_ = engine::DeviceLayout::XInputController;
};
